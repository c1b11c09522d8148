/*
 * Plays exams through the class exercise model and stores them in a results folder, then builds
 * the summary tests' fixture folder from such exams. Jouer points the results folder and the clock
 * at its arguments, sets the exam globals, draws and answers exercises, ends the exam normally or
 * early, then puts folder, clock and exam mode back. Remplir calls Jouer seven times into one
 * folder, cuts a line in one stored record and adds a file that is not a result file. Because
 * Jouer goes through shared globals, calls must run one after another.
 */
#include "Devoirs.h"
#include "Dossiers.h"
#include "Globales.h"
#include "Horloge.h"
#include "ModeleClasses.h"

#include <QFile>
#include <QTest>

namespace Devoirs {

Joue Jouer(const QString& dossier, bool decoder, const QString& candidat, const QDate& date,
           const QList<QStringList>& reponses, int tires)
{
    Dossiers::DefinirDossierResultats(dossier);
    // The fixed clock makes the stored date the given day, at 09:30.
    Horloge::Fixer(QDateTime(date, QTime(9, 30)));
    ReinitialiserGlobalesExercice();
    gModeDevoir = true;
    gCandidat = candidat;
    JournalExercices = QStringLiteral("Candidat : ") + MettreSurUneLigne(candidat) + CRLF;
    ModeleClasses modele;
    modele.Demarrer(decoder ? ModeleClasses::Decoder : ModeleClasses::Proposer);
    for (int i = 0; i < tires; ++i) {
        modele.TirerExercice();
        // Every drawn exercise but the last is answered; a full exam answers the last too. With
        // tires 3 the first two are answered and the third is left open; with tires equal to
        // ExercicesParDevoir all are answered.
        if (i + 1 < tires || tires == ModeleClasses::ExercicesParDevoir)
            modele.Verifier(reponses.at(i % reponses.size()));
    }
    // A completed series is stored as a finished exam; anything shorter is stored as an early end
    // with its penalty.
    const ModeleClasses::FinDevoir fin = modele.SerieTerminee() ? modele.TerminerDevoir() : modele.AbandonnerDevoir();
    Joue joue{fin.fichier, modele.NbExercices, modele.NbErreurs};
    // The globals, clock and folder are put back so that the next call, or another test, does not
    // inherit this exam.
    gModeDevoir = false;
    Horloge::Liberer();
    Dossiers::DefinirDossierResultats(QString());
    return joue;
}

Dossier Remplir(const QString& dossier)
{
    const QStringList juste{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    const QStringList rien{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    Dossier fixture;
    auto jouer = [&](bool decoder, const QString& candidat, const QDate& date, const QList<QStringList>& reponses,
                     int tires = 10) {
        const Joue joue = Jouer(dossier, decoder, candidat, date, reponses, tires);
        // The key matches the "name dd/MM/yyyy" lookups the summary tests use.
        fixture.erreurs.insert(candidat + u' ' + date.toString(QStringLiteral("dd/MM/yyyy")), joue.erreurs);
        return joue;
    };
    jouer(true, QStringLiteral("Zoé Martin"), QDate(2026, 12, 1), {juste, rien});
    jouer(true, QStringLiteral("Zoé Martin"), QDate(2026, 12, 3), {rien}, 3);
    jouer(false, QStringLiteral("bob"), QDate(2026, 12, 2),
          {{QStringLiteral("172"), QStringLiteral("16"), QStringLiteral("255"), QStringLiteral("255")},
           {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}});
    // No exercise is drawn, so the exam is left before its first exercise.
    jouer(false, QStringLiteral("bob"), QDate(2026, 12, 4), {{}}, 0);
    jouer(true, QStringLiteral("Durand, \"Jo\""), QDate(2026, 12, 2), {juste});
    const Joue carl = jouer(true, QStringLiteral("Carl"), QDate(2026, 12, 1), {juste});
    jouer(true, QStringLiteral("Carl"), QDate(2026, 12, 5), {rien});

    // Damage: the first class line of Carl's first exam loses its end.
    QFile f(carl.fichier);
    if (!f.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(carl.fichier));
    QByteArray contenu = f.readAll();
    // Locates the first class line of Carl's file, which belongs to his first exam.
    const qsizetype classe = contenu.indexOf("Classe : ");
    const int ligne = int(contenu.left(classe).count('\n')) + 1;
    // Everything from "Classe : " up to the next carriage return becomes "Classe : 1", so the line
    // stays in place but loses its end.
    contenu.replace(classe, contenu.indexOf('\r', classe) - classe, "Classe : 1");
    // The file is emptied before rewriting, since the new content is shorter than the old.
    f.resize(0);
    f.write(contenu);
    f.close();

    QFile autre(Dossiers::Joindre(dossier, QStringLiteral("notes-du-professeur.txt")));
    if (!autre.open(QIODevice::WriteOnly) || autre.write("pas un devoir\r\n") < 0)
        qFatal("cannot write the other file");
    fixture.damage = carl.fichier;
    fixture.ligneAbimee = ligne;
    return fixture;
}

} // namespace Devoirs
