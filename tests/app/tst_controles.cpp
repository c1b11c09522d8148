// The click handler of options and checkable buttons: once per tick, whatever ticks them,
// never for a tick or a clearing made by the program.
#include "Controles.h"
#include "Essais.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Three options in a group (0 hidden, standing for "nothing chosen") and a checkable
// button, each counting the runs of its click handler.
struct Formulaire
{
    QWidget fenetre;
    QRadioButton* options[3] = {};
    QPushButton* bascule = nullptr;
    int clics[4] = {};

    Formulaire()
    {
        auto* pile = new QVBoxLayout(&fenetre);
        auto* groupe = new QButtonGroup(&fenetre);
        for (int i = 0; i < 3; ++i) {
            options[i] = new QRadioButton(QStringLiteral("Option %1").arg(i), &fenetre);
            groupe->addButton(options[i], i);
            pile->addWidget(options[i]);
            Controles::SurClic(options[i], [this, i] { ++clics[i]; });
        }
        options[0]->hide();
        bascule = new QPushButton(QStringLiteral("Bascule"), &fenetre);
        bascule->setCheckable(true);
        pile->addWidget(bascule);
        Controles::SurClic(bascule, [this] { ++clics[3]; });
        fenetre.show();
    }

    QList<int> Clics() const { return {clics[0], clics[1], clics[2], clics[3]}; }
};

} // namespace

class TstControles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Essais::Preparer(); }

    void uneFoisParCoche_data()
    {
        QTest::addColumn<Essais::Maniere>("maniere");
        for (auto maniere : {Essais::Maniere::Souris, Essais::Maniere::Espace, Essais::Maniere::ActionBascule,
                             Essais::Maniere::ActionPression})
            QTest::newRow(qPrintable(Essais::NomManiere(maniere))) << maniere;
    }

    void uneFoisParCoche()
    {
        QFETCH(Essais::Maniere, maniere);
        Formulaire f;
        QVERIFY(Essais::Actionner(f.options[1], maniere));
        QVERIFY(Essais::Actionner(f.options[2], maniere));
        QVERIFY(Essais::Actionner(f.bascule, maniere));
        QVERIFY(f.options[2]->isChecked() && f.bascule->isChecked());
        QCOMPARE(f.Clics(), (QList<int>{0, 1, 1, 1}));

        // Released by the user, a checkable button has been clicked: its handler runs.
        QVERIFY(Essais::Actionner(f.bascule, maniere));
        QVERIFY(!f.bascule->isChecked());
        const int relache = maniere == Essais::Maniere::ActionBascule ? 0 : 1;
        QCOMPARE(f.Clics(), (QList<int>{0, 1, 1, 1 + relache}));
    }

    void fleches()
    {
        Formulaire f;
        QApplication::setActiveWindow(&f.fenetre);
        QVERIFY(QTest::qWaitForWindowActive(&f.fenetre));
        f.options[1]->setFocus();
        QTest::keyClick(f.options[1], Qt::Key_Space);
        QTest::keyClick(f.options[1], Qt::Key_Down);
        QVERIFY(f.options[2]->isChecked());
        QTest::keyClick(f.options[2], Qt::Key_Up);
        QVERIFY(f.options[1]->isChecked());
        QCOMPARE(f.Clics(), (QList<int>{0, 2, 1, 0}));
    }

    // A click on the option already ticked still counts, even after a screen reader ticked it.
    void clicSurOptionDejaCochee()
    {
        Formulaire f;
        QVERIFY(Essais::Actionner(f.options[1], Essais::Maniere::ActionBascule));
        QVERIFY(Essais::Actionner(f.options[1], Essais::Maniere::Souris));
        QVERIFY(Essais::Actionner(f.options[1], Essais::Maniere::Espace));
        QVERIFY(f.options[1]->isChecked());
        QCOMPARE(f.Clics(), (QList<int>{0, 3, 0, 0}));
    }

    void parProgrammeRienNeSeDeclenche()
    {
        Formulaire f;
        Controles::Cocher(f.options[1]);
        Controles::Cocher(f.bascule);
        QVERIFY(f.options[1]->isChecked() && f.bascule->isChecked());
        Controles::Cocher(f.options[0]);
        Controles::Cocher(f.bascule, false);
        QVERIFY(!f.options[1]->isChecked() && !f.bascule->isChecked());
        QCOMPARE(f.Clics(), (QList<int>{0, 0, 0, 0}));

        // The program's ticks leave the user's next ones counted as usual.
        QVERIFY(Essais::Actionner(f.options[2], Essais::Maniere::ActionBascule));
        QCOMPARE(f.Clics(), (QList<int>{0, 0, 1, 0}));
    }
};

QTEST_MAIN(TstControles)
#include "tst_controles.moc"
