#include "FenetreDuBilan.h"
#include "FBilan.h"
#include "LigneDeCommande.h"

#include <QApplication>

namespace LigneDeCommande {

namespace {

QCoreApplication* Application(int& argc, char** argv)
{
    return new QApplication(argc, argv);
}

bool Ouvrir(const QString& dossier, QString* erreur)
{
    QApplication::setQuitOnLastWindowClosed(true);
    if (FBilan::Ouvrir(dossier, erreur))
        return true;
    // The program ends here: the unloaded window goes before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return false;
}

} // namespace

int ExecuterAvecFenetre(int argc, char** argv)
{
    static const Fenetre fenetre{&Application, &Ouvrir};
    return Executer(argc, argv, &fenetre);
}

} // namespace LigneDeCommande
