#pragma once
// The chart of "Ma progression", drawn by the chart plugin (adrelo_graphique, loaded
// through Modules when the window first shows a chart): the only code of the program that
// uses Qt Charts, whose libraries (with OpenGL's) would otherwise cost every start-up.

#include "StatistiquesProgression.h"

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

class GraphiqueProgression
{
public:
    virtual ~GraphiqueProgression() = default;
    // An empty chart view, child of `parent`.
    virtual QWidget* CreerVue(QWidget* parent) = 0;
    // Draws in `vue` (made by CreerVue) the error rate of each day, in per cent, under
    // `titre`; `sombre` for a dark palette.
    virtual void Tracer(QWidget* vue, const QString& titre, const QList<StatistiquesProgression::Jour>& jours,
                        bool sombre) = 0;
};

#define ADRELO_COURBE_IID "fr.adrelo.Adrelo.Graphique.Progression/1"
Q_DECLARE_INTERFACE(GraphiqueProgression, ADRELO_COURBE_IID)
