#pragma once
// The summary's bar chart, drawn by a plugin (adrelo_graphique, loaded through Modules
// when the summary window first opens): Qt Charts and the OpenGL libraries it brings
// would otherwise be loaded at every start of the program.

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QWidget;

namespace Graphique {

// What the plugin's root object implements.
class Barres
{
public:
    virtual ~Barres() = default;
    // A chart view titled `titre`, child of `parent`, named GErreurs.
    virtual QWidget* Creer(QWidget* parent, const QString& titre) = 0;
    // One bar per (name, value), in that order, in colours that read on the view's palette.
    virtual void Tracer(QWidget* vue, const QList<QPair<QString, int>>& barres) = 0;
};

} // namespace Graphique

#define ADRELO_BARRES_IID "fr.adrelo.Adrelo.Graphique.Barres/1"
Q_DECLARE_INTERFACE(Graphique::Barres, ADRELO_BARRES_IID)
