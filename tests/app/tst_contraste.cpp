// Every text a student reads, in every window opened the way the program opens it, stands
// out from its background by at least 4.5:1 (relative-luminance contrast), with the
// default palette and with a dark one; the exercises are also looked at once corrected,
// their answers marked and their solution shown.
#include "Controles.h"
#include "Dialogues.h"
#include "Essais.h"
#include "Fenetre.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Ouvertures.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <optional>

using Ouvertures::Cliquer;
using Ouvertures::Ouvrir;
using Ouvertures::AvantChaqueEssai;
using Ouvertures::PreparerEssais;

namespace {

constexpr double Minimum = 4.5;

QPalette::ColorGroup Groupe(const QWidget* w)
{
    return w->isEnabled() ? QPalette::Active : QPalette::Disabled;
}

// What shows behind `w`: the first of itself and its parents that paints its background.
QColor Fond(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(Groupe(p), p->backgroundRole());
    }
    return w->palette().color(QPalette::Window);
}

struct Texte
{
    QString texte;
    QColor encre;
    QColor fond;
};

// The text `w` shows and the colours it is drawn with, as the style draws it; nothing
// when `w` shows no text.
std::optional<Texte> TexteDe(QWidget* w)
{
    const QPalette::ColorGroup g = Groupe(w);
    const QPalette& p = w->palette();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty())
            return std::nullopt;
        return Texte{l->text(), p.color(g, l->foregroundRole()), Fond(l)};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text().isEmpty())
            return std::nullopt;
        return Texte{e->text(), p.color(g, QPalette::Text), p.color(g, QPalette::Base)};
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        if (e->toPlainText().isEmpty())
            return std::nullopt;
        const QWidget* v = e->viewport();
        return Texte{e->toPlainText().left(40), p.color(g, QPalette::Text),
                     v->palette().color(Groupe(v), v->backgroundRole())};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return std::nullopt;
        if (auto* pb = qobject_cast<QPushButton*>(b); pb && !pb->isFlat())
            return Texte{b->text(), p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
        // Option and check boxes draw their caption in the window text colour.
        return Texte{b->text(), p.color(g, QPalette::WindowText), Fond(b)};
    }
    return std::nullopt;
}

QString Nom(const QWidget* w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// Each text of `f` below the minimum, one line each.
QStringList Defauts(QWidget* f)
{
    QStringList defauts;
    QList<QWidget*> controles = f->findChildren<QWidget*>();
    controles.prepend(f);
    for (QWidget* w : controles) {
        if (!w->isVisibleTo(f) && w != f)
            continue;
        // A command that cannot be given at this step has nothing to read: its caption is
        // greyed on purpose, as inactive controls are.
        if (qobject_cast<QPushButton*>(w) && !w->isEnabled())
            continue;
        const std::optional<Texte> t = TexteDe(w);
        if (!t)
            continue;
        const double c = Controles::Contraste(t->encre, t->fond);
        if (c < Minimum)
            defauts << QStringLiteral("%1 « %2 » : %3:1 (%4 sur %5)")
                           .arg(Nom(w), t->texte.left(30))
                           .arg(c, 0, 'f', 2)
                           .arg(t->encre.name(), t->fond.name());
    }
    return defauts;
}

// Takes an exercise window through one subject with wrong answers, up to its correction.
void Corriger(QWidget* f)
{
    Cliquer(f, "bArreter");
    QCoreApplication::processEvents();
    // The choices of the decoding exercise: mask 4 is never the answer.
    for (const char* option : {"OptClasse_1", "OptType_1", "OptMasque_4"})
        if (auto* b = f->findChild<QAbstractButton*>(QLatin1String(option)); b && b->isVisible())
            b->click();
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
            e->setText(QStringLiteral("1"));
    Cliquer(f, "BReponse");
    QCoreApplication::processEvents();
}

} // namespace

class TestContraste : public QObject
{
    Q_OBJECT

    SurveillantModales surveillant;

private slots:
    void initTestCase()
    {
        PreparerEssais();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void init()
    {
        AvantChaqueEssai();
    }

    void cleanup()
    {
        surveillant.Arreter();
        Essais::ToutFermer();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // The measure itself, on colours whose contrast is known.
    void contraste_data()
    {
        QTest::addColumn<QColor>("encre");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<double>("attendu");
        QTest::newRow("noir sur blanc") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("blanc sur noir") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("noir sur rouge pur") << QColor(Qt::black) << QColor(255, 0, 0) << 5.25;
        QTest::newRow("gris 777 sur blanc") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("bleu marine sur blanc") << QColor(0, 0, 128) << QColor(Qt::white) << 16.0;
        QTest::newRow("même couleur") << QColor(12, 200, 40) << QColor(12, 200, 40) << 1.0;
    }

    void contraste()
    {
        QFETCH(QColor, encre);
        QFETCH(QColor, fond);
        QFETCH(double, attendu);
        QVERIFY2(qAbs(Controles::Contraste(encre, fond) - attendu) < 0.01,
                 qPrintable(QString::number(Controles::Contraste(encre, fond))));
    }

    // A wanted colour is kept where it reads, brought towards the text colour where not.
    void lisible_data()
    {
        QTest::addColumn<QColor>("voulue");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<QColor>("texte");
        QTest::addColumn<bool>("gardee");
        QTest::newRow("bleu marine sur clair") << QColor(0, 0, 128) << QColor(239, 239, 239) << QColor(Qt::black) << true;
        QTest::newRow("bleu marine sur sombre") << QColor(0, 0, 128) << QColor(53, 53, 53) << QColor(240, 240, 240) << false;
        QTest::newRow("rouge sur clair") << QColor(255, 0, 0) << QColor(239, 239, 239) << QColor(Qt::black) << false;
        QTest::newRow("rouge sur sombre") << QColor(255, 0, 0) << QColor(53, 53, 53) << QColor(240, 240, 240) << false;
    }

    void lisible()
    {
        QFETCH(QColor, voulue);
        QFETCH(QColor, fond);
        QFETCH(QColor, texte);
        QFETCH(bool, gardee);
        const QColor c = Controles::Lisible(voulue, fond, texte);
        QVERIFY2(Controles::Contraste(c, fond) >= Minimum, qPrintable(c.name()));
        QCOMPARE(c == voulue, gardee);
    }

    void fenetre_data()
    {
        QTest::addColumn<bool>("sombre");
        QTest::addColumn<QString>("ouverture");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("corrigee");
        struct Ligne { const char* nom; const char* ouverture; const char* fenetre; bool corrigee; };
        const Ligne lignes[] = {
            {"écran d'accueil", "demarrage", "FLanceur", false},
            {"fenêtre principale", "principale", "FPrincipal", false},
            {"au revoir", "BFin", "FAuRevoir", false},
            {"décoder une adresse", "OptMode_1", "FClasses", false},
            {"décoder une adresse, corrigé", "OptMode_1", "FClasses", true},
            {"proposer une adresse, corrigé", "OptMode_2", "FClasses", true},
            {"avertissement des sous-réseaux", "OptMode_3", "FAvertissement", false},
            {"sous-réseau", "OptMode_3", "FSousReseau", false},
            {"sous-réseau, corrigé", "OptMode_3", "FSousReseau", true},
            {"sur-réseau", "OptMode_4", "FSurReseau", false},
            {"sur-réseau, corrigé", "OptMode_4", "FSurReseau", true},
            {"tableau", "OptMode_5", "FTableau", false},
            {"tableau, corrigé", "tableau", "FTableau", true},
            {"rapport du tableau", "rapport", "FRapport", false},
            {"calculatrice", "BCalcul", "FCalculatrice", false},
            {"à propos", "BAbout", "FAbout", false},
            {"web", "web", "FInfosWeb", false},
            {"ma progression", "progression", "FProgression", false},
            {"jeu de cartes", "cartes", "FEgg", false},
            {"bilan des devoirs", "bilan", "FBilan", false},
            {"message", "message", "FMessage", false},
            {"aide", "aide", "FAide", false},
            {"explication", "explication", "FExplication", false},
        };
        for (bool sombre : {false, true})
            for (const Ligne& l : lignes)
                QTest::addRow("%s, %s", sombre ? "sombre" : "clair", l.nom)
                    << sombre << QString::fromLatin1(l.ouverture) << QString::fromLatin1(l.fenetre) << l.corrigee;
    }

    void fenetre()
    {
        QFETCH(bool, sombre);
        QFETCH(QString, ouverture);
        QFETCH(QString, fenetre);
        QFETCH(bool, corrigee);
        if (sombre)
            QApplication::setPalette(Essais::PaletteSombre());

        QStringList defauts;
        surveillant.Demarrer(fenetre, [&defauts](QWidget* f) { defauts = Defauts(f); });
        // The message window itself must show; once a window is open, the message boxes
        // (an exercise's empty answer) take their default answers.
        std::optional<Dialogues::Scenario> scenario;
        Ouvrir(ouverture);

        Fenetre* f = Fenetres::Existante(fenetre);
        if (f && f->isVisible() && !f->isModal()) {
            scenario.emplace();
            if (corrigee && fenetre != QLatin1String("FTableau"))
                Corriger(f);
            QCoreApplication::processEvents();
            defauts = Defauts(f);
        } else {
            QTRY_VERIFY(surveillant.Vue());
        }
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestContraste)
#include "tst_contraste.moc"
