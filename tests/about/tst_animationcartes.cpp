// The about box's card animation and its hidden code, tick by tick.
#include "AnimationCartes.h"
#include "Essais.h"
#include "Horloge.h"

#include <QTest>

namespace {
// The four places as text: the store index each one shows, "." when empty.
QString Places(const AnimationCartes& a)
{
    // Walks the places from 1 to NombrePlaces, so the text reads left to right like the expected
    // strings in the data tables, e.g. "5 6 . .".
    QStringList p;
    for (int i = 1; i <= AnimationCartes::NombrePlaces; ++i)
        p << (a.Place(i) == AnimationCartes::Vide ? QStringLiteral(".") : QString::number(a.Place(i)));
    return p.join(QLatin1Char(' '));
}

void Heure(int secondes)
{
    // Only the seconds vary; the argument is padded to two digits, so 5 becomes "05". In these
    // tests the card chosen depends on the seconds alone.
    Essais::FixerHorloge(QStringLiteral("14/03/2026 10:20:%1").arg(secondes, 2, 10, QLatin1Char('0')));
}

// Runs the animation up to its next choice of the current card, the clock at `secondes`.
void JusquAuChoix(AnimationCartes& a, int secondes)
{
    Heure(secondes);
    // The bound is one full cycle: in cycle_data the animation is back at stage 1 after 20 tics.
    // From any starting point, a choice must therefore come within that many tics, or QFAIL
    // reports it.
    for (int i = 0; i < 20; ++i) {
        // A choice is seen as the move from stage 3 to stage 4. The stage is read before the tic
        // and checked after it, so a start already inside stage 4 does not count.
        const bool dosEnCours = a.Etape() == 3;
        a.Tic();
        if (dosEnCours && a.Etape() == 4)
            return;
    }
    QFAIL("aucun choix de carte en un cycle");
}
} // namespace

class TstAnimationCartes : public QObject
{
    Q_OBJECT
private slots:
    void cycle_data();
    void cycle();
    void carteCourante_data();
    void carteCourante();
    void carteGardeeJusquauChoixSuivant();
    void code_data();
    void code();
    void codeVideSansCarteComptee();
};

void TstAnimationCartes::cycle_data()
{
    // Each row gives the tics since start, the places and the stage. Faces 5 to 8 are dealt and
    // removed from the right, then backs (0) are dealt, then flipped with the chosen card first,
    // then removed. At tic 20 the animation is back at stage 1.
    QTest::addColumn<int>("tics");
    QTest::addColumn<QString>("places");
    QTest::addColumn<int>("etape");

    // The clock stands at 50 s: the ace of spades (8) is chosen at the end of stage 3.
    QTest::newRow("ouverture") << 0 << ". . . ." << 1;
    QTest::newRow("faces 1") << 1 << "5 . . ." << 1;
    QTest::newRow("faces 2") << 2 << "5 6 . ." << 1;
    QTest::newRow("faces 3") << 3 << "5 6 7 ." << 1;
    QTest::newRow("faces 4") << 4 << "5 6 7 8" << 2;
    QTest::newRow("ramassage 1") << 5 << "5 6 7 ." << 2;
    QTest::newRow("ramassage 2") << 6 << "5 6 . ." << 2;
    QTest::newRow("ramassage 3") << 7 << "5 . . ." << 2;
    QTest::newRow("ramassage 4") << 8 << ". . . ." << 3;
    QTest::newRow("dos 1") << 9 << "0 . . ." << 3;
    QTest::newRow("dos 2") << 10 << "0 0 . ." << 3;
    QTest::newRow("dos 3") << 11 << "0 0 0 ." << 3;
    QTest::newRow("dos 4") << 12 << "0 0 0 0" << 4;
    QTest::newRow("retournement 1") << 13 << "8 0 0 0" << 4;
    QTest::newRow("retournement 2") << 14 << "8 5 0 0" << 4;
    QTest::newRow("retournement 3") << 15 << "8 5 6 0" << 4;
    QTest::newRow("retournement 4") << 16 << "8 5 6 7" << 5;
    QTest::newRow("fin 1") << 17 << "8 5 6 ." << 5;
    QTest::newRow("fin 2") << 18 << "8 5 . ." << 5;
    QTest::newRow("fin 3") << 19 << "8 . . ." << 5;
    QTest::newRow("fin 4") << 20 << ". . . ." << 1;
    QTest::newRow("cycle suivant") << 21 << "5 . . ." << 1;
    // 32 is 20 + 12, so this row lands where "dos 4" stood in the first cycle.
    QTest::newRow("cycle suivant, dos") << 32 << "0 0 0 0" << 4;
}

void TstAnimationCartes::cycle()
{
    QFETCH(int, tics);
    QFETCH(QString, places);
    QFETCH(int, etape);
    Heure(50);
    AnimationCartes a;
    for (int i = 0; i < tics; ++i)
        a.Tic();
    QCOMPARE(Places(a), places);
    QCOMPARE(a.Etape(), etape);
    // The current card is 0 until the choice at tic 12. From then on it stays 8, through the next
    // cycle's faces, up to tic 32.
    QCOMPARE(a.CarteCourante(), int16_t(tics >= 12 ? 8 : 0));
}

void TstAnimationCartes::carteCourante_data()
{
    QTest::addColumn<int>("secondes");
    QTest::addColumn<bool>("masquee");
    QTest::addColumn<int>("carte");
    QTest::addColumn<QString>("retournees");

    // The minute is split into quarters: 0–14 s gives 5, 15–29 s gives 6, 30–44 s gives 7 and
    // 45–59 s gives 8. The other three cards follow in ascending order. When masked, at 50 s the
    // joker 9 shows where 8 would be.
    QTest::newRow("0 s") << 0 << false << 5 << "5 6 7 8";
    QTest::newRow("14 s") << 14 << false << 5 << "5 6 7 8";
    QTest::newRow("15 s") << 15 << false << 6 << "6 5 7 8";
    QTest::newRow("29 s") << 29 << false << 6 << "6 5 7 8";
    QTest::newRow("30 s") << 30 << false << 7 << "7 5 6 8";
    QTest::newRow("44 s") << 44 << false << 7 << "7 5 6 8";
    QTest::newRow("45 s") << 45 << false << 8 << "8 5 6 7";
    QTest::newRow("59 s") << 59 << false << 8 << "8 5 6 7";
    QTest::newRow("masquée") << 50 << true << 9 << "9 5 6 7";
}

void TstAnimationCartes::carteCourante()
{
    QFETCH(int, secondes);
    QFETCH(bool, masquee);
    QFETCH(int, carte);
    QFETCH(QString, retournees);
    AnimationCartes a;
    if (masquee)
        a.BasculerCarteMasquee();
    Heure(secondes);
    // Sixteen tics end the flipping, when all four places show.
    for (int i = 0; i < 16; ++i)
        a.Tic();
    QCOMPARE(a.CarteCourante(), int16_t(carte));
    QCOMPARE(Places(a), retournees);
}

void TstAnimationCartes::carteGardeeJusquauChoixSuivant()
{
    AnimationCartes a;
    Heure(5);
    for (int i = 0; i < 12; ++i)
        a.Tic();
    QCOMPARE(a.CarteCourante(), int16_t(5));
    // The clock moves on; the card stays until the end of the next dealing of backs.
    Heure(40);
    // Together with the 12 tics above, this makes 31 tics, one short of the next choice at tic 32.
    // Only the next tic reads the clock at 40 s and picks 7.
    for (int i = 0; i < 19; ++i)
        a.Tic();
    QCOMPARE(a.CarteCourante(), int16_t(5));
    a.Tic();
    QCOMPARE(a.CarteCourante(), int16_t(7));
}

void TstAnimationCartes::code_data()
{
    QTest::addColumn<QList<int>>("secondesDesClics");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("complet");

    // A choice at 50 s (card 8) adds "2", at 35 s (card 7) "1", at 0 s "T" and at 20 s "K". Only
    // "21" is complete; one extra click before it, giving "121", is not.
    QTest::newRow("pique puis cœur") << QList<int>{50, 35} << "21" << true;
    QTest::newRow("cœur deux fois") << QList<int>{35, 35} << "11" << false;
    QTest::newRow("cœur puis pique") << QList<int>{35, 50} << "12" << false;
    QTest::newRow("un clic de trop avant") << QList<int>{35, 50, 35} << "121" << false;
    QTest::newRow("trèfle et carreau") << QList<int>{0, 20} << "TK" << false;
}

void TstAnimationCartes::code()
{
    QFETCH(QList<int>, secondesDesClics);
    QFETCH(QString, code);
    QFETCH(bool, complet);
    AnimationCartes a;
    for (int secondes : secondesDesClics) {
        // Each click waits for a fresh choice, so each listed second is read by the card chosen
        // for it.
        JusquAuChoix(a, secondes);
        a.TaperCode();
    }
    QCOMPARE(a.CodeSecret(), code);
    QCOMPARE(a.CodeComplet(), complet);
}

void TstAnimationCartes::codeVideSansCarteComptee()
{
    AnimationCartes a;
    // Before the first choice there is no current card.
    a.TaperCode();
    QCOMPARE(a.CodeSecret(), QString());

    JusquAuChoix(a, 50);
    a.TaperCode();
    QCOMPARE(a.CodeSecret(), QStringLiteral("2"));
    // Masked, the next choice is the joker, and a click on it empties the code.
    a.BasculerCarteMasquee();
    JusquAuChoix(a, 35);
    QCOMPARE(a.CarteCourante(), int16_t(9));
    // A click on the joker empties the code instead of adding to it.
    a.TaperCode();
    QCOMPARE(a.CodeSecret(), QString());

    // Once the game has been opened the code starts again and the card stays masked.
    a.BasculerCarteMasquee();
    JusquAuChoix(a, 50);
    a.TaperCode();
    a.OublierCode();
    QCOMPARE(a.CodeSecret(), QString());
    QVERIFY(a.CarteMasquee());
}

// Runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(TstAnimationCartes)
#include "tst_animationcartes.moc"
