// The teacher's summary reading a result file: any bytes, in either kind of file. Besides
// not crashing, every row must point inside the file, rows follow the file's order, and a
// readable exam gives back as many exercises as its totals line counts; the rows are
// written out as a table and a CSV file.
#include "Bilan.h"
#include "Entree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    if (taille == 0)
        return 0;
    const Bilan::Genre genre = octets[0] & 1 ? Bilan::Genre::Proposition : Bilan::Genre::Decodage;
    const QByteArray contenu(reinterpret_cast<const char*>(octets) + 1, static_cast<qsizetype>(taille - 1));
    const QString fichier = QStringLiteral("/x/Zoé") + Bilan::Suffixe(genre);
    const QList<Bilan::Devoir> devoirs = Bilan::LireContenu(fichier, genre, contenu);

    const int lignes = static_cast<int>(contenu.count('\n')) + 1;
    int precedente = 0;
    qsizetype fin = 0;
    for (const Bilan::Devoir& d : devoirs) {
        VERIFIER(d.ligne > precedente && d.ligne <= lignes);
        VERIFIER(d.debut >= fin && d.fin >= d.debut && d.fin <= contenu.size());
        precedente = d.ligne;
        fin = d.fin;
        VERIFIER(Bilan::Cellules(d).size() == Bilan::Entetes().size());
        if (d.lisible) {
            VERIFIER(d.date.isValid() && d.termine != d.majoration);
            const QList<Bilan::Exercice> exercices = Bilan::Exercices(d);
            VERIFIER(exercices.size() == d.exercices);
            for (const Bilan::Exercice& e : exercices)
                VERIFIER(!Bilan::Expliquer(e, genre).isEmpty());
        } else {
            VERIFIER(d.ligneIllisible >= d.ligne && d.ligneIllisible <= lignes);
        }
    }
    // The table and the CSV file are written in place, in buffers sized beforehand: one
    // line per row under the header (no cell holds a line break), whatever the names.
    VERIFIER(Bilan::TableauUtf8(devoirs).count('\n') == devoirs.size() + 1);
    VERIFIER(Bilan::CsvUtf8(devoirs).count("\r\n") == devoirs.size() + 1);
    return 0;
}
