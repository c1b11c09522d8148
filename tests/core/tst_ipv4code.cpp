// Classful IPv4 addressing: classification, shuffled pools, exercise draws and history.

#include "Aleatoire.h"
#include "Globales.h"
#include "Horloge.h"
#include "basIPv4code.h"

#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

using Paire = QPair<int, int>; // (type, class)

// Place 0 of OctetCourant is left at 0; the four octets use places 1-4, as every loop in this file
// assumes.
void fixerAdresse(int o1, int o2, int o3, int o4)
{
    OctetCourant = {0, int16_t(o1), int16_t(o2), int16_t(o3), int16_t(o4)};
}

// Dotted text of the current octets, used only to make failure messages readable.
QString adresse()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(OctetCourant[1]).arg(OctetCourant[2]).arg(OctetCourant[3]).arg(OctetCourant[4]);
}

} // namespace

// The tests drive the module's shared globals directly (OctetCourant, the current class, type and
// mask, TableOctets, the history and the journal). Each test therefore relies on init having reset
// them first.
class TstIpv4Code : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fixed clock and seed make every draw reproducible. Reseeding before each test keeps
        // results independent of the order the tests run in.
        Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(7, 5, 9)));
        Aleatoire::Semer(1860);
        ReinitialiserGlobalesExercice();
        // The history is emptied so that pairs from an earlier test cannot force redraws or shift
        // slots.
        ViderHistorique();
    }
    void cleanup()
    {
        // Releases the fixed clock so later code reads real time again.
        Horloge::Liberer();
        ReinitialiserGlobalesExercice();
    }

    void calculerClasse_data();
    void calculerClasse();
    void analyserAdresse_data();
    void analyserAdresse();
    void tables();
    void melangerTableGardeLesValeurs();
    void genererAdresseMelangee();
    void genererAdresseSousReseau();
    void choisirClasseEtType();
    void genererExercice();
    void journalDuModeProposer_data();
    void journalDuModeProposer();
    void premierePaireToujoursAcceptee();
    void genererExerciceInedit();
    void historique();
    void lettresEtLibelles_data();
    void lettresEtLibelles();
    void octetsQuelconquesSansPlantage();
};

void TstIpv4Code::calculerClasse_data()
{
    QTest::addColumn<int>("octet");
    QTest::addColumn<int>("classe");

    // Each row is {first octet, last octet, class}, and both ends of every range are checked.
    // Class numbers match LettreClasse below: 1 is A through 5 is E, and 6 is reserved.
    const int bornes[][3] = {{0, 127, 1}, {128, 191, 2}, {192, 223, 3},
                             {224, 239, 4}, {240, 247, 5}, {248, 255, 6}};
    for (const auto& b : bornes) {
        QTest::addRow("%d", b[0]) << b[0] << b[2];
        QTest::addRow("%d", b[1]) << b[1] << b[2];
    }
    // Values outside 0-255, whether large or negative, all fall into class 6.
    QTest::newRow("256") << 256 << 6;
    QTest::newRow("32767") << 32767 << 6;
    QTest::newRow("-1") << -1 << 6;
    QTest::newRow("-32768") << -32768 << 6;
}

void TstIpv4Code::calculerClasse()
{
    QFETCH(int, octet);
    QFETCH(int, classe);
    QCOMPARE(CalculerClasse(int16_t(octet)), classe);
}

void TstIpv4Code::analyserAdresse_data()
{
    // Numbers match the letter tests below. Type 1 is unicast, 2 multicast, 3 broadcast, 4
    // loopback, 5 network address and 6 not concerned. Mask 1-3 stands for A-C and 5 for not
    // concerned.
    QTest::addColumn<QList<int>>("octets");
    QTest::addColumn<int>("classe");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("masque");

    QTest::newRow("10.0.0.0") << QList<int>{10, 0, 0, 0} << 1 << 5 << 1;
    QTest::newRow("10.255.255.255") << QList<int>{10, 255, 255, 255} << 1 << 3 << 1;
    QTest::newRow("10.255.255.0") << QList<int>{10, 255, 255, 0} << 1 << 1 << 1;
    QTest::newRow("127.0.0.1") << QList<int>{127, 0, 0, 1} << 1 << 4 << 1;
    QTest::newRow("127.255.255.255") << QList<int>{127, 255, 255, 255} << 1 << 3 << 1;
    QTest::newRow("127.0.0.0") << QList<int>{127, 0, 0, 0} << 1 << 5 << 1;
    QTest::newRow("0.0.0.1") << QList<int>{0, 0, 0, 1} << 1 << 1 << 1;
    QTest::newRow("172.16.255.255") << QList<int>{172, 16, 255, 255} << 2 << 3 << 2;
    QTest::newRow("172.16.255.0") << QList<int>{172, 16, 255, 0} << 2 << 1 << 2;
    QTest::newRow("172.16.0.0") << QList<int>{172, 16, 0, 0} << 2 << 5 << 2;
    QTest::newRow("192.168.1.0") << QList<int>{192, 168, 1, 0} << 3 << 5 << 3;
    QTest::newRow("192.168.1.255") << QList<int>{192, 168, 1, 255} << 3 << 3 << 3;
    QTest::newRow("223.0.0.1") << QList<int>{223, 0, 0, 1} << 3 << 1 << 3;
    // Class D is always multicast with mask 5. Class E and reserved addresses give type 6, also
    // with mask 5.
    QTest::newRow("230.1.2.3") << QList<int>{230, 1, 2, 3} << 4 << 2 << 5;
    QTest::newRow("224.0.0.0") << QList<int>{224, 0, 0, 0} << 4 << 2 << 5;
    QTest::newRow("245.0.0.1") << QList<int>{245, 0, 0, 1} << 5 << 6 << 5;
    QTest::newRow("250.1.1.1") << QList<int>{250, 1, 1, 1} << 6 << 6 << 5;
    QTest::newRow("255.255.255.255") << QList<int>{255, 255, 255, 255} << 6 << 6 << 5;
}

void TstIpv4Code::analyserAdresse()
{
    QFETCH(QList<int>, octets);
    QFETCH(int, classe);
    QFETCH(int, type);
    QFETCH(int, masque);
    fixerAdresse(octets[0], octets[1], octets[2], octets[3]);
    AnalyserAdresse();
    QCOMPARE(ClasseCourante, classe);
    QCOMPARE(TypeCourant, type);
    QCOMPARE(MasqueCourant, masque);
}

void TstIpv4Code::tables()
{
    // InitialiserTable puts 0-255 in places 1-256; place 0 is outside the pool.
    InitialiserTable();
    for (int i = 1; i <= 256; ++i)
        QCOMPARE(TableOctets[i], i - 1);
    // The subnet pool keeps 1-224 in places 1-224, and places 225-256 hold 25-56, so those 32
    // values appear twice.
    InitialiserTableSousReseau();
    QCOMPARE(TableOctets[1], 1);
    QCOMPARE(TableOctets[224], 224);
    QCOMPARE(TableOctets[225], 25);
    QCOMPARE(TableOctets[256], 56);
}

void TstIpv4Code::melangerTableGardeLesValeurs()
{
    InitialiserTableSousReseau();
    const auto avant = TableOctets;
    MelangerTable();
    const auto premier = TableOctets;
    // Both shuffles run at the same fixed clock reading. Getting two different orders shows the
    // order comes from the running generator, not only from the clock.
    MelangerTable(); // same clock reading: still another order
    QVERIFY(TableOctets != premier);
    QVERIFY(premier != avant);
    // Sorting places 1-256 of both tables shows the shuffle only permutes the values. Place 0
    // stays untouched.
    auto trie = TableOctets;
    std::sort(trie.begin() + 1, trie.end());
    auto attendu = avant;
    std::sort(attendu.begin() + 1, attendu.end());
    QCOMPARE(trie, attendu);
    QCOMPARE(TableOctets[0], 0);
}

// Every octet ranges over 0-255: together the four places show every value, and each
// place on its own nearly all of them.
void TstIpv4Code::genererAdresseMelangee()
{
    // vus[0] gathers octets from all four places, and vus[1]-vus[4] gather each place on its own.
    QSet<int> vus[5];
    for (int k = 0; k < 1500; ++k) {
        GenererAdresseMelangee();
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(OctetCourant[i] >= 0 && OctetCourant[i] <= 255);
            vus[i].insert(OctetCourant[i]);
            vus[0].insert(OctetCourant[i]);
        }
        QCOMPARE(ClasseCourante, CalculerClasse(OctetCourant[1]));
    }
    // All 256 values must appear among the 6000 octets drawn. Each place needs at least 240
    // distinct values over 1500 draws, which leaves room for chance.
    QCOMPARE(vus[0].size(), 256);
    for (int i = 1; i <= 4; ++i)
        QVERIFY2(vus[i].size() >= 240, qPrintable(QString::number(vus[i].size())));
}

// Octets 1-224, where 25-56 stand twice in the pool and so come twice as often.
void TstIpv4Code::genererAdresseSousReseau()
{
    QSet<int> vus;
    int doubles = 0;
    const int tirages = 1500;
    for (int k = 0; k < tirages; ++k) {
        GenererAdresseSousReseau();
        for (int i = 1; i <= 4; ++i) {
            const int o = OctetCourant[i];
            QVERIFY2(o >= 1 && o <= 224, qPrintable(adresse()));
            vus.insert(o);
            doubles += o >= 25 && o <= 56;
        }
    }
    // Every value from 1 to 224 must turn up at least once.
    QCOMPARE(vus.size(), 224);
    // 64 of the 256 pool values: a quarter of the draws (an eighth if they were single).
    const double part = double(doubles) / (4 * tirages);
    // 64 of the 256 pool entries give an expected share of 0.25. The bounds 0.22-0.28 allow for
    // chance over 6000 octets.
    QVERIFY2(part > 0.22 && part < 0.28, qPrintable(QString::number(part)));
}

void TstIpv4Code::choisirClasseEtType()
{
    // Pairs are (type, class). Classes A-C allow unicast, broadcast and network address, loopback
    // goes only with A, multicast only with D, and type 6 only with E. The reserved class never
    // appears, and the mask stays 5 at this step.
    const QSet<Paire> permises = {{1, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}, {3, 2}, {5, 2},
                                  {1, 3}, {3, 3}, {5, 3}, {2, 4}, {6, 5}};
    QSet<Paire> vues;
    for (int k = 0; k < 3000; ++k) {
        ChoisirClasseEtType();
        QCOMPARE(MasqueCourant, 5);
        const Paire p(TypeCourant, ClasseCourante);
        QVERIFY2(permises.contains(p), qPrintable(QStringLiteral("type %1, classe %2")
                                                      .arg(p.first).arg(p.second)));
        vues.insert(p);
    }
    // After 3000 draws every allowed pair must have been seen, not merely none outside the set.
    QCOMPARE(vues, permises);
}

// Every drawn exercise is what it claims to be: classifying its address gives back its
// class, type and mask. So no unicast has an all-zeros or all-ones host part.
void TstIpv4Code::genererExercice()
{
    QSet<Paire> vues;
    for (int k = 0; k < 20000; ++k) {
        GenererExercice();
        const int classe = ClasseCourante, type = TypeCourant, masque = MasqueCourant;
        const QString texte = adresse();
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(OctetCourant[i] >= 0 && OctetCourant[i] <= 255, qPrintable(texte));
        // First octets 0 and 255 are never drawn, and 127 is drawn only for loopback.
        QVERIFY2(OctetCourant[1] != 0 && OctetCourant[1] != 255, qPrintable(texte));
        QVERIFY2(OctetCourant[1] != 127 || type == 4, qPrintable(texte));
        QVERIFY(masque != 4);
        // hoteA is the class A host part as a sum: 0 means all zeros and 765 (3 x 255) means all
        // ones. hoteB does the same for class B, where all ones is 510.
        const int hoteA = OctetCourant[2] + OctetCourant[3] + OctetCourant[4];
        const int hoteB = OctetCourant[3] + OctetCourant[4];
        if (type == 1 && classe == 1)
            QVERIFY2(hoteA != 0 && hoteA != 765, qPrintable(texte));
        if (type == 1 && classe == 2)
            QVERIFY2(hoteB != 0 && hoteB != 510, qPrintable(texte));
        if (type == 1 && classe == 3)
            QVERIFY2(OctetCourant[4] != 0 && OctetCourant[4] != 255, qPrintable(texte));

        // Reclassifying the drawn octets must give back exactly the class, type and mask the
        // generator set.
        AnalyserAdresse();
        QVERIFY2(ClasseCourante == classe && TypeCourant == type && MasqueCourant == masque,
                 qPrintable(QStringLiteral("%1 tiree comme classe %2, type %3, masque %4")
                                .arg(texte).arg(classe).arg(type).arg(masque)));
        vues.insert({type, classe});
    }
    // The thirteen pairs are the twelve from ChoisirClasseEtType plus (6, 6), the reserved class
    // with type 6, which turns up only through GenererExercice.
    const QSet<Paire> treize = {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}, {5, 1},
                                {5, 2}, {5, 3}, {2, 4}, {4, 1}, {6, 5}, {6, 6}};
    QCOMPARE(vues, treize);
    // With the globals as init leaves them, drawing writes nothing to JournalExercices.
    QVERIFY(JournalExercices.isEmpty());
}

void TstIpv4Code::journalDuModeProposer_data()
{
    QTest::addColumn<bool>("devoir");
    QTest::addColumn<int>("exercice");
    QTest::addColumn<bool>("ligne");

    // Only exam mode with exercise 2 (propose) appends a line. Training mode, or exercise 1,
    // leaves the journal as it was.
    QTest::newRow("devoir, proposer") << true << 2 << true;
    QTest::newRow("entrainement, proposer") << false << 2 << false;
    QTest::newRow("devoir, decoder") << true << 1 << false;
}

void TstIpv4Code::journalDuModeProposer()
{
    QFETCH(bool, devoir);
    QFETCH(int, exercice);
    QFETCH(bool, ligne);
    gModeDevoir = devoir;
    gExercice = int16_t(exercice);
    const QString debut = QStringLiteral("Candidat : Dupont\r\n");
    for (int k = 0; k < 50; ++k) {
        JournalExercices = debut;
        GenererExercice();
        // The expected line takes the same letters as LettreClasse and LettreType, indexed by the
        // drawn class and type, with CRLF line ends.
        const QString attendu =
            ligne ? debut + QStringLiteral("\r\n Proposer une adresse de classe :  %1 - de type : %2\r\n")
                                .arg(QChar(u"XABCDER"[ClasseCourante]), QChar(u"XUMBLRN"[TypeCourant]))
                  : debut;
        QCOMPARE(JournalExercices, attendu);
    }
}

// With an empty history the first draw is kept: the same seed gives the same exercise
// with or without the history check.
void TstIpv4Code::premierePaireToujoursAcceptee()
{
    // Each seed is used twice: once with a plain draw, and once through GenererExerciceInedit
    // after the history has been filled and then emptied. Matching octets and pairs show that an
    // empty history rejects nothing.
    for (uint64_t graine = 1; graine <= 40; ++graine) {
        Aleatoire::Semer(graine);
        GenererExercice();
        const auto octets = OctetCourant;
        const Paire paire(TypeCourant, ClasseCourante);

        // Filling and then emptying checks that ViderHistorique really clears every slot, since
        // any leftover pair could trigger a redraw.
        AjouterHistorique(1, 1);
        AjouterHistorique(3, 2);
        AjouterHistorique(5, 3);
        ViderHistorique();
        Aleatoire::Semer(graine);
        GenererExerciceInedit();
        QCOMPARE(OctetCourant, octets);
        QCOMPARE(Paire(TypeCourant, ClasseCourante), paire);
        // The accepted pair lands in slot 3, the newest, while slot 2 is still empty.
        QCOMPARE(Paire(HistoTypes[3], HistoClasses[3]), paire);
        QCOMPARE(Paire(HistoTypes[2], HistoClasses[2]), Paire(0, 0));
    }
}

void TstIpv4Code::genererExerciceInedit()
{
    QList<Paire> suite;
    for (int k = 0; k < 3000; ++k) {
        GenererExerciceInedit();
        suite << Paire(TypeCourant, ClasseCourante);
    }
    // No pair may repeat any of the three draws before it, which matches a history of three slots.
    // All 13 pairs must still appear.
    for (int k = 0; k < suite.size(); ++k) {
        for (int recul = 1; recul <= 3 && recul <= k; ++recul)
            QVERIFY2(suite[k] != suite[k - recul], qPrintable(QString::number(k)));
    }
    QCOMPARE(QSet<Paire>(suite.begin(), suite.end()).size(), 13);
}

void TstIpv4Code::historique()
{
    // An absent pair gives 0. Slots are numbered 1-3 from oldest to newest.
    QCOMPARE(ChercherHistorique(1, 1), 0);
    AjouterHistorique(1, 1);
    AjouterHistorique(2, 4);
    AjouterHistorique(1, 1);
    QCOMPARE(ChercherHistorique(1, 1), 3); // the last matching slot
    QCOMPARE(ChercherHistorique(2, 4), 2);
    QCOMPARE(ChercherHistorique(4, 2), 0); // type and class both have to match
    AjouterHistorique(6, 5); // drops the oldest (1, 1)
    // Entries shift down one slot: (2, 4) moves from 2 to 1, and the later (1, 1) moves from 3 to
    // 2.
    QCOMPARE(ChercherHistorique(1, 1), 2);
    QCOMPARE(ChercherHistorique(2, 4), 1);
    QCOMPARE(ChercherHistorique(6, 5), 3);
    ViderHistorique();
    for (int k = 1; k <= 3; ++k)
        QVERIFY(HistoTypes[k] == 0 && HistoClasses[k] == 0);
}

void TstIpv4Code::lettresEtLibelles_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("lettres");   // class, type, mask
    QTest::addColumn<QStringList>("libelles");  // class, type, mask

    // Out-of-range values give empty strings. 0 gives the letter X but an empty label.
    QTest::newRow("-1") << -1 << QStringList{"", "", ""} << QStringList{"", "", ""};
    QTest::newRow("0") << 0 << QStringList{"X", "X", "X"} << QStringList{"", "", ""};
    QTest::newRow("1") << 1 << QStringList{"A", "U", "A"}
                       << QStringList{"A", "Unicast", "255.0.0.0"};
    QTest::newRow("2") << 2 << QStringList{"B", "M", "B"}
                       << QStringList{"B", "Multicast", "255.255.0.0"};
    QTest::newRow("3") << 3 << QStringList{"C", "B", "C"}
                       << QStringList{"C", "Broadcast", "255.255.255.0"};
    QTest::newRow("4") << 4 << QStringList{"D", "L", "F"}
                       << QStringList{"D", "LoopBack", "255.255.255.255"};
    QTest::newRow("5") << 5 << QStringList{"E", "R", "N"}
                       << QStringList{"E", "Adresse réseau", "Non concerné"};
    // 6 exists for class and type but not for mask, whose letters and labels stop at 5.
    QTest::newRow("6") << 6 << QStringList{"R", "N", ""}
                       << QStringList{"Réservée ...", "Non concerné", ""};
    QTest::newRow("7") << 7 << QStringList{"", "", ""} << QStringList{"", "", ""};
}

void TstIpv4Code::lettresEtLibelles()
{
    QFETCH(int, n);
    QFETCH(QStringList, lettres);
    QFETCH(QStringList, libelles);
    const auto v = int16_t(n);
    QCOMPARE((QStringList{LettreClasse(v), LettreType(v), LettreMasque(v)}), lettres);
    QCOMPARE((QStringList{LibelleClasse(v), LibelleType(v), LibelleMasque(v)}), libelles);
}

// Any 16-bit octets, even outside 0-255, are classified without fault into valid numbers.
void TstIpv4Code::octetsQuelconquesSansPlantage()
{
    for (int k = 0; k < 20000; ++k) {
        for (int i = 1; i <= 4; ++i)
            OctetCourant[i] = int16_t(int(Aleatoire::Tirer() * 65536.0f) - 32768);
        // On every other round the first octet is brought back to 0-255, so classes A-E are
        // exercised and not only class 6.
        if (k % 2 == 0)
            OctetCourant[1] = int16_t(Aleatoire::Tirer() * 256.0f);
        AnalyserAdresse();
        QVERIFY(ClasseCourante >= 1 && ClasseCourante <= 6);
        QVERIFY(TypeCourant >= 1 && TypeCourant <= 6);
        // Mask 4 must not appear even for out-of-range input, and the history lookup must never go
        // negative.
        QVERIFY(MasqueCourant >= 1 && MasqueCourant <= 5 && MasqueCourant != 4);
        QVERIFY(ChercherHistorique(TypeCourant, ClasseCourante) >= 0);
    }
}

// Runs the tests under a QCoreApplication; nothing here needs a GUI.
QTEST_GUILESS_MAIN(TstIpv4Code)
#include "tst_ipv4code.moc"
