// The about box as the user meets it: its texts, the pictures of the animation, the hidden
// code that opens the card game, and the main window's ways in.
#include "Essais.h"
#include "FAbout.h"
#include "FEgg.h"
#include "FPrincipal.h"
#include "Fenetres.h"
#include "Globales.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
QLabel* Image(FAbout* f, int index)
{
    return f->findChild<QLabel*>(QStringLiteral("Picture1_%1").arg(index));
}

QString Code(FAbout* f)
{
    return f->findChild<QLabel*>(QStringLiteral("LKeyCode"))->text();
}

FAbout* Ouvrir()
{
    Fenetres::Charger<FPrincipal>()->BAbout_Click();
    return Fenetres::Existante<FAbout>();
}

// Ticks the animation up to its next choice of the current card, the clock at `secondes`.
void JusquAuChoix(FAbout* f, int secondes)
{
    Essais::FixerHorloge(QStringLiteral("14/03/2026 10:20:%1").arg(secondes, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 20; ++i) {
        const bool dosEnCours = f->Animation().Etape() == 3;
        f->Timer1_Timer();
        if (dosEnCours && f->Animation().Etape() == 4)
            return;
    }
    QFAIL("aucun choix de carte en un cycle");
}
} // namespace

class TstFAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void ouverture();
    void lesPlacesMontrentLesImagesDeLAnimation();
    void codeOuvreLeJeu();
    void deuxClicsSurLeCoeurNOuvrentRien();
    void carteMasquee();
    void nouvelleOuvertureRepartDuDebut();
    void declencheurDeLaFenetrePrincipale();
};

void TstFAbout::initTestCase()
{
    Essais::Preparer();
    EnregistrerFenetres();
}

void TstFAbout::cleanup()
{
    Essais::ToutFermer();
    QVERIFY(Essais::FenetresVisibles().isEmpty());
}

void TstFAbout::ouverture()
{
    Essais::FixerHorloge(QStringLiteral("14/03/2026 10:20:00"));
    FAbout* f = Ouvrir();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowModality(), Qt::NonModal);
    QCOMPARE(f->windowTitle(), QStringLiteral("- A Propos ...-"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Adrelo"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Ver 1.0.29 du : 09-03-2009"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("Dernière MAJ le : 09-03-2009"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label8"))->parent()->objectName(), QStringLiteral("Frame1"));
    QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Infos ..."));
    QVERIFY(f->findChild<QLabel*>(QStringLiteral("Label2"))->text().contains(gAuteur.trimmed()));
    QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("bok"))->text(), QStringLiteral("&Ok"));
    QCOMPARE(Code(f), QString());
    for (int i = 0; i <= 8; ++i)
        QVERIFY2(!Image(f, i)->isVisible(), qPrintable(QString::number(i)));
    QVERIFY(Image(f, 9)->isVisible());
    QCOMPARE(f->Timer1->Intervalle(), 800);
    QVERIFY(f->Timer1->EnMarche());
}

void TstFAbout::lesPlacesMontrentLesImagesDeLAnimation()
{
    FAbout* f = Ouvrir();
    JusquAuChoix(f, 50);
    QCOMPARE(f->Animation().CarteCourante(), int16_t(8));
    // Each place copies the picture of the store the animation names, or is hidden.
    for (int tic = 13; tic <= 32; ++tic) {
        f->Timer1_Timer();
        for (int place = 1; place <= 4; ++place) {
            const int image = f->Animation().Place(place);
            const QString ici = QStringLiteral("tic %1, place %2").arg(tic).arg(place);
            QCOMPARE(Image(f, place)->isVisible(), image != AnimationCartes::Vide);
            if (image != AnimationCartes::Vide)
                QVERIFY2(Image(f, place)->pixmap().cacheKey() == Image(f, image)->pixmap().cacheKey(), qPrintable(ici));
        }
        if (tic == 13) // the chosen card turned at place 1: the ace of spades
            QCOMPARE(Image(f, 1)->pixmap().cacheKey(), Image(f, 8)->pixmap().cacheKey());
    }
    // The stores stay hidden all along.
    for (int i : {0, 5, 6, 7, 8})
        QVERIFY(!Image(f, i)->isVisible());
}

void TstFAbout::codeOuvreLeJeu()
{
    FAbout* f = Ouvrir();
    JusquAuChoix(f, 50);
    QTest::mouseClick(Image(f, 2), Qt::LeftButton);
    QCOMPARE(Code(f), QStringLiteral("2"));
    JusquAuChoix(f, 35);

    const QPointer<FAbout> garde(f);
    QTest::mouseClick(Image(f, 9), Qt::LeftButton);
    // Unloaded, but only deleted once events run again: the last code is still there.
    QVERIFY(garde);
    QCOMPARE(Code(garde), QStringLiteral("21"));
    QVERIFY(!garde->isVisible());
    QVERIFY(!Fenetres::Existante<FAbout>());
    QVERIFY(Fenetres::Existante<FEgg>());

    // The game comes up modal; this looks at it from inside its loop, then ends it.
    bool vuModal = false;
    QTimer::singleShot(0, this, [&] {
        FEgg* jeu = Fenetres::Existante<FEgg>();
        vuModal = jeu && jeu->isVisible() && QApplication::activeModalWidget() == jeu;
        if (jeu)
            jeu->BFin_Click();
    });
    QTRY_VERIFY(!Fenetres::Existante<FEgg>());
    QVERIFY(vuModal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Essais::FenetresVisibles().isEmpty());
}

void TstFAbout::deuxClicsSurLeCoeurNOuvrentRien()
{
    FAbout* f = Ouvrir();
    JusquAuChoix(f, 35);
    QTest::mouseClick(Image(f, 1), Qt::LeftButton);
    JusquAuChoix(f, 40);
    QTest::mouseClick(Image(f, 3), Qt::LeftButton);
    QCOMPARE(Code(f), QStringLiteral("11"));
    QVERIFY(!Fenetres::Existante<FEgg>());
    QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FAbout")});
}

void TstFAbout::carteMasquee()
{
    FAbout* f = Ouvrir();
    // Before the first choice a click empties the code.
    QTest::mouseClick(Image(f, 9), Qt::LeftButton);
    QCOMPARE(Code(f), QString());

    QVERIFY(!f->Animation().CarteMasquee());
    QTest::keyClick(f, Qt::Key_F2);
    QVERIFY(f->Animation().CarteMasquee());
    QTest::mouseClick(f->findChild<QLabel*>(QStringLiteral("Label6")), Qt::LeftButton);
    QVERIFY(!f->Animation().CarteMasquee());

    JusquAuChoix(f, 50);
    QTest::mouseClick(Image(f, 1), Qt::LeftButton);
    QCOMPARE(Code(f), QStringLiteral("2"));
    QTest::keyClick(f, Qt::Key_F2);
    JusquAuChoix(f, 35);
    QCOMPARE(f->Animation().CarteCourante(), int16_t(9));
    f->Timer1_Timer();
    // The joker takes the place of the chosen card, and a click on it empties the code.
    QCOMPARE(Image(f, 1)->pixmap().cacheKey(), Image(f, 9)->pixmap().cacheKey());
    QTest::mouseClick(Image(f, 1), Qt::LeftButton);
    QCOMPARE(Code(f), QString());
    QVERIFY(!Fenetres::Existante<FEgg>());
}

void TstFAbout::nouvelleOuvertureRepartDuDebut()
{
    FAbout* f = Ouvrir();
    QTest::keyClick(f, Qt::Key_F2);
    JusquAuChoix(f, 50);
    for (int i = 0; i < 3; ++i)
        f->Timer1_Timer();
    QTest::mouseClick(Image(f, 1), Qt::LeftButton);
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("bok")), Qt::LeftButton);
    QVERIFY(!Fenetres::Existante<FAbout>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Essais::FenetresVisibles().isEmpty());

    FAbout* g = Ouvrir();
    QVERIFY(g);
    QCOMPARE(g->Animation().Etape(), 1);
    QCOMPARE(g->Animation().CarteCourante(), int16_t(0));
    QVERIFY(!g->Animation().CarteMasquee());
    QCOMPARE(Code(g), QString());
    g->Timer1_Timer();
    QVERIFY(Image(g, 1)->isVisible());
    QCOMPARE(Image(g, 1)->pixmap().cacheKey(), Image(g, 5)->pixmap().cacheKey());
    for (int place = 2; place <= 4; ++place)
        QVERIFY(!Image(g, place)->isVisible());
}

void TstFAbout::declencheurDeLaFenetrePrincipale()
{
    auto* principal = Fenetres::Charger<FPrincipal>();
    principal->Afficher();
    // The "?" menu's entry opens the same about box as the button.
    QAction* menu = nullptr;
    for (QAction* a : principal->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&A Propos"))
            menu = a;
    QVERIFY(menu);
    menu->trigger();
    QVERIFY(Fenetres::Existante<FAbout>());
    QVERIFY(Fenetres::Existante<FAbout>()->isVisible());

    // Three clicks on the hidden label while the day equals the hour open the game.
    Essais::FixerHorloge(QStringLiteral("14/03/2026 14:05:00"));
    QLabel* label2 = principal->findChild<QLabel*>(QStringLiteral("Label2"));
    QTest::mouseClick(label2, Qt::LeftButton);
    QTest::mouseClick(label2, Qt::LeftButton);
    QVERIFY(!Fenetres::Existante<FEgg>());
    QTest::mouseClick(label2, Qt::LeftButton);
    FEgg* jeu = Fenetres::Existante<FEgg>();
    QVERIFY(jeu);
    QVERIFY(jeu->isVisible());
    QCOMPARE(jeu->windowModality(), Qt::NonModal);
}

QTEST_MAIN(TstFAbout)
#include "tst_fabout.moc"
