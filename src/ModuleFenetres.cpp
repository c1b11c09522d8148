// The windowed program, in a module of its own that the executable loads when windows are
// wanted (main.cpp): the teacher's command line does not load the widgets.
#include "FenetreDuBilan.h"
#include "Fenetres.h"
#include "LigneDeCommande.h"
#include "baszuPrincipal.h"

#include <QApplication>

extern "C" Q_DECL_EXPORT int adrelo_fenetres(int argc, char* argv[])
{
    // The summary in its window (--fenetre).
    if (argc > 1 && LigneDeCommande::Demandee(argc, argv))
        return LigneDeCommande::ExecuterAvecFenetre(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Adrelo"));
    QApplication::setQuitOnLastWindowClosed(false);
    EnregistrerFenetres();
    if (!Main())
        return 0;
    return application.exec();
}
