// The "E&xplication" button and window on every exercise window: disabled until a
// correction is on screen, enabled then, disabled again at the next subject and absent
// during an exam; the window shows the steps of the subject on screen, and Escape closes it.
#include "Aleatoire.h"
#include "Dialogues.h"
#include "Essais.h"
#include "OuvrirExercice.h"
#include "FClasses.h"
#include "FExplication.h"
#include "FPrincipal.h"
#include "FSousReseau.h"
#include "FSurReseau.h"
#include "FTableau.h"
#include "Fenetres.h"
#include "Globales.h"

#include "ModeleSurReseau.h"
#include "ExplicationSurReseau.h"
#include "Rapport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

using Ouvrir = std::function<Fenetre*()>;
// Registers the opener type with Qt's meta-type system so a QTest data column can hold it and
// QFETCH can read it back.
Q_DECLARE_METATYPE(Ouvrir)

namespace {

template<class T>
Ouvrir Ouverture(int exercice)
{
    // The lambda captures the exercise number by value and opens nothing until the test calls it,
    // so each data row opens its window inside the test, after init() has shown the main window.
    return [exercice]() -> Fenetre* { return OuvrirExercice<T>(exercice); };
}

QPushButton* Bouton(QWidget* f, const char* nom)
{
    auto* b = f->findChild<QPushButton*>(QLatin1String(nom));
    // qFatal ends the whole run here, so a renamed button can never reach a click through a null
    // pointer.
    if (!b)
        qFatal("bouton introuvable : %s", nom);
    return b;
}

// "&Générer" or, in the table, "&Commencer": the next subject.
QPushButton* Suivant(QWidget* f)
{
    // The match is on the caption, mnemonic ampersand included, so a changed caption ends the run
    // at the qFatal below.
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Générer") || b->text() == QStringLiteral("&Commencer"))
            return b;
    qFatal("pas de bouton pour le sujet suivant");
}

// A label is looked up before a line edit of the same name, so the window may show its solution in
// either kind of control.
QString Texte(QWidget* f, const QString& nom)
{
    if (auto* l = f->findChild<QLabel*>(nom))
        return l->text();
    if (auto* e = f->findChild<QLineEdit*>(nom))
        return e->text();
    qFatal("contrôle introuvable : %s", qPrintable(nom));
}

// The four boxes `nom`_1 to `nom`_4, dotted.
QString Octets(QWidget* f, const char* nom)
{
    QStringList o;
    for (int k = 1; k <= 4; ++k)
        o << Texte(f, QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(k));
    return o.join(u'.');
}

FExplication* FenetreExplication()
{
    return Fenetres::Existante<FExplication>();
}

} // namespace

class TstFExplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
    }
    // The fixed seed 2121 gives every test the same subjects. A fresh Scenario keeps questions
    // answered in one test from showing up in the next.
    void init()
    {
        ReinitialiserGlobalesExercice();
        Aleatoire::Semer(2121);
        m_scenario = std::make_unique<Dialogues::Scenario>();
        Fenetres::Charger<FPrincipal>()->Afficher();
    }
    void cleanup()
    {
        // Windows are closed before the scenario is reset, so questions they raise while closing
        // still have a scenario to answer them. gModeDevoir is cleared because devoir() sets it.
        // Checking that no window is visible makes sure each test starts only from what init()
        // shows.
        Essais::ToutFermer();
        m_scenario.reset();
        gModeDevoir = false;
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void explication_data()
    {
        QTest::addColumn<Ouvrir>("ouvrir");
        // The answer typed before the correction: box name and text.
        QTest::addColumn<QStringList>("reponse");
        // A result of the steps and the window's solution it must equal.
        QTest::addColumn<QString>("cle");
        QTest::addColumn<std::function<QString(QWidget*)>>("solution");

        // label and octets build readers that run only at comparison time, after the correction
        // has filled the window's solution controls.
        auto label = [](const char* nom) {
            return std::function<QString(QWidget*)>([nom](QWidget* f) { return Texte(f, QLatin1String(nom)); });
        };
        auto octets = [](const char* nom) {
            return std::function<QString(QWidget*)>([nom](QWidget* f) { return Octets(f, nom); });
        };
        QTest::newRow("classes, décoder") << Ouverture<FClasses>(1) << QStringList() << QStringLiteral("classe")
                                          << label("LSolClasse");
        QTest::newRow("classes, proposer") << Ouverture<FClasses>(2)
                                           << QStringList{"TOctet_1", "10", "TOctet_2", "1", "TOctet_3", "2",
                                                          "TOctet_4", "255"}
                                           << QStringLiteral("type") << label("LSolType");
        QTest::newRow("sous-réseaux") << Ouverture<FSousReseau>(3) << QStringList() << QStringLiteral("diffusion")
                                      << octets("TsolBroadcastOctet");
        QTest::newRow("supernet") << Ouverture<FSurReseau>(4) << QStringList() << QStringLiteral("supernet")
                                  << octets("TSolsrOctet");
        QTest::newRow("tableau") << Ouverture<FTableau>(5) << QStringList() << QStringLiteral("zone12")
                                 << label("LSol_12");
    }
    void explication()
    {
        QFETCH(Ouvrir, ouvrir);
        QFETCH(QStringList, reponse);
        QFETCH(QString, cle);
        QFETCH(std::function<QString(QWidget*)>, solution);
        Fenetre* f = ouvrir();
        // A table window starts its subject with "&Commencer" and is corrected with BFini then
        // BCorriger. The other windows start with bArreter and are corrected with BReponse.
        const bool tableau = qobject_cast<FTableau*>(f);
        QPushButton* bouton = Bouton(f, "BExplication");
        QVERIFY(bouton->isVisible());
        QVERIFY(!bouton->isEnabled());

        // A subject, not yet corrected: nothing to explain.
        (tableau ? Suivant(f) : Bouton(f, "bArreter"))->click();
        QVERIFY(!bouton->isEnabled());
        // The list is read as name/text pairs; with an odd count the last name is ignored, and an
        // empty list types nothing.
        for (qsizetype i = 0; i + 1 < reponse.size(); i += 2)
            f->findChild<QLineEdit*>(reponse[i])->setText(reponse[i + 1]);
        if (tableau) {
            Bouton(f, "BFini")->click();
            Bouton(f, "BCorriger")->click();
        } else {
            Bouton(f, "BReponse")->click();
        }
        QVERIFY(bouton->isEnabled());

        // The steps are those of the subject on screen.
        QTest::mouseClick(bouton, Qt::LeftButton);
        // QPointer turns null when the window is destroyed, which is what the later
        // QTRY_VERIFY(!e) checks wait for.
        QPointer<FExplication> e = FenetreExplication();
        QVERIFY(e && e->isVisible());
        // The value is checked for being non-empty first, so an empty step value and an empty
        // solution cannot pass the comparison together.
        QVERIFY(!e->Affichee().Valeur(cle).isEmpty());
        QCOMPARE(e->Affichee().Valeur(cle), solution(f));
        const QString page = e->TExplication->toPlainText();
        QVERIFY(page.startsWith(e->Affichee().Titre()));
        // The plain page must hold the value as " : " followed by the solution, and not only in
        // the model behind it.
        QVERIFY(page.contains(QStringLiteral(" : ") + solution(f)));

        // Escape closes it; the button opens it again.
        QTest::keyClick(e, Qt::Key_Escape);
        // QTRY_VERIFY keeps processing events until the check passes or times out, which gives a
        // deferred deletion the time to happen.
        QTRY_VERIFY(!e);
        QVERIFY(f->isVisible());
        bouton->click();
        e = FenetreExplication();
        QVERIFY(e && e->isVisible());

        // The next subject puts the steps of the last one away.
        Suivant(f)->click();
        QVERIFY(!bouton->isEnabled());
        QTRY_VERIFY(!e);
    }

    void devoir_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("décoder") << 1;
        QTest::newRow("proposer") << 2;
    }
    void devoir()
    {
        QFETCH(int, mode);
        // cleanup() clears gModeDevoir only; the candidate name and journal stay set for whatever
        // init() does next.
        gModeDevoir = true;
        gCandidat = QStringLiteral("Essai Explication");
        JournalExercices = QStringLiteral("Candidat : Essai Explication\r\n");
        Fenetre* f = Ouverture<FClasses>(mode)();
        QPushButton* bouton = Bouton(f, "BExplication");
        // The button stays hidden and disabled through the correction, and a click on it still
        // opens no explanation window.
        QVERIFY(!bouton->isVisible());
        Bouton(f, "bArreter")->click();
        Bouton(f, "BReponse")->click();
        QVERIFY(!bouton->isVisible());
        QVERIFY(!bouton->isEnabled());
        bouton->click();
        QVERIFY(!FenetreExplication());
    }

    // "&Copier" hands the page over formatted and plain; "&Imprimer" prints it on the
    // report printer, with its bit rows; no printer is said in a message.
    void copierEtImprimer()
    {
        ModeleSurReseau m;
        m.DefinirSujet(8, {200, 10, 16, 0});
        m.CalculerDerniereAdresse();
        FExplication* f = Fenetres::Charger<FExplication>();
        f->Montrer(Expliquer(m));
        f->Afficher();

        Bouton(f, "BCopier")->click();
        const QMimeData* copie = QApplication::clipboard()->mimeData();
        QVERIFY(copie);
        QCOMPARE(copie->text(), f->TExplication->toPlainText());
        // Both forms are checked: the plain text equals the page, and the HTML keeps its <code>
        // formatting.
        QVERIFY(copie->html().contains(QStringLiteral("<code>")));

        // A missing pdftotext fails the test rather than skipping it, so the print path is never
        // left silently unchecked.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is missing: run scripts/install-deps");
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString pdf = dossier.filePath(QStringLiteral("explication.pdf"));
        // The printer factory writes a PDF into the temporary folder. pdftotext with "-" then
        // prints that PDF's text to standard output.
        Rapport::DefinirImprimante([pdf] {
            auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
            imprimante->setOutputFormat(QPrinter::PdfFormat);
            imprimante->setOutputFileName(pdf);
            return imprimante;
        });
        Bouton(f, "BImprimer")->click();
        QProcess texte;
        texte.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(texte.waitForFinished(30000));
        const QString imprime = QString::fromUtf8(texte.readAllStandardOutput());
        QVERIFY2(imprime.contains(QStringLiteral("Le supernet d'un bloc de 8 réseaux de classe C")), qPrintable(imprime));
        QVERIFY(imprime.contains(QStringLiteral("11001000.00001010.00010")));
        // A successful print must not raise any dialog.
        QVERIFY(m_scenario->Demandes().isEmpty());

        // A factory returning an empty pointer stands for a machine without a printer. The factory
        // is reset to an empty function before the comparison, so a failing QCOMPARE does not
        // leave that factory set for later tests.
        Rapport::DefinirImprimante([] { return std::unique_ptr<QPrinter>(); });
        Bouton(f, "BImprimer")->click();
        Rapport::DefinirImprimante({});
        QCOMPARE(m_scenario->Textes(), QStringList{QStringLiteral("Aucune imprimante n'est installée.")});
    }

private:
    // Created in init() and released in cleanup(), after every window has closed.
    std::unique_ptr<Dialogues::Scenario> m_scenario;
};

// Q_OBJECT in a .cpp file needs the moc output included at the end of that same file.
QTEST_MAIN(TstFExplication)
#include "tst_fexplication.moc"
