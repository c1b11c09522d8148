// The summary read from result files: real files written by the exam code, hand-written
// records for the letters, damaged records, and the CSV read back.
#include "Bilan.h"
#include "Devoirs.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Bilan::Devoir;
using Bilan::Genre;

namespace {

// Every line, the last included, ends in CRLF: {"a", ""} gives "a\r\n\r\n", the same line ends the
// exam code writes.
QByteArray Crlf(const QStringList& lignes)
{
    return (lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// A decode exam of two exercises, the second one left unanswered.
const QStringList kDecodage{
    QStringLiteral("Auteur : Velquin  2009 - Date : 06/12/2026"), QString(), QStringLiteral("Candidat : Zoé"),
    QString(), QStringLiteral("adresse ip : 172.16.5.4"), QStringLiteral("reponse et solution"),
    QStringLiteral("Classe : 3 C - il fallait Classe B"), QStringLiteral("Type : 1 U - il fallait Type U"),
    QStringLiteral("Masque : X - il fallait Masque B"), QStringLiteral("Nb Erreurs : 2 -Note : 1"), QString(),
    QStringLiteral("adresse ip : 127.1.2.3"),
    QStringLiteral("Nombre d'exercices effectuées : 2 - Nombre d'erreurs : 2Majoration du Nb d'erreur(s) : 1000"),
    QString()};

// A propose exam: one address accepted, one rejected.
const QStringList kProposition{
    QStringLiteral("Auteur : Velquin  2009 - Date : 07/12/2026"), QString(), QStringLiteral("Candidat : Jean"),
    QString(), QStringLiteral(" Proposer une adresse de classe :  B - de type : B"),
    QStringLiteral("Vous avez proposé l'adresse : 172.16.255.254"), QStringLiteral("soit : B-Unicast"), QString(),
    QStringLiteral(" Proposer une adresse de classe :  R - de type : N"),
    QStringLiteral("Vous n'avez pas proposé d'adresse."), QStringLiteral("donc c'est compté pour 3 ERREURS"),
    QStringLiteral("Nombre d'exercices effectuées : 2 - Nombre d'erreurs : 4"), QString()};

QStringList Remplacee(QStringList lignes, int ligne, const QString& par)
{
    // The line number is 1-based, like the lines the reader reports: 7 replaces the "Classe : 3 C"
    // line. The list is taken by value, so the shared record stays whole.
    lignes[ligne - 1] = par;
    return lignes;
}

// RFC 4180 read back: quoted fields may hold commas, doubled quotes and line breaks.
QList<QStringList> LireCsv(const QString& texte)
{
    QList<QStringList> lignes;
    QStringList ligne;
    QString champ;
    bool cite = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (cite) {
            // Inside quotes, a doubled quote gives one quote and the second is skipped.
            if (c == u'"' && i + 1 < texte.size() && texte.at(i + 1) == u'"')
                champ += c, ++i;
            else if (c == u'"')
                cite = false;
            else
                champ += c;
        } else if (c == u'"') {
            // Any quote outside a quoted part opens one, even in the middle of a field.
            cite = true;
        } else if (c == u',') {
            ligne << champ;
            champ.clear();
        } else if (c == u'\r' && i + 1 < texte.size() && texte.at(i + 1) == u'\n') {
            ligne << champ;
            lignes << ligne;
            ligne.clear();
            champ.clear();
            ++i;
        } else {
            champ += c;
        }
    }
    // Text after the last CRLF forms no row, so every row counted must end with CRLF.
    return lignes;
}

} // namespace

class TstBilan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before the fixture is played, so any standard location used while writing it points
        // at Qt's test folders instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dossier.isValid());
        // The folder is filled once here and read by several tests.
        m_fixture = Devoirs::Remplir(m_dossier.path());
    }

    // The files the exam code wrote: one row per exam, sorted by candidate, the damaged
    // record reported with its line and the exam after it still read.
    void dossierReel()
    {
        QList<Devoir> devoirs;
        QVERIFY(Bilan::LireDossier(m_dossier.path(), devoirs));
        QStringList lignes;
        for (const Devoir& d : devoirs)
            lignes << Bilan::Cellules(d).mid(0, 7).join(QLatin1Char('|'));
        const auto e = [this](const char* cle) { return m_fixture.erreurs.value(QString::fromUtf8(cle)); };
        // Rows are sorted by candidate, then by date. Carl's damaged record keeps only its name
        // and kind, and the two last columns are swapped between finished exams and early ends.
        const QStringList attendu{
            QStringLiteral("bob|proposition|02/12/2026|10|%1|non|oui").arg(e("bob 02/12/2026")),
            QStringLiteral("bob|proposition|04/12/2026|0|0|oui|non"),
            QStringLiteral("Carl|décodage|||||"),
            QStringLiteral("Carl|décodage|05/12/2026|10|30|non|oui"),
            QStringLiteral("Durand, \"Jo\"|décodage|02/12/2026|10|%1|non|oui").arg(e("Durand, \"Jo\" 02/12/2026")),
            QStringLiteral("Zoé Martin|décodage|01/12/2026|10|%1|non|oui").arg(e("Zoé Martin 01/12/2026")),
            QStringLiteral("Zoé Martin|décodage|03/12/2026|3|6|oui|non"),
        };
        QCOMPARE(lignes, attendu);
        // Index 2 is Carl's damaged record in this order. Its line is where the record starts,
        // while its unreadable line is the one that was cut.
        const Devoir& abime = devoirs.at(2);
        QCOMPARE(abime.fichier, m_fixture.damage);
        QCOMPARE(abime.ligne, 1);
        QCOMPARE(abime.ligneIllisible, m_fixture.ligneAbimee);
        QCOMPARE(Bilan::Cellules(abime).last(), QStringLiteral("illisible (ligne %1)").arg(m_fixture.ligneAbimee));
        // Each readable exam gives back its exercises; the unanswered last one of an early end shows as such.
        for (const Devoir& d : devoirs) {
            if (!d.lisible)
                continue;
            const QList<Bilan::Exercice> exercices = Bilan::Exercices(d);
            QCOMPARE(exercices.size(), d.exercices);
            for (const Bilan::Exercice& e : exercices)
                QCOMPARE(e.repondu, d.termine || e.numero < d.exercices);
        }
        // Zoé's answers alternate between all right ("A U A" ticked) and nothing ticked.
        const QList<Bilan::Exercice> zoe = Bilan::Exercices(devoirs.at(5));
        QCOMPARE(zoe.at(0).classe, QChar(u'A'));
        QCOMPARE(zoe.at(0).type, QChar(u'U'));
        QCOMPARE(zoe.at(1).masque, QChar(u'X'));
    }

    // Errors as the exam code counted them.
    void erreursDuModele()
    {
        QTemporaryDir dossier;
        // One propose answer, cycled over all ten exercises, so the reader's totals are compared
        // with the model's own counts.
        const Devoirs::Joue joue = Devoirs::Jouer(dossier.path(), false, QStringLiteral("Eve"), QDate(2026, 12, 9),
                                                  {{QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("2"),
                                                    QStringLiteral("3")}});
        QList<Devoir> devoirs;
        QVERIFY(Bilan::LireDossier(dossier.path(), devoirs));
        QCOMPARE(devoirs.size(), 1);
        QCOMPARE(devoirs.first().erreurs, joue.erreurs);
        QCOMPARE(devoirs.first().exercices, joue.exercices);
        QCOMPARE(devoirs.first().fichier, joue.fichier);
    }

    void explications()
    {
        const QList<Devoir> decodage = Bilan::LireContenu(QStringLiteral("/d/Zoé-Ipv4-decodage.txt"), Genre::Decodage,
                                                          Crlf(kDecodage));
        // The record's second exercise has its address but no answer lines before the totals, so
        // it is explained as unanswered.
        QCOMPARE(decodage.size(), 1);
        QStringList textes;
        for (const Bilan::Exercice& e : Bilan::Exercices(decodage.first()))
            textes << Bilan::Expliquer(e, Genre::Decodage);
        QCOMPARE(textes, QStringList({
            QStringLiteral("Exercice 1 : adresse 172.16.5.4 ; réponse : classe C au lieu de classe B (faux), "
                           "type Unicast (juste), aucun masque au lieu de masque 255.255.0.0 (faux)."),
            QStringLiteral("Exercice 2 : adresse 127.1.2.3, sans réponse (devoir interrompu)."),
        }));

        // The letters R and N in the record come out as a reserved class and the type Non
        // concerné, and the missing address is counted as 3 errors.
        const QList<Devoir> proposition = Bilan::LireContenu(QStringLiteral("/d/Jean-Ipv4-proposition.txt"),
                                                             Genre::Proposition, Crlf(kProposition));
        QCOMPARE(proposition.size(), 1);
        textes.clear();
        for (const Bilan::Exercice& e : Bilan::Exercices(proposition.first()))
            textes << Bilan::Expliquer(e, Genre::Proposition);
        QCOMPARE(textes, QStringList({
            QStringLiteral("Exercice 1 : une adresse de classe B, type Broadcast était demandée ; adresse proposée "
                           "172.16.255.254, qui est : B-Unicast."),
            QStringLiteral("Exercice 2 : une adresse de classe réservée, type Non concerné était demandée ; "
                           "aucune adresse proposée (compté pour 3 erreurs)."),
        }));
    }

    // A damaged record is one unreadable row at its first bad line; the next record is read.
    void enregistrementsAbimes_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        // The 1-based line where the reader first finds the record wrong.
        QTest::addColumn<int>("ligneIllisible");

        // A sound record follows each damaged one, to show that reading starts again after it.
        const QByteArray suivant = Crlf(kDecodage);
        QTest::newRow("lettre hors de la table")
            << Crlf(Remplacee(kDecodage, 7, QStringLiteral("Classe : 3 Q - il fallait Classe B"))) + suivant << 7;
        QTest::newRow("lettre de type à la place d'une classe")
            << Crlf(Remplacee(kDecodage, 7, QStringLiteral("Classe : 3 C - il fallait Classe U"))) + suivant << 7;
        QTest::newRow("numéro et lettre discordants")
            << Crlf(Remplacee(kDecodage, 7, QStringLiteral("Classe : 2 C - il fallait Classe B"))) + suivant << 7;
        QTest::newRow("adresse fausse")
            << Crlf(Remplacee(kDecodage, 5, QStringLiteral("adresse ip : 300.1.2.3"))) + suivant << 5;
        QTest::newRow("date impossible")
            << Crlf(Remplacee(kDecodage, 1, QStringLiteral("Auteur : Velquin  2009 - Date : 31/02/2026"))) + suivant
            << 1;
        // The totals claim 3 exercises where the record holds 2.
        QTest::newRow("totaux qui ne comptent pas les exercices")
            << Crlf(Remplacee(kDecodage, 13, QStringLiteral("Nombre d'exercices effectuées : 3 - Nombre d'erreurs : 2")))
                   + suivant
            << 13;
        QTest::newRow("enregistrement coupé") << Crlf(kDecodage.mid(0, 8)) + suivant << 9;
        QTest::newRow("texte avant l'en-tête") << QByteArray("bonjour\r\n") + suivant << 1;
    }
    void enregistrementsAbimes()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, ligneIllisible);
        const QList<Devoir> devoirs = Bilan::LireContenu(QStringLiteral("/d/Zoé-Ipv4-decodage.txt"), Genre::Decodage,
                                                         contenu);
        // One unreadable row for the damaged record, then the next record read in full.
        QCOMPARE(devoirs.size(), 2);
        QVERIFY(!devoirs.at(0).lisible);
        QCOMPARE(devoirs.at(0).ligneIllisible, ligneIllisible);
        QVERIFY(Bilan::Exercices(devoirs.at(0)).isEmpty());
        QVERIFY(devoirs.at(1).lisible);
        QCOMPARE(devoirs.at(1).candidat, QStringLiteral("Zoé"));
        QCOMPARE(devoirs.at(1).exercices, 2);
    }

    // A file edited elsewhere, with LF line ends, still reads.
    void finsDeLigneLf()
    {
        // LF only, with a final LF, in place of CRLF.
        const QByteArray lf = kDecodage.join(QLatin1Char('\n')).toUtf8() + '\n';
        const QList<Devoir> devoirs = Bilan::LireContenu(QStringLiteral("/d/x-Ipv4-decodage.txt"), Genre::Decodage, lf);
        QCOMPARE(devoirs.size(), 1);
        QVERIFY(devoirs.first().lisible);
    }

    void dossierIllisible()
    {
        QList<Devoir> devoirs;
        QString erreur;
        // A folder that does not exist makes the read fail, with a message saying so.
        QVERIFY(!Bilan::LireDossier(m_dossier.filePath(QStringLiteral("absent")), devoirs, &erreur));
        QVERIFY(erreur.contains(QLatin1String("n'existe pas")));
    }

    // The CSV read back gives the rows' cells, quotes and commas included.
    void csvRelu()
    {
        QList<Devoir> devoirs;
        QVERIFY(Bilan::LireDossier(m_dossier.path(), devoirs));
        const QList<QStringList> lu = LireCsv(Bilan::EnCsv(devoirs));
        // One header row, then one row for each exam, in the same order.
        QCOMPARE(lu.size(), devoirs.size() + 1);
        QCOMPARE(lu.first(), Bilan::Entetes());
        for (qsizetype i = 0; i < devoirs.size(); ++i)
            QCOMPARE(lu.at(i + 1), Bilan::Cellules(devoirs.at(i)));
        // A name holding a comma and quotes is written quoted, each of its quotes doubled.
        QVERIFY(Bilan::EnCsv(devoirs).contains(QLatin1String("\"Durand, \"\"Jo\"\"\",")));
    }

    // The text table: every cell where its header says, counted in characters as a
    // reader sees them (accents, a letter outside the basic plane, an unreadable record's
    // remark, right-aligned counts).
    void tableauAligne()
    {
        QList<Devoir> devoirs;
        QVERIFY(Bilan::LireDossier(m_dossier.path(), devoirs));
        // The first letter lies outside the basic plane and takes two UTF-16 units, so
        // "\U0001D49Cnna Lé" shows 7 letters but has size 8.
        devoirs += Bilan::LireContenu(QStringLiteral("/d/x-Ipv4-decodage.txt"), Genre::Decodage,
                                      Crlf(Remplacee(kDecodage, 3, QStringLiteral("Candidat : \U0001D49Cnna Lé"))));
        QCOMPARE(devoirs.last().candidat.size(), 8);
        const QStringList lignes = Bilan::EnTableau(devoirs).split(QLatin1Char('\n'));
        // The header, one line for each exam, then an empty string because the table ends with a
        // newline.
        QCOMPARE(lignes.size(), devoirs.size() + 2);
        QCOMPARE(lignes.last(), QString());
        const QString& entete = lignes.first();
        const QStringList entetes = Bilan::Entetes();
        // Cells 3, 4 and 8 end where their header ends. For example, a header at 40 with length 7
        // and a cell "30" puts the cell at 45.
        const QList<int> aDroite{3, 4, 8};
        for (qsizetype i = 0; i < devoirs.size(); ++i) {
            const QString& ligne = lignes.at(i + 1);
            const QStringList cellules = Bilan::Cellules(devoirs.at(i));
            // Rows carry no padding after their last cell.
            QVERIFY2(!ligne.endsWith(u' '), qPrintable(ligne));
            for (qsizetype k = 0; k < cellules.size(); ++k) {
                const qsizetype titre = entete.indexOf(entetes.at(k));
                const qsizetype debut = aDroite.contains(int(k)) ? titre + entetes.at(k).size() - cellules.at(k).size() : titre;
                QVERIFY2(ligne.mid(debut, cellules.at(k).size()) == cellules.at(k),
                         qPrintable(QStringLiteral("%1 | %2").arg(ligne, cellules.at(k))));
                // A space must come before each cell that is not empty and not at the start of its
                // row, so neighbouring cells never touch.
                if (debut > 0 && !cellules.at(k).isEmpty())
                    QCOMPARE(ligne.at(debut - 1), QChar(u' '));
            }
        }
    }

private:
    // Holds the fixture files for as long as the test object lives.
    QTemporaryDir m_dossier;
    Devoirs::Dossier m_fixture;
};

QTEST_GUILESS_MAIN(TstBilan)
#include "tst_bilan.moc"
