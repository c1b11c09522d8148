// The table to complete without its window: the fourteen values of a subject, the draws,
// the teacher's questions, the correction in both of its forms and the report text.

#include "Aleatoire.h"
#include "Globales.h"
#include "Horloge.h"
#include "ModeleTableau.h"

#include <QTest>

#include <deque>

namespace {

using Zones = QList<int>;

// The answers of a teacher, in order; records the questions. When the answers run out the
// teacher is gone (nothing to answer), which makes the generation draw.
struct Enseignant
{
    // Answers are taken from the front, so the first string answers the first question asked; once
    // the queue is empty every further question gets std::nullopt.
    std::deque<QString> reponses;
    // Each entry is "titre | invite", kept in the order asked; the tests compare both the count
    // and the exact text.
    QStringList questions;

    // The lambda captures this, so the Enseignant must outlive every GenererTableau or Commencer
    // call that uses the returned Demandeur.
    ModeleTableau::Demandeur demandeur()
    {
        return [this](const QString& invite, const QString& titre) -> std::optional<QString> {
            // The question is recorded before the queue is checked, so a question met with no
            // answer still counts; personnePourRepondre relies on this to see four questions.
            questions << titre + QStringLiteral(" | ") + invite;
            if (reponses.empty())
                return std::nullopt;
            // The front is copied before pop_front, which would otherwise destroy the value being
            // returned.
            QString r = reponses.front();
            reponses.pop_front();
            return r;
        };
    }
};

// The worked subject: class C, 200.17.40, 3 subnet bits, subnet 5, host 9.
ModeleTableau exemple()
{
    // Class 3 (C), 3 subnet bits, subnet 5, node 9: the last octet is 101 followed by 01001 (9 in
    // 5 bits), that is 10101001 = 169, giving 200.17.40.169.
    ModeleTableau m;
    m.CalculerSolution(3, 3, 5, 9, {200, 17, 40});
    return m;
}

QStringList solution(const ModeleTableau& m)
{
    // Zones are numbered from 1, so s[k] holds zone k+1 and TabSolution[0] is never read; for
    // example, s[10] is zone 11.
    QStringList s;
    for (int i = 1; i <= Tableau::NbZones; ++i)
        s << m.TabSolution[i];
    return s;
}

Zones rouges(const ModeleTableau& m)
{
    // Zones are appended in increasing order, so expected lists of red zones must also be written
    // in increasing order whatever order the answers were given in.
    Zones z;
    for (int i = 1; i <= Tableau::NbZones; ++i)
        if (m.EstRouge(i))
            z << i;
    return z;
}

QString bits8(int octet)
{
    // Base 2, padded to 8 digits with '0': 9 gives "00001001" and 200 gives "11001000".
    return QStringLiteral("%1").arg(octet, 8, 2, QLatin1Char('0'));
}

// Answers every zone with the solution, except that the network part of the four
// address zones is `reseau` (dotted, 1 to 3 octets for class A to C).
void repondreAutreReseau(ModeleTableau& m, const QString& reseau)
{
    // The number of network octets is the number of dots plus one: "200.1.1" gives 3 (class C) and
    // "10" gives 1 (class A).
    const int octets = int(reseau.count(u'.')) + 1;
    for (int i = 1; i <= Tableau::NbZones; ++i) {
        QString r = m.TabSolution[i];
        if (i == 1 || i == 11 || i == 12)
            r = reseau + QStringLiteral(".") + r.section(u'.', octets);
        // For the binary zone, the first 8 bits per network octet are dropped. The octets are then
        // prepended last to first, so the first octet ends up at the front; for "131.7", bits8(7)
        // goes on first and then bits8(131).
        if (i == 2) {
            r = m.TabSolution[2].mid(8 * octets);
            const QStringList parties = reseau.split(u'.');
            for (int k = octets - 1; k >= 0; --k)
                r.prepend(bits8(parties[k].toInt()));
        }
        // Every zone is answered, including the zones the subject gives.
        m.Repondre(i, r);
    }
}

} // namespace

class TstModeleTableau : public QObject
{
    Q_OBJECT

private slots:
    // Sets the globals that make up the report header and fixes the clock, so the report date in
    // rapport_data is known in advance; Aleatoire gets a fixed seed.
    void initTestCase()
    {
        gNomProgram = QStringLiteral("Adrelo");
        gVersion = QStringLiteral("Ver 1.0.29 du : 09-03-2009");
        gAuteur = QStringLiteral("Équipe Adrelo");
        Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(14, 5, 9)));
        Aleatoire::Semer(7);
    }

    void zones()
    {
        // Labels and descriptions are indexed 1 to 14. Descriptions are compared character for
        // character, trailing blanks included.
        QCOMPARE(Tableau::Libelle(1), QStringLiteral("(1) Adresse UNICAST IPv4"));
        QCOMPARE(Tableau::Libelle(14), QStringLiteral("(14) N° Poste dans le sous-réseau"));
        QCOMPARE(Tableau::Description(2), QStringLiteral("Adresse IPv4 en binaire - sans espace, sans séparateur "));
        QCOMPARE(Tableau::Description(3), QStringLiteral("La classe - sans espace, sans séparateur               "));
        QCOMPARE(Tableau::Description(10), QStringLiteral("Le nombre de noeuds possibles - en chiffre "));
        // Indices outside 1..14, here 0 and 15, give an empty string.
        QCOMPARE(Tableau::Libelle(0), QString());
        QCOMPARE(Tableau::Libelle(15), QString());
        // Every zone is given by at least one kind, and kind 11 leaves the network free.
        QSet<int> donnees;
        // Collects the zones given by each of the NbGenres kinds; their union must cover all 14
        // zones.
        for (int g = 1; g <= Tableau::NbGenres; ++g)
            for (int z : Tableau::ZonesDonnees(g))
                donnees << z;
        QCOMPARE(donnees.size(), 14);
        // Kind 11 gives only the class, the CIDR notation and the two ranks. None of zones 1, 2,
        // 11 and 12, which carry network octets, is given, so the network is left to the student.
        QCOMPARE(Tableau::ZonesDonnees(11), (std::array<int16_t, 4> {3, 5, 13, 14}));
    }

    void solution_data()
    {
        // Each row holds the class (1 to 3), the subnet bits, the subnet rank, the node rank, the
        // network octets of that class and the 14 expected zone values.
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("nbBitSR");
        QTest::addColumn<int>("rangSR");
        QTest::addColumn<int>("rangNoeud");
        QTest::addColumn<QList<int>>("reseau");
        QTest::addColumn<QStringList>("attendu");

        QTest::newRow("exemple C 200.17.40, 3 bits, 5 et 9")
            << 3 << 3 << 5 << 9 << QList<int> {200, 17, 40}
            << QStringList {"200.17.40.169", "11001000000100010010100010101001", "C", "255.255.255.224", "/27",
                            "24", "3", "5", "6", "30", "200.17.40.160", "200.17.40.191", "5", "9"};
        // Class A: 8 + 22 + 2 bits. Rank 4194302 is 2^22 - 2, the largest subnet; its 22 bits
        // 1111111111111111111110 followed by node 01 give 255.255.249 after the 10.
        QTest::newRow("A, 22 bits de sous-réseau")
            << 1 << 22 << 4194302 << 1 << QList<int> {10}
            << QStringList {"10.255.255.249", "00001010111111111111111111111001", "A", "255.255.255.252", "/30",
                            "8", "22", "2", "4194302", "2", "10.255.255.248", "10.255.255.251", "4194302", "1"};
        // Class B: 16 + 4 + 12 bits. Rank 3 is 0011 and node 300 is 000100101100, so the third
        // octet is 00110001 = 49 and the fourth is 00101100 = 44. Network 48.0 and broadcast
        // 63.255 follow.
        QTest::newRow("B, 4 bits, nœud sur deux octets")
            << 2 << 4 << 3 << 300 << QList<int> {172, 16}
            << QStringList {"172.16.49.44", "10101100000100000011000100101100", "B", "255.255.240.0", "/20",
                            "16", "4", "12", "14", "4094", "172.16.48.0", "172.16.63.255", "3", "300"};
        // Class C with 6 subnet bits: 000001 then node 10 gives 6. The /30 mask is 252, network
        // .4, broadcast .7, 2^6 - 2 = 62 subnets and 2 hosts.
        QTest::newRow("C, 6 bits de sous-réseau")
            << 3 << 6 << 1 << 2 << QList<int> {192, 0, 0}
            << QStringList {"192.0.0.6", "11000000000000000000000000000110", "C", "255.255.255.252", "/30",
                            "24", "6", "2", "62", "2", "192.0.0.4", "192.0.0.7", "1", "2"};
        // Class C with 2 subnet bits: 10 then node 111110 gives 190. The network is .128 and the
        // broadcast .191, with 2 subnets and 2^6 - 2 = 62 hosts.
        QTest::newRow("C, 2 bits de sous-réseau")
            << 3 << 2 << 2 << 62 << QList<int> {223, 255, 255}
            << QStringList {"223.255.255.190", "11011111111111111111111110111110", "C", "255.255.255.192", "/26",
                            "24", "2", "6", "2", "62", "223.255.255.128", "223.255.255.191", "2", "62"};
    }

    void solution()
    {
        QFETCH(int, classe);
        QFETCH(int, nbBitSR);
        QFETCH(int, rangSR);
        QFETCH(int, rangNoeud);
        QFETCH(QList<int>, reseau);
        QFETCH(QStringList, attendu);
        // Pads the class A and B network lists with zeros so the three-element array can always be
        // built; the expected values show that the padding octets are not used.
        reseau.resize(3);
        ModeleTableau m;
        m.CalculerSolution(int16_t(classe), int16_t(nbBitSR), rangSR, rangNoeud,
                           {int16_t(reseau[0]), int16_t(reseau[1]), int16_t(reseau[2])});
        QCOMPARE(::solution(m), attendu);
        // For every row, the network, subnet and node parts must share exactly 32 bits.
        QCOMPARE(m.NbBitReseau + m.NbBitSR + m.NbBitNoeud, 32);
    }

    // Many drawn subjects: every value within its range and the zones consistent.
    void generation()
    {
        ModeleTableau m;
        // Ouvrir is called before the first generation. The Enseignant has no answers, so any
        // question asked is left unanswered and the values are drawn.
        m.Ouvrir();
        Enseignant personne;
        QSet<int> classes, tailles;
        for (int n = 0; n < 3000; ++n) {
            m.GenererTableau(personne.demandeur());
            const QStringList s = ::solution(m);
            const QStringList octets = s[0].split(u'.');
            QCOMPARE(octets.size(), 4);
            const int premier = octets[0].toInt();
            classes << m.NumClasse;
            // Key class * 100 + subnet bits; for example, class C with 6 bits gives 306. Bit
            // counts stay below 100, so keys from different classes never collide.
            tailles << m.NumClasse * 100 + m.NbBitSR;
            switch (m.NumClasse) {
            // Class A needs a first octet from 1 to 126 and 2 to 22 subnet bits. Class B needs 128
            // to 191 and 2 to 14 bits, class C 192 to 223 and 2 to 6 bits.
            case 1: QVERIFY2(premier >= 1 && premier <= 126 && m.NbBitSR >= 2 && m.NbBitSR <= 22, qPrintable(s[0])); break;
            case 2: QVERIFY2(premier >= 128 && premier <= 191 && m.NbBitSR >= 2 && m.NbBitSR <= 14, qPrintable(s[0])); break;
            case 3: QVERIFY2(premier >= 192 && premier <= 223 && m.NbBitSR >= 2 && m.NbBitSR <= 6, qPrintable(s[0])); break;
            default: QFAIL("classe hors de A, B, C");
            }
            QVERIFY(m.RangSR >= 1 && m.RangSR <= m.NbSR);
            QVERIFY(m.RangNoeud >= 1 && m.RangNoeud <= m.NbNoeud);
            // Zone 2 is zone 1 in bits, no leading zero or blank anywhere.
            QString bits;
            for (const QString& o : octets) {
                // Converting each octet to a number and back must give the same text, which
                // rejects leading zeros and blanks.
                QCOMPARE(QString::number(o.toInt()), o);
                bits += bits8(o.toInt());
            }
            QCOMPARE(s[1], bits);
            // The subnet and node fields are never all zeros or all ones.
            QVERIFY(s[10] != s[0] && s[11] != s[0] && s[10] != s[11]);
            // The subnet field is cut from the binary address right after the network bits.
            const QString sr = bits.mid(m.NbBitReseau, m.NbBitSR);
            QVERIFY(sr.contains(u'0') && sr.contains(u'1'));
            QCOMPARE(s[4], QStringLiteral("/%1").arg(m.NbBitReseau + m.NbBitSR));
        }
        QCOMPARE(classes.size(), 3);
        // 21 + 13 + 5 distinct keys mean that every bit count in 2..22, 2..14 and 2..6 was drawn
        // at least once for its class over the 3000 subjects.
        QCOMPARE(tailles.size(), 21 + 13 + 5);
    }

    void melangeNumExo()
    {
        ModeleTableau m;
        m.Ouvrir();
        // Right after Ouvrir no exercise has started: both the index and the current kind are 0.
        QCOMPARE(m.IndiceExo, 0);
        QCOMPARE(m.GenreCourant(), 0);
        // Element 0 is skipped; the remaining entries must hold 11 distinct kinds, none of them 0.
        QSet<int16_t> vus(m.TabNumExo.begin() + 1, m.TabNumExo.end());
        QCOMPARE(vus.size(), 11);
        QVERIFY(!vus.contains(0));
        // A fresh shuffle each time: over a few, the orders differ.
        QSet<QList<int16_t>> ordres;
        for (int n = 0; n < 5; ++n) {
            m.MelangeNumExo();
            ordres << QList<int16_t>(m.TabNumExo.begin(), m.TabNumExo.end());
        }
        // Among the five shuffles, at least two orders differ.
        QVERIFY(ordres.size() > 1);
    }

    void questions_data()
    {
        QTest::addColumn<QString>("choix");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<int>("nbQuestions");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("nbBitSR");
        QTest::addColumn<int>("rangSR");
        QTest::addColumn<int>("rangNoeud");

        // 0 in the expected columns: drawn, not checked.
        QTest::newRow("classe b minuscule") << "classe" << QStringList {"b"} << 1 << 2 << 0 << 0 << 0;
        // "D", "AB" and " c" (with a leading blank) are refused and asked again, then "C" is
        // accepted, which makes 4 questions.
        QTest::newRow("classe D redemandée") << "classe" << QStringList {"D", "AB", " c", "C"} << 4 << 3 << 0 << 0 << 0;
        // An empty answer to the class question stops the asking and the class is drawn: only one
        // question, and 280 checks only the range.
        QTest::newRow("classe annulée: tirée") << "classe" << QStringList {""} << 1 << -1 << 0 << 0 << 0;
        // "1" and "7" fall outside [2;6] for class C, and "" and "abc" are refused too, so "6" is
        // the sixth question.
        QTest::newRow("bits SR bornes") << "classe bits" << QStringList {"C", "1", "7", "", "abc", "6"} << 6 << 3 << 6 << 0 << 0;
        QTest::newRow("bits SR 2") << "classe bits" << QStringList {"C", "2"} << 2 << 3 << 2 << 0 << 0;
        // Decimal answers are rounded half to even: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("bits SR 2.5 donne 2") << "classe bits" << QStringList {"A", "2.5"} << 2 << 1 << 2 << 0 << 0;
        QTest::newRow("bits SR 3.5 donne 4") << "classe bits" << QStringList {"B", "3.5"} << 2 << 2 << 4 << 0 << 0;
        // The answer " 2 2 bits" is taken as 22.
        QTest::newRow("bits SR chiffres puis texte") << "classe bits" << QStringList {"A", " 2 2 bits"} << 2 << 1 << 22 << 0 << 0;
        // In class B, "14.2" is refused even though it would round to 14; the plain "14" is then
        // accepted.
        QTest::newRow("bits SR 14.2 hors bornes en B")
            << "classe bits" << QStringList {"B", "14.2", "14"} << 3 << 2 << 14 << 0 << 0;
        // With 3 subnet bits in class C, subnet ranks run from 1 to 6 and node ranks from 1 to 30,
        // and both ends are accepted.
        QTest::newRow("rangs aux bornes")
            << "classe bits rangSR rangNoeud" << QStringList {"C", "3", "6", "1"} << 4 << 3 << 3 << 6 << 1;
        // "0", "7", "x", "", "0.5" (rounds to 0) and "6.6" (rounds to 7) are all refused. Unlike
        // the class question, an empty answer here is asked again, so "1" is the ninth question.
        QTest::newRow("rang SR refusé puis accepté")
            << "classe bits rangSR" << QStringList {"C", "3", "0", "7", "x", "", "0.5", "6.6", "1"} << 9 << 3 << 3 << 1 << 0;
        // 31 is one past the 30 nodes of a 5-bit field; it is refused along with -1 and the empty
        // answer.
        QTest::newRow("rang noeud refusé puis accepté")
            << "classe bits rangNoeud" << QStringList {"C", "3", "31", "-1", "", "30"} << 6 << 3 << 3 << 0 << 30;
        // The half-to-even rounding applies to both ranks: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("rangs 2.5 et 3.5")
            << "classe bits rangSR rangNoeud" << QStringList {"C", "3", "2.5", "3.5"} << 4 << 3 << 3 << 2 << 4;
    }

    void questions()
    {
        QFETCH(QString, choix);
        QFETCH(QStringList, reponses);
        QFETCH(int, nbQuestions);
        QFETCH(int, classe);
        QFETCH(int, nbBitSR);
        QFETCH(int, rangSR);
        QFETCH(int, rangNoeud);

        ModeleTableau m;
        m.Ouvrir();
        // Each flag is set when its word appears in the row's choix text.
        m.ChoixClasse = choix.contains(QStringLiteral("classe"));
        m.ChoixNbBitSR = choix.contains(QStringLiteral("bits"));
        m.ChoixRangSR = choix.contains(QStringLiteral("rangSR"));
        m.ChoixRangNoeud = choix.contains(QStringLiteral("rangNoeud"));
        Enseignant e;
        e.reponses.assign(reponses.begin(), reponses.end());
        m.GenererTableau(e.demandeur());
        // Every scripted answer must be used: no row may leave answers unread.
        QVERIFY(e.reponses.empty());
        QCOMPARE(e.questions.size(), nbQuestions);
        if (classe > 0)
            QCOMPARE(m.NumClasse, classe);
        QVERIFY(m.NumClasse >= 1 && m.NumClasse <= 3);
        if (nbBitSR)
            QCOMPARE(m.NbBitSR, nbBitSR);
        if (rangSR)
            QCOMPARE(m.RangSR, rangSR);
        if (rangNoeud)
            QCOMPARE(m.RangNoeud, rangNoeud);
        // Zones 13 and 14 must show the ranks finally kept, whether they were answered or drawn.
        QCOMPARE(m.TabSolution[13], QString::number(m.RangSR));
        QCOMPARE(m.TabSolution[14], QString::number(m.RangNoeud));
    }

    void textesDesQuestions()
    {
        ModeleTableau m;
        m.Ouvrir();
        m.ChoixClasse = m.ChoixNbBitSR = m.ChoixRangSR = m.ChoixRangNoeud = true;
        Enseignant e;
        // "D" is refused and "c" accepted; "9" is refused and "3" accepted; "0" is refused and "5"
        // accepted; "9" is accepted as the node. That makes 7 questions and rebuilds the worked
        // subject.
        e.reponses = {"D", "c", "9", "3", "0", "5", "9"};
        m.GenererTableau(e.demandeur());
        // The prompts show the ranges of the chosen subject: [2;6] bits for class C, then 2^3 - 2
        // = 6 subnets and 2^5 - 2 = 30 nodes.
        QCOMPARE(e.questions, (QStringList {
            "Choix de la classe | Classe A, B ou C ?",
            "Choix de la classe | Classe A, B ou C ?",
            "Taille de la partie SR | Nb de bits pour le sous-réseau [2;6] ?",
            "Taille de la partie SR | Nb de bits pour le sous-réseau [2;6] ?",
            "Numéro du sous-réseau | Rang du Sous-réseau [1;6] ?",
            "Numéro du sous-réseau | Rang du Sous-réseau [1;6] ?",
            "Numéro du Noeud | Rang du Noeud [1;30] ?",
        }));
        const QStringList s = ::solution(m);
        QCOMPARE(s.mid(2, 8), (QStringList {"C", "255.255.255.224", "/27", "24", "3", "5", "6", "30"}));
        QCOMPARE(s.mid(12), (QStringList {"5", "9"}));
        // Subnet 5 and node 9 with 3 bits give last octet 169, as in exemple.
        QVERIFY(s[0].endsWith(QStringLiteral(".169")));

        // The other classes give their own range.
        for (const auto& [lettre, invite] : {std::pair {"a", "Nb de bits pour le sous-réseau [2;22] ?"},
                                             std::pair {"B", "Nb de bits pour le sous-réseau [2;14] ?"}}) {
            // The same model is reused; question 1 (the second one asked) is the bit-count prompt,
            // whose range depends on the class answered first.
            Enseignant f;
            f.reponses = {QString::fromLatin1(lettre), "2", "1", "1"};
            m.GenererTableau(f.demandeur());
            // value(1) returns an empty string if fewer than two questions were asked, so a
            // missing question fails the comparison instead of reading out of range.
            QCOMPARE(f.questions.value(1), QStringLiteral("Taille de la partie SR | ") + QString::fromUtf8(invite));
        }
    }

    // With no one left to answer, the generation draws instead of asking for ever.
    void personnePourRepondre()
    {
        ModeleTableau m;
        m.Ouvrir();
        m.ChoixClasse = m.ChoixNbBitSR = m.ChoixRangSR = m.ChoixRangNoeud = true;
        Enseignant personne;
        m.GenererTableau(personne.demandeur());
        // Each of the four choices is asked exactly once, gets no answer, and is then drawn.
        QCOMPARE(personne.questions.size(), 4);
        QVERIFY(m.RangSR >= 1 && m.RangSR <= m.NbSR);
        QVERIFY(!m.TabSolution[1].isEmpty());
    }

    void arrondiPair()
    {
        // Exact halves go to the even neighbour (2.5 gives 2, 4.5 gives 4); other values go to the
        // nearest integer (2.51 gives 3).
        QCOMPARE(Tableau::ArrondiPair(2.5), 2.0);
        QCOMPARE(Tableau::ArrondiPair(3.5), 4.0);
        QCOMPARE(Tableau::ArrondiPair(4.5), 4.0);
        QCOMPARE(Tableau::ArrondiPair(2.4999), 2.0);
        QCOMPARE(Tableau::ArrondiPair(2.51), 3.0);
        // Negatives follow the same rule: -2.5 gives -2 and -3.5 gives -4.
        QCOMPARE(Tableau::ArrondiPair(-2.5), -2.0);
        QCOMPARE(Tableau::ArrondiPair(-3.5), -4.0);
    }

    void commencer()
    {
        ModeleTableau m;
        m.Ouvrir();
        Enseignant personne;
        QSet<int> genres;
        for (int n = 1; n <= 11; ++n) {
            // Each Commencer moves IndiceExo on by one and starts the kind found at that position
            // in the shuffled order.
            m.Commencer(personne.demandeur());
            QCOMPARE(m.IndiceExo, n);
            const int genre = m.GenreCourant();
            genres << genre;
            // CasSpecial is set for kind 11 only.
            QCOMPARE(m.CasSpecial, genre == 11);
            const auto donnees = Tableau::ZonesDonnees(genre);
            for (int i = 1; i <= Tableau::NbZones; ++i) {
                const bool donnee = std::find(donnees.begin(), donnees.end(), i) != donnees.end();
                // A zone is given exactly when its kind lists it; given cells show the solution
                // and all other cells start empty.
                QCOMPARE(m.EstDonnee(i), donnee);
                QCOMPARE(m.Cellule(i), donnee ? m.TabSolution[i] : QString());
            }
            // A given zone does not take an answer.
            m.Repondre(donnees[0], QStringLiteral("faux"));
            // The wrong answer is ignored: the given cell still holds the solution.
            QCOMPARE(m.Cellule(donnees[0]), m.TabSolution[donnees[0]]);
        }
        QCOMPARE(genres.size(), 11);
        // After the eleventh exercise, the next Commencer wraps IndiceExo back to 1.
        m.Commencer(personne.demandeur());
        QCOMPARE(m.IndiceExo, 1);
    }

    void decoupage_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("texte");
        // pieces is what TabZ holds for the zone's row and piecesSolution is what TabZSol holds.
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("piecesSolution");
        QTest::newRow("adresse") << 1 << "10.1.2.3" << QStringList {"10", "1", "2", "3"} << QStringList {"10", "1", "2", "3"};
        // Text with fewer than four dotted parts still fills four pieces, "0" where nothing is
        // given: "10.1" gives 10, 0, 10, 1 and "abc" gives 0, 0, 0, abc.
        QTest::newRow("deux parties") << 11 << "10.1" << QStringList {"10", "0", "10", "1"} << QStringList {"10", "0", "10", "1"};
        QTest::newRow("sans point") << 12 << "abc" << QStringList {"0", "0", "0", "abc"} << QStringList {"0", "0", "0", "abc"};
        QTest::newRow("vide") << 1 << "" << QStringList {"0", "0", "0", ""} << QStringList {"0", "0", "0", ""};
        QTest::newRow("point initial") << 1 << ".1.2.3" << QStringList {"", "1", "2", "3"} << QStringList {"", "1", "2", "3"};
        // Only three dots are used: everything after the third stays in the fourth piece, so
        // "1.2.3.4.5" gives 1, 2, 3 and "4.5".
        QTest::newRow("cinq parties") << 1 << "1.2.3.4.5" << QStringList {"1", "2", "3", "4.5"} << QStringList {"1", "2", "3", "4.5"};
        // Blanks are kept in TabZ but trimmed in TabZSol.
        QTest::newRow("blancs") << 1 << " 1 . 2.3. 4 " << QStringList {" 1 ", " 2", "3", " 4 "} << QStringList {"1", "2", "3", "4"};
        // The binary zone is cut every 8 characters, and pieces past the end of the text stay
        // empty.
        QTest::newRow("binaire court") << 2 << "1100100000010001001"
                                       << QStringList {"11001000", "00010001", "001", ""}
                                       << QStringList {"11001000", "00010001", "001", ""};
        // Blanks count as characters in the binary zone and are kept in both tables: " 1100100 "
        // gives " 1100100", " " and two empty pieces.
        QTest::newRow("binaire, blancs gardés") << 2 << " 1100100 "
                                                << QStringList {" 1100100", " ", "", ""}
                                                << QStringList {" 1100100", " ", "", ""};
    }

    void decoupage()
    {
        QFETCH(int, zone);
        QFETCH(QString, texte);
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, piecesSolution);
        // The zone picks the row of TabZ and TabZSol: zone 1 is row 1, zone 2 row 2, zone 11 row 3
        // and zone 12 row 4.
        const int ligne = zone == 1 ? 1 : zone == 2 ? 2 : zone == 11 ? 3 : 4;
        ModeleTableau m;
        // Both calls get the same text, so each table's splitting rules are checked on the same
        // input.
        m.ExtraitPartieReseau(zone, texte);
        m.ExtraitPartieReseauSol(zone, texte);
        QStringList obtenu, obtenuSolution;
        for (int c = 1; c <= 4; ++c) {
            obtenu << m.TabZ[ligne][c];
            obtenuSolution << m.TabZSol[ligne][c];
        }
        QCOMPARE(obtenu, pieces);
        QCOMPARE(obtenuSolution, piecesSolution);
    }

    void correctionOrdinaire_data()
    {
        QTest::addColumn<QList<int>>("zones");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<QList<int>>("fausses");
        QTest::addColumn<QString>("verdict");

        // The verdict ends with "aucune erreur" followed by "Très bien" on a new line, "UNE
        // erreur", or the count followed by "erreurs".
        const QString p = QStringLiteral("A droite, figure la solution. Vous avez fait ");
        QTest::newRow("tout juste") << QList<int> {} << QStringList {} << QList<int> {}
                                    << p + "aucune erreur\r\nTrès bien";
        // "024" is numerically 24 but is still counted wrong.
        QTest::newRow("zéro en tête") << QList<int> {6} << QStringList {"024"} << QList<int> {6} << p + "UNE erreur";
        // The class is accepted in lower case.
        QTest::newRow("classe en minuscule") << QList<int> {3} << QStringList {"c"} << QList<int> {} << p + "aucune erreur\r\nTrès bien";
        // A trailing blank makes the answer wrong.
        QTest::newRow("blanc") << QList<int> {5} << QStringList {"/27 "} << QList<int> {5} << p + "UNE erreur";
        // An empty node rank and a different network in zone 1 are both wrong in an ordinary
        // subject; the red zones come out in zone order.
        QTest::newRow("vide et autre réseau") << QList<int> {14, 1} << QStringList {"", "200.1.1.169"}
                                              << QList<int> {1, 14} << p + "2 erreurs";
        QTest::newRow("tout faux") << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}
                                   << QStringList(14, "?") << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}
                                   << p + "14 erreurs";
    }

    void correctionOrdinaire()
    {
        QFETCH(QList<int>, zones);
        QFETCH(QStringList, reponses);
        QFETCH(QList<int>, fausses);
        QFETCH(QString, verdict);
        ModeleTableau m = exemple();
        // Every zone starts from the solution, then only the listed zones get the row's answers.
        m.RemplirAvecSolution();
        for (int k = 0; k < zones.size(); ++k)
            m.Repondre(zones[k], reponses[k]);
        QCOMPARE(m.Corriger(), verdict);
        QCOMPARE(rouges(m), fausses);
        QCOMPARE(m.NbErreurs(), fausses.size());
        // After correction, TabReponse holds what the cell shows, here the lower-case "c" of its
        // row.
        QCOMPARE(m.TabReponse[3], m.Cellule(3));
        QCOMPARE(m.TitreSolution(), QStringLiteral("Le corrigé"));
        // Answers changed afterwards leave the marks alone.
        m.Repondre(7, QStringLiteral("9"));
        QCOMPARE(rouges(m), fausses);
    }

    // Kind 11: any network of the right class, written alike in the four address zones.
    void casSpecial_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("reseau");
        QTest::addColumn<QList<int>>("fausses");

        // In kind 11, another network is accepted as long as its first octet fits the class; the
        // solution's own network is accepted too.
        QTest::newRow("C autre réseau") << 3 << "200.1.1" << QList<int> {};
        QTest::newRow("C même réseau") << 3 << "200.17.40" << QList<int> {};
        QTest::newRow("C 192") << 3 << "192.0.0" << QList<int> {};
        QTest::newRow("C 223") << 3 << "223.255.255" << QList<int> {};
        // A first octet outside the class (191 or 224 for C, 127 or 192 for B, 127 for A) marks
        // all four address zones, hence "4 erreurs".
        QTest::newRow("C 191") << 3 << "191.1.1" << QList<int> {1, 2, 11, 12};
        QTest::newRow("C 224") << 3 << "224.1.1" << QList<int> {1, 2, 11, 12};
        QTest::newRow("B 128") << 2 << "128.7" << QList<int> {};
        QTest::newRow("B 191") << 2 << "191.255" << QList<int> {};
        QTest::newRow("B 127") << 2 << "127.7" << QList<int> {1, 2, 11, 12};
        QTest::newRow("B 192") << 2 << "192.7" << QList<int> {1, 2, 11, 12};
        QTest::newRow("A 126") << 1 << "126" << QList<int> {};
        QTest::newRow("A 1") << 1 << "1" << QList<int> {};
        QTest::newRow("A 127") << 1 << "127" << QList<int> {1, 2, 11, 12};
    }

    void casSpecial()
    {
        QFETCH(int, classe);
        QFETCH(QString, reseau);
        QFETCH(QList<int>, fausses);
        ModeleTableau m;
        // Indexed by class 1 to 3 (entry 0 is unused); each entry fills only its class's network
        // octets and leaves the rest 0.
        const std::array<int16_t, 3> reseauSolution[4] = {{}, {10}, {172, 16}, {200, 17, 40}};
        m.CalculerSolution(int16_t(classe), 4, 3, 9, reseauSolution[classe]);
        // CasSpecial is set before InitTabZ.
        m.CasSpecial = true;
        m.InitTabZ();
        repondreAutreReseau(m, reseau);
        const QString verdict = m.Corriger();
        QCOMPARE(rouges(m), fausses);
        if (fausses.isEmpty())
            QCOMPARE(verdict, QStringLiteral("A droite, figure UNE PROPOSITION. Vous avez fait aucune erreur\r\nTrès bien"));
        else
            QCOMPARE(verdict, QStringLiteral("A droite, figure UNE PROPOSITION. Vous avez fait 4 erreurs"));
        // The solution title depends on CasSpecial: "Une proposition" here, "Le corrigé" in an
        // ordinary correction.
        QCOMPARE(m.TitreSolution(), QStringLiteral("Une proposition"));
    }

    // Kind 11, class C (200.17.40.169 in the solution), one zone answered differently.
    void casSpecialUneZone_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<QList<int>>("fausses");

        // Every zone first receives the network 200.1.1; each row then changes one zone.
        const QString bits1 = "11001000" + bits8(1) + bits8(1);
        // A binary first octet that differs from the one in zone 1 marks only zone 2.
        QTest::newRow("binaire 130 pour 131") << 2 << bits8(130) + bits8(1) + bits8(1) + "10101001" << QList<int> {2};
        QTest::newRow("binaire dernier octet faux") << 2 << bits1 + "10101000" << QList<int> {2};
        QTest::newRow("binaire troisième octet autre") << 2 << "11001000" + bits8(1) + bits8(2) + "10101001" << QList<int> {2};
        // One bit too many, or dots inside the binary, also mark only zone 2.
        QTest::newRow("binaire trop long") << 2 << bits1 + "101010010" << QList<int> {2};
        QTest::newRow("binaire avec séparateurs") << 2 << "11001000.00000001.00000001.10101001" << QList<int> {2};
        // An empty first octet in zone 1 marks all four address zones, while letters, a leading
        // zero, a different second octet or 256 in zone 11 or 12 mark only that zone.
        QTest::newRow("premier octet vide") << 1 << ".1.1.169" << QList<int> {1, 2, 11, 12};
        QTest::newRow("premier octet en lettres") << 11 << "ABC.1.1.160" << QList<int> {11};
        QTest::newRow("premier octet avec zéro") << 12 << "0200.1.1.191" << QList<int> {12};
        QTest::newRow("deuxième octet différent") << 11 << "200.2.1.160" << QList<int> {11};
        QTest::newRow("troisième octet hors octet") << 12 << "200.1.256.191" << QList<int> {12};
        // The network part is free but the host part is not: .170 instead of .169 marks zone 1.
        QTest::newRow("dernier octet faux") << 1 << "200.1.1.170" << QList<int> {1};
        QTest::newRow("zone 1 jamais remplie") << 1 << QString() << QList<int> {1, 2, 11, 12};
        QTest::newRow("classe fausse") << 3 << "B" << QList<int> {3};
    }

    void casSpecialUneZone()
    {
        QFETCH(int, zone);
        QFETCH(QString, reponse);
        QFETCH(QList<int>, fausses);
        ModeleTableau m = exemple();
        m.CasSpecial = true;
        m.InitTabZ();
        repondreAutreReseau(m, QStringLiteral("200.1.1"));
        // A null QString marks the never-answered row, kept apart from an empty answer by isNull.
        if (reponse.isNull()) {
            // Never answered: the cell is empty and its octets are those of the start.
            m.InitTabZ();
            for (int z : {2, 11, 12})
                m.Repondre(z, m.Cellule(z));
            // Zone 1 gets empty text through EcrireUneValeurDuTableauDansFormulaire rather than
            // through Repondre.
            m.EcrireUneValeurDuTableauDansFormulaire(zone, QString());
        } else {
            m.Repondre(zone, reponse);
        }
        m.Corriger();
        QCOMPARE(rouges(m), fausses);
    }

    // Class B: zone 1 starts with 131, the first 8 bits of zone 2 give 130.
    void casSpecialBinaireDiscordant()
    {
        ModeleTableau m;
        // Class B, 4 subnet bits, subnet 3, node 9 on network 172.16; 131.7 is then a valid class
        // B network for kind 11.
        m.CalculerSolution(2, 4, 3, 9, {172, 16});
        m.CasSpecial = true;
        m.InitTabZ();
        repondreAutreReseau(m, QStringLiteral("131.7"));
        // The first 8 bits become 130 while zones 1, 11 and 12 say 131, so only zone 2 disagrees:
        // one error.
        m.Repondre(2, bits8(130) + m.Cellule(2).mid(8));
        QCOMPARE(m.Corriger(), QStringLiteral("A droite, figure UNE PROPOSITION. Vous avez fait UNE erreur"));
        QCOMPARE(rouges(m), Zones {2});
    }

    // The solution itself, filled by the teacher's button, passes both corrections.
    void solutionRemplieSansErreur()
    {
        // Runs both corrections. CasSpecial is forced after Commencer, so in the second pass every
        // kind goes through the special correction, not only kind 11.
        for (bool special : {false, true}) {
            ModeleTableau m;
            m.Ouvrir();
            Enseignant personne;
            for (int n = 0; n < 30; ++n) {
                m.Commencer(personne.demandeur());
                m.CasSpecial = special;
                m.RemplirAvecSolution();
                const QString verdict = m.Corriger();
                QVERIFY2(verdict.endsWith(QStringLiteral("Vous avez fait aucune erreur\r\nTrès bien")), qPrintable(verdict));
                // "UNE PROPOSITION" appears in the verdict exactly when the special correction was
                // used.
                QCOMPARE(verdict.contains(QStringLiteral("UNE PROPOSITION")), special);
                QCOMPARE(m.NbErreurs(), 0);
            }
        }
    }

    void avertissement()
    {
        // Both texts are static and compared verbatim, line breaks (CR LF) included.
        QCOMPARE(ModeleTableau::TitreAvertissement(), QStringLiteral("ATTENTION, cas particulier...."));
        QCOMPARE(ModeleTableau::TexteAvertissement(),
                 QStringLiteral(" Dans ce type de sujet, les octets de la partie RESEAU ne sont pas imposés\r\n"
                                "Ils doivent néammoins : \r\n"
                                "    - respecter la classe imposée,\r\n"
                                "    - être identiques pour les zones 1, 2, 11 et 12.\r\n"
                                "\r\n"
                                "Par contre, les Parties Sous-Réseau et Noeud sont imposées par le sujet."));
    }

    void rapport_data()
    {
        // 84 dashes form each rule line of the report.
        const QString t(84, u'-');
        // Header lines: program name with the version in brackets, author, rule, date from the
        // fixed clock, rule, then the "Vos Réponses" heading with the rule on the same line.
        const QString entete = "Adrelo -- [Ver 1.0.29 du : 09-03-2009]\r\n"
                               "Auteur : Équipe Adrelo\r\n"
                             + t + "\r\n"
                               "Rapport établi le 06/12/2026\r\n"
                             + t + "\r\nVos Réponses" + t + "\r\n";
        QTest::addColumn<bool>("special");
        QTest::addColumn<bool>("corriger");
        QTest::addColumn<QString>("attendu");

        // Unanswered zones print their label and " : " with nothing after. Zone 3 was answered "c"
        // but prints "C", and the wrong mask prints as given.
        const QString reponses = "(1) Adresse UNICAST IPv4 : 200.17.40.169\r\n"
                                 "(2) Adresse en binaire : \r\n"
                                 "(3) La classe : C\r\n"
                                 "(4) Notation Décimale : 255.255.255.0\r\n"
                                 "(5) Notation CIDR : /27\r\n"
                                 "(6) Nb de bits Reseau : \r\n"
                                 "(7) Nb de bits Sous-Reseau : \r\n"
                                 "(8) Nb de bits Noeud : \r\n"
                                 "(9) Nb de Sous-réseaux : \r\n"
                                 "(10) Nb d'hôtes : \r\n"
                                 "(11) Adresse réseau : \r\n"
                                 "(12) Adresse de diffusion : \r\n"
                                 "(13) N° Sous-réseau : 5\r\n"
                                 "(14) N° Poste dans le sous-réseau : 9\r\n";
        const QString solution = "(1) Adresse UNICAST IPv4 : 200.17.40.169\r\n"
                                 "(2) Adresse en binaire : 11001000000100010010100010101001\r\n"
                                 "(3) La classe : C\r\n"
                                 "(4) Notation Décimale : 255.255.255.224\r\n"
                                 "(5) Notation CIDR : /27\r\n"
                                 "(6) Nb de bits Reseau : 24\r\n"
                                 "(7) Nb de bits Sous-Reseau : 3\r\n"
                                 "(8) Nb de bits Noeud : 5\r\n"
                                 "(9) Nb de Sous-réseaux : 6\r\n"
                                 "(10) Nb d'hôtes : 30\r\n"
                                 "(11) Adresse réseau : 200.17.40.160\r\n"
                                 "(12) Adresse de diffusion : 200.17.40.191\r\n"
                                 "(13) N° Sous-réseau : 5\r\n"
                                 "(14) N° Poste dans le sous-réseau : 9\r\n";
        // Only the second heading changes: "Le corrigé" in an ordinary subject whether corrected
        // or not, and "Proposition corrigé CAS SPECIAL" for the special case once corrected.
        QTest::newRow("ordinaire avant correction") << false << false
            << entete + reponses + t + "\r\nLe corrigé" + t + "\r\n" + solution;
        QTest::newRow("ordinaire corrigé") << false << true
            << entete + reponses + t + "\r\nLe corrigé" + t + "\r\n" + solution;
        QTest::newRow("cas spécial corrigé") << true << true
            << entete + reponses + t + "\r\nProposition corrigé CAS SPECIAL" + t + "\r\n" + solution;
    }

    void rapport()
    {
        QFETCH(bool, special);
        QFETCH(bool, corriger);
        QFETCH(QString, attendu);
        ModeleTableau m = exemple();
        m.CasSpecial = special;
        // CasSpecial is set before InitTabZ, as in the correction tests.
        m.InitTabZ();
        for (int z : {1, 3, 5, 13, 14})
            m.Repondre(z, m.TabSolution[z]);
        // Overrides the "C" just taken from the solution, to check how the report prints the
        // class.
        m.Repondre(3, QStringLiteral("c"));
        m.Repondre(4, QStringLiteral("255.255.255.0"));
        if (corriger)
            m.Corriger();
        QCOMPARE(m.TexteRapport(), attendu);
    }

    void rapportAvantLePremierExercice()
    {
        ModeleTableau m;
        m.Ouvrir();
        const QStringList lignes = m.TexteRapport().split(QStringLiteral("\r\n"));
        // Header, rule, heading, 14 answers, rule, heading, 14 solutions, and the last CR LF.
        QCOMPARE(lignes.size(), 4 + 2 + 14 + 2 + 14 + 1);
        QCOMPARE(lignes[5], QStringLiteral("Vos Réponses") + QString(84, u'-'));
        // Before any subject, the answer lines hold only the label and " : ".
        QCOMPARE(lignes[6], QStringLiteral("(1) Adresse UNICAST IPv4 : "));
        QCOMPARE(lignes[21], QStringLiteral("Le corrigé") + QString(84, u'-'));
        QCOMPARE(lignes[35], QStringLiteral("(14) N° Poste dans le sous-réseau : "));
        // The report ends with CR LF, so splitting leaves a final empty string.
        QCOMPARE(lignes[36], QString());
    }
};

// The test runs without a GUI application object; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstModeleTableau)
#include "tst_modele_tableau.moc"
