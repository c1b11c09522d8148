// The real message boxes, input box and message window show every text as it is written:
// a candidate's name, a file's or the server's text is never read as markup.
#include "Dialogues.h"
#include "Essais.h"
#include "FMessage.h"
#include "Fenetre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A label as seen while its dialog is open; a missing label keeps AutoText and empty text, so the
// PlainText checks fail on it.
struct EtiquetteVue
{
    QString texte;
    Qt::TextFormat format = Qt::AutoText;
};

// A null label gives the defaults instead of being dereferenced.
EtiquetteVue Voir(const QLabel* etiquette)
{
    return etiquette ? EtiquetteVue{etiquette->text(), etiquette->textFormat()} : EtiquetteVue{};
}

// Runs `regarder` on the modal dialog as soon as it is up, then closes it with `fermer`,
// the way qtbase's tst_qmessagebox does.
void QuandModale(std::function<void(QWidget*)> regarder, std::function<void(QWidget*)> fermer)
{
    // The dialog's call blocks until it closes, so this timer checks every 10 ms for the active
    // modal widget from inside that call's event loop.
    auto* sonde = new QTimer;
    QObject::connect(sonde, &QTimer::timeout, sonde, [=] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        // Stops and deletes itself on the first hit, so regarder and fermer run once for each
        // dialog.
        sonde->stop();
        sonde->deleteLater();
        regarder(modale);
        fermer(modale);
    });
    sonde->start(10);
}

} // namespace

class TstDialogues : public QObject
{
    Q_OBJECT

    static void TextesHostiles()
    {
        // Texts that would render differently if read as rich text.
        QTest::addColumn<QString>("texte");
        QTest::newRow("gras") << QStringLiteral("<b>Léa</b>, Vous avez terminé les 10 exercices de décodage.");
        QTest::newRow("image") << QStringLiteral("<img src=\"logo.png\">");
        QTest::newRow("lien") << QStringLiteral("<a href=\"file:///etc/passwd\">ici</a>");
        // As plain text the entities stay as written, not turned into angle brackets.
        QTest::newRow("entité") << QStringLiteral("<p>&lt;Zoé&gt;</p>");
    }

private slots:
    void initTestCase() { Essais::Preparer(); }

    void cleanup()
    {
        Essais::ToutFermer();
        // A test that leaves a window open fails here instead of disturbing the next one.
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    // The window a message box belongs to closes, and is deleted, while the box shows (the
    // session ending): the box goes with it and the call returns.
    void fenetreFermeeSousLaBoite()
    {
        QPointer<FMessage> fenetre = Fenetres::Charger<FMessage>();
        fenetre->Afficher();
        // Made active, with the wait below, so the box opens while this window is the active one.
        QApplication::setActiveWindow(fenetre);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(fenetre.data()));
        QPointer<QWidget> vue;
        QuandModale([&](QWidget* modale) { vue = modale; },
                    [&](QWidget*) {
                        // Unloads the window and delivers the deferred deletes, so the window is
                        // really destroyed while the box is up.
                        fenetre->Decharger();
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    });
        // Returns although nothing answered it; both pointers are null afterwards, so the box went
        // with its window.
        Dialogues::MsgBox(QStringLiteral("Une question"), Dialogues::Boutons::OuiNon);
        QVERIFY(!fenetre);
        QVERIFY(!vue);
    }

    void messageBoxTelQuel_data() { TextesHostiles(); }
    void messageBoxTelQuel()
    {
        QFETCH(QString, texte);
        EtiquetteVue vue;
        QuandModale(
            [&](QWidget* modale) {
                QVERIFY(qobject_cast<QMessageBox*>(modale));
                // The message text label of QMessageBox, found by its object name.
                vue = Voir(modale->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            },
            [](QWidget* modale) { QTest::keyClick(modale, Qt::Key_Return); });
        QCOMPARE(Dialogues::MsgBox(texte, Dialogues::Boutons::Ok, Dialogues::Icone::Information),
                 Dialogues::Reponse::Ok);
        QCOMPARE(vue.format, Qt::PlainText);
        QCOMPARE(vue.texte, texte);
    }

    void saisieTelQuel_data() { TextesHostiles(); }
    void saisieTelQuel()
    {
        QFETCH(QString, texte);
        QList<EtiquetteVue> vues;
        QuandModale(
            [&](QWidget* modale) {
                QVERIFY(qobject_cast<QInputDialog*>(modale));
                for (const QLabel* l : modale->findChildren<QLabel*>())
                    vues.append(Voir(l));
            },
            [](QWidget* modale) { qobject_cast<QDialog*>(modale)->reject(); });
        QCOMPARE(Dialogues::InputBox(texte, QStringLiteral("Titre")), QString());
        QVERIFY(!vues.isEmpty());
        // Every label must be plain text, and at least one must show the prompt exactly.
        bool invite = false;
        for (const EtiquetteVue& v : vues) {
            QCOMPARE(v.format, Qt::PlainText);
            invite = invite || v.texte == texte;
        }
        QVERIFY(invite);
    }

    void fenetreMessageTelQuel_data() { TextesHostiles(); }
    void fenetreMessageTelQuel()
    {
        QFETCH(QString, texte);
        // One slot for each of the window's three labels, in the order of attendus below.
        EtiquetteVue vues[3];
        QuandModale(
            [&](QWidget* modale) {
                QVERIFY(qobject_cast<FMessage*>(modale));
                int i = 0;
                for (const char* nom : {"LTexte", "Lstr1", "LStr2"})
                    vues[i++] = Voir(modale->findChild<QLabel*>(QLatin1String(nom)));
            },
            [](QWidget* modale) {
                if (auto* ok = modale->findChild<QAbstractButton*>(QStringLiteral("BOk")))
                    QTest::mouseClick(ok, Qt::LeftButton);
            });
        Dialogues::AfficherMessage(texte, 3, QStringLiteral("1 ") + texte, QStringLiteral("2 ") + texte);
        // Once closed, the message window no longer exists.
        QVERIFY(!Fenetres::Existante<FMessage>());
        const QString attendus[3] = {texte, QStringLiteral("1 ") + texte, QStringLiteral("2 ") + texte};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(vues[i].format, Qt::PlainText);
            QCOMPARE(vues[i].texte, attendus[i]);
        }
    }
};

QTEST_MAIN(TstDialogues)
#include "tst_dialogues.moc"
