// Every window, opened the way the program opens it on a screen scaled to 150 %, fits a
// 1280 x 1024 screen, shows every caption whole, places every control through a layout,
// and, for the exercises, keeps its size from one subject to the next.
#include "Dialogues.h"
#include "Essais.h"
#include "Fenetre.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Ouvertures.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFrame>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>

using Ouvertures::Cliquer;
using Ouvertures::Ouvrir;
using Ouvertures::AvantChaqueEssai;
using Ouvertures::PreparerEssais;
using Ouvertures::LignesDesFenetres;

namespace {

constexpr double Echelle = 1.5;
const QSize Ecran(1280, 1024);
// Room for the window manager's title bar and borders, which the offscreen platform
// does not draw (device-independent pixels).
constexpr int BarreTitre = 32;
constexpr int Bordure = 4;

// The widgets that draw moving cards at positions of their own.
bool EstCanevas(const QWidget* w)
{
    return w && w->property("canevas").toBool();
}

bool Contient(const QLayout* layout, const QWidget* w)
{
    if (!layout)
        return false;
    if (layout->menuBar() == w)
        return true;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return true;
        if (item->layout() && Contient(item->layout(), w))
            return true;
    }
    return false;
}

// Whether `w` lies inside a scroll area of its window (its bars, viewport or contents).
bool DansDefilement(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// Why `w` is not placed by a layout of its parent, or an empty text.
QString PlacementFixe(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent || EstCanevas(parent))
        return QString();
    // The inside of a compound control (a scroll area's bars and viewport, a menu bar's
    // extension button) is the control's own business.
    if (w->objectName().startsWith(QLatin1String("qt_")) || DansDefilement(w))
        return QString();
    if (Contient(parent->layout(), w))
        return QString();
    return QStringLiteral("%1 (%2) n'est pas placé par une mise en page de %3")
        .arg(w->objectName(), QLatin1String(w->metaObject()->className()), parent->objectName());
}

QString Nom(const QWidget* w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

} // namespace

class TestTailles : public QObject
{
    Q_OBJECT

    SurveillantModales surveillant;

    // Every fault of `f` against the three rules, one line each.
    static QStringList Defauts(QWidget* f)
    {
        QStringList defauts;
        const QSize cadre = f->frameGeometry().size();
        const bool decoree = !(f->windowFlags() & Qt::FramelessWindowHint);
        const QSize ecran(qRound((cadre.width() + (decoree ? 2 * Bordure : 0)) * Echelle),
                          qRound((cadre.height() + (decoree ? BarreTitre + Bordure : 0)) * Echelle));
        if (ecran.width() > Ecran.width() || ecran.height() > Ecran.height())
            defauts << QStringLiteral("%1 × %2 pixels à l'écran").arg(ecran.width()).arg(ecran.height());

        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(f) || w->isWindow())
                continue;
            const QString fixe = PlacementFixe(w);
            if (!fixe.isEmpty())
                defauts << fixe;
            // A control cut off by its parent's edge, unless the parent scrolls or is a canvas.
            if (!EstCanevas(w->parentWidget()) && !DansDefilement(w) && !w->objectName().startsWith(QLatin1String("qt_"))
                && !w->parentWidget()->rect().contains(w->geometry()))
                defauts << QStringLiteral("%1 dépasse de %2").arg(Nom(w), Nom(w->parentWidget()));
            // A container smaller than what its layout needs cuts its controls.
            if (const QLayout* l = w->layout(); l && !DansDefilement(w)) {
                const QSize minimum = l->minimumSize();
                if (w->width() < minimum.width() || w->height() < minimum.height())
                    defauts << QStringLiteral("%1 : %2 × %3 pour %4 × %5 que demande sa mise en page")
                                   .arg(Nom(w)).arg(w->width()).arg(w->height()).arg(minimum.width()).arg(minimum.height());
            }
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
                const QSize voulu = l->sizeHint();
                const bool coupe = l->wordWrap() ? l->heightForWidth(l->width()) > l->height()
                                                 : voulu.width() > l->width() || voulu.height() > l->height();
                if (coupe)
                    defauts << QStringLiteral("%1 « %2 » coupé : %3 × %4 pour %5 × %6")
                                   .arg(Nom(l), l->text().left(40))
                                   .arg(l->width()).arg(l->height()).arg(voulu.width()).arg(voulu.height());
            } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
                const QSize voulu = b->sizeHint();
                if (voulu.width() > b->width() || voulu.height() > b->height())
                    defauts << QStringLiteral("%1 « %2 » coupé : %3 × %4 pour %5 × %6")
                                   .arg(Nom(b), b->text())
                                   .arg(b->width()).arg(b->height()).arg(voulu.width()).arg(voulu.height());
            }
        }
        return defauts;
    }

    // A few subjects in a row: the generator runs, stops, the answer is corrected, again.
    // Runs `nombre` subjects through the whole cycle; what went wrong, or an empty text.
    static QString Exercices(QWidget* f, int nombre)
    {
        const QSize taille = f->size();
        int etapes = 0;
        for (int n = 0; n < nombre; ++n) {
            QTest::qWait(20);
            for (const char* bouton : {"bArreter", "BReponse", "Bcommencer", "bCommencer"}) {
                auto* b = f->findChild<QAbstractButton*>(QLatin1String(bouton));
                if (!b || !b->isVisible() || !b->isEnabled())
                    continue;
                b->click();
                ++etapes;
                QCoreApplication::processEvents();
                if (f->size() != taille)
                    return QStringLiteral("%1 × %2 après %3, %4 × %5 avant")
                        .arg(f->width()).arg(f->height()).arg(QLatin1String(bouton))
                        .arg(taille.width()).arg(taille.height());
            }
        }
        // Stop, answer, generate again: three steps a subject.
        if (etapes != 3 * nombre)
            return QStringLiteral("%1 étapes pour %2 exercices").arg(etapes).arg(nombre);
        return QString();
    }

    static void Tableaux(QWidget* f, int nombre)
    {
        const QSize taille = f->size();
        for (int n = 0; n < nombre; ++n) {
            for (const char* bouton : {"Bcommencer", "Bzu", "BFini", "BCorriger"}) {
                Cliquer(f, bouton);
                QCoreApplication::processEvents();
                QCOMPARE(f->size(), taille);
            }
        }
    }

private slots:
    void initTestCase()
    {
        PreparerEssais();
        QVERIFY(qFuzzyCompare(qApp->devicePixelRatio(), Echelle));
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

    // The rules see what they are meant to see: a control at a fixed position, a cut
    // caption, a frame squeezed below its layout, a window too large.
    void defautsVus()
    {
        QWidget f;
        f.setObjectName(QStringLiteral("Essai"));
        auto* pile = new QVBoxLayout(&f);
        auto* coupe = new QLabel(QStringLiteral("Un texte bien trop long pour sa place"), &f);
        coupe->setObjectName(QStringLiteral("Coupe"));
        coupe->setFixedWidth(40);
        pile->addWidget(coupe);
        auto* cadre = new QFrame(&f);
        cadre->setObjectName(QStringLiteral("Cadre"));
        auto* dedans = new QVBoxLayout(cadre);
        auto* grand = new QLabel(&f);
        grand->setFixedSize(200, 200);
        dedans->addWidget(grand);
        cadre->setFixedSize(50, 50);
        pile->addWidget(cadre);
        auto* place = new QLabel(QStringLiteral("Ici"), &f);
        place->setObjectName(QStringLiteral("Place"));
        place->setGeometry(5, 5, 30, 20);
        f.resize(900, 300);
        f.show();
        QCoreApplication::processEvents();

        const QString defauts = Defauts(&f).join(QLatin1Char('\n'));
        QVERIFY2(defauts.contains(QStringLiteral("pixels à l'écran")), qPrintable(defauts));
        QVERIFY2(defauts.contains(QStringLiteral("Coupe « Un texte")), qPrintable(defauts));
        QVERIFY2(defauts.contains(QStringLiteral("Cadre : 50 × 50")), qPrintable(defauts));
        QVERIFY2(defauts.contains(QStringLiteral("Place (QLabel) n'est pas placé")), qPrintable(defauts));
    }

    void fenetre_data()
    {
        LignesDesFenetres();
    }

    void fenetre()
    {
        QFETCH(QString, ouverture);
        QFETCH(QString, fenetre);
        QStringList defauts;
        // A modal window is measured while it shows.
        surveillant.Demarrer(fenetre, [&defauts](QWidget* f) { defauts = Defauts(f); });
        std::optional<Dialogues::Scenario> scenario;
        Ouvrir(ouverture);

        Fenetre* f = Fenetres::Existante(fenetre);
        if (f && f->isVisible() && !f->isModal()) {
            QCoreApplication::processEvents();
            defauts = Defauts(f);
            // Message boxes of the exercises (an empty answer) take their default answer.
            scenario.emplace();
            if (fenetre == QLatin1String("FTableau"))
                Tableaux(f, 3);
            else if (fenetre.startsWith(QLatin1String("FS")) || fenetre == QLatin1String("FClasses"))
                defauts << Exercices(f, 5);
            defauts.removeAll(QString());
        } else {
            QTRY_VERIFY(surveillant.Vue());
        }
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char* argv[])
{
    // The screen of the test: every window at 150 %, as on a 1280 x 1024 lab screen.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Echelle));
    QApplication application(argc, argv);
    TestTailles essai;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&essai, argc, argv);
}

#include "tst_tailles.moc"
