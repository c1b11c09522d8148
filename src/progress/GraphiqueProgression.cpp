/*
 * Plugin that draws the progress window's daily error rate as a line chart with Qt Charts.
 * CreerVue makes an empty view. Each call to Tracer builds a new chart with one series of points,
 * a day axis from AxeDesJours and a rate axis fixed from 0 to 100. It then sets that chart on the
 * view and deletes the chart it replaces.
 */
#include "GraphiqueProgression.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

namespace {

// A day's point sits at noon, so that the day's label stands under it.
qint64 Abscisse(const QDate& jour)
{
    return QDateTime(jour, QTime(12, 0)).toMSecsSinceEpoch();
}

QDateTimeAxis* AxeDesJours(const QList<StatistiquesProgression::Jour>& jours, QObject* parent)
{
    auto* axe = new QDateTimeAxis(parent);
    axe->setFormat(QStringLiteral("dd/MM"));
    axe->setTitleText(QStringLiteral("Jour"));
    if (!jours.isEmpty()) {
        // A day on each side, and ticks that fall on whole days, at most eight of them.
        const QDate debut = jours.first().date.addDays(-1);
        const qint64 etendue = debut.daysTo(jours.last().date.addDays(1));
        // The step is the span divided by 7, rounded up, so there are at most seven intervals and
        // eight ticks. Example: days 1 to 10 give debut = day 0 and etendue = 11, so pas = 2 and
        // intervalles = 6, a range of 12 days with 7 ticks.
        const qint64 pas = (etendue + 6) / 7;
        const qint64 intervalles = (etendue + pas - 1) / pas;
        // Both ends sit at noon, like each point's abscissa, so every tick falls under a day's
        // point. The end may pass the last day plus one so that the range holds whole steps.
        axe->setRange(QDateTime(debut, QTime(12, 0)), QDateTime(debut.addDays(intervalles * pas), QTime(12, 0)));
        axe->setTickCount(int(intervalles) + 1);
    }
    return axe;
}

} // namespace

// The plugin's root object.
class PluginGraphique : public QObject, public GraphiqueProgression
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ADRELO_GRAPHIQUE_IID)
    Q_INTERFACES(GraphiqueProgression)

public:
    QWidget* CreerVue(QWidget* parent) override
    {
        auto* vue = new QChartView(parent);
        vue->setRenderHint(QPainter::Antialiasing);
        return vue;
    }

    void Tracer(QWidget* vue, const QString& titre, const QList<StatistiquesProgression::Jour>& jours,
                bool sombre) override
    {
        // The series and both axes are given this chart as parent, so deleting the chart later
        // frees them too.
        auto* graphique = new QChart;
        graphique->setTheme(sombre ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        graphique->setTitle(titre);
        graphique->legend()->hide();

        auto* serie = new QLineSeries(graphique);
        serie->setName(QStringLiteral("Erreurs (%)"));
        serie->setPointsVisible(true);
        for (const StatistiquesProgression::Jour& jour : jours)
            serie->append(Abscisse(jour.date), jour.taux);
        graphique->addSeries(serie);

        QDateTimeAxis* axeJours = AxeDesJours(jours, graphique);
        auto* axeTaux = new QValueAxis(graphique);
        axeTaux->setRange(0, 100);
        axeTaux->setLabelFormat(QStringLiteral("%d %%"));
        axeTaux->setTitleText(QStringLiteral("Erreurs"));
        graphique->addAxis(axeJours, Qt::AlignBottom);
        graphique->addAxis(axeTaux, Qt::AlignLeft);
        serie->attachAxis(axeJours);
        serie->attachAxis(axeTaux);

        auto* vueGraphique = qobject_cast<QChartView*>(vue);
        QChart* ancien = vueGraphique->chart();
        vueGraphique->setChart(graphique);
        // The view gives back ownership of the chart it replaces, so that chart is deleted here.
        delete ancien;
    }
};

#include "GraphiqueProgression.moc"
