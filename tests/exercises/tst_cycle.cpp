// The exercise life cycle, run the same way on each window that has a subject generator:
// the generator runs, "&Arrêter" stops it and fixes a subject, the answer is corrected
// (marks, counters, face, the Corrige signal), "&Générer" starts again and "&Retour"
// brings the main window back. The windows are driven only through FExercice and the
// captions of their buttons, with the mouse or with the keyboard (Enter presses the
// step's button from the field that has the focus, Escape is "&Retour").
#include "Aleatoire.h"
#include "Essais.h"
#include "OuvrirExercice.h"
#include "FClasses.h"
#include "FExercice.h"
#include "FPrincipal.h"
#include "FSousReseau.h"
#include "FSurReseau.h"
#include "FTableau.h"
#include "Fenetres.h"
#include "Globales.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QKeyEvent>
#include <QTest>

#include <functional>

using Ouvrir = std::function<FExercice*()>;
Q_DECLARE_METATYPE(Ouvrir)

namespace {

template<class T>
Ouvrir Ouverture(int exercice)
{
    return [exercice]() -> FExercice* { return OuvrirExercice<T>(exercice); };
}

QPushButton* Bouton(QWidget* f, const QString& texte)
{
    for (QPushButton* b : f->findChildren<QPushButton*>()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}

QString Sujet(QWidget* f)
{
    QStringList octets;
    for (int k = 1; k <= 4; ++k)
        octets << f->findChild<QLabel*>(QStringLiteral("LOctet_%1").arg(k))->text();
    return octets.join(u'.');
}

QColor Fond(QWidget* f, const QString& nom, QPalette::ColorRole role)
{
    return f->findChild<QWidget*>(nom)->palette().color(role);
}

QStringList Octets(const char* nom)
{
    QStringList noms;
    for (int k = 1; k <= 4; ++k)
        noms << QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(k);
    return noms;
}

QImage Image(QWidget* f, const char* nom)
{
    return f->findChild<QLabel*>(QLatin1String(nom))->pixmap().toImage();
}

} // namespace

class TstCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
    }
    void init()
    {
        ReinitialiserGlobalesExercice();
        Aleatoire::Semer(2026);
        Fenetres::Charger<FPrincipal>()->Afficher();
    }
    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void cycle_data()
    {
        QTest::addColumn<Ouvrir>("ouvrir");
        QTest::addColumn<QStringList>("champs");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("exercices");
        QTest::addColumn<QString>("erreurs");
        QTest::addColumn<bool>("clavier");

        // Every answer left empty (decoding: nothing ticked): every field is wrong.
        for (const bool clavier : {false, true}) {
            const char* maniere = clavier ? ", clavier" : ", souris";
            QTest::addRow("classes, décoder%s", maniere)
                << Ouverture<FClasses>(1) << QStringList{"LSolClasse", "LSolType", "LSolMasque"}
                << int(QPalette::Window) << QStringLiteral("Nombre d'exercices : 1")
                << QStringLiteral("Nombre d'erreurs : 3") << clavier;
            QTest::addRow("sous-réseaux%s", maniere)
                << Ouverture<FSousReseau>(3)
                << (QStringList{"TNbSousReseau"} + Octets("TsrOctet") + Octets("TbroadcastOctet"))
                << int(QPalette::Base) << QStringLiteral("Nombre d'exercices : 1")
                << QStringLiteral("Nombre d'erreurs : 9") << clavier;
            QTest::addRow("sur-réseaux%s", maniere)
                << Ouverture<FSurReseau>(4) << (Octets("TIpOctet") + Octets("TMasqueOctet") + Octets("TsrOctet"))
                << int(QPalette::Base) << QStringLiteral("Nombre d'exercices effectués: 1")
                << QStringLiteral("Nombre d'erreurs dans l'exercice N° 1 : 12") << clavier;
        }
    }

    void cycle()
    {
        QFETCH(Ouvrir, ouvrir);
        QFETCH(QStringList, champs);
        QFETCH(int, role);
        QFETCH(QString, exercices);
        QFETCH(QString, erreurs);
        QFETCH(bool, clavier);
        const auto roleFond = QPalette::ColorRole(role);
        const QColor rouge(255, 0, 0);

        FExercice* f = ouvrir();
        QVERIFY(f);
        const QString nom = QString::fromLatin1(f->metaObject()->className());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{nom});
        QPushButton* generer = Bouton(f, QStringLiteral("&Générer"));
        QPushButton* arreter = Bouton(f, QStringLiteral("&Arrêter"));
        QPushButton* reponse = Bouton(f, QStringLiteral("&J'ai répondu"));
        QPushButton* retour = Bouton(f, QStringLiteral("&Retour"));
        QVERIFY(generer && arreter && reponse && retour);
        QSignalSpy corrige(f, &FCorrigee::Corrige);
        // Presses `bouton` with the mouse, or Enter in the field that has the focus.
        const auto presser = [&](QPushButton* bouton) {
            if (!clavier) {
                QTest::mouseClick(bouton, Qt::LeftButton);
                return;
            }
            QWidget* champ = f->focusWidget();
            QVERIFY(champ);
            QTest::keyClick(champ, Qt::Key_Return);
        };
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));

        // The generator runs: the subject changes on its own.
        QVERIFY(f->Timer1->EnMarche());
        QVERIFY(arreter->isVisible());
        QVERIFY(!generer->isVisible());
        QVERIFY(!reponse->isEnabled());
        QCOMPARE(f->BoutonParDefaut(), arreter);
        const QString premier = Sujet(f);
        QTRY_VERIFY(Sujet(f) != premier);

        // "&Arrêter" fixes a subject and waits for the answer.
        presser(arreter);
        QVERIFY(!f->Timer1->EnMarche());
        QVERIFY(!arreter->isVisible());
        QVERIFY(generer->isVisible());
        QVERIFY(!generer->isEnabled());
        QVERIFY(reponse->isEnabled());
        QCOMPARE(f->BoutonParDefaut(), reponse);
        const QString fixe = Sujet(f);
        QTest::qWait(30);
        QCOMPARE(Sujet(f), fixe);
        QVERIFY(corrige.isEmpty());

        // The empty answer: every field is marked, counted and graded.
        presser(reponse);
        QCOMPARE(corrige.size(), 1);
        const auto correction = corrige.at(0).at(0).value<Correction>();
        QCOMPARE(correction.Champs(), champs.size());
        QCOMPARE(correction.Fausses(), champs.size());
        QVERIFY(!correction.rejetee);
        for (const QString& champ : champs)
            QVERIFY2(Fond(f, champ, roleFond) == rouge, qPrintable(champ));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("LNombreExo"))->text(), exercices);
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("LNombreErreur"))->text(), erreurs);
        QCOMPARE(f->VisageAffiche(), Visage::Perdu);
        QCOMPARE(Image(f, "ImaVisage"), Image(f, "ImaPerdu"));
        QVERIFY(!reponse->isEnabled());
        QVERIFY(generer->isEnabled());
        QCOMPARE(f->BoutonParDefaut(), generer);
        QCOMPARE(Sujet(f), fixe);

        // "&Générer": the marks go, the generator runs again.
        presser(generer);
        QVERIFY(f->Timer1->EnMarche());
        QVERIFY(arreter->isVisible());
        QVERIFY(!generer->isVisible());
        QVERIFY(!reponse->isEnabled());
        QCOMPARE(f->BoutonParDefaut(), arreter);
        for (const QString& champ : champs)
            QVERIFY2(Fond(f, champ, roleFond) != rouge, qPrintable(champ));
        QTRY_VERIFY(Sujet(f) != fixe);
        QCOMPARE(corrige.size(), 1);

        // "&Retour" unloads the window and shows the main window again.
        QPointer<FExercice> vivante(f);
        if (clavier)
            QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
        else
            QTest::mouseClick(retour, Qt::LeftButton);
        QTRY_VERIFY(!vivante);
        QVERIFY(!Fenetres::Existante(nom));
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
    }

    // The three windows with a generator run the one cycle; the table window shares
    // the marks and the correction signal.
    // Enter held down counts once: its repeats neither answer nor go on to the next step.
    void enterMaintenuCompteUneFois()
    {
        FExercice* f = Ouverture<FClasses>(1)();
        QPushButton* arreter = Bouton(f, QStringLiteral("&Arrêter"));
        QVERIFY(arreter && arreter->isVisible());
        QVERIFY(f->Timer1->EnMarche());
        QApplication::setActiveWindow(f);
        QWidget* champ = f->focusWidget() ? f->focusWidget() : f;
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repetee(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(champ, &repetee);
        }
        QVERIFY2(f->Timer1->EnMarche(), "a repeated Enter stopped the generator");
        QTest::keyClick(champ, Qt::Key_Return);
        QVERIFY(!f->Timer1->EnMarche());
        // Now the answer button is Enter's: repeats still do nothing.
        QWidget* suivant = f->focusWidget() ? f->focusWidget() : f;
        QKeyEvent repetee(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(suivant, &repetee);
        QVERIFY(Bouton(f, QStringLiteral("&J'ai répondu"))->isEnabled());
    }

    void uneSeuleClasseDeCycle_data()
    {
        QTest::addColumn<Ouvrir>("ouvrir");
        QTest::newRow("FClasses") << Ouverture<FClasses>(1);
        QTest::newRow("FSousReseau") << Ouverture<FSousReseau>(3);
        QTest::newRow("FSurReseau") << Ouverture<FSurReseau>(4);
    }

    void uneSeuleClasseDeCycle()
    {
        QFETCH(Ouvrir, ouvrir);
        FExercice* f = ouvrir();
        QVERIFY(f);
        QCOMPARE(QString::fromLatin1(f->metaObject()->className()), QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(f->inherits("FExercice"));
        // Derived straight from the cycle, with no cycle of its own in between.
        QCOMPARE(f->metaObject()->superClass(), &FExercice::staticMetaObject);
    }

    void tableauCorrige()
    {
        QCOMPARE(FTableau::staticMetaObject.superClass(), &FCorrigee::staticMetaObject);
        QVERIFY(!FTableau::staticMetaObject.inherits(&FExercice::staticMetaObject));
    }
};

QTEST_MAIN(TstCycle)
#include "tst_cycle.moc"
