// The subnet exercise without its window: the network drawn, the solution, the
// correction and the counters.

#include "Aleatoire.h"
#include "ExerciceSousReseau.h"
#include "Horloge.h"
#include "basIPv4code.h"

#include <QTest>

#include <cstdint>
#include <deque>

namespace {

using Octets = ExerciceSousReseau::Octets;
using Textes = ExerciceSousReseau::Textes;

// Every expectation below is worked out on plain 32-bit values, never with the program's
// text routines.
uint32_t valeur(const QString& pointee)
{
    uint32_t v = 0;
    for (const QString& octet : pointee.split(QLatin1Char('.')))
        v = v << 8 | octet.toUInt();
    return v;
}

// Gives the four octets with the top byte first, the same order as the program's slots 1 to 4.
QStringList octetsDecimaux(uint32_t v)
{
    QStringList o;
    for (int decalage = 24; decalage >= 0; decalage -= 8)
        o << QString::number((v >> decalage) & 0xFF);
    return o;
}

// Each octet is written in base 2 and padded on the left to 8 digits.
QStringList octetsBinaires(uint32_t v)
{
    QStringList o;
    for (int decalage = 24; decalage >= 0; decalage -= 8)
        o << QString::number((v >> decalage) & 0xFF, 2).rightJustified(8, QLatin1Char('0'));
    return o;
}

// Length 0 is handled apart because shifting a 32-bit value by 32 is undefined in C++. Example:
// length 28 gives 0xFFFFFFF0.
uint32_t masqueDePrefixe(int longueur)
{
    return longueur == 0 ? 0 : ~uint32_t(0) << (32 - longueur);
}

// The program's text arrays use slots 1 to 4, and slot 0 is skipped.
QStringList liste(const Textes& t)
{
    return {t[1], t[2], t[3], t[4]};
}

QString pointee(const Octets& o)
{
    return QStringLiteral("%1.%2.%3.%4").arg(o[1]).arg(o[2]).arg(o[3]).arg(o[4]);
}

uint32_t valeur(const Octets& o)
{
    return uint32_t(o[1]) << 24 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 8 | uint32_t(o[4]);
}

// Going through valeur and back writes each octet as a number into AdresseReseau slots 1 to 4.
void placerReseau(ExerciceSousReseau& e, const QString& reseau)
{
    const QStringList o = octetsDecimaux(valeur(reseau));
    for (int i = 1; i <= 4; ++i)
        e.AdresseReseau[i] = static_cast<int16_t>(o[i - 1].toInt());
}

// A draw that hands out the given addresses in turn, the last one for ever after.
ExerciceSousReseau::Tirage suite(std::deque<QString> adresses)
{
    // The lambda owns its copy of the queue and is mutable, so each call can move on. It writes
    // the draw into OctetCourant, which is where GenerationAdresseReseau takes the drawn address
    // from.
    return [adresses]() mutable {
        const QStringList o = octetsDecimaux(valeur(adresses.front()));
        for (int i = 1; i <= 4; ++i)
            OctetCourant[i] = static_cast<int16_t>(o[i - 1].toInt());
        // The last address is never popped, so a generator that keeps drawing never reads an empty
        // queue.
        if (adresses.size() > 1)
            adresses.pop_front();
    };
}

} // namespace

class TstExerciceSousReseau : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(10, 15, 42)));
        Aleatoire::Semer(1860);
        // Clears OctetCourant so that no draw from an earlier test is carried over.
        OctetCourant = {};
    }
    void cleanup() { Horloge::Liberer(); }

    void solution_data();
    void solution();
    void solutionImpossible_data();
    void solutionImpossible();
    void reseauDuTirage_data();
    void reseauDuTirage();
    void tirageDeClasseD();
    void tiragesConformesAuCalculIndependant();
    void correction_data();
    void correction();
    void compteurs();
    void visage_data();
    void visage();
};

// Worked case "C, n 3, k 5": 2^3 − 2 = 6 subnets, field "101", and 32 − 24 − 3 = 5 host bits, so
// the subnet is 5 << 5 = 160 and the broadcast is 160 + 31 = 191. In "C, n 6, k 62" only 2 host
// bits remain, which gives 248 and 251.
void TstExerciceSousReseau::solution_data()
{
    QTest::addColumn<QString>("reseau");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("sousReseaux");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("sousReseau");
    QTest::addColumn<QString>("broadcast");

    QTest::newRow("C, n 3, k 5") << "192.168.5.0" << 3 << 5 << 6 << "101" << "192.168.5.160" << "192.168.5.191";
    QTest::newRow("B, n 10, k 20") << "172.16.0.0" << 10 << 20 << 1022 << "0000010100" << "172.16.5.0"
                                   << "172.16.5.63";
    QTest::newRow("A, n 4, k 3") << "10.0.0.0" << 4 << 3 << 14 << "0011" << "10.48.0.0" << "10.63.255.255";
    QTest::newRow("C, n 2, k 1") << "192.168.5.0" << 2 << 1 << 2 << "01" << "192.168.5.64" << "192.168.5.127";
    QTest::newRow("C, n 2, k 2") << "192.168.5.0" << 2 << 2 << 2 << "10" << "192.168.5.128" << "192.168.5.191";
    QTest::newRow("A, n 10, k 1") << "10.0.0.0" << 10 << 1 << 1022 << "0000000001" << "10.0.64.0"
                                  << "10.0.127.255";
    QTest::newRow("C, n 6, k 62") << "223.255.254.0" << 6 << 62 << 62 << "111110" << "223.255.254.248"
                                  << "223.255.254.251";
}

void TstExerciceSousReseau::solution()
{
    QFETCH(QString, reseau);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, sousReseaux);
    QFETCH(QString, champ);
    QFETCH(QString, sousReseau);
    QFETCH(QString, broadcast);

    ExerciceSousReseau e;
    placerReseau(e, reseau);
    QVERIFY(e.CalculerSolution(n, k));

    // The first octet picks the network length: below 128 it is 8 bits, below 192 it is 16, and
    // otherwise 24.
    const int bitsReseau = reseau.section(QLatin1Char('.'), 0, 0).toInt() < 128 ? 8
                         : reseau.section(QLatin1Char('.'), 0, 0).toInt() < 192 ? 16 : 24;
    QCOMPARE(e.NbBitsReseau, bitsReseau);
    QCOMPARE(e.NbBitsSousReseau, n);
    QCOMPARE(e.NbBitsPoste, 32 - bitsReseau - n);
    QCOMPARE(e.NbSousReseaux, sousReseaux);
    QCOMPARE(e.SolNbSousReseau, QString::number(sousReseaux));
    QCOMPARE(e.NumSousReseau, k);
    QCOMPARE(e.PartieSousReseau, champ);
    QCOMPARE(liste(e.MasqueBinaire), octetsBinaires(masqueDePrefixe(bitsReseau + n)));
    QCOMPARE(liste(e.SolsrOctet), octetsDecimaux(valeur(sousReseau)));
    QCOMPARE(liste(e.SolsrOctetBin), octetsBinaires(valeur(sousReseau)));
    QCOMPARE(pointee(e.AdresseSousReseau), sousReseau);
    QCOMPARE(liste(e.SolBroadcastOctet), octetsDecimaux(valeur(broadcast)));
    QCOMPARE(liste(e.SolBroadcastOctetBin), octetsBinaires(valeur(broadcast)));
}

// The failing cases are a class D network, a single subnet bit, fewer than two host bits (class C
// with n 7 leaves one), and subnet numbers 0 or all ones (15 when n is 4).
void TstExerciceSousReseau::solutionImpossible_data()
{
    QTest::addColumn<QString>("reseau");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");

    QTest::newRow("classe D") << "224.0.0.0" << 3 << 1;
    QTest::newRow("un seul bit de sous-réseau") << "10.0.0.0" << 1 << 1;
    QTest::newRow("moins de deux bits de poste") << "192.168.5.0" << 7 << 1;
    QTest::newRow("sous-réseau 0") << "172.16.0.0" << 4 << 0;
    QTest::newRow("sous-réseau tout à 1") << "172.16.0.0" << 4 << 15;
}

void TstExerciceSousReseau::solutionImpossible()
{
    QFETCH(QString, reseau);
    QFETCH(int, n);
    QFETCH(int, k);

    ExerciceSousReseau e;
    placerReseau(e, QStringLiteral("192.168.5.0"));
    // A valid solution is computed first, so the checks after the failing call show that a refused
    // calculation leaves the earlier solution fields as they were.
    QVERIFY(e.CalculerSolution(3, 5));
    placerReseau(e, reseau);
    QVERIFY(!e.CalculerSolution(n, k));
    QCOMPARE(e.NumSousReseau, 5);
    QCOMPARE(liste(e.SolsrOctet), QStringList({"192", "168", "5", "160"}));
    QCOMPARE(e.SolNbSousReseau, QStringLiteral("6"));
}

// The network keeps the class's network octets and zeroes the rest; a drawn 127 is turned into
// 126, both in the network and in OctetCourant[1].
void TstExerciceSousReseau::reseauDuTirage_data()
{
    QTest::addColumn<QString>("tire");
    QTest::addColumn<QString>("reseau");
    QTest::addColumn<int>("premierOctetCourant");

    QTest::newRow("A") << "10.20.30.40" << "10.0.0.0" << 10;
    QTest::newRow("127 devient 126") << "127.5.6.7" << "126.0.0.0" << 126;
    QTest::newRow("B") << "172.16.9.9" << "172.16.0.0" << 172;
    QTest::newRow("C") << "200.1.2.3" << "200.1.2.0" << 200;
    QTest::newRow("C, bornes") << "223.224.224.224" << "223.224.224.0" << 223;
}

void TstExerciceSousReseau::reseauDuTirage()
{
    QFETCH(QString, tire);
    QFETCH(QString, reseau);
    QFETCH(int, premierOctetCourant);

    ExerciceSousReseau e;
    e.DefinirTirage(suite({tire}));
    e.GenerationAdresseReseau();
    QCOMPARE(pointee(e.AdresseReseau), reseau);
    QCOMPARE(OctetCourant[1], premierOctetCourant);
}

void TstExerciceSousReseau::tirageDeClasseD()
{
    // A class D draw keeps the network shown before.
    ExerciceSousReseau e;
    // The first draw is class B and the second is class D.
    e.DefinirTirage(suite({"172.16.1.1", "224.3.4.5"}));
    e.GenerationAdresseReseau();
    e.GenerationAdresseReseau();
    QCOMPARE(pointee(e.AdresseReseau), QStringLiteral("172.16.0.0"));
    QCOMPARE(OctetCourant[1], 224);

    // With no network yet there is nothing to keep: the generator draws again rather than
    // leave the exercise on 0.0.0.0.
    ExerciceSousReseau neuf;
    neuf.DefinirTirage(suite({"224.1.1.1", "224.2.2.2", "150.7.8.9"}));
    neuf.GenerationAdresseReseau();
    QCOMPARE(pointee(neuf.AdresseReseau), QStringLiteral("150.7.0.0"));

    // A draw that never leaves class D must not hang the window.
    ExerciceSousReseau bloque;
    bloque.DefinirTirage(suite({"224.1.1.1"}));
    bloque.GenerationAdresseReseau();
    QCOMPARE(pointee(bloque.AdresseReseau), QStringLiteral("0.0.0.0"));
}

void TstExerciceSousReseau::tiragesConformesAuCalculIndependant()
{
    // Thousands of exercises drawn by the real generator, each checked against a
    // computation on 32-bit values: mask from the prefix length, subnet = network OR k
    // shifted over the host bits, broadcast = subnet OR the inverted mask.
    ExerciceSousReseau e;
    // Indexed by class 1 to 3; slot 0 is unused.
    QSet<int> nVus[4];
    QSet<int> kVus;
    QSet<int> premiersOctets;
    for (int exercice = 0; exercice < 3000; ++exercice) {
        e.GenerationAdresseReseau();
        e.RemplirSolution();
        const QString quoi = QStringLiteral("exercice %1 sur %2, n %3, k %4")
                                 .arg(exercice).arg(pointee(e.AdresseReseau)).arg(e.NbBitsSousReseau)
                                 .arg(e.NumSousReseau);

        const uint32_t reseau = valeur(e.AdresseReseau);
        const int premier = int(reseau >> 24);
        premiersOctets.insert(premier);
        // The first octet is never 0, never 127, and never 224 or above.
        QVERIFY2((premier >= 1 && premier <= 126) || (premier >= 128 && premier <= 223), qPrintable(quoi));
        const int classe = premier < 128 ? 1 : premier < 192 ? 2 : 3;
        const int bitsReseau = 8 * classe;
        // The host part of the network address must be all zeros.
        QVERIFY2((reseau & ~masqueDePrefixe(bitsReseau)) == 0, qPrintable(quoi));

        const int n = e.NbBitsSousReseau;
        const int k = e.NumSousReseau;
        // Classes A and B allow 2 to 10 subnet bits. Class C allows 2 to 6, which still leaves the
        // two host bits CalculerSolution requires.
        QVERIFY2(n >= 2 && n <= (classe == 3 ? 6 : 10), qPrintable(quoi));
        const int sousReseaux = (1 << n) - 2;
        // k ranges from 1 to the smaller of 2^n − 2 and 32, for example at most 6 when n is 3 and
        // at most 32 when n is 10.
        QVERIFY2(k >= 1 && k <= std::min(sousReseaux, 32), qPrintable(quoi));
        nVus[classe].insert(n);
        kVus.insert(k);

        const int bitsPoste = 32 - bitsReseau - n;
        const uint32_t masque = masqueDePrefixe(bitsReseau + n);
        const uint32_t sousReseau = reseau | (uint32_t(k) << bitsPoste);
        const uint32_t broadcast = sousReseau | ~masque;

        QCOMPARE(e.Classe, classe);
        QCOMPARE(e.SolNbSousReseau, QString::number(sousReseaux));
        QCOMPARE(liste(e.MasqueBinaire), octetsBinaires(masque));
        QCOMPARE(liste(e.SolsrOctet), octetsDecimaux(sousReseau));
        QCOMPARE(liste(e.SolsrOctetBin), octetsBinaires(sousReseau));
        QCOMPARE(valeur(e.AdresseSousReseau), sousReseau);
        QCOMPARE(liste(e.SolBroadcastOctet), octetsDecimaux(broadcast));
        QCOMPARE(liste(e.SolBroadcastOctetBin), octetsBinaires(broadcast));
    }
    // The draws cover every mask length of each class, and the cap of 32 on k is reached
    // but never passed.
    QCOMPARE(nVus[1], QSet<int>({2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(nVus[2], QSet<int>({2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(nVus[3], QSet<int>({2, 3, 4, 5, 6}));
    QVERIFY(kVus.contains(32));
    QVERIFY(!premiersOctets.contains(127));
}

void TstExerciceSousReseau::correction_data()
{
    // The exercise: 10.0.0.0, n 4, k 3: 14 subnets, 10.48.0.0, broadcast 10.63.255.255.
    // Answers are given in the order: count, subnet octets 1-4, broadcast octets 1-4;
    // "faux" marks the wrong ones in the same order.
    QTest::addColumn<QStringList>("reponses");
    QTest::addColumn<QString>("faux");

    // Answers are compared as exact text, so leading zeros, blanks, "14.0", "+0" and "2.55e2" all
    // count as wrong even though their values are right.
    QTest::newRow("tout juste") << QStringList{"14", "10", "48", "0", "0", "10", "63", "255", "255"} << "---------";
    QTest::newRow("tout vide") << QStringList{"", "", "", "", "", "", "", "", ""} << "XXXXXXXXX";
    QTest::newRow("zéro en tête") << QStringList{"14", "010", "48", "0", "0", "10", "63", "255", "0255"}
                                  << "-X------X";
    QTest::newRow("blancs") << QStringList{"14 ", "10", "48", "0", "0", "10", "63", " 255", "255"} << "X------X-";
    QTest::newRow("nombre égal mais écrit autrement")
        << QStringList{"14.0", "10", "48", "0", "+0", "10", "63", "255", "2.55e2"} << "X---X---X";
    QTest::newRow("broadcast et sous-réseau croisés")
        << QStringList{"16", "10", "63", "255", "255", "10", "48", "0", "0"} << "X-XXX-XXX";
}

void TstExerciceSousReseau::correction()
{
    QFETCH(QStringList, reponses);
    QFETCH(QString, faux);

    ExerciceSousReseau e;
    placerReseau(e, QStringLiteral("10.0.0.0"));
    QVERIFY(e.CalculerSolution(4, 3));
    ReponseSousReseau r;
    r.NbSousReseau = reponses[0];
    for (int i = 1; i <= 4; ++i) {
        r.srOctet[i] = reponses[i];
        r.broadcastOctet[i] = reponses[4 + i];
    }
    // CorrectionSR marks each of the nine fields and counts one error per wrong field. It sets
    // Note to 9 minus the errors and adds the errors to NbErreurs.
    const CorrectionSousReseau c = e.CorrectionSR(r);

    QString marques = c.NbSousReseauFaux ? QStringLiteral("X") : QStringLiteral("-");
    for (int i = 1; i <= 4; ++i)
        marques += c.srOctetFaux[i] ? QLatin1Char('X') : QLatin1Char('-');
    for (int i = 1; i <= 4; ++i)
        marques += c.broadcastOctetFaux[i] ? QLatin1Char('X') : QLatin1Char('-');
    QCOMPARE(marques, faux);
    const int erreurs = int(faux.count(QLatin1Char('X')));
    QCOMPARE(c.Erreurs, erreurs);
    QCOMPARE(e.NbErreurs, erreurs);
    QCOMPARE(e.Note, 9 - erreurs);
}

// troisFausses differs from the right answer in the count, the last subnet octet and the last
// broadcast octet, so it scores 3 errors.
void TstExerciceSousReseau::compteurs()
{
    ExerciceSousReseau e;
    placerReseau(e, QStringLiteral("192.168.5.0"));
    QVERIFY(e.CalculerSolution(3, 5));
    ReponseSousReseau juste;
    juste.NbSousReseau = QStringLiteral("6");
    juste.srOctet = {QString(), "192", "168", "5", "160"};
    juste.broadcastOctet = {QString(), "192", "168", "5", "191"};
    ReponseSousReseau troisFausses = juste;
    troisFausses.NbSousReseau = QStringLiteral("8");
    troisFausses.srOctet[4] = QStringLiteral("128");
    troisFausses.broadcastOctet[4] = QStringLiteral("159");

    e.CompterExercice();
    e.CorrectionSR(troisFausses);
    e.CompterExercice();
    e.CorrectionSR(juste);
    QCOMPARE(e.Note, 9);
    QCOMPARE(e.TexteNombreExercices(), QStringLiteral("Nombre d'exercices : 2"));
    QCOMPARE(e.TexteNombreErreurs(), QStringLiteral("Nombre d'erreurs : 3"));

    // The counters stop at their largest value instead of wrapping round to negative.
    e.NbExercices = 32767;
    e.NbErreurs = 32765;
    e.CompterExercice();
    e.CorrectionSR(troisFausses);
    QCOMPARE(e.TexteNombreExercices(), QStringLiteral("Nombre d'exercices : 32767"));
    QCOMPARE(e.TexteNombreErreurs(), QStringLiteral("Nombre d'erreurs : 32767"));
    QCOMPARE(e.Note, 6);
}

// Notes 7 to 9 give Gagne, 4 to 6 give Neutre, and 0 to 3 give Perdu.
void TstExerciceSousReseau::visage_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("visage");
    QTest::newRow("9") << 9 << int(ExerciceSousReseau::Visage::Gagne);
    QTest::newRow("7") << 7 << int(ExerciceSousReseau::Visage::Gagne);
    QTest::newRow("6") << 6 << int(ExerciceSousReseau::Visage::Neutre);
    QTest::newRow("4") << 4 << int(ExerciceSousReseau::Visage::Neutre);
    QTest::newRow("3") << 3 << int(ExerciceSousReseau::Visage::Perdu);
    QTest::newRow("0") << 0 << int(ExerciceSousReseau::Visage::Perdu);
}

void TstExerciceSousReseau::visage()
{
    QFETCH(int, note);
    QFETCH(int, visage);
    QCOMPARE(int(ExerciceSousReseau::VisageDeNote(int16_t(note))), visage);
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TstExerciceSousReseau)
#include "tst_exercicesousreseau.moc"
