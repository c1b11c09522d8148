// A second process for the progress tests: records exercises in a folder as the program
// does, so that a test can run it as another account or end it in the middle of a write.
//   essai_progression ecrire <dossier> <n>   records n exercises, then prints what it saw
//   essai_progression boucle <dossier>       records until it is killed ("pret" after the first)
#include "Progression.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList a = application.arguments();
    if (a.size() < 3)
        return 2;
    Progression progression(a[2]);
    QStringList incidents;
    QObject::connect(&progression, &Progression::Incident, [&incidents](const QString& m) { incidents << m; });
    const ExerciceCorrige exercice{QDateTime(QDate(2026, 12, 13), QTime(8, 0)), GenreExercice::Decodage, 1,
                                   {true, false, true}};
    if (a[1] == QLatin1String("boucle")) {
        progression.Enregistrer(exercice);
        std::puts("pret");
        std::fflush(stdout);
        for (;;)
            progression.Enregistrer(exercice);
    }
    if (a[1] != QLatin1String("ecrire") || a.size() < 4)
        return 2;
    for (int i = 0; i < a[3].toInt(); ++i)
        progression.Enregistrer(exercice);
    QTextStream sortie(stdout);
    sortie << "lus=" << progression.Lire().size() << "\n"
           << "attente=" << progression.EnAttente() << "\n"
           << "miseDeCote=" << (progression.MisDeCote().isEmpty() ? 0 : 1) << "\n";
    for (const QString& m : incidents)
        sortie << "incident=" << m << "\n";
    return 0;
}
