// The card game, step by step: turning, moving on whole pixels, arrival, faces, speed keys.
#include "Aleatoire.h"
#include "Essais.h"
#include "PartieCartes.h"

#include <QTest>

using Resultat = PartieCartes::Resultat;

namespace {
PartieCartes::Resultat Tic(PartieCartes& p) { return p.MouvementCarte(false, 0); }
PartieCartes::Resultat Clic(PartieCartes& p) { return p.MouvementCarte(true, 0); }

// From just after a turn (top 1470, falling): two more ticks down, a click, and the card
// rises back onto the turning height, where the next tick turns it.
Resultat TourSuivant(PartieCartes& p)
{
    Tic(p);
    Tic(p);
    Clic(p);
    Tic(p);
    return Tic(p);
}
} // namespace

class TstPartieCartes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void premierTicRetourneLaCarte();
    void deplacementsSurPixelsEntiers();
    void arriveeEnHaut();
    void cinquiemeTourRecommenceLeCompteur();
    void couleurFixeLeTour_data();
    void couleurFixeLeTour();
    void intervalles_data();
    void intervalles();
    void pixels_data();
    void pixels();
};

void TstPartieCartes::initTestCase()
{
    Essais::FixerHorloge(QStringLiteral("14/03/2026 10:20:30"));
    Aleatoire::Semer(11);
}

void TstPartieCartes::premierTicRetourneLaCarte()
{
    PartieCartes p;
    QCOMPARE(p.Haut(), 1440);
    QCOMPARE(p.Face(), 0);
    QCOMPARE(Tic(p), Resultat::Retournee);
    QVERIFY(p.Descend());
    QCOMPARE(p.Tour(), 1);
    QCOMPARE(p.Face(), 1);
    // The turn also takes the card one step down, so that it does not turn again at once.
    QCOMPARE(p.Haut(), 1470);
    QCOMPARE(Tic(p), Resultat::Deplacee);
    QCOMPARE(p.Tour(), 1);
}

void TstPartieCartes::deplacementsSurPixelsEntiers()
{
    PartieCartes p;
    Tic(p);
    // 40 twips a step, brought to the whole pixel at or above: 30 down, 45 up.
    Tic(p);
    QCOMPARE(p.Haut(), 1500);
    QCOMPARE(Clic(p), Resultat::Deplacee);
    QVERIFY(!p.Descend());
    QCOMPARE(p.Haut(), 1455);
    // The rising card passes the turning height without meeting it and goes on up.
    Tic(p);
    QCOMPARE(p.Haut(), 1410);
    QCOMPARE(p.Tour(), 1);
    Clic(p);
    QVERIFY(p.Descend());
    QCOMPARE(p.Haut(), 1440);
    // Falling onto the turning height also turns the card.
    QCOMPARE(Tic(p), Resultat::Retournee);
    QCOMPARE(p.Tour(), 2);
    QCOMPARE(p.Haut(), 1470);
}

void TstPartieCartes::arriveeEnHaut()
{
    PartieCartes p;
    Tic(p);
    Clic(p);
    QCOMPARE(p.Haut(), 1425);
    int pas = 0;
    while (Tic(p) == Resultat::Deplacee && pas < 100)
        ++pas;
    QVERIFY(p.EstArrivee());
    QVERIFY(p.Haut() <= 350);
    QVERIFY(p.Haut() > 350 - 45);
    QCOMPARE(pas, 24);
    QVERIFY(p.Ligne(false, 250).startsWith(QStringLiteral("Bravo\u00a0!")));

    // The game is over: neither ticks nor clicks move the card again.
    const int haut = p.Haut();
    QCOMPARE(Tic(p), Resultat::Immobile);
    QCOMPARE(Clic(p), Resultat::Immobile);
    QCOMPARE(p.MouvementCarte(false, 99), Resultat::Immobile);
    QCOMPARE(p.Haut(), haut);
}

void TstPartieCartes::cinquiemeTourRecommenceLeCompteur()
{
    PartieCartes p;
    QCOMPARE(Tic(p), Resultat::Retournee);
    for (int tour = 2; tour <= 4; ++tour) {
        QCOMPARE(TourSuivant(p), Resultat::Retournee);
        QCOMPARE(p.Tour(), tour);
        QCOMPARE(p.Face(), tour);
    }
    // The fifth turn draws its face among the five after the first one.
    QSet<int> faces;
    for (int serie = 0; serie < 30; ++serie) {
        QCOMPARE(TourSuivant(p), Resultat::Retournee);
        QCOMPARE(p.Tour(), 0);
        QVERIFY2(p.Face() >= 1 && p.Face() <= 5, qPrintable(QString::number(p.Face())));
        faces.insert(p.Face());
        for (int tour = 1; tour <= 4; ++tour) {
            QCOMPARE(TourSuivant(p), Resultat::Retournee);
            QCOMPARE(p.Tour(), tour);
            QCOMPARE(p.Face(), tour);
        }
    }
    QVERIFY2(faces.size() > 1, "le cinquième tour donne toujours la même face");
}

void TstPartieCartes::couleurFixeLeTour_data()
{
    QTest::addColumn<int>("couleur");
    QTest::addColumn<int>("tourEnChemin");
    QTest::addColumn<int>("tourAuRetournement");

    // On the way the colour only sets the counter; at the turning height it is set
    // first and the turn then moves it on.
    QTest::newRow("27") << 27 << 1 << 2;
    QTest::newRow("99") << 99 << 2 << 3;
    QTest::newRow("0 garde le tour") << 0 << 1 << 1;
    QTest::newRow("autre valeur") << 5 << 1 << 1;
}

void TstPartieCartes::couleurFixeLeTour()
{
    QFETCH(int, couleur);
    QFETCH(int, tourEnChemin);
    QFETCH(int, tourAuRetournement);
    PartieCartes enChemin;
    Tic(enChemin);
    QCOMPARE(enChemin.MouvementCarte(false, int16_t(couleur)), Resultat::Deplacee);
    QCOMPARE(enChemin.Tour(), tourEnChemin);

    PartieCartes auDepart;
    QCOMPARE(auDepart.MouvementCarte(false, int16_t(couleur)), Resultat::Retournee);
    QCOMPARE(auDepart.Tour(), tourAuRetournement);
    QCOMPARE(auDepart.Face(), tourAuRetournement);
}

void TstPartieCartes::intervalles_data()
{
    QTest::addColumn<int>("avant");
    QTest::addColumn<int>("moitie");
    QTest::addColumn<int>("double_");

    QTest::newRow("départ") << 250 << 125 << 500;
    QTest::newRow("moitié paire vers le bas") << 125 << 62 << 250;
    QTest::newRow("moitié paire vers le haut") << 31 << 16 << 62;
    QTest::newRow("1,5 vers 2") << 3 << 2 << 6;
    QTest::newRow("0,5 vers 0") << 1 << 0 << 2;
    QTest::newRow("0 reste 0") << 0 << 0 << 0;
    QTest::newRow("double plafonné") << 64000 << 32000 << 65535;
    QTest::newRow("plafond") << 65535 << 32768 << 65535;
}

void TstPartieCartes::intervalles()
{
    QFETCH(int, avant);
    QFETCH(int, moitie);
    QFETCH(int, double_);
    QCOMPARE(PartieCartes::Moitie(avant), moitie);
    QCOMPARE(PartieCartes::Double(avant), double_);
}

// Where the lane shows a position in twips: the nearest whole pixel.
void TstPartieCartes::pixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("un pouce") << 1440 << 96;
    QTest::newRow("largeur de la carte") << 1065 << 71;
    QTest::newRow("ligne d'arrivée, vers le bas") << 350 << 23;
    QTest::newRow("moins d'un demi-pixel") << 7 << 0;
    QTest::newRow("plus d'un demi-pixel") << 8 << 1;
    QTest::newRow("à gauche du bord") << -300 << -20;
}

void TstPartieCartes::pixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(PartieCartes::EnPixels(twips), pixels);
}

QTEST_GUILESS_MAIN(TstPartieCartes)
#include "tst_partiecartes.moc"
