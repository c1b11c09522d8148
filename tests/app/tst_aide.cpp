// The program's own help: every page is compiled in, has its sections and working links,
// its worked example agrees with the exercise's own model; F1 in each window opens that
// window's page, the main window's menu opens it too, and an exam opens none.
#include "Dialogues.h"
#include "Essais.h"
#include "ExerciceSousReseau.h"
#include "FAide.h"
#include "FCalculatrice.h"
#include "FClasses.h"
#include "FExplication.h"
#include "FPrincipal.h"
#include "FRapport.h"
#include "FSousReseau.h"
#include "FSurReseau.h"
#include "FTableau.h"
#include "Fenetres.h"
#include "Globales.h"
#include "ModeleSurReseau.h"
#include "ModeleTableau.h"
#include "basCalculatrice.h"
#include "basIPv4code.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <functional>

using Ouvrir = std::function<Fenetre*()>;
using Verifier = std::function<void(const QHash<QString, QString>&)>;
// Registering the two std::function types with the meta-type system is what lets QTest::addColumn
// and QFETCH carry openers and checks as row data.
Q_DECLARE_METATYPE(Ouvrir)
Q_DECLARE_METATYPE(Verifier)

namespace {

// Reads a help page from the resource ":/aide/<page>.html" as UTF-8. An unknown page, or one that
// cannot be opened, gives an empty string, which pages() treats as a missing page.
QString Source(const QString& page)
{
    QFile f(QStringLiteral(":/aide/%1.html").arg(page));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The values of the worked example, marked in the page by their class ("ex-masque").
QHash<QString, QString> Exemple(const QString& page)
{
    static const QRegularExpression motif(QStringLiteral("class=\"ex-(\\w+)\">([^<]*)<"));
    QHash<QString, QString> valeurs;
    for (auto it = motif.globalMatch(Source(page)); it.hasNext();) {
        const auto m = it.next();
        // insert replaces, so when a class appears twice the later value wins.
        valeurs.insert(m.captured(1), m.captured(2));
    }
    return valeurs;
}

QList<int> Octets(const QString& pointee)
{
    QList<int> o;
    for (const QString& p : pointee.split(u'.'))
        o << p.toInt();
    return o;
}

// Copies the four parts into OctetCourant, indices 1 to 4, then runs AnalyserAdresse. The
// "decoder" and "proposer" checks then read its results from ClasseCourante, TypeCourant and
// MasqueCourant.
void Analyser(const QString& adresse)
{
    const QList<int> o = Octets(adresse);
    for (int k = 1; k <= 4; ++k)
        OctetCourant[k] = static_cast<int16_t>(o[k - 1]);
    AnalyserAdresse();
}

// Returns an opener rather than a window, so each window is built only when its row runs. An
// exercise of 0 leaves gExercice untouched; any other value is set before the window is loaded.
template<class T>
Ouvrir Ouverture(int exercice = 0)
{
    return [exercice]() -> Fenetre* {
        if (exercice)
            gExercice = static_cast<int16_t>(exercice);
        T* f = Fenetres::Charger<T>();
        f->Afficher();
        return f;
    };
}

// Null while no help window exists; the tests rely on this to tell that F1 opened one and that
// Escape closed it.
FAide* FenetreAide()
{
    return Fenetres::Existante<FAide>();
}

} // namespace

class TstAide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
    }
    void init() { ReinitialiserGlobalesExercice(); }
    // Windows are closed before gModeDevoir is cleared, so the exam mode set by
    // aucuneAidePendantUnDevoir never reaches the next test.
    void cleanup()
    {
        Essais::ToutFermer();
        gModeDevoir = false;
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    // One row for each page that Aide::Pages() lists, with its title; every listed page must exist
    // in the resources.
    void pages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("titre");
        for (const auto& [page, titre] : Aide::Pages())
            QTest::newRow(qPrintable(page)) << page << titre;
    }
    void pages()
    {
        QFETCH(QString, page);
        QFETCH(QString, titre);
        const QString html = Source(page);
        QVERIFY2(!html.isEmpty(), qPrintable(page));
        // The title is HTML-escaped before the search, so a title with '&' or '<' is matched in
        // its escaped form.
        QVERIFY(html.contains(QStringLiteral("<h1>%1</h1>").arg(titre.toHtmlEscaped())));
        // Only these five exercise pages must carry the four sections and a worked example. The
        // other pages need only their title and valid links.
        static const QStringList exercices{"decoder", "proposer", "sousreseaux", "supernet", "tableau"};
        if (exercices.contains(page)) {
            for (const char* section : {"Ce que demande l'exercice", "Comment répondre", "Un exemple",
                                        "Ce que disent les notes"})
                QVERIFY2(html.contains(QStringLiteral("<h2>%1</h2>").arg(QString::fromUtf8(section))), section);
            QVERIFY(!Exemple(page).isEmpty());
        }
        // Every link leads to a page of the help.
        static const QRegularExpression lien(QStringLiteral("href=\"([^\"]+)\""));
        for (auto it = lien.globalMatch(html); it.hasNext();) {
            const QString cible = it.next().captured(1);
            // chopped(5) drops ".html": "tableau.html" is looked up as "tableau". A link to an
            // anchor or to an outside address fails this check.
            QVERIFY2(cible.endsWith(QLatin1String(".html")) && !Source(cible.chopped(5)).isEmpty(), qPrintable(cible));
        }
    }

    // Each check feeds the page's example into the exercise's own model and compares the model's
    // answers with the printed ones. Reading a key the page lacks gives an empty string, so the
    // comparison fails.
    void exemples_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Verifier>("verifier");
        QTest::newRow("decoder") << QStringLiteral("decoder") << Verifier([](const QHash<QString, QString>& e) {
            Analyser(e["adresse"]);
            QCOMPARE(LibelleClasse(ClasseCourante), e["classe"]);
            QCOMPARE(LibelleType(TypeCourant), e["type"]);
            QCOMPARE(LibelleMasque(MasqueCourant), e["masque"]);
        });
        QTest::newRow("proposer") << QStringLiteral("proposer") << Verifier([](const QHash<QString, QString>& e) {
            Analyser(e["adresse"]);
            QCOMPARE(LibelleClasse(ClasseCourante), e["classe"]);
            QCOMPARE(LibelleType(TypeCourant), e["type"]);
        });
        QTest::newRow("sousreseaux") << QStringLiteral("sousreseaux") << Verifier([](const QHash<QString, QString>& e) {
            ExerciceSousReseau x;
            const QList<int> o = Octets(e["reseau"]);
            for (int i = 1; i <= 4; ++i)
                x.AdresseReseau[i] = static_cast<int16_t>(o[i - 1]);
            // The solution must be computed for the page's n and k before any of its fields are
            // compared.
            QVERIFY(x.CalculerSolution(e["n"].toInt(), e["k"].toInt()));
            QCOMPARE(x.SolNbSousReseau, e["nombre"]);
            // The solution's octets are indexed from 1, like AdresseReseau, and are joined with
            // dots to match the page's dotted text.
            QCOMPARE(QStringList({x.SolsrOctet[1], x.SolsrOctet[2], x.SolsrOctet[3], x.SolsrOctet[4]}).join(u'.'),
                     e["sousreseau"]);
            QCOMPARE(QStringList({x.SolBroadcastOctet[1], x.SolBroadcastOctet[2], x.SolBroadcastOctet[3],
                                  x.SolBroadcastOctet[4]}).join(u'.'),
                     e["diffusion"]);
        });
        QTest::newRow("supernet") << QStringLiteral("supernet") << Verifier([](const QHash<QString, QString>& e) {
            ModeleSurReseau m;
            const QList<int> o = Octets(e["premiere"]);
            m.DefinirSujet(static_cast<int16_t>(e["taille"].toInt()),
                           {int16_t(o[0]), int16_t(o[1]), int16_t(o[2]), int16_t(o[3])});
            m.CalculerDerniereAdresse();
            auto pointee = [](const ModeleSurReseau::Textes& t) { return QStringList(t.begin(), t.end()).join(u'.'); };
            QCOMPARE(pointee(m.Solution().derniere), e["derniere"]);
            QCOMPARE(pointee(m.Solution().masque), e["masque"]);
            QCOMPARE(pointee(m.Solution().supernet), e["supernet"]);
        });
        QTest::newRow("tableau") << QStringLiteral("tableau") << Verifier([](const QHash<QString, QString>& e) {
            ModeleTableau m;
            const QList<int> o = Octets(e["reseau"]);
            // The class letter becomes 1, 2 or 3 from its position in "ABC"; an unknown letter
            // gives 0. Only the first three octets of the network are passed.
            m.CalculerSolution(static_cast<int16_t>(QStringLiteral("ABC").indexOf(e["classe"]) + 1),
                               static_cast<int16_t>(e["bitssr"].toInt()), e["rangsr"].toInt(), e["rangnoeud"].toInt(),
                               {int16_t(o[0]), int16_t(o[1]), int16_t(o[2])});
            // The page need not show every zone: only the zones it marks are compared. At least
            // five must be marked, so the example cannot pass by showing almost nothing.
            int zones = 0;
            for (int i = 1; i <= Tableau::NbZones; ++i) {
                if (e.contains(QStringLiteral("zone%1").arg(i))) {
                    QCOMPARE(m.TabSolution[i], e[QStringLiteral("zone%1").arg(i)]);
                    ++zones;
                }
            }
            QVERIFY(zones >= 5);
        });
        QTest::newRow("calculatrice") << QStringLiteral("calculatrice") << Verifier([](const QHash<QString, QString>& e) {
            // The conversion's result must be present before its decimal form is compared.
            const auto etapes = Calculatrice::Ipv4VersDecimal(e["adresse"]);
            QVERIFY(etapes);
            QCOMPARE(etapes->DecIpv4, e["decimal"]);
        });
    }
    void exemples()
    {
        QFETCH(QString, page);
        QFETCH(Verifier, verifier);
        verifier(Exemple(page));
    }

    // The "décoder" and "proposer" rows open the same FClasses, with gExercice 1 or 2, and must
    // reach different pages. The page therefore follows the exercise chosen, not only the window
    // class.
    void f1_data()
    {
        QTest::addColumn<Ouvrir>("ouvrir");
        QTest::addColumn<QString>("page");
        QTest::newRow("principale") << Ouverture<FPrincipal>() << QStringLiteral("principale");
        QTest::newRow("décoder") << Ouverture<FClasses>(1) << QStringLiteral("decoder");
        QTest::newRow("proposer") << Ouverture<FClasses>(2) << QStringLiteral("proposer");
        QTest::newRow("sous-réseaux") << Ouverture<FSousReseau>(3) << QStringLiteral("sousreseaux");
        QTest::newRow("supernet") << Ouverture<FSurReseau>(4) << QStringLiteral("supernet");
        QTest::newRow("tableau") << Ouverture<FTableau>(5) << QStringLiteral("tableau");
        QTest::newRow("calculatrice") << Ouverture<FCalculatrice>() << QStringLiteral("calculatrice");
        QTest::newRow("explication") << Ouverture<FExplication>() << QStringLiteral("explication");
        QTest::newRow("rapport") << Ouverture<FRapport>() << QStringLiteral("rapport");
    }
    void f1()
    {
        QFETCH(Ouvrir, ouvrir);
        QFETCH(QString, page);
        // The window is made active and waited for so that F1 reaches it. Checking that no help
        // window exists first makes sure the one found afterwards was opened by this key.
        Fenetre* f = ouvrir();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(!FenetreAide());
        QTest::keyClick(f, Qt::Key_F1);
        FAide* aide = FenetreAide();
        QVERIFY(aide && aide->isVisible());
        QCOMPARE(aide->PageAffichee(), page);
        // The text shown must begin with the title selected in the page list, so the list and the
        // text agree.
        QVERIFY(aide->TAide->toPlainText().startsWith(aide->LPages->currentItem()->text()));
        // Escape closes the help, and only the help.
        QTest::keyClick(aide, Qt::Key_Escape);
        // Closing may finish only after events are processed, hence the retrying check.
        QTRY_VERIFY(!FenetreAide());
        QVERIFY(f->isVisible());
    }

    void liensEtSommaire()
    {
        Aide::Ouvrir(QStringLiteral("sommaire"));
        FAide* aide = FenetreAide();
        QVERIFY(aide);
        QCOMPARE(aide->LPages->currentItem()->text(), QStringLiteral("Sommaire"));
        // The first link of the contents, reached and followed from the keyboard.
        aide->TAide->setFocus();
        QTest::keyClick(aide->TAide, Qt::Key_Tab);
        QTest::keyClick(aide->TAide, Qt::Key_Return);
        QCOMPARE(aide->PageAffichee(), QStringLiteral("principale"));
        QCOMPARE(aide->LPages->currentItem()->text(), QStringLiteral("La fenêtre principale"));
        // A title of the list opens its page.
        aide->LPages->setCurrentRow(6);
        QCOMPARE(aide->PageAffichee(), QStringLiteral("tableau"));
        QVERIFY(aide->TAide->toPlainText().startsWith(QStringLiteral("Le tableau à compléter")));
    }

    void menuDeLaFenetrePrincipale()
    {
        FPrincipal* p = Fenetres::Charger<FPrincipal>();
        p->Afficher();
        auto* entree = p->findChild<QAction*>(QStringLiteral("MNUAide"));
        QVERIFY(entree);
        // The text after the tab character is shown as the entry's shortcut; triggering the entry
        // must open the main window's page, as F1 does there.
        QCOMPARE(entree->text(), QStringLiteral("A&ide\tF1"));
        // The help file's entry is still the one it has always been.
        QCOMPARE(p->MNU_Help->text(), QStringLiteral("&Sommaire de l'aide"));
        entree->trigger();
        QVERIFY(FenetreAide() && FenetreAide()->isVisible());
        QCOMPARE(FenetreAide()->PageAffichee(), QStringLiteral("principale"));
    }

    void aucuneAidePendantUnDevoir()
    {
        Dialogues::Scenario scenario;
        // With exam mode on and a candidate recorded, F1 in the decoding exercise must open no
        // help. The scenario is in place for any dialog the exam raises.
        gModeDevoir = true;
        gCandidat = QStringLiteral("Essai Aide");
        JournalExercices = QStringLiteral("Candidat : Essai Aide\r\n");
        Fenetre* f = Ouverture<FClasses>(1)();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f, Qt::Key_F1);
        QVERIFY(!FenetreAide());
    }
};

// QTEST_MAIN builds the application and runs each private slot, once per row of its _data table,
// between init and cleanup.
QTEST_MAIN(TstAide)
#include "tst_aide.moc"
