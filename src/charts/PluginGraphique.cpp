// The chart plugin: everything of the program that draws with Qt Charts, so that Qt
// Charts and the OpenGL libraries it brings are loaded only when a chart is first shown
// (the summary's bars, the progress curve), never at start-up.
#include "Graphique.h"
#include "GraphiqueProgression.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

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
        const qint64 pas = (etendue + 6) / 7;
        const qint64 intervalles = (etendue + pas - 1) / pas;
        axe->setRange(QDateTime(debut, QTime(12, 0)), QDateTime(debut.addDays(intervalles * pas), QTime(12, 0)));
        axe->setTickCount(int(intervalles) + 1);
    }
    return axe;
}

// A chart is not a control: Tab passes it by (the windows give its figures in words).
QChartView* NouvelleVue(QChart* graphique, QWidget* parent)
{
    auto* vue = graphique ? new QChartView(graphique, parent) : new QChartView(parent);
    vue->setFocusPolicy(Qt::NoFocus);
    vue->viewport()->setFocusPolicy(Qt::NoFocus);
    vue->setRenderHint(QPainter::Antialiasing);
    return vue;
}

} // namespace

// The plugin's root object, one for both charts.
class PluginGraphique : public QObject, public Graphique::Barres, public GraphiqueProgression
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.adrelo.Adrelo.Graphique/1")
    Q_INTERFACES(Graphique::Barres GraphiqueProgression)

public:
    // The summary's bar chart.
    QWidget* Creer(QWidget* parent, const QString& titre) override
    {
        QChartView* vue = NouvelleVue(new QChart, parent);
        vue->setObjectName(QStringLiteral("GErreurs"));
        vue->chart()->legend()->hide();
        vue->chart()->setTitle(titre);
        return vue;
    }

    void Tracer(QWidget* widget, const QList<QPair<QString, int>>& barres) override
    {
        auto* vue = qobject_cast<QChartView*>(widget);
        if (!vue)
            return;
        QChart* graphique = vue->chart();
        graphique->removeAllSeries();
        // The chart gives a removed axis back to its caller, unlike a series.
        for (QAbstractAxis* axe : graphique->axes()) {
            graphique->removeAxis(axe);
            delete axe;
        }
        // The chart follows the window's palette, so that it reads in a dark scheme too.
        const QPalette palette = vue->palette();
        const bool sombre = palette.color(QPalette::Window).lightness() < 128;
        graphique->setTheme(sombre ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        graphique->setBackgroundBrush(palette.brush(QPalette::Base));
        graphique->setTitleBrush(palette.brush(QPalette::Text));

        auto* serie = new QBarSeries;
        auto* ensemble = new QBarSet(graphique->title());
        QStringList noms;
        int plus = 0;
        for (const auto& [nom, valeur] : barres) {
            noms << nom;
            *ensemble << valeur;
            plus = std::max(plus, valeur);
        }
        serie->append(ensemble);
        graphique->addSeries(serie);
        auto* axeX = new QBarCategoryAxis;
        axeX->append(noms);
        auto* axeY = new QValueAxis;
        axeY->setRange(0, std::max(plus, 1));
        axeY->setLabelFormat(QStringLiteral("%d"));
        // Three or four labels: the chart is short, and more of them would hide each other.
        axeY->setTickCount(3);
        axeY->applyNiceNumbers();
        axeX->setLabelsBrush(palette.brush(QPalette::Text));
        axeY->setLabelsBrush(palette.brush(QPalette::Text));
        graphique->addAxis(axeX, Qt::AlignBottom);
        graphique->addAxis(axeY, Qt::AlignLeft);
        serie->attachAxis(axeX);
        serie->attachAxis(axeY);
    }

    // The progress curve.
    QWidget* CreerVue(QWidget* parent) override
    {
        return NouvelleVue(nullptr, parent);
    }

    void Tracer(QWidget* vue, const QString& titre, const QList<StatistiquesProgression::Jour>& jours,
                bool sombre) override
    {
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
        delete ancien;
    }
};

#include "PluginGraphique.moc"
