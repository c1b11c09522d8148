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
    FBilan* f = Fenetres::Charger<FBilan>();
    if (!f->OuvrirDossier(dossier, erreur)) {
        f->Decharger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return false;
    }
    f->Afficher();
    return true;
}

} // namespace

int ExecuterAvecFenetre(int argc, char** argv)
{
    static const Fenetre fenetre{&Application, &Ouvrir};
    return Executer(argc, argv, &fenetre);
}

} // namespace LigneDeCommande
