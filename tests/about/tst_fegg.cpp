// The card game window: its start, the card on screen, the finish and its pause, the
// speed keys and the end clock.
#include "Essais.h"
#include "FEgg.h"
#include "Globales.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
QLabel* Carte(FEgg* f) { return f->findChild<QLabel*>(QStringLiteral("PicCarteMontante")); }
QPushButton* BFin(FEgg* f) { return f->findChild<QPushButton*>(QStringLiteral("BFin")); }
QString Ligne(FEgg* f) { return f->findChild<QLabel*>(QStringLiteral("Label5"))->text(); }

// Every test opens the window through this helper, so each one starts with Timer1 at 250 ms and
// TimerFin at 50000 ms, both running, as ouverture checks.
FEgg* Ouvrir()
{
    FEgg* f = Fenetres::Charger<FEgg>();
    f->Afficher();
    return f;
}

// Clicks the middle of the widget, worked out from its size at the moment of the click.
void Cliquer(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// Start, one tick down, a click up: the card passes the turning height and climbs until
// its top reaches the finish.
void JusquEnHaut(FEgg* f)
{
    f->Timer1_Timer();
    Cliquer(Carte(f));
    // The 100-tick cap stops the loop even if the card never arrives; callers then check
    // EstArrivee themselves.
    for (int i = 0; i < 100 && !f->Partie().EstArrivee(); ++i)
        f->Timer1_Timer();
}
} // namespace

class TstFEgg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ouverture();
    void laCarteSuitLaPartie();
    void clicsQuiFixentLeTour();
    void arriveeEtPauseSansBlocage();
    void pauseReelle();
    void touchesDeVitesse_data();
    void touchesDeVitesse();
    void detailsAvecF2();
    void finDuTemps();
};

void TstFEgg::initTestCase()
{
    Essais::Preparer();
}

// Each test starts at 10:20:30, which is not on the hour; clicsQuiFixentLeTour moves the clock to
// 11:00:10 to reach the on-the-hour case.
void TstFEgg::init()
{
    Essais::FixerHorloge(QStringLiteral("14/03/2026 10:20:30"));
}

void TstFEgg::cleanup()
{
    // Closing everything and checking that nothing is still visible keeps a window left over by
    // one test from affecting the next.
    Essais::ToutFermer();
    QVERIFY(Essais::FenetresVisibles().isEmpty());
}

void TstFEgg::ouverture()
{
    FEgg* f = Ouvrir();
    QCOMPARE(f->windowTitle(), QStringLiteral("Amical bonjour de ") + gAuteur);
    // Comparing against a literal pins the value of gAuteur too, not just how the title is built.
    QCOMPARE(f->windowTitle(), QStringLiteral("Amical bonjour de Équipe Adrelo"));
    QCOMPARE(f->Timer1->Intervalle(), 250);
    QVERIFY(f->Timer1->EnMarche());
    QCOMPARE(f->TimerFin->Intervalle(), 50000);
    QVERIFY(f->TimerFin->EnMarche());
    QVERIFY(!BFin(f)->isVisible());
    QCOMPARE(BFin(f)->text(), QStringLiteral("&Ok"));
    // 960, 1440, 1065 x 1440 twips.
    QCOMPARE(Carte(f)->geometry(), QRect(64, 96, 71, 96));
    QCOMPARE(Carte(f)->pixmap().cacheKey(), f->findChild<QLabel*>(QStringLiteral("PicAs_0"))->pixmap().cacheKey());
    // The PicAs_0 to PicAs_5 labels only hold pictures; the moving card copies its face from one
    // of them, and they stay hidden.
    for (int i = 0; i < 6; ++i)
        QVERIFY(!f->findChild<QLabel*>(QStringLiteral("PicAs_%1").arg(i))->isVisible());
}

void TstFEgg::laCarteSuitLaPartie()
{
    FEgg* f = Ouvrir();
    f->Timer1_Timer();
    QVERIFY(f->Partie().Descend());
    // Haut is in twips and the label sits at Haut / 15 pixels: after the first tick Haut is 1470,
    // so y is 98.
    QCOMPARE(Carte(f)->y() * 15, f->Partie().Haut());
    QCOMPARE(Carte(f)->y(), 98);
    QCOMPARE(Carte(f)->pixmap().cacheKey(), f->findChild<QLabel*>(QStringLiteral("PicAs_1"))->pixmap().cacheKey());
    QVERIFY(Ligne(f).startsWith(QStringLiteral("Demi-tour")));
    f->Timer1_Timer();
    // Steps snap to whole pixels: falling adds 30 twips (1500, y 100), rising takes 45 (1455, y
    // 97, then 1410, y 94).
    QCOMPARE(Carte(f)->y(), 100);
    QVERIFY(Ligne(f).contains(QStringLiteral("tombe")));
    // A click on the card sends it up.
    Cliquer(Carte(f));
    QVERIFY(!f->Partie().Descend());
    QCOMPARE(Carte(f)->y(), 97);
    QVERIFY(Ligne(f).contains(QStringLiteral("monte")));
    f->Timer1_Timer();
    QCOMPARE(Carte(f)->y(), 94);
}

void TstFEgg::clicsQuiFixentLeTour()
{
    FEgg* f = Ouvrir();
    f->Timer1_Timer();
    QCOMPARE(f->Partie().Tour(), 1);
    // The line under the game alternates the two colours, 99 first.
    QLabel* label5 = f->findChild<QLabel*>(QStringLiteral("Label5"));
    Cliquer(label5);
    QCOMPARE(f->Partie().Tour(), 2);
    Cliquer(label5);
    QCOMPARE(f->Partie().Tour(), 1);
    Cliquer(label5);
    QCOMPARE(f->Partie().Tour(), 2);
    QVERIFY(f->Partie().Descend());

    // On the hour a click on the card also sets the second colour.
    Essais::FixerHorloge(QStringLiteral("14/03/2026 11:00:10"));
    Cliquer(label5);
    QCOMPARE(f->Partie().Tour(), 1);
    Cliquer(Carte(f));
    QCOMPARE(f->Partie().Tour(), 2);
    QVERIFY(!f->Partie().Descend());
}

void TstFEgg::arriveeEtPauseSansBlocage()
{
    FEgg* f = Ouvrir();
    // The whole climb must finish in under a second, which rules out a blocking 2000 ms wait at
    // arrival.
    QElapsedTimer chrono;
    chrono.start();
    JusquEnHaut(f);
    QVERIFY(f->Partie().EstArrivee());
    // The arrival does not wait: the card stops and the pause runs on a timer.
    QVERIFY2(chrono.elapsed() < 1000, qPrintable(QString::number(chrono.elapsed())));
    QVERIFY(f->Partie().Haut() <= 350);
    QCOMPARE(Carte(f)->y() * 15, f->Partie().Haut());
    // At arrival Timer1 stops, so the card no longer moves, and TimerPause takes over.
    QVERIFY(!f->Timer1->EnMarche());
    QVERIFY(f->TimerPause->EnMarche());
    QCOMPARE(f->TimerPause->Intervalle(), 2000);
    QVERIFY(!BFin(f)->isVisible());
    QVERIFY(Ligne(f).startsWith(QStringLiteral("Bravo\u00a0!")));

    // Clicks during the pause change nothing.
    const int haut = Carte(f)->y();
    Cliquer(Carte(f));
    QCOMPARE(Carte(f)->y(), haut);

    // Calling the pause handler directly skips the 2 s wait; it stops TimerPause and shows BFin,
    // whose click unloads the window.
    f->TimerPause_Timer();
    QVERIFY(!f->TimerPause->EnMarche());
    QVERIFY(BFin(f)->isVisible());
    QTest::mouseClick(BFin(f), Qt::LeftButton);
    QVERIFY(!Fenetres::Existante<FEgg>());
}

void TstFEgg::pauseReelle()
{
    // The same pause with the real clock: events keep running while it lasts.
    FEgg* f = Ouvrir();
    JusquEnHaut(f);
    QVERIFY(!BFin(f)->isVisible());
    // A 50 ms heartbeat counts ticks while waiting up to 5 s for BFin; more than 10 ticks shows
    // the event loop kept running through the pause.
    int tics = 0;
    QTimer battement;
    connect(&battement, &QTimer::timeout, [&] { ++tics; });
    battement.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(BFin(f)->isVisible(), 5000);
    QVERIFY(tics > 10);
}

void TstFEgg::touchesDeVitesse_data()
{
    QTest::addColumn<QList<int>>("touches");
    QTest::addColumn<int>("intervalle");
    QTest::addColumn<bool>("enMarche");

    const int F3 = Qt::Key_F3;
    const int F4 = Qt::Key_F4;
    // Each row starts from 250 ms, and halving rounds halves to even: 62.5 gives 62, 15.5 gives
    // 16, 32767.5 gives 32768.
    QTest::newRow("F3") << QList<int>{F3} << 125 << true;
    QTest::newRow("F3 F3: 62,5 vers 62") << QList<int>{F3, F3} << 62 << true;
    QTest::newRow("F3 x4: 15,5 vers 16") << QList<int>{F3, F3, F3, F3} << 16 << true;
    QTest::newRow("F3 x8") << QList<int>(8, F3) << 1 << true;
    // Eight halvings reach 1 ms; the ninth gives 0.5, which rounds to 0 and stops Timer1.
    QTest::newRow("F3 x9: 0,5 vers 0 arrête") << QList<int>(9, F3) << 0 << false;
    QTest::newRow("F4 depuis 0 reste 0") << (QList<int>(10, F3) << F4 << F4) << 0 << false;
    QTest::newRow("F4") << QList<int>{F4} << 500 << true;
    // 250 doubled nine times is over 65535, so the interval stops at that cap.
    QTest::newRow("F4 x9 plafonne") << QList<int>(9, F4) << 65535 << true;
    QTest::newRow("F3 après le plafond") << (QList<int>(9, F4) << F3) << 32768 << true;
}

void TstFEgg::touchesDeVitesse()
{
    QFETCH(QList<int>, touches);
    QFETCH(int, intervalle);
    QFETCH(bool, enMarche);
    FEgg* f = Ouvrir();
    for (int touche : touches)
        QTest::keyClick(f, Qt::Key(touche));
    QCOMPARE(f->Timer1->Intervalle(), intervalle);
    QCOMPARE(f->Timer1->EnMarche(), enMarche);
}

void TstFEgg::detailsAvecF2()
{
    FEgg* f = Ouvrir();
    f->Timer1_Timer();
    QVERIFY(!Ligne(f).contains(QStringLiteral("twips")));
    QTest::keyClick(f, Qt::Key_F2);
    QVERIFY(f->Details());
    // After one tick the details read 1470 twips, tour 1 and 250 ms; pressing F4 shows 500 ms
    // straight away, with no tick in between.
    QVERIFY2(Ligne(f).endsWith(QStringLiteral("(haut : 1470 twips, tour 1, 250 ms)")), qPrintable(Ligne(f)));
    QTest::keyClick(f, Qt::Key_F4);
    QVERIFY2(Ligne(f).endsWith(QStringLiteral("500 ms)")), qPrintable(Ligne(f)));
    QTest::keyClick(f, Qt::Key_F2);
    QVERIFY(!Ligne(f).contains(QStringLiteral("twips")));
}

void TstFEgg::finDuTemps()
{
    FEgg* f = Ouvrir();
    const QPointer<FEgg> garde(f);
    // The end-clock handler takes the window out of Fenetres and hides it, but the object lives
    // until deferred deletes run, which the QPointer shows before and after.
    f->TimerFin_Timer();
    QVERIFY(!Fenetres::Existante<FEgg>());
    QVERIFY(garde);
    QCOMPARE(garde->TimerFin->Intervalle(), 0);
    QVERIFY(!garde->TimerFin->Active());
    QVERIFY(!garde->Timer1->EnMarche());
    QVERIFY(!garde->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!garde);
}

QTEST_MAIN(TstFEgg)
#include "tst_fegg.moc"
