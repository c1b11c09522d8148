// The plugin that draws the summary's bar chart with Qt Charts.
#include "Graphique.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

#include <algorithm>

// Root object of the plugin. Creer builds one empty titled view, and Tracer may then be called on
// that view again and again, each time rebuilding its series and axes.
class PluginGraphique : public QObject, public Graphique::Barres
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ADRELO_GRAPHIQUE_IID)
    Q_INTERFACES(Graphique::Barres)

public:
    QWidget* Creer(QWidget* parent, const QString& titre) override
    {
        // The view takes ownership of the new chart. The legend is hidden because the chart has a
        // single bar set.
        auto* vue = new QChartView(new QChart, parent);
        vue->setObjectName(QStringLiteral("GErreurs"));
        vue->setRenderHint(QPainter::Antialiasing);
        vue->chart()->legend()->hide();
        vue->chart()->setTitle(titre);
        return vue;
    }

    void Tracer(QWidget* widget, const QList<QPair<QString, int>>& barres) override
    {
        // A widget that Creer did not make, which is not a QChartView, is left untouched.
        auto* vue = qobject_cast<QChartView*>(widget);
        if (!vue)
            return;
        QChart* graphique = vue->chart();
        // Everything from an earlier call is cleared first, so that redrawing does not stack
        // series or axes.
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
        // The brushes are set after the theme, because setting a theme replaces them.
        graphique->setBackgroundBrush(palette.brush(QPalette::Base));
        graphique->setTitleBrush(palette.brush(QPalette::Text));

        auto* serie = new QBarSeries;
        auto* ensemble = new QBarSet(graphique->title());
        QStringList noms;
        int plus = 0;
        for (const auto& [nom, valeur] : barres) {
            noms << nom;
            *ensemble << valeur;
            // plus keeps the largest value, to size the value axis.
            plus = std::max(plus, valeur);
        }
        serie->append(ensemble);
        graphique->addSeries(serie);
        auto* axeX = new QBarCategoryAxis;
        axeX->append(noms);
        auto* axeY = new QValueAxis;
        // The floor of 1 keeps the range from being empty when there are no bars or every value is
        // 0. Values 3, 7, 2 give 0 to 7 before applyNiceNumbers widens it.
        axeY->setRange(0, std::max(plus, 1));
        axeY->setLabelFormat(QStringLiteral("%d"));
        axeY->applyNiceNumbers();
        axeX->setLabelsBrush(palette.brush(QPalette::Text));
        axeY->setLabelsBrush(palette.brush(QPalette::Text));
        // Each axis is added to the chart before the series is attached to it.
        graphique->addAxis(axeX, Qt::AlignBottom);
        graphique->addAxis(axeY, Qt::AlignLeft);
        serie->attachAxis(axeX);
        serie->attachAxis(axeY);
    }
};

#include "GraphiqueBarres.moc"
