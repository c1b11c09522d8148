// One machine of the concurrent-append test: appends its exams to the shared result files
// through the program's own EcrireResultat, as a lab machine does at the end of each exam.
//   essai_ajouts <dossier> <poste>
// It waits for a line on its standard input, so that every machine starts together, and
// prints "fin=<exams not stored>".
#include "Ajouts.h"
#include "Globales.h"
#include "Horloge.h"
#include "basZUWeb.h"

#include <QDateTime>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const int poste = std::atoi(argv[2]);
    Identite::InitialiserIdentite();
    Horloge::Fixer(QDateTime(QDate(2026, 12, 13), QTime(8, 30)));
    char ligne[8];
    if (!std::fgets(ligne, sizeof ligne, stdin))
        return 3;
    int echecs = 0;
    for (int devoir = 0; devoir < Ajouts::DevoirsParPoste; ++devoir) {
        const Ajouts::Fichier f = Ajouts::FichierDuDevoir(devoir);
        if (EcrireResultat(dossier, f.nom, f.suffixe, Ajouts::Journal(poste, devoir), GenreDossier::Administre)
            != dossier + QLatin1Char('/') + f.nom + f.suffixe)
            ++echecs;
    }
    std::printf("fin=%d\n", echecs);
    return echecs == 0 ? 0 : 1;
}
