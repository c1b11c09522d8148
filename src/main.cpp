#include "Fenetres.h"
#include "LigneDeCommande.h"
#include "baszuPrincipal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The teacher's command line; without arguments, the windows as always.
    if (argc > 1 && LigneDeCommande::Demandee(argc, argv))
        return LigneDeCommande::Executer(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Adrelo"));
    QApplication::setQuitOnLastWindowClosed(false);
    EnregistrerFenetres();
    if (!Main())
        return 0;
    return application.exec();
}
