// The class exercise without its window: checks of a decoded and of a proposed address,
// the exam log, the end texts and the result file's name.

#include "Aleatoire.h"
#include "Dossiers.h"
#include "Globales.h"
#include "Horloge.h"
#include "ModeleClasses.h"
#include "basIPv4code.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Slot 0 of OctetCourant is left at 0 and the four octets go in slots 1 to 4; AnalyserAdresse then
// sets the ClasseCourante, TypeCourant and MasqueCourant that the tests compare the answers
// against.
void fixerAdresse(int o1, int o2, int o3, int o4)
{
    OctetCourant = {0, int16_t(o1), int16_t(o2), int16_t(o3), int16_t(o4)};
    AnalyserAdresse();
}

// Packs four box texts into the array that VerifierOctets and RepondreProposer take.
std::array<QString, 4> octets(const QString& a, const QString& b, const QString& c, const QString& d)
{
    return {a, b, c, d};
}

// The model in the propose mode with a request of class B, type Broadcast.
ModeleClasses demandeBBroadcast()
{
    ModeleClasses m;
    m.Demarrer(ModeleClasses::Proposer);
    m.ClasseChoisie = ClasseB;
    m.TypeChoisi = TypeBroadcast;
    m.MasqueChoisi = MasqueB;
    return m;
}

} // namespace

// Registers Visage with the meta-type system so it can be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(ModeleClasses::Visage)
using Visage = ModeleClasses::Visage;

class TstModeleClasses : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from reset exercise globals, a fixed clock and a fixed random seed, so the
    // drawn addresses, the log texts and the result file names repeat the same way from run to
    // run.
    void init()
    {
        ReinitialiserGlobalesExercice();
        Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(10, 15, 42)));
        Aleatoire::Semer(1860);
    }
    // Frees the clock and resets the globals again, so gModeDevoir, gCandidat and JournalExercices
    // set by one test do not carry into the next.
    void cleanup()
    {
        Horloge::Liberer();
        ReinitialiserGlobalesExercice();
    }

    void decoder_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("masque");
        QTest::addColumn<int>("note");
        QTest::addColumn<Visage>("visage");

        QTest::newRow("tout juste") << "172.16.5.4" << 2 << 1 << 2 << 3 << Visage::Gagne;
        QTest::newRow("rien de coché") << "172.16.5.4" << 0 << 0 << 0 << 0 << Visage::Perdu;
        QTest::newRow("classe fausse") << "172.16.5.4" << 3 << 1 << 2 << 2 << Visage::Neutre;
        QTest::newRow("seul le masque juste") << "10.0.0.0" << 2 << 1 << 1 << 1 << Visage::Perdu;
        QTest::newRow("bouclage") << "127.8.9.10" << 1 << 4 << 1 << 3 << Visage::Gagne;
        QTest::newRow("bouclage pris pour unicast") << "127.8.9.10" << 1 << 1 << 1 << 2 << Visage::Neutre;
        // Mask code 4 scores nothing here, so the two right fields give note 2.
        QTest::newRow("masque hôte jamais juste") << "192.168.1.7" << 3 << 1 << 4 << 2 << Visage::Neutre;
        QTest::newRow("multicast") << "230.1.2.3" << 4 << 2 << 5 << 3 << Visage::Gagne;
        QTest::newRow("réservée") << "250.1.1.1" << 6 << 6 << 5 << 3 << Visage::Gagne;
    }

    void decoder()
    {
        QFETCH(QString, adresse);
        QFETCH(int, classe);
        QFETCH(int, type);
        QFETCH(int, masque);
        QFETCH(int, note);
        QFETCH(Visage, visage);

        ModeleClasses m;
        m.Demarrer(ModeleClasses::Decoder);
        // Splitting on '.' needs exactly four parts; every row's address has them.
        const QStringList o = adresse.split(u'.');
        fixerAdresse(o[0].toInt(), o[1].toInt(), o[2].toInt(), o[3].toInt());
        m.NbErreurs = 5; // errors of earlier answers
        m.ClasseChoisie = int16_t(classe);
        m.TypeChoisi = int16_t(type);
        m.MasqueChoisi = int16_t(masque);
        const ModeleClasses::Correction c = m.RepondreDecoder();
        QCOMPARE(c.classeJuste, classe == ClasseCourante);
        QCOMPARE(c.typeJuste, type == TypeCourant);
        QCOMPARE(c.masqueJuste, masque == MasqueCourant);
        QCOMPARE(m.Note, note);
        // With 5 errors already counted, this proves the missed fields (3 minus the note) are
        // added to the count rather than replacing it: "classe fausse" ends at 5 + 1 = 6.
        QCOMPARE(m.NbErreurs, 5 + 3 - note);
        QCOMPARE(m.VisageDeLaNote(), visage);
        QCOMPARE(JournalExercices, QString()); // training logs nothing
    }

    void journalDuDecodage_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("masque");
        QTest::addColumn<QString>("bloc");

        QTest::newRow("classe C pour une adresse B")
            << 3 << 1 << 2
            << "reponse et solution\r\nClasse : 3 C - il fallait Classe B\r\nType : 1 U - il fallait Type U\r\n"
               "Masque : B - il fallait Masque B\r\nNb Erreurs : 1 -Note : 2\r\n";
        QTest::newRow("rien de coché")
            << 0 << 0 << 0
            << "reponse et solution\r\nClasse : 0 X - il fallait Classe B\r\nType : 0 X - il fallait Type U\r\n"
               "Masque : X - il fallait Masque B\r\nNb Erreurs : 3 -Note : 0\r\n";
        QTest::newRow("réservée et masque hôte")
            << 6 << 6 << 4
            << "reponse et solution\r\nClasse : 6 R - il fallait Classe B\r\nType : 6 N - il fallait Type U\r\n"
               "Masque : F - il fallait Masque B\r\nNb Erreurs : 3 -Note : 0\r\n";
    }

    void journalDuDecodage()
    {
        QFETCH(int, classe);
        QFETCH(int, type);
        QFETCH(int, masque);
        QFETCH(QString, bloc);

        // Exam mode is the only one in which the answer is written to JournalExercices; the
        // decoder test, run without it, expects an empty log.
        gModeDevoir = true;
        // A header already in the log shows that the answer block is appended after it, not
        // written over it.
        JournalExercices = QStringLiteral("Candidat : X\r\n");
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Decoder);
        fixerAdresse(172, 16, 5, 4);
        m.ClasseChoisie = int16_t(classe);
        m.TypeChoisi = int16_t(type);
        m.MasqueChoisi = int16_t(masque);
        m.RepondreDecoder();
        QCOMPARE(JournalExercices, QStringLiteral("Candidat : X\r\n") + bloc);
    }

    // Starting the decode mode sets gExercice to 1, where propose sets 2. Each draw counts one
    // exercise and logs the drawn address between line breaks. The history for the drawn type and
    // class is expected to read 3 afterwards.
    void tirageDuDecodage()
    {
        gModeDevoir = true;
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Decoder);
        QCOMPARE(gExercice, 1);
        m.TirerExercice();
        QCOMPARE(m.NbExercices, 1);
        QCOMPARE(JournalExercices, QStringLiteral("\r\nadresse ip : ") + ModeleClasses::AdresseCourante()
                                       + QStringLiteral("\r\n"));
        QCOMPARE(ModeleClasses::AdresseCourante().split(u'.').size(), 4);
        QCOMPARE(ChercherHistorique(TypeCourant, ClasseCourante), int16_t(3));
    }

    // IndiceBinaire writes the first octet as eight bits with leading zeros, for example 1 gives
    // "00000001"; the other octets are fixed so that only the first one varies.
    void indiceBinaire_data()
    {
        QTest::addColumn<int>("octet");
        QTest::addColumn<QString>("bits");
        QTest::newRow("1") << 1 << "00000001";
        QTest::newRow("127") << 127 << "01111111";
        QTest::newRow("192") << 192 << "11000000";
        QTest::newRow("255") << 255 << "11111111";
    }

    void indiceBinaire()
    {
        QFETCH(int, octet);
        QFETCH(QString, bits);
        fixerAdresse(octet, 0, 0, 1);
        QCOMPARE(ModeleClasses::IndiceBinaire(), bits);
    }

    // Accepted: decimal digits with a value from 0 to 255, blanks or tabs around them, and any
    // number of leading zeros. Rejected: an empty or all-blank box, any sign (even "+5" or "-0"),
    // a point, a comma, an exponent, hex, a blank inside, letters, non-ASCII digits, and any value
    // above 255, however long.
    void verifierOctets_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("accepte");

        QTest::newRow("0") << "0" << true;
        QTest::newRow("255") << "255" << true;
        QTest::newRow("256") << "256" << false;
        QTest::newRow("blancs autour") << "  17 " << true;
        QTest::newRow("tabulation") << "\t8" << true;
        QTest::newRow("zéros en tête") << "007" << true;
        QTest::newRow("longue suite de zéros") << "0000000000000000000001" << true;
        QTest::newRow("nombre immense") << "99999999999999999999999" << false;
        QTest::newRow("vide") << "" << false;
        QTest::newRow("blancs seuls") << "   " << false;
        QTest::newRow("négatif") << "-1" << false;
        QTest::newRow("moins zéro") << "-0" << false;
        QTest::newRow("fraction") << "12.5" << false;
        QTest::newRow("point final") << "12." << false;
        QTest::newRow("virgule") << "12,5" << false;
        QTest::newRow("signe plus") << "+5" << false;
        QTest::newRow("exposant") << "1e2" << false;
        QTest::newRow("hexadécimal") << "0x10" << false;
        QTest::newRow("blanc au milieu") << "1 2" << false;
        QTest::newRow("lettres") << "abc" << false;
        QTest::newRow("chiffres arabes-indiens") << QStringLiteral("١٢") << false;
    }

    void verifierOctets()
    {
        QFETCH(QString, texte);
        QFETCH(bool, accepte);
        // The text in each of the four places: any one box decides.
        for (int k = 0; k < 4; ++k) {
            // The array is rebuilt on each pass, so only place k holds the text under test; the
            // other three stay valid values.
            std::array<QString, 4> t = octets("10", "1", "2", "3");
            t[k] = texte;
            QCOMPARE(ModeleClasses::VerifierOctets(t), accepte);
        }
    }

    void proposer_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("rejetee");
        QTest::addColumn<bool>("classeJuste");
        QTest::addColumn<bool>("typeJuste");
        QTest::addColumn<int>("erreurs");
        QTest::addColumn<Visage>("visage");

        QTest::newRow("172.16.255.255") << "172.16.255.255" << false << true << true << 0 << Visage::Neutre;
        QTest::newRow("172.16.255.254") << "172.16.255.254" << false << true << false << 1 << Visage::Perdu;
        QTest::newRow("10.255.255.255") << "10.255.255.255" << false << false << true << 1 << Visage::Perdu;
        QTest::newRow("10.1.2.3") << "10.1.2.3" << false << false << false << 2 << Visage::Perdu;
        QTest::newRow("blancs autour") << " 172. 16 .255 . 255" << false << true << true << 0 << Visage::Neutre;
        QTest::newRow("case vide") << "172.16..255" << true << false << false << 3 << Visage::Perdu;
        QTest::newRow("256") << "172.16.256.255" << true << false << false << 3 << Visage::Perdu;
        QTest::newRow("-1") << "172.16.-1.255" << true << false << false << 3 << Visage::Perdu;
        QTest::newRow("lettre") << "172.16.255.x" << true << false << false << 3 << Visage::Perdu;
    }

    void proposer()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, rejetee);
        QFETCH(bool, classeJuste);
        QFETCH(bool, typeJuste);
        QFETCH(int, erreurs);
        QFETCH(Visage, visage);

        ModeleClasses m = demandeBBroadcast();
        // A known address is set first, so the test can see that a rejected proposal does not
        // replace it.
        fixerAdresse(1, 2, 3, 4);
        const QStringList o = adresse.split(u'.');
        const ModeleClasses::Correction c = m.RepondreProposer(octets(o[0], o[1], o[2], o[3]));
        QCOMPARE(c.rejetee, rejetee);
        QCOMPARE(c.classeJuste, classeJuste);
        QCOMPARE(c.typeJuste, typeJuste);
        QCOMPARE(m.NbErreurs, erreurs);
        QCOMPARE(m.Note, rejetee ? 0 : 2 - erreurs);
        QCOMPARE(m.VisageDeLaNote(), visage);
        if (rejetee) {
            // A rejected proposal leaves the current address as it was.
            QCOMPARE(ModeleClasses::AdresseCourante(), QStringLiteral("1.2.3.4"));
        } else {
            QCOMPARE(ModeleClasses::AdresseCourante(), adresse.remove(u' '));
        }
        QCOMPARE(JournalExercices, QString());
    }

    // These texts cannot go through the proposer rows, which split on '.', so "12.5" is placed
    // whole in the first box here; it and "-1" must each be rejected with the full 3 errors.
    void fractionEtNegatifRejetes()
    {
        for (const QString& texte : {QStringLiteral("12.5"), QStringLiteral("-1")}) {
            ModeleClasses m = demandeBBroadcast();
            QVERIFY(m.RepondreProposer(octets(texte, QStringLiteral("16"), QStringLiteral("255"),
                                              QStringLiteral("255"))).rejetee);
            QCOMPARE(m.NbErreurs, 3);
        }
    }

    // In exam mode each proposal logs the address and its class and type, or a line saying that no
    // address was given. The three proposals count 2 (class A unicast), 2 (reserved) and 3 (empty
    // box), so the total is 7.
    void journalDeLaProposition()
    {
        gModeDevoir = true;
        ModeleClasses m = demandeBBroadcast();
        m.RepondreProposer(octets("10", "1", "2", "3"));
        QCOMPARE(JournalExercices,
                 QStringLiteral("Vous avez proposé l'adresse : 10.1.2.3\r\nsoit : A-Unicast\r\n"));
        JournalExercices.clear();
        m.RepondreProposer(octets("250", "0", "0", "1"));
        QCOMPARE(JournalExercices,
                 QStringLiteral("Vous avez proposé l'adresse : 250.0.0.1\r\nsoit : Réservée ...-Non concerné\r\n"));
        JournalExercices.clear();
        m.RepondreProposer(octets("10", "", "2", "3"));
        QCOMPARE(JournalExercices,
                 QStringLiteral("Vous n'avez pas proposé d'adresse.\r\ndonc c'est compté pour 3 ERREURS\r\n"));
        QCOMPARE(m.NbErreurs, 2 + 2 + 3);
    }

    // Each animation step must leave MasqueCourant equal to the class code for classes A to C, and
    // equal to MasqueNonConcerne otherwise. Animating counts no exercise and writes nothing to the
    // log.
    void animationDeLaProposition()
    {
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Proposer);
        QCOMPARE(gExercice, 2);
        for (int i = 0; i < 500; ++i) {
            m.Animer();
            QCOMPARE(MasqueCourant, ClasseCourante <= ClasseC ? ClasseCourante : int16_t(MasqueNonConcerne));
        }
        QCOMPARE(m.NbExercices, 0);
        QCOMPARE(JournalExercices, QString());
    }

    // For each mode, 10 exercises end the series. Finishing logs the counts, saves the result file
    // and closes the exam. Abandoning after 3 exercises states a penalty of 1000 in the log and
    // the message but leaves NbErreurs alone, and it writes to the same file as finishing. The
    // temporary folder must end up with exactly one file per mode.
    void finsDeSerie()
    {
        QTemporaryDir dossier;
        Dossiers::DefinirDossierResultats(dossier.path());
        gModeDevoir = true;
        gCandidat = QStringLiteral("Dupont Jean");
        for (const auto mode : {ModeleClasses::Decoder, ModeleClasses::Proposer}) {
            ModeleClasses m;
            m.Demarrer(mode);
            QVERIFY(m.DevoirEnCours());
            // The counters are set directly to reach the end of the series without drawing any
            // exercise.
            m.NbExercices = 10;
            m.NbErreurs = 7;
            QVERIFY(m.SerieTerminee());
            JournalExercices.clear();
            const ModeleClasses::FinDevoir fin = m.TerminerDevoir();
            QVERIFY(fin.enregistre);
            QVERIFY(!m.DevoirEnCours());
            QVERIFY(!m.SerieTerminee());
            QCOMPARE(JournalExercices, QStringLiteral("Nombre d'exercices effectuées : 10 - Nombre d'erreurs : 7\r\n"));
            QCOMPARE(fin.message, mode == ModeleClasses::Decoder
                     ? QStringLiteral("Dupont Jean, Vous avez terminé les 10 exercices de décodage. Nb d'erreur(s) : 7.")
                     : QStringLiteral("Dupont Jean, vous avez terminé les 10 exercices de proposition.  Nb d'erreur(s) : 7."));

            // Starting the mode again reopens the exam that TerminerDevoir closed, so the abandon
            // path can be tested.
            m.Demarrer(mode);
            m.NbExercices = 3;
            m.NbErreurs = 4;
            QVERIFY(!m.SerieTerminee());
            JournalExercices.clear();
            const ModeleClasses::FinDevoir abandon = m.AbandonnerDevoir();
            QCOMPARE(m.NbErreurs, 4); // the penalty is stated, not counted
            // The expected log line runs the counts and the penalty together with no line break
            // between them.
            QCOMPARE(JournalExercices, QStringLiteral("Nombre d'exercices effectuées : 3 - Nombre d'erreurs : 4"
                                                      "Majoration du Nb d'erreur(s) : 1000\r\n"));
            QCOMPARE(abandon.message, mode == ModeleClasses::Decoder
                     ? QStringLiteral("Dupont Jean, Vous n'avez pas terminé les 10 exercices de décodage. "
                                      "Majoration du Nb d'erreur(s) : 1000. ")
                     : QStringLiteral("Dupont Jean, Vous n'avez pas terminé les 10 exercices de proposition. "
                                      "Majoration du Nb d'erreur(s) : 1000."));
            QCOMPARE(abandon.fichier, fin.fichier);
        }
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files),
                 QStringList({"Dupont Jean-Ipv4-decodage.txt", "Dupont Jean-Ipv4-proposition.txt"}));
        Dossiers::DefinirDossierResultats(QString());
    }

    // Mended: the end message shows the name on one line; the file keeps its name.
    void finDeSerieNomSurUneLigne()
    {
        // The line break in the name becomes one space per character in the message ("Léa
        // Dupont") and one underscore per character in the file name ("Léa__Dupont"). Finishing
        // succeeds here with NbErreurs left at its starting value.
        QTemporaryDir dossier;
        Dossiers::DefinirDossierResultats(dossier.path());
        gModeDevoir = true;
        gCandidat = QStringLiteral("Léa\r\nDupont");
        for (const auto mode : {ModeleClasses::Decoder, ModeleClasses::Proposer}) {
            ModeleClasses m;
            m.Demarrer(mode);
            m.NbExercices = 10;
            const ModeleClasses::FinDevoir fin = m.TerminerDevoir();
            QVERIFY2(fin.message.startsWith(QStringLiteral("Léa  Dupont, ")), qPrintable(fin.message));
            QVERIFY(fin.enregistre);
        }
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files),
                 QStringList({"Léa__Dupont-Ipv4-decodage.txt", "Léa__Dupont-Ipv4-proposition.txt"}));
        Dossiers::DefinirDossierResultats(QString());
    }

    // Without gModeDevoir no exam is in progress, even after 10 exercises.
    void enEntrainementRienNEstEnCours()
    {
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Decoder);
        m.NbExercices = 10;
        QVERIFY(!m.DevoirEnCours());
        QVERIFY(!m.SerieTerminee());
    }

    // Slashes, backslashes, colons, the characters Windows forbids, control characters and NUL
    // each become '_'. Each ".." also becomes one '_', so "../../x" gives "____x" and "..." gives
    // "_."; a single leading dot stays. The name is cut to 100 characters, and an empty name stays
    // empty.
    void nomDeFichier_data()
    {
        QTest::addColumn<QString>("candidat");
        QTest::addColumn<QString>("nom");

        QTest::newRow("nom ordinaire") << "Dupont Jean" << "Dupont Jean";
        QTest::newRow("accents") << "Zoé Lefèvre-Hébert" << "Zoé Lefèvre-Hébert";
        QTest::newRow("vide") << "" << "";
        QTest::newRow("remontée") << "../../x" << "____x";
        QTest::newRow("barre oblique") << "a/b" << "a_b";
        QTest::newRow("barre inverse") << "a\\b" << "a_b";
        QTest::newRow("lecteur") << "C:x" << "C_x";
        QTest::newRow("interdits Windows") << "x<>\"|?*" << "x______";
        QTest::newRow("contrôles") << "a\tb\nc\rd" << "a_b_c_d";
        QTest::newRow("caractère nul") << QString(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")) << "a_b";
        QTest::newRow("trois points") << "..." << "_.";
        QTest::newRow("point en tête") << ".cache" << ".cache";
        QTest::newRow("nom très long") << QString(300, u'é') << QString(100, u'é');
    }

    void nomDeFichier()
    {
        QFETCH(QString, candidat);
        QFETCH(QString, nom);
        QCOMPARE(ModeleClasses::NomDeFichier(candidat), nom);
    }

    // The path is the results folder, '/', the cleaned name, "-Ipv4-", then "decodage" or
    // "proposition", then ".txt"; "../a/b" gives "__a_b".
    void fichierResultat()
    {
        Dossiers::DefinirDossierResultats(QStringLiteral("/dossier/resultats"));
        gCandidat = QStringLiteral("../a/b");
        ModeleClasses m;
        m.Demarrer(ModeleClasses::Decoder);
        QCOMPARE(m.FichierResultat(), QStringLiteral("/dossier/resultats/__a_b-Ipv4-decodage.txt"));
        m.Demarrer(ModeleClasses::Proposer);
        QCOMPARE(m.FichierResultat(), QStringLiteral("/dossier/resultats/__a_b-Ipv4-proposition.txt"));
        // Clears the results folder so that later tests do not write into this path.
        Dossiers::DefinirDossierResultats(QString());
    }
};

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TstModeleClasses)
#include "tst_modeleclasses.moc"
