// The report window: comment, file name, saving, printing (into PDF files read back with
// pdftotext), and the way back to its caller.

#include "Dialogues.h"
#include "Essais.h"
#include "FRapport.h"
#include "Globales.h"
#include "Rapport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>

namespace {

// The 84-dash separator line surrounds every comment added to a report.
const QString kTrait(84, u'-');

// A report as the table exercise writes it: CR LF lines, accents, lines ending in blanks.
QString rapportType(int lignes = 14)
{
    QString t = QStringLiteral("Adrelo -- [Ver 1.0.29 du : 09-03-2009]\r\nAuteur : Équipe Adrelo\r\n") + kTrait
              + QStringLiteral("\r\nRapport établi le 06/12/2026\r\n") + kTrait + QStringLiteral("\r\nVos Réponses")
              + kTrait + QStringLiteral("\r\n");
    for (int i = 1; i <= lignes; ++i)
        t += QStringLiteral("(%1) Ligne numéro %1 : %2\r\n").arg(i).arg(i % 3 ? QString::number(i * 7) : QString());
    return t;
}

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    // A failed read returns a marker rather than empty bytes. A missing file therefore never
    // equals any expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

// The text of a PDF file, pages separated by form feeds.
QString textePdf(const QString& pdf)
{
    // With -layout, pdftotext keeps the page layout, and "-" sends the text to stdout. A failure
    // returns a marker holding stderr, so the caller's assertion fails with the reason.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext a échoué : %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString policesPdf(const QString& pdf)
{
    QProcess p;
    // pdffonts lists the fonts used in the PDF. The caller searches that listing for a fixed-pitch
    // family name.
    p.start(QStringLiteral("pdffonts"), {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void imprimerDans(const QString& pdf)
{
    // Each print asks this factory for a new high-resolution printer writing PDF to the given
    // path. Printing again therefore overwrites the same file.
    Rapport::DefinirImprimante([pdf] {
        auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        imprimante->setOutputFormat(QPrinter::PdfFormat);
        imprimante->setOutputFileName(pdf);
        return imprimante;
    });
}

} // namespace

class TstFRapport : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    // This holds the working directory from before the tests, put back in cleanupTestCase.
    QString dossierInitial;

    static FRapport* Ouvrir(const QString& texte)
    {
        // Goes through Fenetres::Charger, sets the report text and shows the window without
        // modality.
        FRapport* f = Fenetres::Charger<FRapport>();
        f->DefinirTexte(texte);
        f->Afficher();
        return f;
    }

    template<class T = QPushButton>
    static T* Controle(QWidget* f, const char* nom)
    {
        // A missing control stops the whole run with qFatal, since every caller dereferences the
        // result at once.
        T* c = f->findChild<T*>(QLatin1String(nom));
        if (!c)
            qFatal("control %s is missing", nom);
        return c;
    }

    QString chemin(const QString& nom) const { return dossier.filePath(nom); }

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        QVERIFY(dossier.isValid());
        dossierInitial = QDir::currentPath();
        // The report file is written in the current directory. nomFichier shows this, with
        // CheminRapport equal to the test folder plus the name. pdftotext is required, so the run
        // fails rather than skips without it.
        QVERIFY(QDir::setCurrent(dossier.path()));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is missing: run scripts/install-deps");
    }

    void init()
    {
        // Each test starts at the same fixed instant, so the report's name is known in advance.
        // For example, 14:05:09 becomes 14H05M09S.
        Essais::FixerHorloge(QStringLiteral("06/12/2026 14:05:09"));
        // No test may reach a real printer.
        Rapport::DefinirImprimante([] { return std::unique_ptr<QPrinter>(); });
    }

    void cleanup()
    {
        // The folder is emptied after each test. Folders are removed recursively and anything else
        // with QFile::remove. The link planted by lienALaPlaceDuRapport points at a file, so only
        // the link is removed.
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
        for (const QString& f : QDir(dossier.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(chemin(f)).exists() ? (void)QDir(chemin(f)).removeRecursively() : (void)QFile::remove(chemin(f));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(dossierInitial);
        // An empty factory puts the printer choice back once the run is over.
        Rapport::DefinirImprimante({});
    }

    void nomFichier_data()
    {
        QTest::addColumn<QString>("instant");
        QTest::addColumn<QString>("nom");
        // The name is the day, month and year digits without separators, an underscore, then the
        // hours, minutes and seconds each followed by its letter. Midnight gives 00H00M00S.
        QTest::newRow("après-midi") << "06/12/2026 14:05:09" << "06122026_14H05M09S-Adrelo.txt";
        QTest::newRow("minuit") << "01/01/2027 00:00:00" << "01012027_00H00M00S-Adrelo.txt";
        QTest::newRow("fin de journée") << "31/03/2009 23:59:59" << "31032009_23H59M59S-Adrelo.txt";
    }

    void nomFichier()
    {
        QFETCH(QString, instant);
        QFETCH(QString, nom);
        Essais::FixerHorloge(instant);
        FRapport* f = Ouvrir(QStringLiteral("x"));
        QCOMPARE(f->FichierRapport(), nom);
        QCOMPARE(Controle(f, "BImprim")->toolTip(), QStringLiteral("Impression directe ou dans ") + nom);
        QCOMPARE(f->CheminRapport(), chemin(nom));
    }

    void fenetre()
    {
        FRapport* f = Ouvrir(rapportType());
        QCOMPARE(f->windowTitle(), QStringLiteral("Rapport"));
        QCOMPARE(Controle(f, "BCommentaire")->text(), QStringLiteral("Ajout &Commentaire"));
        QCOMPARE(Controle(f, "BCommentaire")->toolTip(), QStringLiteral("Permet d'ajouter un commentaire"));
        QCOMPARE(Controle(f, "BEfface")->text(), QStringLiteral("Efface &Commentaire"));
        QCOMPARE(Controle(f, "BImprim")->text(), QStringLiteral("&Impression"));
        QCOMPARE(Controle(f, "BRetour")->text(), QStringLiteral("&Retour"));
        QVERIFY(Controle(f, "BCommentaire")->isVisible());
        QVERIFY(!Controle(f, "BEfface")->isVisible());
        auto* zone = Controle<QPlainTextEdit>(f, "TRapport");
        QCOMPARE(zone->font().styleHint(), QFont::TypeWriter);
        QVERIFY(QFontInfo(zone->font()).fixedPitch());
        // The edit box shows LF lines, while Texte() gives the same report back with CR LF.
        QCOMPARE(zone->toPlainText(), QString(rapportType()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(f->Texte(), rapportType());
    }

    void commentaire()
    {
        const QString t = rapportType();
        FRapport* f = Ouvrir(t);
        Dialogues::Scenario s;
        s.Saisir(QStringLiteral("abc"));
        QTest::mouseClick(Controle(f, "BCommentaire"), Qt::LeftButton);
        QCOMPARE(s.Demandes().size(), 1);
        QCOMPARE(s.Demandes()[0].genre, Dialogues::Demande::Saisie);
        QCOMPARE(s.Demandes()[0].texte, QStringLiteral("Tapez votre texte"));
        QCOMPARE(s.Demandes()[0].titre, QStringLiteral("Commentaire"));
        QCOMPARE(s.Demandes()[0].defaut, QString());
        // A comment appends CR LF, the separator, CR LF, the typed text, CR LF, the separator and
        // CR LF. The comment button then gives way to the clear button.
        QCOMPARE(f->Texte(), t + "\r\n" + kTrait + "\r\nabc\r\n" + kTrait + "\r\n");
        QVERIFY(!Controle(f, "BCommentaire")->isVisible());
        QVERIFY(Controle(f, "BEfface")->isVisible());

        // Edits made after the comment go with it.
        auto* zone = Controle<QPlainTextEdit>(f, "TRapport");
        // "zz" is typed at the very start after the comment. Clearing the comment then gives back
        // the text from before it, so these edits are dropped along with it.
        zone->moveCursor(QTextCursor::Start);
        QTest::keyClicks(zone, QStringLiteral("zz"));
        QVERIFY(f->Texte().startsWith(QStringLiteral("zzAdrelo")));
        QTest::mouseClick(Controle(f, "BEfface"), Qt::LeftButton);
        QCOMPARE(f->Texte(), t);
        QVERIFY(Controle(f, "BCommentaire")->isVisible());
        QVERIFY(!Controle(f, "BEfface")->isVisible());

        // A second comment replaces nothing but the text of the moment.
        s.Saisir(QStringLiteral("deux"));
        // The second comment is appended to the text of the moment. The first comment was cleared,
        // so "abc" is nowhere.
        QTest::mouseClick(Controle(f, "BCommentaire"), Qt::LeftButton);
        QVERIFY(f->Texte().endsWith(QStringLiteral("\r\ndeux\r\n") + kTrait + "\r\n"));
        QVERIFY(!f->Texte().contains(QStringLiteral("abc")));
    }

    void commentaireVide()
    {
        const QString t = rapportType();
        FRapport* f = Ouvrir(t);
        Dialogues::Scenario s;
        // An empty entry adds nothing and leaves both buttons as they were.
        s.Saisir(QString());
        QTest::mouseClick(Controle(f, "BCommentaire"), Qt::LeftButton);
        QCOMPARE(f->Texte(), t);
        QVERIFY(Controle(f, "BCommentaire")->isVisible());
        QVERIFY(!Controle(f, "BEfface")->isVisible());
    }

    // The learner may edit the report: the edited text is what is saved, with CR LF lines.
    void texteModifie()
    {
        // Typing at the end adds "fin" with no line ending, so Texte() ends in "fin" and not in CR
        // LF.
        FRapport* f = Ouvrir(QStringLiteral("ligne 1\r\nligne 2\r\n"));
        auto* zone = Controle<QPlainTextEdit>(f, "TRapport");
        zone->moveCursor(QTextCursor::End);
        QTest::keyClicks(zone, QStringLiteral("fin"));
        QCOMPARE(f->Texte(), QStringLiteral("ligne 1\r\nligne 2\r\nfin"));
    }

    void choixAnnule()
    {
        FRapport* f = Ouvrir(rapportType());
        const QString pdf = chemin(QStringLiteral("annule.pdf"));
        imprimerDans(pdf);
        Dialogues::Scenario s;
        // Cancel in the Yes/No/Cancel choice writes no file, not even the PDF, and leaves the
        // window open.
        s.Repondre(Dialogues::Reponse::Annuler);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        QCOMPARE(s.Demandes().size(), 1);
        const Dialogues::Demande& d = s.Demandes()[0];
        QCOMPARE(d.texte, QStringLiteral("Cliquez sur Oui pour imprimer dans 06122026_14H05M09S-Adrelo.txt, "
                                         "sur Non pour imprimer directement,\r\n"));
        QCOMPARE(d.titre, QStringLiteral("Choix d'impression"));
        QCOMPARE(d.boutons, Dialogues::Boutons::OuiNonAnnuler);
        QCOMPARE(d.icone, Dialogues::Icone::Information);
        QVERIFY(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(f->isVisible());
    }

    void enregistrer()
    {
        const QString t = rapportType();
        FRapport* f = Ouvrir(t);
        Dialogues::Scenario s;
        s.Repondre(Dialogues::Reponse::Oui);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        const QString fichier = chemin(QStringLiteral("06122026_14H05M09S-Adrelo.txt"));
        // The saved file is the UTF-8 text with one more CR LF at its end. A second message
        // confirms the save.
        QCOMPARE(lire(fichier), (t + "\r\n").toUtf8());
        QCOMPARE(s.Demandes().size(), 2);
        QCOMPARE(s.Demandes()[1].texte, QStringLiteral("Édition terminée"));
        QCOMPARE(s.Demandes()[1].titre, QStringLiteral("Information"));
        QCOMPARE(s.Demandes()[1].icone, Dialogues::Icone::Information);

        // Saved again later from the same window: the same file, overwritten.
        Essais::FixerHorloge(QStringLiteral("06/12/2026 15:00:00"));
        // The clock is moved on, yet the only file is still the first name. That name does not
        // follow the clock once the window is open, so this save overwrites the file, now with the
        // comment.
        s.Saisir(QStringLiteral("Très bon travail"));
        QTest::mouseClick(Controle(f, "BCommentaire"), Qt::LeftButton);
        s.Repondre(Dialogues::Reponse::Oui);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList {QStringLiteral("06122026_14H05M09S-Adrelo.txt")});
        QCOMPARE(lire(fichier), (t + "\r\n" + kTrait + "\r\nTrès bon travail\r\n" + kTrait + "\r\n\r\n").toUtf8());
    }

    // The file cannot be written: a message names it, nothing is half written, the window
    // stays and can save once the way is clear.
    void enregistrementImpossible()
    {
        FRapport* f = Ouvrir(rapportType());
        const QString fichier = chemin(f->FichierRapport());
        // A folder at the report's name keeps the file from being opened. The message gives the
        // path, then ".\r\n", then a reason; its length above 70 shows the reason is there.
        QVERIFY(QDir().mkpath(fichier));
        Dialogues::Scenario s;
        s.Repondre(Dialogues::Reponse::Oui);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        QCOMPARE(s.Demandes().size(), 2);
        const Dialogues::Demande& d = s.Demandes()[1];
        QVERIFY2(d.texte.startsWith(QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier ") + fichier
                                    + QStringLiteral(".\r\n")),
                 qPrintable(d.texte));
        QVERIFY(d.texte.size() > 70);
        QCOMPARE(d.icone, Dialogues::Icone::Critique);
        QVERIFY(QFileInfo(fichier).isDir());
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList());
        QVERIFY(f->isVisible());

        QVERIFY(QDir(fichier).removeRecursively());
        // Effacer forgets the recorded questions, so the confirmation is again the second entry.
        s.Effacer();
        s.Repondre(Dialogues::Reponse::Oui);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        QCOMPARE(s.Textes().value(1), QStringLiteral("Édition terminée"));
        QCOMPARE(lire(fichier), (rapportType() + "\r\n").toUtf8());
    }

    // Another account plants a link at the next report's name: the link is left alone,
    // what it points to too, and the save is reported as failed.
    void lienALaPlaceDuRapport()
    {
        // The link target lives in a separate temporary folder, so the checks can read it back
        // untouched.
        QTemporaryDir maison;
        QVERIFY(maison.isValid());
        const QString cible = maison.filePath(QStringLiteral(".bashrc"));
        const QByteArray contenu = "alias ll='ls -l'\n";
        {
            QFile c(cible);
            QVERIFY(c.open(QIODevice::WriteOnly));
            QCOMPARE(c.write(contenu), contenu.size());
        }
        FRapport* f = Ouvrir(rapportType());
        const QString fichier = chemin(f->FichierRapport());
        // A symbolic link sits where the report will be written. The save must refuse it with the
        // exact message, and leave both the link and its target as they were.
        QVERIFY(QFile::link(cible, fichier));
        Dialogues::Scenario s;
        s.Repondre(Dialogues::Reponse::Oui);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        QCOMPARE(s.Demandes().size(), 2);
        const Dialogues::Demande& d = s.Demandes()[1];
        QCOMPARE(d.texte, QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier ") + fichier
                              + QStringLiteral(".\r\nce nom est celui d'un lien symbolique, laissé tel quel"));
        QCOMPARE(d.icone, Dialogues::Icone::Critique);
        QCOMPARE(QFileInfo(fichier).symLinkTarget(), cible);
        QCOMPARE(lire(cible), contenu);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{f->FichierRapport()});
    }

    // No room left: the message names the file and the system's reason, never "Édition
    // terminée", and no empty or partial file is left.
    void disquePlein()
    {
        const QString plein = chemin(QStringLiteral("plein"));
        QVERIFY(QDir().mkpath(plein));
        QStringList entrees;
        QString fichier;
        Dialogues::Scenario s;
        {
            // DisquePlein prepares a full disk at "plein", and Moyen names how it was made. The
            // current directory moves there, so the 400-line report lands on it. The disk is
            // filled only after the window opens.
            Essais::DisquePlein disque(plein);
            qInfo("full disk made with %s", qPrintable(disque.Moyen()));
            QVERIFY(QDir::setCurrent(plein));
            FRapport* f = Ouvrir(rapportType(400));
            fichier = QDir(plein).filePath(f->FichierRapport());
            disque.Remplir();
            s.Repondre(Dialogues::Reponse::Oui);
            QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
            // The filler file is dropped from the listing. Nothing else may remain, so no empty or
            // partial report is left. The directory is restored before DisquePlein goes out of
            // scope.
            entrees = QDir(plein).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            entrees.removeAll(QFileInfo(disque.Remplissage()).fileName());
            QVERIFY(QDir::setCurrent(dossier.path()));
        }
        QCOMPARE(s.Demandes().size(), 2);
        const Dialogues::Demande& d = s.Demandes()[1];
        const QString debut = QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier ") + fichier
                            + QStringLiteral(".\r\n");
        QVERIFY2(d.texte.startsWith(debut), qPrintable(d.texte));
        const QString raison = d.texte.mid(debut.size());
        // The reason after the path must be the system's text for ENOSPC or EFBIG.
        QVERIFY2(raison == qt_error_string(ENOSPC) || raison == qt_error_string(EFBIG), qPrintable(raison));
        QCOMPARE(d.icone, Dialogues::Icone::Critique);
        QCOMPARE(entrees, QStringList());
    }

    void imprimer()
    {
        const QString pdf = chemin(QStringLiteral("rapport.pdf"));
        imprimerDans(pdf);
        FRapport* f = Ouvrir(rapportType());
        Dialogues::Scenario s;
        s.Saisir(QStringLiteral("Commentaire imprimé"));
        QTest::mouseClick(Controle(f, "BCommentaire"), Qt::LeftButton);
        // "Non" means print, so the PDF exists and no text file is written.
        s.Repondre(Dialogues::Reponse::Non);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        QCOMPARE(s.Demandes().size(), 2);
        QVERIFY(QFileInfo::exists(pdf));
        QVERIFY(!QFileInfo::exists(f->CheminRapport()));

        const QString texte = textePdf(pdf);
        QStringList lignes = texte.split(u'\n');
        for (QString& l : lignes)
            l = l.trimmed();
        for (const QString& attendu : {QStringLiteral("Adrelo -- [Ver 1.0.29 du : 09-03-2009]"),
                                       QStringLiteral("Auteur : Équipe Adrelo"),
                                       QStringLiteral("Rapport établi le 06/12/2026"),
                                       QStringLiteral("(1) Ligne numéro 1 : 7"),
                                       QStringLiteral("(3) Ligne numéro 3 :"),
                                       QStringLiteral("(14) Ligne numéro 14 : 98"),
                                       QStringLiteral("Commentaire imprimé"), kTrait})
            QVERIFY2(lignes.contains(attendu), qPrintable(attendu + QStringLiteral("\n--- lu ---\n") + texte));
        // One line of the report is one printed line, in a fixed-pitch face.
        QVERIFY(lignes.indexOf(QStringLiteral("(2) Ligne numéro 2 : 14")) == lignes.indexOf(QStringLiteral("(1) Ligne numéro 1 : 7")) + 1);
        // pdftotext ends each page with a form feed, so one feed means one page.
        QCOMPARE(texte.count(u'\f'), 1);
        const QString polices = policesPdf(pdf);
        QVERIFY2(polices.contains(QStringLiteral("Mono")) || polices.contains(QStringLiteral("Courier")), qPrintable(polices));
        QVERIFY(f->isVisible());
    }

    void imprimerSurPlusieursPages()
    {
        const QString pdf = chemin(QStringLiteral("long.pdf"));
        imprimerDans(pdf);
        // Rapport::Imprimer is called without a window. Two hundred lines must give at least three
        // form feeds, so at least three pages, with the first, middle and last lines all present.
        QCOMPARE(Rapport::Imprimer(rapportType(200)), Rapport::Impression::Faite);
        const QString texte = textePdf(pdf);
        QVERIFY2(texte.count(u'\f') >= 3, qPrintable(texte.left(200)));
        for (int i : {1, 60, 61, 62, 120, 199, 200})
            QVERIFY2(texte.contains(QStringLiteral("(%1) Ligne numéro %1 :").arg(i)), qPrintable(QString::number(i)));
        // A comment longer than a page is wide runs on the next line instead of being cut.
        const QString large = QStringLiteral("début ") + QString(300, u'x') + QStringLiteral(" fin");
        // The 300-x line must come out whole, with all 300 x and both ends, so it was wrapped
        // rather than cut. It overwrites the same PDF.
        QCOMPARE(Rapport::Imprimer(large), Rapport::Impression::Faite);
        const QString lu = textePdf(pdf);
        QVERIFY2(lu.contains(QStringLiteral("début")) && lu.contains(QStringLiteral("fin")), qPrintable(lu));
        QCOMPARE(lu.count(u'x'), 300);
    }

    void aucuneImprimante()
    {
        // The factory from init returns no printer, so "Non" gets the no-printer warning. No wait
        // cursor may be left set afterwards.
        FRapport* f = Ouvrir(rapportType());
        Dialogues::Scenario s;
        s.Repondre(Dialogues::Reponse::Non);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        QCOMPARE(s.Textes(), (QStringList {
            QStringLiteral("Cliquez sur Oui pour imprimer dans 06122026_14H05M09S-Adrelo.txt, sur Non pour imprimer directement,\r\n"),
            QStringLiteral("Aucune imprimante n'est installée.")}));
        QCOMPARE(s.Demandes()[1].icone, Dialogues::Icone::Exclamation);
        QVERIFY(f->isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    void impressionImpossible()
    {
        // The PDF "printer" cannot open its file: a folder stands in its way.
        const QString pdf = chemin(QStringLiteral("occupe.pdf"));
        // A folder at the PDF's path keeps the printer from opening it. The error message must
        // name that path.
        QVERIFY(QDir().mkpath(pdf));
        imprimerDans(pdf);
        FRapport* f = Ouvrir(rapportType());
        Dialogues::Scenario s;
        s.Repondre(Dialogues::Reponse::Non);
        QTest::mouseClick(Controle(f, "BImprim"), Qt::LeftButton);
        QCOMPARE(s.Demandes().size(), 2);
        QVERIFY2(s.Demandes()[1].texte.startsWith(QStringLiteral("L'impression n'a pas pu se faire : ")),
                 qPrintable(s.Demandes()[1].texte));
        QVERIFY(s.Demandes()[1].texte.contains(pdf));
        QVERIFY(f->isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Shown modal, the window holds its caller until "Retour", then is gone.
    void modaleJusquauRetour()
    {
        FRapport* f = Fenetres::Charger<FRapport>();
        f->DefinirTexte(rapportType());
        bool vue = false;
        // A zero-delay timer fires inside the event loop that AfficherModal runs. It checks that
        // the active modal widget is an FRapport and clicks "Retour".
        QTimer::singleShot(0, this, [&vue] {
            auto* modale = qobject_cast<FRapport*>(QApplication::activeModalWidget());
            vue = modale != nullptr;
            if (modale)
                QTest::mouseClick(modale->findChild<QPushButton*>(QStringLiteral("BRetour")), Qt::LeftButton);
        });
        f->AfficherModal();
        QVERIFY(vue);
        // After "Retour", Fenetres no longer knows the window. Sending DeferredDelete events runs
        // any pending deleteLater before visible windows are counted.
        QCOMPARE(Fenetres::Existante<FRapport>(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need; the other two test files use the
// GUI-less variant.
QTEST_MAIN(TstFRapport)
#include "tst_frapport.moc"
