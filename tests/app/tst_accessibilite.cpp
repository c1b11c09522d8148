// What a screen reader or voice-control user meets, read through Qt's accessibility
// interfaces: every control the user reaches has a name, a button's name begins with the
// words it shows, values are heard with what they are, the correction is announced as an
// alert and the wrong fields say so, and the focus follows the exercise's steps.
#include "Controles.h"
#include "Dialogues.h"
#include "Essais.h"
#include "FExercice.h"
#include "Fenetre.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Ouvertures.h"
#include "Programme.h"
#include "basZUPresentation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>

using Ouvertures::Cliquer;
using Ouvertures::Ouvrir;
using Ouvertures::AvantChaqueEssai;
using Ouvertures::PreparerEssais;
using Ouvertures::LignesDesFenetres;

namespace {

QString Nom(const QWidget* w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

QString NomAccessible(QObject* o)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Walks the accessible tree of `iface` and gathers the faults of what the user meets: a
// control without a name, a button's name that does not begin with its caption, a
// container that says nothing of itself (a "filler" on the desktop's bus), a group without
// a name.
void Parcourir(QAccessibleInterface* iface, QStringList& defauts)
{
    if (!iface || !iface->isValid())
        return;
    auto* w = qobject_cast<QWidget*>(iface->object());
    if (w && w->isVisible() && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_"))) {
        const QString nom = iface->text(QAccessible::Name);
        const QString classe = QLatin1String(w->metaObject()->className());
        if (iface->role() == QAccessible::Client)
            defauts << QStringLiteral("%1 (%2) est un bouche-trou").arg(Nom(w), classe);
        if (iface->role() == QAccessible::Grouping && nom.trimmed().isEmpty())
            defauts << QStringLiteral("%1 (%2) : groupe sans nom").arg(Nom(w), classe);
    }
    if (w && w->isVisible() && w->isEnabled() && !w->objectName().startsWith(QLatin1String("qt_"))) {
        const QString nom = iface->text(QAccessible::Name);
        if ((w->focusPolicy() & Qt::TabFocus) && nom.trimmed().isEmpty())
            defauts << QStringLiteral("%1 (%2) n'a pas de nom").arg(Nom(w), QLatin1String(w->metaObject()->className()));
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            const QString libelle = QString(b->text()).remove(u'&').trimmed();
            if (!b->accessibleName().isEmpty() && !b->accessibleName().startsWith(libelle, Qt::CaseInsensitive))
                defauts << QStringLiteral("%1 « %2 » nommé « %3 »").arg(Nom(b), libelle, b->accessibleName());
        }
    }
    for (int i = 0; i < iface->childCount(); ++i)
        Parcourir(iface->child(i), defauts);
}

// The windows that only tell something: assistive technology reads them out as alerts.
bool EstMessage(const QWidget* fenetre)
{
    return qobject_cast<const QMessageBox*>(fenetre) || fenetre->objectName() == QLatin1String("FMessage")
        || fenetre->objectName() == QLatin1String("FAvertissement");
}

// Whether `a` comes before `b` in reading order: in the innermost container that holds
// both, the one whose branch lies wholly above the other's, or, when the two share some
// height (two columns, or a caption and its field), the one further left. A group is read
// whole before the one beside it.
bool AvantALaLecture(QWidget* a, QWidget* b)
{
    // A control that holds another (a view and its own parts) is read first.
    if (a->isAncestorOf(b))
        return a != b;
    if (b->isAncestorOf(a))
        return false;
    QWidget* ca = a;
    while (ca->parentWidget() && !ca->parentWidget()->isAncestorOf(b))
        ca = ca->parentWidget();
    QWidget* cb = b;
    while (cb->parentWidget() != ca->parentWidget())
        cb = cb->parentWidget();
    if (ca == cb)
        return false;
    const QRect ra = ca->geometry(), rb = cb->geometry();
    // A pixel or two of overlap is the layout's rounding, not a shared line.
    constexpr int jeu = 2;
    if (ra.bottom() <= rb.top() + jeu)
        return true;
    if (rb.bottom() <= ra.top() + jeu)
        return false;
    return ra.left() < rb.left();
}

// The controls Tab reaches in `fenetre`, in the order it reaches them.
QList<QWidget*> ChaineDeTabulation(QWidget* fenetre)
{
    QList<QWidget*> chaine;
    for (QWidget* w = fenetre->nextInFocusChain(); w && w != fenetre; w = w->nextInFocusChain()) {
        if (w->window() == fenetre && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !chaine.contains(w))
            chaine << w;
    }
    return chaine;
}

QStringList Defauts(QWidget* fenetre)
{
    QStringList defauts;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fenetre);
    const QAccessible::Role attendu = EstMessage(fenetre) ? QAccessible::AlertMessage : QAccessible::Dialog;
    if (iface->role() != attendu && (EstMessage(fenetre) || iface->role() != QAccessible::Window))
        defauts << QStringLiteral("%1 a le rôle %2").arg(Nom(fenetre)).arg(iface->role());
    Parcourir(iface, defauts);
    const QList<QWidget*> chaine = ChaineDeTabulation(fenetre);
    for (qsizetype i = 1; i < chaine.size(); ++i) {
        if (AvantALaLecture(chaine[i], chaine[i - 1]))
            defauts << QStringLiteral("Tab va de %1 à %2, plus haut ou plus à gauche").arg(Nom(chaine[i - 1]), Nom(chaine[i]));
    }
    return defauts;
}

// The labels of `f` whose shown value a screen reader would not hear.
QStringList ValeursMuettes(QWidget* f)
{
    QStringList muettes;
    for (QLabel* l : f->findChildren<QLabel*>()) {
        const QString valeur = l->text().trimmed();
        if (!l->isVisible() || valeur.isEmpty() || l->textFormat() == Qt::RichText || l->buddy())
            continue;
        const QString nom = NomAccessible(l);
        if (!nom.contains(valeur))
            muettes << QStringLiteral("%1 « %2 » nommé « %3 »").arg(Nom(l), valeur, nom);
    }
    return muettes;
}

QStringList NomsDesLabels(QWidget* f)
{
    QStringList noms;
    for (QLabel* l : f->findChildren<QLabel*>())
        noms << NomAccessible(l);
    return noms;
}

} // namespace

class TestAccessibilite : public QObject
{
    Q_OBJECT

    SurveillantModales surveillant;

private slots:
    void initTestCase()
    {
        PreparerEssais();
    }

    void init()
    {
        AvantChaqueEssai();
    }

    void cleanup()
    {
        surveillant.Arreter();
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    // The walk sees what it is meant to see.
    void defautsVus()
    {
        QDialog f;
        auto* sansNom = new QLineEdit(&f);
        sansNom->setObjectName(QStringLiteral("SansNom"));
        auto* autreNom = new QPushButton(QStringLiteral("&Ok"), &f);
        autreNom->setObjectName(QStringLiteral("AutreNom"));
        autreNom->setAccessibleName(QStringLiteral("Fermer le message"));
        auto* bienNomme = new QPushButton(QStringLiteral("&Retour"), &f);
        bienNomme->setObjectName(QStringLiteral("BienNomme"));
        bienNomme->setAccessibleName(QStringLiteral("retour à la fenêtre principale"));
        // Created after "&Ok" but placed above it: Tab goes up.
        bienNomme->move(0, 40);
        autreNom->move(0, 80);
        auto* sansTitre = new QGroupBox(&f);
        sansTitre->setObjectName(QStringLiteral("SansTitre"));
        sansTitre->setGeometry(0, 120, 50, 30);
        auto* boucheTrou = new QWidget(&f);
        boucheTrou->setObjectName(QStringLiteral("BoucheTrou"));
        boucheTrou->setGeometry(0, 160, 50, 30);
        f.show();
        const QStringList defauts = Defauts(&f);
        const QStringList attendus{QStringLiteral("SansNom (QLineEdit) n'a pas de nom"),
                                   QStringLiteral("AutreNom « Ok » nommé « Fermer le message »"),
                                   QStringLiteral("SansTitre (QGroupBox) : groupe sans nom"),
                                   QStringLiteral("BoucheTrou (QWidget) est un bouche-trou"),
                                   QStringLiteral("Tab va de AutreNom à BienNomme, plus haut ou plus à gauche")};
        for (const QString& a : attendus)
            QVERIFY2(defauts.contains(a), qPrintable(defauts.join(QLatin1Char('\n'))));
        QCOMPARE(defauts.size(), attendus.size());

        // A message window that reads as an ordinary dialog.
        QDialog message;
        message.setObjectName(QStringLiteral("FMessage"));
        QVERIFY(Defauts(&message).join(QLatin1Char('\n')).contains(QStringLiteral("FMessage a le rôle")));
    }

    // Every window: no unnamed control, and label in name.
    void fenetre_data()
    {
        LignesDesFenetres();
        QTest::newRow("boîte de message") << "MsgBox" << "MsgBox";
    }

    void fenetre()
    {
        QFETCH(QString, ouverture);
        QFETCH(QString, fenetre);
        QStringList defauts;
        bool mesuree = false;
        surveillant.Demarrer(fenetre, [&](QWidget* f) {
            defauts = Defauts(f);
            mesuree = true;
        });
        if (ouverture == QLatin1String("MsgBox")) {
            Ouvertures::Principale();
            Dialogues::MsgBox(QStringLiteral("Seuls les deux premiers items existent en mode Devoir."),
                              Dialogues::Boutons::Ok, Dialogues::Icone::Information, QStringLiteral("Information"));
        } else {
            Ouvrir(ouverture);
        }
        Fenetre* f = Fenetres::Existante(fenetre);
        if (f && f->isVisible() && !f->isModal()) {
            QCoreApplication::processEvents();
            defauts = Defauts(f);
        } else {
            QTRY_VERIFY(surveillant.Vue());
            QVERIFY(mesuree);
        }
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
    }

    // The date is heard as shown ("Date : 13/12/2026"), once. The clock keeps its name while
    // its time moves: assistive technology reads the time as its value and text, and is not
    // told of a new name at each tick.
    void dateEtHeure()
    {
        Essais::FixerHorloge(QStringLiteral("13/12/2026 10:11:12"));
        Ouvrir(QStringLiteral("principale"));
        Fenetre* f = Fenetres::Existante(QStringLiteral("FPrincipal"));
        QVERIFY(f);
        auto* date = f->findChild<QLabel*>(QStringLiteral("L_Date"));
        auto* heure = f->findChild<QLabel*>(QStringLiteral("L_Heure"));
        QVERIFY(date && heure);
        QCOMPARE(NomAccessible(date).trimmed(), QStringLiteral("Date : 13/12/2026"));

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(heure);
        QTRY_COMPARE(iface->text(QAccessible::Value), QStringLiteral("10:11:12"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Heure"));
        QVERIFY(iface->textInterface());
        QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), QStringLiteral("10:11:12"));

        static QList<QAccessible::Event> evenements;
        evenements.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
            if (e->object() && e->object()->objectName() == QLatin1String("L_Heure"))
                evenements << e->type();
        });
        Essais::FixerHorloge(QStringLiteral("13/12/2026 10:12:12"));
        AfficherHeure(f);
        QAccessible::installUpdateHandler(nullptr);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("10:12:12"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Heure"));
        QVERIFY2(!evenements.contains(QAccessible::NameChanged), "the clock's name changed");
    }

    // The calculator's rows are heard with what they are once a conversion has written them.
    void calculatrice()
    {
        Ouvrir(QStringLiteral("BCalcul"));
        Fenetre* f = Fenetres::Existante(QStringLiteral("FCalculatrice"));
        QVERIFY(f);
        auto* adresse = f->findChild<QLineEdit*>(QStringLiteral("Tipv4"));
        QVERIFY(adresse);
        adresse->setText(QStringLiteral("192.168.1.10"));
        Cliquer(f, "BIpv42Dec");
        auto* binaire = f->findChild<QLabel*>(QStringLiteral("LBin_1"));
        QVERIFY(binaire);
        QTRY_COMPARE_WITH_TIMEOUT(binaire->text(), QStringLiteral("11000000"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!f->findChild<QLabel*>(QStringLiteral("LDec"))->text().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(NomAccessible(binaire).endsWith(QStringLiteral(" : 11000000")), 5000);
        const QStringList muettes = ValeursMuettes(f);
        QVERIFY2(muettes.isEmpty(), qPrintable(muettes.join(QLatin1Char('\n'))));
    }

    // The summary, the progress and an exam say what they found, not only what they show:
    // the folder read and its exams, the fields most often wrong, how far the exam has gone.
    void valeursDesBilans_data()
    {
        QTest::addColumn<QString>("ouverture");
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("bilan des devoirs") << "bilan" << "FBilan";
        QTest::newRow("ma progression") << "progression" << "FProgression";
        QTest::newRow("devoir") << "devoir" << "FClasses";
    }

    void valeursDesBilans()
    {
        QFETCH(QString, ouverture);
        QFETCH(QString, fenetre);
        // One corrected table in training, so that the progress has something to show.
        Ouvrir(QStringLiteral("tableau"));
        Essais::ToutFermer();
        Dialogues::Scenario scenario;
        scenario.Saisir(QStringLiteral("Dupont Jean"));
        Ouvrir(ouverture);
        Fenetre* f = Fenetres::Existante(fenetre);
        QVERIFY(f);
        const QStringList muettes = ValeursMuettes(f);
        QVERIFY2(muettes.isEmpty(), qPrintable(muettes.join(QLatin1Char('\n'))));
    }

    // The table's correction is announced the same way, and forgotten at "&Générer".
    void tableau()
    {
        Dialogues::Scenario scenario;
        Ouvrir(QStringLiteral("OptMode_5"));
        auto* f = qobject_cast<FCorrigee*>(Fenetres::Existante(QStringLiteral("FTableau")));
        QVERIFY(f);
        for (const char* bouton : {"Bcommencer", "Bzu", "BFini", "BCorriger"})
            Cliquer(f, bouton);
        QCOMPARE(QAccessible::queryAccessibleInterface(f)->text(QAccessible::Description), QStringLiteral("Aucune erreur"));
        Cliquer(f, "Bcommencer");
        QVERIFY(f->accessibleDescription().isEmpty());
    }

    // One subject of each exercise, answered empty: values heard once fixed and not while
    // they move, focus on the step, the outcome announced and the wrong fields described.
    void exercice_data()
    {
        QTest::addColumn<QString>("ouverture");
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("décoder une adresse") << "OptMode_1" << "FClasses";
        QTest::newRow("proposer une adresse") << "OptMode_2" << "FClasses";
        QTest::newRow("sous-réseau") << "OptMode_3" << "FSousReseau";
        QTest::newRow("sur-réseau") << "OptMode_4" << "FSurReseau";
    }

    void exercice()
    {
        QFETCH(QString, ouverture);
        QFETCH(QString, fenetre);
        // The warning before the subnets and the message boxes take their default answers.
        Dialogues::Scenario scenario;
        bool vue = false;
        // A modal exercise is gone through while it shows.
        surveillant.Demarrer(fenetre, [this, &vue](QWidget* f) {
            vue = true;
            Derouler(qobject_cast<FExercice*>(f));
        });
        Ouvrir(ouverture);
        auto* f = qobject_cast<FExercice*>(Fenetres::Existante(fenetre));
        if (f && f->isVisible() && !f->isModal()) {
            surveillant.Arreter();
            Derouler(f);
        } else {
            QTRY_VERIFY(surveillant.Vue());
            QVERIFY(vue);
        }
    }

private:
    void Derouler(FExercice* f)
    {
        QVERIFY(f);
        auto* arreter = f->findChild<QAbstractButton*>(QStringLiteral("bArreter"));
        auto* reponse = f->findChild<QAbstractButton*>(QStringLiteral("BReponse"));
        auto* generer = f->findChild<QAbstractButton*>(QStringLiteral("Bcommencer"));
        if (!generer)
            generer = f->findChild<QAbstractButton*>(QStringLiteral("bCommencer"));
        QVERIFY(arreter && reponse && generer);
        if (!arreter->isVisible()) {
            generer->click();
        }
        QVERIFY(f->Timer1->Active());
        QCOMPARE(f->focusWidget(), arreter);

        // While the generator runs, no label's name changes.
        const QStringList avant = NomsDesLabels(f);
        QTest::qWait(60);
        QCOMPARE(NomsDesLabels(f), avant);

        arreter->click();
        QStringList muettes = ValeursMuettes(f);
        QVERIFY2(muettes.isEmpty(), qPrintable(muettes.join(QLatin1Char('\n'))));
        QWidget* champ = f->focusWidget();
        QVERIFY(champ);
        QVERIFY2(champ->isVisible() && champ->isEnabled() && champ->window() == f, qPrintable(Nom(champ)));
        QVERIFY2(!qobject_cast<QAbstractButton*>(champ) || qobject_cast<QAbstractButton*>(champ)->isCheckable(),
                 qPrintable(Nom(champ)));

        std::optional<Correction> correction;
        connect(f, &FCorrigee::Corrige, this, [&correction](const Correction& c) { correction = c; });
        reponse->click();
        QVERIFY(correction);
        const QString annonce = QAccessible::queryAccessibleInterface(f)->text(QAccessible::Description);
        QCOMPARE(annonce, f->TexteCorrection(*correction));
        const qsizetype fausses = correction->Fausses();
        if (fausses == 0) {
            QCOMPARE(annonce, QStringLiteral("Aucune erreur"));
        } else {
            QVERIFY2(annonce.startsWith(fausses == 1 ? QStringLiteral("1 erreur") : QStringLiteral("%1 erreurs").arg(fausses)),
                     qPrintable(annonce));
        }
        QList<QWidget*> decrites;
        for (QWidget* w : f->findChildren<QWidget*>())
            if (w->accessibleDescription() == FCorrigee::DescriptionFausse)
                decrites << w;
        QVERIFY2(decrites.size() <= fausses, qPrintable(annonce));
        // A rejected answer is told by a message box, without marks.
        if (fausses > 0 && !correction->rejetee)
            QVERIFY2(!decrites.isEmpty(), qPrintable(annonce));
        for (QWidget* w : std::as_const(decrites))
            QVERIFY2(annonce.contains(Controles::Quoi(w)), qPrintable(annonce + QLatin1String(" / ") + Nom(w)));
        muettes = ValeursMuettes(f);
        QVERIFY2(muettes.isEmpty(), qPrintable(muettes.join(QLatin1Char('\n'))));
        QVERIFY(f->focusWidget() && f->focusWidget()->isVisible()
                && f->focusWidget()->isEnabled());

        generer->click();
        QCOMPARE(f->focusWidget(), arreter);
        QVERIFY(f->accessibleDescription().isEmpty());
        for (QWidget* w : std::as_const(decrites))
            QVERIFY2(w->accessibleDescription().isEmpty(), qPrintable(Nom(w)));
    }
};

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
