// The teacher's summary, measured inside the process (start-up apart).
//
//   banc_bilan generer <folder> <files> <exams>   writes result files with the exam code
//   banc_bilan lire <folder> <rounds>             prints the median seconds of reading
//                                                 and summarising the folder, and its rows
//
// The files are written by the class exercise's own model and result-file writer, as an
// exam in the lab writes them: half decode, half propose, one exam in five left early.

#include "Bilan.h"
#include "Dossiers.h"
#include "Globales.h"
#include "Horloge.h"
#include "ModeleClasses.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

void Generer(const QString& dossier, int fichiers, int devoirs)
{
    Dossiers::DefinirDossierResultats(dossier);
    const QList<QStringList> decodage{{"1", "1", "1"}, {"3", "2", "3"}, {"0", "0", "0"}};
    const QList<QStringList> proposition{{"172", "16", "255", "255"}, {"10", "1", "2", "3"}, {"", "", "", ""}};
    for (int f = 0; f < fichiers; ++f) {
        const bool decoder = f % 2 == 0;
        for (int d = 0; d < devoirs; ++d) {
            Horloge::Fixer(QDateTime(QDate(2026, 9, 1).addDays(d), QTime(9, 0)));
            ReinitialiserGlobalesExercice();
            gModeDevoir = true;
            gCandidat = QStringLiteral("Élève %1").arg(f / 2, 3, 10, QLatin1Char('0'));
            JournalExercices = QStringLiteral("Candidat : ") + gCandidat + CRLF;
            ModeleClasses modele;
            modele.Demarrer(decoder ? ModeleClasses::Decoder : ModeleClasses::Proposer);
            const int tires = d % 5 == 4 ? 6 : ModeleClasses::ExercicesParDevoir;
            const QList<QStringList>& reponses = decoder ? decodage : proposition;
            for (int i = 0; i < tires; ++i) {
                modele.TirerExercice();
                if (i + 1 < tires || tires == ModeleClasses::ExercicesParDevoir)
                    modele.Verifier(reponses.at((f + d + i) % reponses.size()));
            }
            const auto fin = modele.SerieTerminee() ? modele.TerminerDevoir() : modele.AbandonnerDevoir();
            if (!fin.enregistre) {
                std::fprintf(stderr, "banc_bilan: cannot write %s\n", qPrintable(fin.fichier));
                std::exit(2);
            }
        }
    }
}

int Lire(const QString& dossier, int tours)
{
    QList<double> durees;
    qsizetype lignes = 0;
    for (int t = 0; t < tours; ++t) {
        QElapsedTimer chrono;
        chrono.start();
        QList<Bilan::Devoir> devoirs;
        if (!Bilan::LireDossier(dossier, devoirs))
            return 2;
        durees.append(chrono.nsecsElapsed() / 1e9);
        lignes = devoirs.size();
    }
    std::sort(durees.begin(), durees.end());
    std::printf("%.6f %lld\n", durees.at(durees.size() / 2), static_cast<long long>(lignes));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() == 5 && a.at(1) == QLatin1String("generer")) {
        Generer(a.at(2), a.at(3).toInt(), a.at(4).toInt());
        return 0;
    }
    if (a.size() == 4 && a.at(1) == QLatin1String("lire"))
        return Lire(a.at(2), std::max(1, a.at(3).toInt()));
    std::fputs("usage: banc_bilan generer <folder> <files> <exams> | lire <folder> <rounds>\n", stderr);
    return 2;
}
