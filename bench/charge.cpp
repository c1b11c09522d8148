// Processor load while one exercise window's generator runs: the window is opened as the
// main window opens it, its own 5 ms timer left running, and the processor time the whole
// process uses over the measured span is compared with the wall-clock time of that span.
//
//   banc_charge <window> [seconds]
//     window: FClasses-decoder, FClasses-proposer, FSousReseau, FSurReseau
//   prints: <processor seconds> <wall seconds> <ticks>

#include "Banc.h"
#include "Fenetre.h"
#include "Fenetres.h"
#include "Globales.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Banc::Preparer();

    const QStringList arguments = QApplication::arguments();
    const QString choix = arguments.value(1);
    const double secondes = arguments.value(2, QStringLiteral("5")).toDouble();
    QString nom = choix;
    gExercice = 0;
    if (choix == QLatin1String("FClasses-decoder")) {
        nom = QStringLiteral("FClasses");
        gExercice = 1;
    } else if (choix == QLatin1String("FClasses-proposer")) {
        nom = QStringLiteral("FClasses");
        gExercice = 2;
    } else if (choix == QLatin1String("FSousReseau")) {
        gExercice = 3;
    } else if (choix == QLatin1String("FSurReseau")) {
        gExercice = 4;
    }
    if (gExercice == 0 || secondes <= 0) {
        std::fputs("usage: banc_charge FClasses-decoder|FClasses-proposer|FSousReseau|FSurReseau [seconds]\n", stderr);
        return 2;
    }

    QPointer<Fenetre> f = Fenetres::Charger(nom);
    if (!f) {
        std::fprintf(stderr, "banc_charge: %s is not part of this build\n", qPrintable(nom));
        return 2;
    }
    f->Afficher();
    auto* timer = f->findChild<Minuterie*>(QStringLiteral("Timer1"));
    if (!timer) {
        // Not every window names its timer; the generator is its only 5 ms one.
        for (Minuterie* m : f->findChildren<Minuterie*>())
            if (m->Intervalle() == 5)
                timer = m;
    }
    if (!Banc::AttendrePeinture(f) || !timer || !timer->EnMarche()) {
        std::fprintf(stderr, "banc_charge: the generator of %s is not running\n", qPrintable(choix));
        return 1;
    }
    long tics = 0;
    QObject::connect(timer, &Minuterie::Tic, [&tics] { ++tics; });

    // A short settling span first: fonts, glyph caches and the first layouts are done.
    QEventLoop boucle;
    QTimer::singleShot(500, &boucle, &QEventLoop::quit);
    boucle.exec();

    tics = 0;
    QElapsedTimer montre;
    const double debut = Banc::TempsProcesseur();
    montre.start();
    QTimer::singleShot(qRound(secondes * 1000), Qt::PreciseTimer, &boucle, &QEventLoop::quit);
    boucle.exec();
    const double processeur = Banc::TempsProcesseur() - debut;
    const double duree = montre.nsecsElapsed() * 1e-9;
    if (!f || !timer->EnMarche()) {
        std::fprintf(stderr, "banc_charge: the generator of %s stopped\n", qPrintable(choix));
        return 1;
    }
    std::printf("%.6f %.6f %ld\n", processeur, duree, tics);
    return 0;
}
