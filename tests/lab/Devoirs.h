#pragma once
// Result files written by the program's own exam code, for the summary's tests: each exam
// is played on the class exercise's model and stored the way the exercise window stores it.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace Devoirs {

struct Joue
{
    QString fichier; // the result file written
    int exercices = 0;
    int erreurs = 0;
};

// One exam by `candidat` on `date`: `reponses` answers, each the texts the window would
// hand to the model (decode: class, type and mask numbers; propose: the four octets),
// cycled when fewer than needed. Ten answered exercises end it normally; otherwise
// `tires` exercises are drawn, the answers given to all but the last, and the window is
// closed (the early end with its penalty).
Joue Jouer(const QString& dossier, bool decoder, const QString& candidat, const QDate& date,
           const QList<QStringList>& reponses, int tires = 10);

// The fixture folder: a decode exam finished and one left early in the same file, a
// propose exam finished with a rejected answer, a propose exam left before the first
// exercise, a name holding a comma and a quote, a file whose first record is damaged
// afterwards (its class line cut), and a file that is not a result file.
struct Dossier
{
    QString damage;        // the file with the damaged record
    int ligneAbimee = 0;   // its damaged line
    // The errors of each exam as the exam code counted them, by "name dd/MM/yyyy".
    QHash<QString, int> erreurs;
};
Dossier Remplir(const QString& dossier);

} // namespace Devoirs
