// Adrelo's start-up as main.cpp runs it, measured up to the moment the splash has been
// painted and the main window loaded behind it; then the splash is unloaded at once,
// without its 3-second wait, and the process ends. The update check is turned off.
//
//   banc_demarrage [scratch folder]     exit status 0 when both were seen

#include "Banc.h"
#include "FLanceur.h"
#include "FPrincipal.h"
#include "Fenetres.h"
#include "baszuPrincipal.h"

#include <QApplication>

#include <cstdio>

extern "C" Q_DECL_EXPORT int adrelo_fenetres(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Banc::Preparer(QApplication::arguments().value(1));
    // At the splash's first paint: the main window must be loaded behind it, not shown.
    bool reussi = false;
    Banc::ApresPeintureDuLanceur([&reussi](FLanceur* splash) {
        FPrincipal* principale = Fenetres::Existante<FPrincipal>();
        reussi = splash && splash->isVisible() && principale && !principale->isVisible();
        if (splash)
            splash->Decharger();
    });
    if (!Main() || !reussi) {
        std::fputs("banc_demarrage: the splash was not painted with the main window loaded\n", stderr);
        return 1;
    }
    return 0;
}
