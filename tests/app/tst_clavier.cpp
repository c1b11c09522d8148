// Every exercise, the exam, the calculator, the report and the about box done from start to
// end with the keyboard alone: each key goes to whatever has the focus, as a real keyboard's
// would, and nothing is clicked. A window that leaves the focus nowhere, on a hidden or
// disabled control, or a step that no key reaches, fails here.
#include "Dialogues.h"
#include "Essais.h"
#include "FExercice.h"
#include "Fenetre.h"
#include "Fenetres.h"
#include "Globales.h"
#include "FPrincipal.h"
#include "Ouvertures.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace {

using Touches = QList<int>;

QString Nom(const QWidget* w)
{
    return w ? w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className()) : QStringLiteral("rien");
}

// Where the keyboard's keys go now; a control that cannot take them is a fault.
QWidget* Cible()
{
    QWidget* w = QApplication::focusWidget();
    if (w && (!w->isVisible() || !w->isEnabled()))
        qWarning("the focus is on %s, hidden or disabled", qPrintable(Nom(w)));
    return w && w->isVisible() && w->isEnabled() ? w : nullptr;
}

bool Touche(int cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QWidget* cible = Cible();
    if (!cible)
        return false;
    if (cle >= 0x20 && cle < 0x7f && modificateurs == Qt::NoModifier)
        QTest::keyClick(cible, static_cast<char>(cle));
    else
        QTest::keyClick(cible, static_cast<Qt::Key>(cle), modificateurs);
    return true;
}

bool Taper(const Touches& touches)
{
    for (int t : touches)
        if (!Touche(t))
            return false;
    return true;
}

Touches Texte(const char* texte)
{
    Touches t;
    for (const char* c = texte; *c; ++c)
        t << *c;
    return t;
}

// Tab until the control called `nom` has the focus; false when Tab never reaches it.
bool TabJusqua(const char* nom)
{
    for (int i = 0; i < 80; ++i) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(nom))
            return true;
        if (!Touche(Qt::Key_Tab))
            return false;
    }
    return false;
}

// Whether the keyboard's keys reach `fenetre` yet.
bool Clavier(const QWidget* fenetre)
{
    return QApplication::focusWidget() && QApplication::focusWidget()->window() == fenetre;
}

QWidget* Active()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

} // namespace

class TestClavier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Ouvertures::PreparerEssais();
    }

    void init()
    {
        Ouvertures::AvantChaqueEssai();
    }

    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    // One answer of each exercise: the option picked with the arrow keys, Enter to start,
    // Enter to stop the generator, the answer typed where the focus lands, Enter to have
    // it corrected, Escape to go back.
    void exercice_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<Touches>("reponse");
        QTest::newRow("décoder une adresse") << 1 << "FClasses" << Touches{Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space};
        QTest::newRow("proposer une adresse") << 2 << "FClasses"
                                              << Texte("10") + Touches{Qt::Key_Tab} + Texte("1") + Touches{Qt::Key_Tab}
                + Texte("2") + Touches{Qt::Key_Tab} + Texte("3");
        QTest::newRow("sous-réseau") << 3 << "FSousReseau" << Texte("6");
        QTest::newRow("sur-réseau") << 4 << "FSurReseau" << Texte("200");
    }

    void exercice()
    {
        QFETCH(int, option);
        QFETCH(QString, fenetre);
        QFETCH(Touches, reponse);
        // The warning before the subnets is a modal window of ours: Enter closes it.
        QTimer avertissement;
        connect(&avertissement, &QTimer::timeout, this, [&avertissement] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m->objectName() == QLatin1String("FAvertissement") && Clavier(m)) {
                avertissement.stop();
                Touche(Qt::Key_Return);
            }
        });
        avertissement.start(20);
        Dialogues::Scenario scenario;
        ChoisirEtLancer(option, Qt::Key_Return);
        auto* f = qobject_cast<FExercice*>(Fenetres::Existante(fenetre));
        QVERIFY(f);
        QTRY_COMPARE(Active(), f);
        avertissement.stop();

        std::optional<Correction> correction;
        connect(f, &FCorrigee::Corrige, this, [&correction](const Correction& c) { correction = c; });
        Repondre(f, reponse);
        QVERIFY(correction);
        QCOMPARE(Cible(), f->findChild<QWidget*>(QStringLiteral("Bcommencer")) ? f->findChild<QWidget*>(QStringLiteral("Bcommencer"))
                                                                                 : f->findChild<QWidget*>(QStringLiteral("bCommencer")));
        // "&Générer" starts the next subject.
        QVERIFY(Touche(Qt::Key_Return));
        QVERIFY(f->Timer1->Active());
        QVERIFY(Touche(Qt::Key_Escape));
        QTRY_VERIFY(!Fenetres::Existante(fenetre) || !Fenetres::Existante(fenetre)->isVisible());
        QTRY_COMPARE(Active(), Fenetres::Existante(QStringLiteral("FPrincipal")));
    }

    // The decoding exam: "&Devoir" reached with Tab, the name typed in the input box, ten
    // answers, the end told.
    void devoir()
    {
        Dialogues::Scenario scenario;
        scenario.Saisir(QStringLiteral("Durand Alice"));
        ChoisirEtLancer(1, 0);
        QVERIFY(TabJusqua("BDevoir"));
        QVERIFY(Touche(Qt::Key_Space));
        auto* f = qobject_cast<FExercice*>(Fenetres::Existante(QStringLiteral("FClasses")));
        QVERIFY(f);
        QTRY_COMPARE(Active(), f);
        int corrections = 0;
        connect(f, &FCorrigee::Corrige, this, [&corrections] { ++corrections; });
        QPointer<FExercice> exercice(f);
        for (int i = 0; i < 10 && exercice; ++i) {
            if (exercice->findChild<QWidget*>(QStringLiteral("bCommencer"))->hasFocus())
                QVERIFY(Touche(Qt::Key_Return));
            Repondre(exercice, Touches{Qt::Key_Space});
        }
        QCOMPARE(corrections, 10);
        QTRY_VERIFY(!exercice || !exercice->isVisible());
        QVERIFY2(scenario.Textes().join(QLatin1Char('\n')).contains(QStringLiteral("erreur")),
                 qPrintable(scenario.Textes().join(QLatin1Char('\n'))));
        QTRY_COMPARE(Active(), Fenetres::Existante(QStringLiteral("FPrincipal")));
    }

    // The table: a cell answered through its input box, "&J'ai fini", "&Corriger", then the
    // report opened, given a comment and left, all with keys.
    void tableau()
    {
        Dialogues::Scenario scenario;
        scenario.Saisir(QStringLiteral("12"));
        ChoisirEtLancer(5, Qt::Key_Return);
        auto* f = qobject_cast<FCorrigee*>(Fenetres::Existante(QStringLiteral("FTableau")));
        QVERIFY(f);
        QTRY_COMPARE(Active(), f);
        std::optional<Correction> correction;
        connect(f, &FCorrigee::Corrige, this, [&correction](const Correction& c) { correction = c; });
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Bcommencer"));
        QVERIFY(Touche(Qt::Key_Return));
        // The answer starts in the first cell to fill: Space asks for its answer.
        QWidget* cellule = Cible();
        QVERIFY(cellule);
        QVERIFY2(cellule->objectName().startsWith(QLatin1String("LRep_")), qPrintable(Nom(cellule)));
        QVERIFY(Touche(Qt::Key_Space));
        QCOMPARE(qobject_cast<QLabel*>(cellule)->text(), QStringLiteral("12"));
        QVERIFY(TabJusqua("BFini"));
        QVERIFY(Touche(Qt::Key_Space));
        QVERIFY(TabJusqua("BCorriger"));
        QVERIFY(Touche(Qt::Key_Space));
        QVERIFY(correction);

        // The report is modal: its keys are pressed while it shows.
        bool rapportVu = false;
        bool rapportQuitte = false;
        QString commentaire;
        QTimer rapport;
        connect(&rapport, &QTimer::timeout, this, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m->objectName() != QLatin1String("FRapport") || !Clavier(m) || rapportVu)
                return;
            rapportVu = true;
            scenario.Saisir(QStringLiteral("Bien"));
            if (TabJusqua("BCommentaire") && Touche(Qt::Key_Space))
                commentaire = m->findChild<QPlainTextEdit*>(QStringLiteral("TRapport"))->toPlainText();
            rapportQuitte = TabJusqua("BRetour") && Touche(Qt::Key_Space);
            // Whatever the keys did, the test goes on.
            if (!rapportQuitte)
                qobject_cast<QDialog*>(m)->reject();
        });
        rapport.start(20);
        QVERIFY(TabJusqua("BImprimer"));
        QVERIFY(Touche(Qt::Key_Space));
        QTRY_VERIFY(rapportVu);
        QVERIFY2(rapportQuitte, "the report's \"&Retour\" is not reached with Tab");
        QVERIFY2(commentaire.contains(QStringLiteral("Bien")), qPrintable(commentaire));
        // The keyboard is back in the table, with no window manager to hand it back.
        QTRY_COMPARE(Active(), f);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BImprimer"));
        QVERIFY(Touche(Qt::Key_Escape));
        QTRY_COMPARE(Active(), Fenetres::Existante(QStringLiteral("FPrincipal")));
    }

    void calculatrice()
    {
        Ouvertures::Principale();
        QTRY_VERIFY(Active());
        QVERIFY(TabJusqua("BCalcul"));
        QVERIFY(Touche(Qt::Key_Space));
        Fenetre* f = Fenetres::Existante(QStringLiteral("FCalculatrice"));
        QVERIFY(f);
        QTRY_COMPARE(Active(), f);
        QVERIFY(TabJusqua("Tipv4"));
        QVERIFY(Touche(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(Taper(Texte("10.0.0.1")));
        QVERIFY(Touche(Qt::Key_Return));
        auto* dec = f->findChild<QLabel*>(QStringLiteral("LDec"));
        QVERIFY(dec);
        QTRY_VERIFY_WITH_TIMEOUT(dec->text().contains(QStringLiteral("167772161")), 10000);
        QVERIFY(Touche(Qt::Key_Escape));
        QTRY_COMPARE(Active(), Fenetres::Existante(QStringLiteral("FPrincipal")));
    }

    void aPropos()
    {
        Ouvertures::Principale();
        QTRY_VERIFY(Active());
        QVERIFY(TabJusqua("BAbout"));
        QVERIFY(Touche(Qt::Key_Space));
        Fenetre* f = Fenetres::Existante(QStringLiteral("FAbout"));
        QVERIFY(f);
        QTRY_COMPARE(Active(), f);
        QVERIFY(Touche(Qt::Key_Return));
        QTRY_VERIFY(!Fenetres::Existante(QStringLiteral("FAbout")) || !Fenetres::Existante(QStringLiteral("FAbout"))->isVisible());
    }

private:
    // From the main window: Tab into the exercise choice, the arrow keys to option n, Space,
    // then `lancer` if any (Enter starts the training).
    void ChoisirEtLancer(int option, int lancer)
    {
        Fenetre* p = Ouvertures::Principale();
        QTRY_COMPARE(Active(), p);
        auto dansLeChoix = [] {
            auto* r = qobject_cast<QRadioButton*>(QApplication::focusWidget());
            return r && r->objectName().startsWith(QLatin1String("OptMode_"));
        };
        for (int i = 0; i < 20 && !dansLeChoix(); ++i)
            QVERIFY(Touche(Qt::Key_Tab));
        QVERIFY(dansLeChoix());
        const int ici = QApplication::focusWidget()->objectName().mid(8).toInt();
        for (int i = ici; i < option; ++i)
            QVERIFY(Touche(Qt::Key_Down));
        for (int i = ici; i > option; --i)
            QVERIFY(Touche(Qt::Key_Up));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("OptMode_%1").arg(option));
        QVERIFY(Touche(Qt::Key_Space));
        if (lancer)
            QVERIFY(Touche(lancer));
    }

    // One subject: Enter stops the generator, the answer goes where the focus lands, Enter
    // has it corrected.
    void Repondre(FExercice* f, const Touches& reponse)
    {
        QVERIFY(f->Timer1->Active());
        QCOMPARE(Cible(), f->findChild<QWidget*>(QStringLiteral("bArreter")));
        QVERIFY(Touche(Qt::Key_Return));
        QVERIFY(!f->Timer1->Active());
        QWidget* champ = Cible();
        QVERIFY(champ);
        QVERIFY2(!qobject_cast<QAbstractButton*>(champ) || qobject_cast<QAbstractButton*>(champ)->isCheckable(),
                 qPrintable(Nom(champ)));
        QVERIFY(Taper(reponse));
        QVERIFY(Touche(Qt::Key_Return));
    }
};

QTEST_MAIN(TestClavier)
#include "tst_clavier.moc"
