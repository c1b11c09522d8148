// The time one corrected training exercise holds the window's thread while it goes into
// the learner's progress: the correction's signal of a real class window, as the program
// emits it, into a database that already holds many exercises.
//
//   banc_progression [existing] [measured]     (default 10000 2000)
//   prints: <measured> <median ms> <99th percentile ms> <max ms> <first ms>

#include "Banc.h"
#include "Dossiers.h"
#include "FClasses.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Progression.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Banc::Preparer();
    const QStringList arguments = QApplication::arguments();
    const int existants = arguments.value(1, QStringLiteral("10000")).toInt();
    const int mesures = arguments.value(2, QStringLiteral("2000")).toInt();

    // The earlier sessions, written by the program itself.
    {
        Progression avant(Dossiers::DossierDonnees());
        for (int i = 0; i < existants; ++i)
            avant.Enregistrer({QDateTime::currentDateTime().addSecs(-i * 60), GenreExercice::Decodage, i % 3,
                               {i % 2 == 0, i % 3 != 0, true}});
    }

    gExercice = 1;
    gModeDevoir = false;
    FClasses* f = Fenetres::Charger<FClasses>();
    if (!f)
        return 1;
    const Correction correction{{true, false, true}, 1, false};
    QList<double> durees;
    durees.reserve(mesures);
    QElapsedTimer montre;
    for (int i = 0; i < mesures; ++i) {
        montre.start();
        emit f->Corrige(correction);
        durees << montre.nsecsElapsed() * 1e-6;
    }
    const double premier = durees.value(0);
    const int enregistres = int(Progression(Dossiers::DossierDonnees()).Lire().size());
    if (enregistres != existants + mesures) {
        std::fprintf(stderr, "banc_progression: %d exercises in the database, %d expected\n", enregistres,
                     existants + mesures);
        return 1;
    }
    std::sort(durees.begin(), durees.end());
    const auto rang = [&durees](double part) { return durees[std::min<qsizetype>(durees.size() - 1, qsizetype(part * durees.size()))]; };
    std::printf("%d %.4f %.4f %.4f %.4f\n", mesures, rang(0.5), rang(0.99), durees.last(), premier);
    return 0;
}
