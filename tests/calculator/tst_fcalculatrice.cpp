// The calculator window driven as a learner would: conversions shown step by step,
// refused entries, the summary, the way back to the main window, and what happens when
// the learner clicks again or closes the window while a conversion is still showing.

#include "Dialogues.h"
#include "Essais.h"
#include "FCalculatrice.h"
#include "FPrincipal.h"
#include "Fenetres.h"
#include "Globales.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// This is the summary expected after converting 3232235777, shared by several tests. Its lines are
// separated by CR LF, as the program writes them.
const QString kResume192 = QStringLiteral("Adresse ipv4 : 192.168.1.1\r\n"
                                          "Octet ipv4   : 192-168-1-1\r\n"
                                          "Bin ipv4     : 11000000-10101000-00000001-00000001\r\n"
                                          "Binaire ipv4 : 11000000101010000000000100000001\r\n"
                                          "Déc ipv4 : 3232235777");

// The value labels, in the order a decimal-to-dotted conversion fills them.
const QStringList kLabels{"LDec", "LBin_0", "LBin_1", "LBin_2", "LBin_3", "LBin_4",
                          "LOctet_1", "LOctet_2", "LOctet_3", "LOctet_4"};

// Looks up a child control by object name and type. If none matches, the run stops with qFatal, so
// callers use the pointer without checking it and a renamed control is reported by its name.
template<class T>
T* Controle(QWidget* f, const QString& nom)
{
    T* c = f->findChild<T*>(nom);
    if (!c)
        qFatal("missing control %s", qPrintable(nom));
    return c;
}

// The name is tried first as a label, then as a line edit. Any other name must be the plain-text
// box, otherwise Controle stops the run.
QString Texte(QWidget* f, const QString& nom)
{
    if (auto* l = f->findChild<QLabel*>(nom))
        return l->text();
    if (auto* t = f->findChild<QLineEdit*>(nom))
        return t->text();
    // The box holds lines, not line-end characters: read them back with the program's CR LF.
    return Controle<QPlainTextEdit>(f, nom)->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void Saisir(QWidget* f, const QString& boite, const QString& texte)
{
    Controle<QLineEdit>(f, boite)->setText(texte);
}

// QTest::mouseClick sends a real press and release to the button, rather than calling its slot.
void Cliquer(QWidget* f, const QString& bouton)
{
    QTest::mouseClick(Controle<QPushButton>(f, bouton), Qt::LeftButton);
}

// Which value labels show something, e.g. "LDec LBin_0 LBin_1".
QString Remplis(QWidget* f)
{
    // The names follow the order of kLabels, not the order in which the labels were filled. A
    // given set of filled labels therefore always gives the same string, which keeps the recorded
    // states comparable.
    QStringList remplis;
    for (const QString& nom : kLabels)
        if (!Texte(f, nom).isEmpty())
            remplis.append(nom);
    return remplis.join(u' ');
}

bool LabelsVides(QWidget* f)
{
    return Remplis(f).isEmpty();
}

// Runs `action` from the event loop, as a learner's click would come, each time the
// conversion lets events run; it stops once `action` returns true.
class PendantConversion
{
public:
    // A QTimer with a zero interval fires on passes of the event loop, so the action sees the
    // window in whatever state the conversion has reached when it lets events run. The lambda
    // captures this, so the object must stay where it was built. Destroying it destroys the timer
    // and ends the watching.
    explicit PendantConversion(std::function<bool()> action)
    {
        m_minuterie.setInterval(0);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this, action] {
            // Every tick is counted, including the one whose action returns true and stops the
            // timer.
            ++m_tours;
            if (action())
                m_minuterie.stop();
        });
        m_minuterie.start();
    }
    int Tours() const { return m_tours; }

private:
    QTimer m_minuterie;
    int m_tours = 0;
};

} // namespace

class TstFCalculatrice : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. A pause of zero lets conversions run without waiting, while each
    // step still lets events through.
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
        FCalculatrice::DefinirDureePause(0);
    }
    // Runs after each test. The pause is reset because lesEtapesRestentVisibles sets it to 30 ms.
    // The test also fails if any window is still visible after ToutFermer, so no window carries
    // over into the next test.
    void cleanup()
    {
        FCalculatrice::DefinirDureePause(0);
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void ouvertureDepuisLaFenetrePrincipale();
    void retourALaFenetrePrincipale_data();
    void retourALaFenetrePrincipale();
    void decimalVersIpv4EtapeParEtape();
    void ipv4VersDecimalEtapeParEtape();
    void limites_data();
    void limites();
    void entreeRefusee_data();
    void entreeRefusee();
    void deuxiemeClicPendantUneConversion();
    void fermeturePendantUneConversion_data();
    void fermeturePendantUneConversion();
    void lesEtapesRestentVisibles();

private:
    FCalculatrice* Ouvrir();
};

// gExercice is set to 0 before the click, so the test that opens the window can see the click
// change it to 1. The function returns the calculator instance known to Fenetres after BCalcul, or
// null if none exists.
FCalculatrice* TstFCalculatrice::Ouvrir()
{
    auto* principal = Fenetres::Charger<FPrincipal>();
    principal->Afficher();
    gExercice = 0;
    Cliquer(principal, "BCalcul");
    return Fenetres::Existante<FCalculatrice>();
}

void TstFCalculatrice::ouvertureDepuisLaFenetrePrincipale()
{
    FCalculatrice* f = Ouvrir();
    QVERIFY(f);
    QCOMPARE(gExercice, int16_t(1));
    QCOMPARE(Essais::FenetresVisibles(), QStringList{"FCalculatrice"});
    QCOMPARE(f->windowTitle(), QStringLiteral("Calculatrice IPv4"));
    QCOMPARE(Texte(f, "Tipv4"), QStringLiteral("192.168.100.4"));
    QCOMPARE(Texte(f, "TDec"), QStringLiteral("0"));
    QVERIFY(LabelsVides(f));
    QCOMPARE(Texte(f, "TextResume"), QString());
}

void TstFCalculatrice::retourALaFenetrePrincipale_data()
{
    QTest::addColumn<bool>("parLeBouton");
    QTest::newRow("Retour") << true;
    QTest::newRow("case de fermeture") << false;
}

// The window is held in a QPointer because both ways out must destroy it. QTRY_VERIFY waits for
// that, since the deletion may be deferred to the event loop. Either way, only the main window may
// stay visible, and Fenetres must no longer know a calculator.
void TstFCalculatrice::retourALaFenetrePrincipale()
{
    QFETCH(bool, parLeBouton);
    QPointer<FCalculatrice> f = Ouvrir();
    QVERIFY(f);
    Saisir(f, "TDec", "3232235777");
    Cliquer(f, "BDec2Ipv4");
    QCOMPARE(Texte(f, "Tipv4"), QStringLiteral("192.168.1.1"));

    if (parLeBouton)
        Cliquer(f, "BRetour");
    else
        QVERIFY(f->close());
    QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
    QVERIFY(!Fenetres::Existante<FCalculatrice>());
    QTRY_VERIFY(f.isNull());

    // The next opening starts afresh.
    FCalculatrice* nouvelle = Ouvrir();
    QVERIFY(nouvelle);
    QCOMPARE(Texte(nouvelle, "Tipv4"), QStringLiteral("192.168.100.4"));
    QCOMPARE(Texte(nouvelle, "TDec"), QStringLiteral("0"));
    QVERIFY(LabelsVides(nouvelle));
    QCOMPARE(Texte(nouvelle, "TextResume"), QString());
}

// Converting the default address first fills every label, so the recorded states can show the
// labels being cleared when the conversion under watch starts. Each state is the address box in
// brackets followed by the filled labels, and a state equal to the previous one is not recorded
// again.
void TstFCalculatrice::decimalVersIpv4EtapeParEtape()
{
    Dialogues::Scenario scenario;
    FCalculatrice* f = Ouvrir();
    QVERIFY(f);
    Cliquer(f, "BIpv42Dec"); // every label filled before the conversion under watch
    QVERIFY(!LabelsVides(f));

    QStringList etats;
    PendantConversion espion([&] {
        const QString etat = QStringLiteral("[%1] %2").arg(Texte(f, "Tipv4"), Remplis(f));
        if (etats.isEmpty() || etats.constLast() != etat)
            etats.append(etat);
        return false;
    });
    Saisir(f, "TDec", "3232235777");
    Cliquer(f, "BDec2Ipv4");

    // The address box and labels are cleared first. LDec comes next, then LBin_0 and LBin_1 appear
    // in the same step, then one label per step. The address box is filled only after the last
    // state seen here, since every recorded state still shows "[]".
    QCOMPARE(etats, (QStringList{
                        "[] ",
                        "[] LDec",
                        "[] LDec LBin_0 LBin_1",
                        "[] LDec LBin_0 LBin_1 LBin_2",
                        "[] LDec LBin_0 LBin_1 LBin_2 LBin_3",
                        "[] LDec LBin_0 LBin_1 LBin_2 LBin_3 LBin_4",
                        "[] LDec LBin_0 LBin_1 LBin_2 LBin_3 LBin_4 LOctet_1",
                        "[] LDec LBin_0 LBin_1 LBin_2 LBin_3 LBin_4 LOctet_1 LOctet_2",
                        "[] LDec LBin_0 LBin_1 LBin_2 LBin_3 LBin_4 LOctet_1 LOctet_2 LOctet_3",
                        "[] LDec LBin_0 LBin_1 LBin_2 LBin_3 LBin_4 LOctet_1 LOctet_2 LOctet_3 LOctet_4",
                    }));
    QCOMPARE(Texte(f, "LDec"), QStringLiteral("3232235777"));
    QCOMPARE(Texte(f, "LBin_0"), QStringLiteral("11000000101010000000000100000001"));
    const QStringList groupes{"11000000", "10101000", "00000001", "00000001"};
    const QStringList octets{"192", "168", "1", "1"};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(Texte(f, QStringLiteral("LBin_%1").arg(i)), groupes[i - 1]);
        QCOMPARE(Texte(f, QStringLiteral("LOctet_%1").arg(i)), octets[i - 1]);
    }
    QCOMPARE(Texte(f, "Tipv4"), QStringLiteral("192.168.1.1"));
    QCOMPARE(Texte(f, "TDec"), QStringLiteral("3232235777"));
    QCOMPARE(Texte(f, "TextResume"), kResume192);
    // An empty list of requests means that no message was asked for during a valid conversion.
    QVERIFY(scenario.Demandes().isEmpty());
}

// Converting 1 first fills the labels. The first state, "", shows them all cleared. In this
// direction the octets come one per step, then groups 1 to 4, and the whole binary string comes
// last. LDec never appears among the recorded states, so it and TDec are filled after the last
// pause.
void TstFCalculatrice::ipv4VersDecimalEtapeParEtape()
{
    Dialogues::Scenario scenario;
    FCalculatrice* f = Ouvrir();
    QVERIFY(f);
    Saisir(f, "TDec", "1");
    Cliquer(f, "BDec2Ipv4");
    Saisir(f, "Tipv4", "192.168.100.4");

    QStringList etats;
    PendantConversion espion([&] {
        const QString etat = Remplis(f);
        if (etats.isEmpty() || etats.constLast() != etat)
            etats.append(etat);
        return false;
    });
    Cliquer(f, "BIpv42Dec");

    QCOMPARE(etats, (QStringList{
                        "",
                        "LOctet_1",
                        "LOctet_1 LOctet_2",
                        "LOctet_1 LOctet_2 LOctet_3",
                        "LOctet_1 LOctet_2 LOctet_3 LOctet_4",
                        "LBin_1 LOctet_1 LOctet_2 LOctet_3 LOctet_4",
                        "LBin_1 LBin_2 LOctet_1 LOctet_2 LOctet_3 LOctet_4",
                        "LBin_1 LBin_2 LBin_3 LOctet_1 LOctet_2 LOctet_3 LOctet_4",
                        "LBin_1 LBin_2 LBin_3 LBin_4 LOctet_1 LOctet_2 LOctet_3 LOctet_4",
                        "LBin_0 LBin_1 LBin_2 LBin_3 LBin_4 LOctet_1 LOctet_2 LOctet_3 LOctet_4",
                    }));
    QCOMPARE(Texte(f, "TDec"), QStringLiteral("3232261124"));
    QCOMPARE(Texte(f, "LDec"), QStringLiteral("3232261124"));
    QCOMPARE(Texte(f, "Tipv4"), QStringLiteral("192.168.100.4"));
    QCOMPARE(Texte(f, "TextResume"), QStringLiteral("Adresse ipv4 : 192.168.100.4\r\n"
                                                    "Octet ipv4   : 192-168-100-4\r\n"
                                                    "Bin ipv4     : 11000000-10101000-01100100-00000100\r\n"
                                                    "Binaire ipv4 : 11000000101010000110010000000100\r\n"
                                                    "Déc ipv4 : 3232261124"));
    QVERIFY(scenario.Demandes().isEmpty());
}

// Edge values in both directions, with only the summary checked. In the last row, "010" stays as
// typed in the address and octet lines but is read as ten: 10×16777216 + 1×65536 + 255×256 =
// 167902976.
void TstFCalculatrice::limites_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("resume");

    QTest::newRow("0") << "BDec2Ipv4" << "0"
                       << QStringLiteral("Adresse ipv4 : 0.0.0.0\r\nOctet ipv4   : 0-0-0-0\r\n"
                                         "Bin ipv4     : 00000000-00000000-00000000-00000000\r\n"
                                         "Binaire ipv4 : 00000000000000000000000000000000\r\n"
                                         "Déc ipv4 : 0");
    QTest::newRow("4294967295") << "BDec2Ipv4" << "4294967295"
                                << QStringLiteral("Adresse ipv4 : 255.255.255.255\r\nOctet ipv4   : 255-255-255-255\r\n"
                                                  "Bin ipv4     : 11111111-11111111-11111111-11111111\r\n"
                                                  "Binaire ipv4 : 11111111111111111111111111111111\r\n"
                                                  "Déc ipv4 : 4294967295");
    QTest::newRow("010 tel que tape") << "BIpv42Dec" << "010.1.255.0"
                                      << QStringLiteral("Adresse ipv4 : 010.1.255.0\r\nOctet ipv4   : 010-1-255-0\r\n"
                                                        "Bin ipv4     : 00001010-00000001-11111111-00000000\r\n"
                                                        "Binaire ipv4 : 00001010000000011111111100000000\r\n"
                                                        "Déc ipv4 : 167902976");
}

void TstFCalculatrice::limites()
{
    QFETCH(QString, bouton);
    QFETCH(QString, entree);
    QFETCH(QString, resume);
    Dialogues::Scenario scenario;
    FCalculatrice* f = Ouvrir();
    QVERIFY(f);
    // The entry goes into the box that matches the button: TDec for the decimal side, Tipv4 for
    // the address side.
    Saisir(f, bouton == "BDec2Ipv4" ? "TDec" : "Tipv4", entree);
    Cliquer(f, bouton);
    QCOMPARE(Texte(f, "TextResume"), resume);
    QVERIFY(scenario.Demandes().isEmpty());
}

void TstFCalculatrice::entreeRefusee_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("entree");

    // addRow puts each input into the row name. The empty string appears once for each direction.
    for (const char* d : {"4294967296", "-1", "1.5", "1e3", "abc", "", "+7", "0x10"})
        QTest::addRow("decimal \"%s\"", d) << "BDec2Ipv4" << QString::fromLatin1(d);
    for (const char* a : {"192.168.1", "192..1.1", "256.1.1.1", "1.1.1.256", "1.2.3.4.5", "", "1.2.-3.4",
                          "1.2.3.4e0", "1.2.3.4.", "a.b.c.d"})
        QTest::addRow("ipv4 \"%s\"", a) << "BIpv42Dec" << QString::fromLatin1(a);
}

// A valid conversion runs first, so the effects of the refusal can be seen on labels and a summary
// that are already filled. The refusal must ask for exactly one message window with the text for
// its side and no extra lines.
void TstFCalculatrice::entreeRefusee()
{
    QFETCH(QString, bouton);
    QFETCH(QString, entree);
    const bool decimal = bouton == "BDec2Ipv4";

    Dialogues::Scenario scenario;
    FCalculatrice* f = Ouvrir();
    QVERIFY(f);
    Saisir(f, "TDec", "3232235777");
    Cliquer(f, "BDec2Ipv4"); // labels and summary filled beforehand
    QCOMPARE(Texte(f, "TextResume"), kResume192);

    Saisir(f, decimal ? "TDec" : "Tipv4", entree);
    Cliquer(f, bouton);

    QCOMPARE(scenario.Demandes().size(), 1);
    const Dialogues::Demande& d = scenario.Demandes().first();
    QCOMPARE(d.genre, Dialogues::Demande::FenetreMessage);
    QCOMPARE(d.texte, decimal ? QStringLiteral("Valeur Décimale incorrecte, veuillez recommencer")
                              : QStringLiteral("Valeur IPV4 incorrecte, veuillez recommencer"));
    QCOMPARE(d.iconeMessage, 4);
    QCOMPARE(d.ligne1, QString());
    QCOMPARE(d.ligne2, QString());

    // The value labels are cleared even though the summary stays as it was.
    QVERIFY(LabelsVides(f));
    QCOMPARE(Texte(f, "TextResume"), kResume192); // a refusal leaves the summary alone
    // The entry stays for the learner to correct; the decimal side empties the address.
    QCOMPARE(Texte(f, decimal ? "TDec" : "Tipv4"), entree);
    QCOMPARE(Texte(f, "Tipv4"), decimal ? QString() : entree);
    QCOMPARE(Texte(f, "TDec"), decimal ? entree : QStringLiteral("3232235777"));

    // BCopier builds the summary from what the window now shows. The labels are empty, so the
    // result has the all-empty form, with the address line holding whatever is left in Tipv4.
    Cliquer(f, "BCopier");
    QCOMPARE(Texte(f, "TextResume"), QStringLiteral("Adresse ipv4 : ") + (decimal ? QString() : entree)
                                         + QStringLiteral("\r\n"
                                                          "Octet ipv4   : ---\r\n"
                                                          "Bin ipv4     : ---\r\n"
                                                          "Binaire ipv4 : \r\n"
                                                          "Déc ipv4 : "));
}

// Once LBin_1 shows text, the conversion is halfway through. The action then records whether both
// buttons are disabled, types "1" into TDec, and tries every way in: Return in each box, mouse
// clicks, and direct calls to both slots. It returns true, so all of this happens only once.
void TstFCalculatrice::deuxiemeClicPendantUneConversion()
{
    Dialogues::Scenario scenario;
    FCalculatrice* f = Ouvrir();
    QVERIFY(f);
    auto* bDec = Controle<QPushButton>(f, "BDec2Ipv4");
    auto* bIpv4 = Controle<QPushButton>(f, "BIpv42Dec");
    bool tente = false;
    bool grises = false;
    PendantConversion clics([&] {
        if (Texte(f, "LBin_1").isEmpty())
            return false;
        // Halfway through: the learner types another value and tries every way in.
        grises = !bDec->isEnabled() && !bIpv4->isEnabled();
        Saisir(f, "TDec", "1");
        QTest::keyClick(Controle<QLineEdit>(f, "TDec"), Qt::Key_Return);
        QTest::keyClick(Controle<QLineEdit>(f, "Tipv4"), Qt::Key_Return);
        QTest::mouseClick(bDec, Qt::LeftButton);
        QTest::mouseClick(bIpv4, Qt::LeftButton);
        f->BDec2Ipv4_Click();
        f->BIpv42Dec_Click();
        tente = true;
        return true;
    });
    Saisir(f, "TDec", "3232235777");
    Cliquer(f, "BDec2Ipv4");

    QVERIFY(tente);
    QVERIFY(grises);
    // The first conversion ran to its end, alone.
    QVERIFY(scenario.Demandes().isEmpty());
    // LBin_1 and the summary still hold the values for 3232235777. If any of the attempts had
    // converted "1" afterwards, they would show the values for 1, so none of the attempts ran,
    // either at once or later.
    QCOMPARE(Texte(f, "LBin_1"), QStringLiteral("11000000"));
    QCOMPARE(Texte(f, "TextResume"), kResume192);
    QCOMPARE(Texte(f, "TDec"), QStringLiteral("1"));
    QVERIFY(!f->ConversionEnCours());
    QVERIFY(bDec->isEnabled());
    QVERIFY(bIpv4->isEnabled());
    // Greying the button during the conversion did not leave the focus elsewhere.
    QCOMPARE(f->focusWidget(), bDec);

    // And the window takes the next one.
    Cliquer(f, "BDec2Ipv4");
    QCOMPARE(Texte(f, "Tipv4"), QStringLiteral("0.0.0.1"));
}

void TstFCalculatrice::fermeturePendantUneConversion_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("quand"); // label that triggers the closing, or "message"
    QTest::addColumn<bool>("parRetour");

    QTest::newRow("decimal, case de fermeture") << "BDec2Ipv4" << "3232235777" << "LBin_2" << false;
    QTest::newRow("decimal, Retour") << "BDec2Ipv4" << "3232235777" << "LOctet_1" << true;
    QTest::newRow("ipv4, case de fermeture") << "BIpv42Dec" << "10.0.0.1" << "LOctet_2" << false;
    QTest::newRow("ipv4, Retour, derniere pause") << "BIpv42Dec" << "10.0.0.1" << "LBin_0" << true;
    QTest::newRow("ipv4, pendant le message") << "BIpv42Dec" << "10.0.0.300" << "message" << false;
    QTest::newRow("decimal, pendant le message") << "BDec2Ipv4" << "-3" << "message" << true;
}

// The value labels are held in QPointers so the test can check that they are destroyed along with
// the window. For the "message" rows, the closing is done from inside the message request, and the
// timer action stays idle.
void TstFCalculatrice::fermeturePendantUneConversion()
{
    QFETCH(QString, bouton);
    QFETCH(QString, entree);
    QFETCH(QString, quand);
    QFETCH(bool, parRetour);

    Dialogues::Scenario scenario;
    QPointer<FCalculatrice> f = Ouvrir();
    QVERIFY(f);
    QList<QPointer<QLabel>> labels;
    for (const QString& nom : kLabels)
        labels.append(Controle<QLabel>(f, nom));

    bool ferme = false;
    // ferme is set before closing so the timer action cannot close the window a second time. The
    // Retour button is fetched through the window, so this needs the window to still exist.
    auto fermer = [&] {
        ferme = true;
        if (parRetour)
            QTest::mouseClick(Controle<QPushButton>(f, "BRetour"), Qt::LeftButton);
        else
            f->close();
    };
    PendantConversion fermeture([&] {
        // The checks on ferme and on !f keep the action away from a window that has already been
        // closed or deleted.
        if (ferme || !f || quand == "message" || Texte(f, quand).isEmpty())
            return false;
        fermer();
        return true;
    });
    if (quand == "message") {
        scenario.QuandDemande([&](const Dialogues::Demande&) {
            fermer();
            // The message window's own event loop may well delete the closed window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }

    Saisir(f, bouton == "BDec2Ipv4" ? "TDec" : "Tipv4", entree);
    Cliquer(f, bouton);

    // Whichever way the window was closed, it must be gone with its labels, and the main window
    // must be the only one visible. A message is expected only in the "message" rows.
    QVERIFY(ferme);
    QCOMPARE(scenario.Demandes().size(), quand == "message" ? 1 : 0);
    QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
    QVERIFY(!Fenetres::Existante<FCalculatrice>());
    QTRY_VERIFY(f.isNull());
    for (const auto& l : labels)
        QVERIFY(l.isNull());
}

// With 30 ms pauses, this test checks that the steps really wait and that the window's events keep
// running meanwhile. A timer action that never stops counts the passes of the event loop during
// the conversion.
void TstFCalculatrice::lesEtapesRestentVisibles()
{
    FCalculatrice::DefinirDureePause(30);
    FCalculatrice* f = Ouvrir();
    QVERIFY(f);
    PendantConversion evenements([] { return false; });
    Saisir(f, "TDec", "3232235777");
    QElapsedTimer chrono;
    chrono.start();
    Cliquer(f, "BDec2Ipv4");
    // Ten pauses of 30 ms, with the window's events running all along.
    QVERIFY2(chrono.elapsed() >= 10 * 30, qPrintable(QString::number(chrono.elapsed())));
    // At least ten ticks means the event loop ran at least once per pause, so the pauses did not
    // block the events. The final address shows the conversion still finished correctly.
    QVERIFY(evenements.Tours() >= 10);
    QCOMPARE(Texte(f, "Tipv4"), QStringLiteral("192.168.1.1"));
}

// QTEST_MAIN creates the application object that the widgets need, then runs every private slot as
// a test. The moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TstFCalculatrice)
#include "tst_fcalculatrice.moc"
