// The "Bilan des devoirs" window on the fixture folder: rows, sort, date filter, detail,
// chart, CSV export, keyboard; and its opening from the main window's menu.
#include "Bilan.h"
#include "Devoirs.h"
#include "Dialogues.h"
#include "Essais.h"
#include "FBilan.h"
#include "FPrincipal.h"
#include "Fenetres.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Drives the exam summary window against a fixture folder that initTestCase fills once. Each test
// loads a fresh window through Ouvrir, and cleanup closes every window so the next test starts
// with none visible. The table is read through its model, so the tests see rows in the order the
// sort and date filter leave them. The chart, the detail pane and the exported file are compared
// with the list the window reports as shown. Dialogs are answered ahead of time by a
// Dialogues::Scenario, which also records each request so it can be checked afterwards.
class TstFBilan : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resultats;

    // Loads the window, points it at the fixture folder and shows it. A folder that cannot be
    // opened gives nullptr, and every caller turns that into a failed QVERIFY before touching the
    // window.
    FBilan* Ouvrir()
    {
        FBilan* f = Fenetres::Charger<FBilan>();
        if (!f->OuvrirDossier(m_resultats.path()))
            return nullptr;
        f->Afficher();
        return f;
    }

    // Reads one column as text in the row order of the model the view holds, which is the order
    // the sort and date checks compare. An empty model gives an empty list.
    static QStringList Colonne(QTableView* table, int colonne)
    {
        QStringList valeurs;
        for (int i = 0; i < table->model()->rowCount(); ++i)
            valeurs << table->model()->index(i, colonne).data().toString();
        return valeurs;
    }

private slots:
    // Runs once: the window registry and the test environment are set up, then the fixture results
    // are written into the temporary folder that every test opens.
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
        QVERIFY(m_resultats.isValid());
        Devoirs::Remplir(m_resultats.path());
    }

    // Runs after each test, so no window from one test can leave rows, filters or dialogs for the
    // next.
    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void lignesTriEtFiltre()
    {
        FBilan* f = Ouvrir();
        QVERIFY(f);
        auto* table = f->findChild<QTableView*>(QStringLiteral("TDevoirs"));
        // The opening order is by candidate without regard to case: a lowercase name comes before
        // capitalised ones. The name holding a comma and quotes stays one cell.
        QCOMPARE(Colonne(table, 0), QStringList({"bob", "bob", "Carl", "Carl", "Durand, \"Jo\"", "Zoé Martin", "Zoé Martin"}));
        // Row 2 is the unreadable record, and column 9 holds its remark.
        QCOMPARE(table->model()->index(2, 9).data().toString().left(9), QStringLiteral("illisible"));
        // ... and that remark is in sight at the window's first size, not off to the right.
        const QHeaderView* entete = table->horizontalHeader();
        // Column 9 must lie wholly inside the viewport: its left edge not scrolled off and its
        // right edge within the width. On failure the message prints the three numbers.
        QVERIFY2(entete->sectionViewportPosition(9) >= 0
                     && entete->sectionViewportPosition(9) + entete->sectionSize(9) <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3").arg(entete->sectionViewportPosition(9))
                                .arg(entete->sectionSize(9)).arg(table->viewport()->width())));

        // Sorting by errors sorts numbers as numbers, an unreadable record first.
        table->horizontalHeader()->setSortIndicator(4, Qt::DescendingOrder);
        // Column 4 in descending order: the highest count comes first and the unreadable record,
        // whose cell is empty, comes last. The loop stops one row short so that the empty cell,
        // which toInt would read as 0, stays out of the pairwise check.
        const QStringList erreurs = Colonne(table, 4);
        QCOMPARE(erreurs.first(), QStringLiteral("30"));
        QCOMPARE(erreurs.last(), QString());
        for (int i = 1; i + 1 < erreurs.size(); ++i)
            QVERIFY(erreurs.at(i - 1).toInt() >= erreurs.at(i).toInt());

        // From 02/12 to 03/12: the exams of those days, and the unreadable record that has none.
        f->findChild<QDateEdit*>(QStringLiteral("DDu"))->setDate(QDate(2026, 12, 2));
        f->findChild<QDateEdit*>(QStringLiteral("DAu"))->setDate(QDate(2026, 12, 3));
        // Sorting again by candidate fixes the row order that the expected dates follow.
        table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        QCOMPARE(Colonne(table, 2), QStringList({"02/12/2026", "", "02/12/2026", "03/12/2026"}));
        // DevoirsAffiches holds only the rows the filter lets through: four of the seven that
        // depuisLeMenu sees with no filter.
        QCOMPARE(f->DevoirsAffiches().size(), 4);

        // The chart: one bar per candidate of the rows shown, their errors summed.
        auto* vue = f->findChild<QChartView*>(QStringLiteral("GErreurs"));
        auto* serie = qobject_cast<QBarSeries*>(vue->chart()->series().value(0));
        QVERIFY(serie);
        // One pair per candidate of the filtered rows: three here. The last pair's total must also
        // be the third bar of the first bar set and appear in the chart's accessible description.
        const QList<QPair<QString, int>> parCandidat = f->ErreursParCandidat();
        QCOMPARE(parCandidat.size(), 3);
        QCOMPARE(parCandidat.last(), qMakePair(QStringLiteral("Zoé Martin"), 6));
        QCOMPARE(serie->barSets().first()->count(), 3);
        QCOMPARE(int(serie->barSets().first()->at(2)), 6);
        QVERIFY(vue->accessibleDescription().contains(QStringLiteral("Zoé Martin : 6")));
    }

    void detail()
    {
        FBilan* f = Ouvrir();
        QVERIFY(f);
        auto* table = f->findChild<QTableView*>(QStringLiteral("TDevoirs"));
        auto* detail = f->findChild<QPlainTextEdit*>(QStringLiteral("TDetail"));
        table->setFocus();
        // The keyboard walks the rows; the last one is Zoé's exam left early.
        QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
        const QStringList lignes = detail->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lignes.first(), QStringLiteral("Zoé Martin — décodage du 03/12/2026"));
        QCOMPARE(lignes.at(1), QStringLiteral("3 exercice(s), 6 erreur(s) ; devoir quitté avant la fin : majoration de 1000 erreurs."));
        QCOMPARE(lignes.size(), 4 + 3);
        QVERIFY(lignes.at(4).contains(QStringLiteral("aucune classe au lieu de classe")));
        QVERIFY(lignes.at(6).endsWith(QStringLiteral(", sans réponse (devoir interrompu).")));

        // Selecting the unreadable record replaces the detail with the name of the file that could
        // not be read.
        table->selectRow(2);
        QVERIFY(detail->toPlainText().startsWith(QStringLiteral("Enregistrement illisible dans le fichier ")));

        QTest::keyClick(f, Qt::Key_Escape);
        // QTRY_VERIFY keeps the event loop running until no summary window exists any more.
        QTRY_VERIFY(!Fenetres::Existante<FBilan>());
    }

    void exporter()
    {
        FBilan* f = Ouvrir();
        QVERIFY(f);
        // The start date set here leaves three rows, so the file must hold the filtered list, not
        // the whole folder.
        f->findChild<QDateEdit*>(QStringLiteral("DDu"))->setDate(QDate(2026, 12, 4));
        QTemporaryDir sortie;
        const QString csv = sortie.filePath(QStringLiteral("bilan.csv"));
        Dialogues::Scenario scenario;
        // The answer to the save dialog is queued before the click that asks for it.
        scenario.Saisir(csv);
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BExporter")), Qt::LeftButton);
        QFile lu(csv);
        QVERIFY(lu.open(QIODevice::ReadOnly));
        // The file must hold exactly what Bilan::EnCsv makes of the rows shown.
        QCOMPARE(QString::fromUtf8(lu.readAll()), Bilan::EnCsv(f->DevoirsAffiches()));
        QCOMPARE(f->DevoirsAffiches().size(), 3);

        // A folder that cannot take the file: the teacher is told.
        scenario.Effacer();
        // The path lies in a subfolder that does not exist, so the write fails.
        scenario.Saisir(sortie.filePath(QStringLiteral("absent/bilan.csv")));
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BExporter")), Qt::LeftButton);
        // Two requests from the second click alone: the save dialog and the message saying the
        // file was not saved.
        QCOMPARE(scenario.Demandes().size(), 2);
        QVERIFY(scenario.Demandes().last().texte.startsWith(QStringLiteral("Le bilan n'a pas pu être enregistré")));
    }

    void depuisLeMenu()
    {
        // The route through the main window: the menu action asks for a folder with a file dialog,
        // answered here with the fixture folder, then shows the summary for it unfiltered.
        FPrincipal* principale = Fenetres::Charger<FPrincipal>();
        Dialogues::Scenario scenario;
        scenario.Saisir(m_resultats.path());
        principale->findChild<QAction*>(QStringLiteral("MNUBilan"))->trigger();
        QCOMPARE(scenario.Demandes().first().genre, Dialogues::Demande::Fichier);
        FBilan* f = Fenetres::Existante<FBilan>();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Dossier(), m_resultats.path());
        // No date filter, so all seven records are shown, the unreadable one included.
        QCOMPARE(f->DevoirsAffiches().size(), 7);
    }
};

QTEST_MAIN(TstFBilan)
#include "tst_fbilan.moc"
