// The subnet exercise window: generator, stop, correction on screen, faces, menu, the way
// back to the main window, the launch from the main window, and the cost of one tick.

#include "Aleatoire.h"
#include "Essais.h"
#include "FAvertissement.h"
#include "FPrincipal.h"
#include "FSousReseau.h"
#include "Globales.h"
#include "basIPv4code.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <ctime>

namespace {

// Looks a child up by object name and by type T (QWidget by default). A name that is not found, or
// a control of the wrong type, stops the whole run through qFatal rather than handing back a null
// pointer to fail later.
template<class T = QWidget>
T* controle(QWidget* f, const QString& nom)
{
    T* c = f->findChild<T*>(nom);
    if (!c)
        qFatal("contrôle introuvable : %s", qPrintable(nom));
    return c;
}

// Reads a control that may be either a label or a line edit. The label is tried first, and any
// other name falls through to controle, which aborts.
QString texte(QWidget* f, const QString& nom)
{
    if (auto* l = f->findChild<QLabel*>(nom))
        return l->text();
    return controle<QLineEdit>(f, nom)->text();
}

// The four octets shown by a control array, dotted.
QString adresse(QWidget* f, const QString& tableau)
{
    QStringList o;
    for (int i = 1; i <= 4; ++i)
        o << texte(f, tableau + QStringLiteral("_%1").arg(i));
    return o.join(QLatin1Char('.'));
}

// The Base colour is the background of the text area. The checks expect red (255, 0, 0) on a wrong
// answer and white otherwise.
QColor fond(QWidget* f, const QString& nom)
{
    return controle<QLineEdit>(f, nom)->palette().color(QPalette::Base);
}

// The nine answer boxes in order: the subnet count, four subnet octets, then four broadcast
// octets. The data rows slice this order, so mid(4) is the last subnet octet plus the four
// broadcast octets, and mid(3) adds TsrOctet_3.
const QStringList kReponses = {"TNbSousReseau",   "TsrOctet_1",        "TsrOctet_2",
                               "TsrOctet_3",      "TsrOctet_4",        "TbroadcastOctet_1",
                               "TbroadcastOctet_2", "TbroadcastOctet_3", "TbroadcastOctet_4"};

// The solution box that goes with an answer box.
QString solutionDe(const QString& reponse)
{
    // Answer and solution names differ in case and prefix, and right(2) keeps the "_n" suffix. So
    // "TsrOctet_3" gives "TSolsrOctet_3" and "TbroadcastOctet_2" gives "TsolBroadcastOctet_2".
    if (reponse == QLatin1String("TNbSousReseau"))
        return QStringLiteral("TSolNbSousReseau");
    if (reponse.startsWith(QLatin1String("TsrOctet")))
        return QStringLiteral("TSolsrOctet") + reponse.right(2);
    return QStringLiteral("TsolBroadcastOctet") + reponse.right(2);
}

// Converting to QImage lets two faces be compared pixel by pixel.
QImage image(QWidget* f, const QString& nom)
{
    return controle<QLabel>(f, nom)->pixmap().toImage();
}

// A draw that hands out the given addresses in turn, the last one for ever after.
ExerciceSousReseau::Tirage suite(QList<QList<int>> adresses)
{
    return [adresses]() mutable {
        for (int i = 1; i <= 4; ++i)
            OctetCourant[i] = static_cast<int16_t>(adresses.first()[i - 1]);
        if (adresses.size() > 1)
            adresses.removeFirst();
    };
}

FSousReseau* ouvrir()
{
    auto* f = Fenetres::Charger<FSousReseau>();
    f->Afficher();
    return f;
}

// Stops the generator on the class A network 10.0.0.0, whose broadcast address always
// ends in 255.
FSousReseau* exerciceArrete()
{
    FSousReseau* f = ouvrir();
    // The timer is stopped before the draw is replaced, so no tick runs in between and the stop
    // click uses the fixed draw.
    f->Timer1->DefinirActive(false);
    f->Modele().DefinirTirage(suite({{10, 1, 2, 3}}));
    QTest::mouseClick(controle<QPushButton>(f, "bArreter"), Qt::LeftButton);
    return f;
}

void repondreJuste(QWidget* f)
{
    // Copies each solution box into its answer box. This needs the solutions already filled, that
    // is, the generator already stopped.
    for (const QString& nom : kReponses)
        controle<QLineEdit>(f, nom)->setText(texte(f, solutionDe(nom)));
}

double tempsProcesseur()
{
    // The per-thread CPU clock counts only the time this thread spends running, not time spent
    // waiting, so other load on the machine weighs less on the figure.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace

class TstFSousReseau : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The factory lets Fenetres::Charger build a fresh FSousReseau whenever none exists.
        Essais::Preparer();
        Fenetres::Enregistrer(QStringLiteral("FSousReseau"), [] { return new FSousReseau; });
    }
    void init()
    {
        // The clock and the seed are reset before every test, so each test sees the same random
        // sequence whatever ran before it.
        Essais::FixerHorloge(QStringLiteral("06/12/2026 10:15:42"));
        Aleatoire::Semer(1860);
    }
    void cleanup()
    {
        // Closing everything and checking that nothing is left visible keeps the windows of one
        // test out of the next.
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void ouverture();
    void arreterFixeUnNouveauTirage();
    void correction_data();
    void correction();
    void genererRemetLesReponsesABlanc();
    void menuSansEffet();
    void retour_data();
    void retour();
    void lancementDepuisLaFenetrePrincipale();
    void coutDUnTic();
};

void TstFSousReseau::ouverture()
{
    FSousReseau* f = ouvrir();
    QCOMPARE(f->windowTitle(), QStringLiteral("Les Sous-réseaux"));
    // An interval of 5 matches the 200 ticks a second that coutDUnTic budgets for.
    QVERIFY(f->Timer1->EnMarche());
    QCOMPARE(f->Timer1->Intervalle(), 5);
    QVERIFY(controle(f, "bArreter")->isVisible());
    QVERIFY(!controle(f, "Bcommencer")->isVisible());
    QVERIFY(!controle(f, "BReponse")->isEnabled());
    QVERIFY(!controle(f, "FSolution")->isVisible());
    QVERIFY(!controle(f, "LClasse")->isVisible());
    QCOMPARE(controle<QGroupBox>(f, "FSolution")->title(), QStringLiteral("La solution  : "));
    QCOMPARE(texte(f, "LNombreExo"), QStringLiteral("Nombre d'exercice(s) :"));
    QCOMPARE(texte(f, "LNombreErreur"), QStringLiteral("Nombre d'erreur(s) :"));
    QCOMPARE(controle<QPushButton>(f, "bArreter")->toolTip(), QStringLiteral("Pour arrêter le générateur d'adresse"));
    QCOMPARE(controle<QPushButton>(f, "Bcommencer")->toolTip(),
             QStringLiteral("Pour démarrer le générateur d'adresse"));
    QCOMPARE(controle<QPushButton>(f, "BReponse")->toolTip(), QStringLiteral("Pour voir le corrigé"));
    QVERIFY(controle<QAction>(f, "mnu_full")->isChecked());
    // The window opens on the winning face, and the three faces differ.
    QCOMPARE(image(f, "ImaVisage"), image(f, "ImaGagne"));
    QVERIFY(image(f, "ImaGagne") != image(f, "ImaNeutre"));
    QVERIFY(image(f, "ImaGagne") != image(f, "ImaPerdu"));
    QVERIFY(image(f, "ImaNeutre") != image(f, "ImaPerdu"));

    // The generator flickers classful network addresses on its own.
    QTRY_VERIFY(!texte(f, "LOctet_1").isEmpty());
    const QString premiere = adresse(f, "LOctet");
    // QTRY_VERIFY spins the event loop, which lets the running timer keep drawing until the
    // address differs from the first one.
    QTRY_VERIFY(adresse(f, "LOctet") != premiere);
    // The host octets of a classful network address are zero, so the shown address always ends in
    // ".0".
    QCOMPARE(adresse(f, "LOctet").right(2), QStringLiteral(".0"));
}

void TstFSousReseau::arreterFixeUnNouveauTirage()
{
    FSousReseau* f = ouvrir();
    f->Timer1->DefinirActive(false);
    f->Modele().DefinirTirage(suite({{10, 1, 2, 3}, {172, 16, 4, 5}}));
    f->Timer1_Timer();
    QCOMPARE(adresse(f, "LOctet"), QStringLiteral("10.0.0.0"));

    QTest::mouseClick(controle<QPushButton>(f, "bArreter"), Qt::LeftButton);
    // The exercise rests on the next draw, not on the address shown at the click.
    QCOMPARE(adresse(f, "LOctet"), QStringLiteral("172.16.0.0"));
    // 172.16 is a class B network, so its two host octets are zeroed and the class label reads 2.
    QCOMPARE(texte(f, "LClasse"), QStringLiteral("2"));
    QVERIFY(!f->Timer1->EnMarche());
    QVERIFY(controle(f, "Bcommencer")->isVisible());
    QVERIFY(!controle(f, "Bcommencer")->isEnabled());
    QVERIFY(!controle(f, "bArreter")->isVisible());
    QVERIFY(controle(f, "BReponse")->isEnabled());
    QVERIFY(!controle(f, "FSolution")->isVisible());

    const ExerciceSousReseau& e = f->Modele();
    // Both subnet number labels and every solution box mirror the model fields one to one.
    QCOMPARE(texte(f, "LNumSR1"), QString::number(e.NumSousReseau));
    QCOMPARE(texte(f, "LNumSR2"), QString::number(e.NumSousReseau));
    QCOMPARE(texte(f, "TSolNbSousReseau"), e.SolNbSousReseau);
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        QCOMPARE(texte(f, "LMasque_" + n), e.MasqueBinaire[i]);
        QCOMPARE(texte(f, "TSolsrOctet_" + n), e.SolsrOctet[i]);
        QCOMPARE(texte(f, "TSolsrOctetBin_" + n), e.SolsrOctetBin[i]);
        QCOMPARE(texte(f, "TsolBroadcastOctet_" + n), e.SolBroadcastOctet[i]);
        QCOMPARE(texte(f, "TsolBroadcastOctetBin_" + n), e.SolBroadcastOctetBin[i]);
    }
    // Only the network prefix is fixed here; the rest depends on the randomly drawn subnet.
    QCOMPARE(adresse(f, "TSolsrOctet").left(7), QStringLiteral("172.16."));
}

void TstFSousReseau::correction_data()
{
    // Answer boxes given a wrong text (all others get the right one).
    QTest::addColumn<QStringList>("fausses");
    QTest::addColumn<QString>("visage");

    // Faces by number of wrong boxes: 0 and 2 give the winning face, 3 and 5 the neutral one, 6
    // and 9 the losing one.
    QTest::newRow("tout juste") << QStringList() << "ImaGagne";
    QTest::newRow("deux fausses") << QStringList{"TNbSousReseau", "TbroadcastOctet_1"} << "ImaGagne";
    QTest::newRow("trois fausses") << QStringList{"TsrOctet_2", "TsrOctet_3", "TbroadcastOctet_4"} << "ImaNeutre";
    QTest::newRow("cinq fausses") << kReponses.mid(4) << "ImaNeutre";
    QTest::newRow("six fausses") << kReponses.mid(3) << "ImaPerdu";
    QTest::newRow("tout vide") << kReponses << "ImaPerdu";
}

void TstFSousReseau::correction()
{
    QFETCH(QStringList, fausses);
    QFETCH(QString, visage);

    FSousReseau* f = exerciceArrete();
    repondreJuste(f);
    QStringList tapees;
    for (const QString& nom : kReponses) {
        // Only the "tout vide" row leaves its boxes empty. Other rows type "999", which is neither
        // an octet nor of the form 2^n - 2.
        if (fausses.contains(nom))
            controle<QLineEdit>(f, nom)->setText(QTest::currentDataTag() == QByteArray("tout vide") ? QString()
                                                                                                   : "999");
        // The typed texts are kept to show that the correction colours the boxes without rewriting
        // them.
        tapees << texte(f, nom);
    }
    QTest::mouseClick(controle<QPushButton>(f, "BReponse"), Qt::LeftButton);

    for (const QString& nom : kReponses)
        QCOMPARE(fond(f, nom), fausses.contains(nom) ? QColor(255, 0, 0) : QColor(255, 255, 255));
    QStringList apres;
    for (const QString& nom : kReponses)
        apres << texte(f, nom);
    QCOMPARE(apres, tapees);
    // The note counts the right boxes out of nine, for example 9 - 3 = 6 for "trois fausses".
    QCOMPARE(f->Modele().Note, 9 - fausses.size());
    QCOMPARE(texte(f, "LNombreExo"), QStringLiteral("Nombre d'exercices : 1"));
    // After the first correction, the counter labels switch from the "(s) :" heading to a numbered
    // plural form.
    QCOMPARE(texte(f, "LNombreErreur"), QStringLiteral("Nombre d'erreurs : %1").arg(fausses.size()));
    QCOMPARE(image(f, "ImaVisage"), image(f, visage));
    // The accessible name follows the picture, so the face is also told apart without the image.
    QCOMPARE(controle(f, "ImaVisage")->accessibleName(), controle(f, visage)->accessibleName());
    QVERIFY(controle(f, "FSolution")->isVisible());
    QVERIFY(controle(f, "Bcommencer")->isEnabled());
    // Once the exercise is corrected, the answer button is disabled and only Bcommencer leads on.
    QVERIFY(!controle(f, "BReponse")->isEnabled());
}

void TstFSousReseau::genererRemetLesReponsesABlanc()
{
    FSousReseau* f = exerciceArrete();
    // A leading zero and a leading blank on the last broadcast octet, which is 255 here.
    repondreJuste(f);
    QCOMPARE(texte(f, "TsolBroadcastOctet_4"), QStringLiteral("255"));
    controle<QLineEdit>(f, "TbroadcastOctet_3")->setText(QStringLiteral("0255"));
    // Answers are judged on the text as typed, so " 255" counts as an error although its number is
    // right. With the altered third octet and the emptied count, this makes three errors.
    controle<QLineEdit>(f, "TbroadcastOctet_4")->setText(QStringLiteral(" 255"));
    controle<QLineEdit>(f, "TNbSousReseau")->clear();
    QTest::mouseClick(controle<QPushButton>(f, "BReponse"), Qt::LeftButton);
    QCOMPARE(texte(f, "LNombreErreur"), QStringLiteral("Nombre d'erreurs : 3"));
    QCOMPARE(fond(f, "TbroadcastOctet_3"), QColor(255, 0, 0));
    QCOMPARE(fond(f, "TbroadcastOctet_4"), QColor(255, 0, 0));

    // Restarting the generator empties both subnet number labels, the answers and their colours,
    // and the mask labels, which then join as "...".
    QTest::mouseClick(controle<QPushButton>(f, "Bcommencer"), Qt::LeftButton);
    QVERIFY(f->Timer1->EnMarche());
    QVERIFY(!controle(f, "Bcommencer")->isVisible());
    QVERIFY(controle(f, "bArreter")->isVisible());
    QVERIFY(!controle(f, "FSolution")->isVisible());
    QVERIFY(!controle(f, "BReponse")->isEnabled());
    QCOMPARE(texte(f, "LNumSR1"), QString());
    QCOMPARE(texte(f, "LNumSR2"), QString());
    for (const QString& nom : kReponses) {
        QCOMPARE(texte(f, nom), QString());
        QCOMPARE(fond(f, nom), QColor(255, 255, 255));
    }
    QCOMPARE(adresse(f, "LMasque"), QStringLiteral("..."));

    // A second exercise answered right: one more exercise, the error total unchanged.
    f->Timer1->DefinirActive(false);
    QTest::mouseClick(controle<QPushButton>(f, "bArreter"), Qt::LeftButton);
    repondreJuste(f);
    QTest::mouseClick(controle<QPushButton>(f, "BReponse"), Qt::LeftButton);
    // The exercise and error totals accumulate across the exercises of one window.
    QCOMPARE(texte(f, "LNombreExo"), QStringLiteral("Nombre d'exercices : 2"));
    QCOMPARE(texte(f, "LNombreErreur"), QStringLiteral("Nombre d'erreurs : 3"));
    QCOMPARE(image(f, "ImaVisage"), image(f, "ImaGagne"));
    for (const QString& nom : kReponses)
        QCOMPARE(fond(f, nom), QColor(255, 255, 255));
}

void TstFSousReseau::menuSansEffet()
{
    FSousReseau* f = ouvrir();
    auto* full = controle<QAction>(f, "mnu_full");
    // Triggering the checked menu item leaves it checked and does not disturb the running
    // generator.
    full->trigger();
    QVERIFY(full->isChecked());
    QVERIFY(f->Timer1->EnMarche());

    f->Timer1->DefinirActive(false);
    QTest::mouseClick(controle<QPushButton>(f, "bArreter"), Qt::LeftButton);
    const QString sousReseaux = texte(f, "TSolNbSousReseau");
    const QString sousReseau = adresse(f, "TSolsrOctet");
    // Two more triggers after the stop change neither the solution nor the timer.
    full->trigger();
    full->trigger();
    QVERIFY(full->isChecked());
    QCOMPARE(texte(f, "TSolNbSousReseau"), sousReseaux);
    QCOMPARE(adresse(f, "TSolsrOctet"), sousReseau);
    QVERIFY(!f->Timer1->EnMarche());
    // The count always leaves out the two forbidden fields.
    const int n = f->Modele().NbBitsSousReseau;
    // With n subnet bits, for example n = 3, the count is 2^3 - 2 = 6.
    QCOMPARE(sousReseaux, QString::number((1 << n) - 2));
}

void TstFSousReseau::retour_data()
{
    QTest::addColumn<bool>("parLeBouton");
    QTest::newRow("&Retour") << true;
    QTest::newRow("case de fermeture") << false;
}

void TstFSousReseau::retour()
{
    QFETCH(bool, parLeBouton);

    // A QPointer becomes null when the window object is deleted, which is checked separately from
    // the registry.
    QPointer<FSousReseau> f = exerciceArrete();
    QTest::mouseClick(controle<QPushButton>(f, "BReponse"), Qt::LeftButton);
    QCOMPARE(f->Modele().NbExercices, 1);
    if (parLeBouton)
        QTest::mouseClick(controle<QPushButton>(f, "BRetour"), Qt::LeftButton);
    else
        f->close();
    // The registry forgets the window as soon as it closes, while the object itself is deleted
    // later, hence the wait on the pointer.
    QVERIFY(!Fenetres::Existante<FSousReseau>());
    QTRY_VERIFY(f.isNull());
    QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});

    // The next opening starts again from zero.
    FSousReseau* g = ouvrir();
    // A fresh window starts with no exercise, the bare heading and the winning face.
    QCOMPARE(g->Modele().NbExercices, 0);
    QCOMPARE(texte(g, "LNombreExo"), QStringLiteral("Nombre d'exercice(s) :"));
    QCOMPARE(image(g, "ImaVisage"), image(g, "ImaGagne"));
}

void TstFSousReseau::lancementDepuisLaFenetrePrincipale()
{
    auto* principal = Fenetres::Charger<FPrincipal>();
    principal->Afficher();
    // Resetting the global first makes the later value 3 a result of the click.
    gExercice = 0;

    bool avertissementVu = false;
    // The click shows a modal warning and returns only once it is closed. A zero-delay timer runs
    // inside that modal loop, inspects the warning and clicks its close button.
    QTimer::singleShot(0, this, [&] {
        // While the warning is up, the exercise is loaded but not shown yet.
        auto* avertissement = Fenetres::Existante<FAvertissement>();
        QVERIFY(avertissement && avertissement->isVisible() && avertissement->isModal());
        QVERIFY(Fenetres::Existante<FSousReseau>());
        QVERIFY(!Fenetres::Existante<FSousReseau>()->isVisible());
        avertissementVu = true;
        QTest::mouseClick(controle<QPushButton>(avertissement, "BFermer"), Qt::LeftButton);
    });
    principal->BDecoderSR_Click();
    // The flag proves the lambda ran before the click returned.
    QVERIFY(avertissementVu);
    QCOMPARE(gExercice, 3);
    QCOMPARE(Essais::FenetresVisibles(), QStringList{"FSousReseau"});
    // The exercise window ends up the only visible one, with its generator running.
    QVERIFY(Fenetres::Existante<FSousReseau>()->Timer1->EnMarche());

    QTest::mouseClick(controle<QPushButton>(Fenetres::Existante<FSousReseau>(), "BRetour"), Qt::LeftButton);
    QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
}

void TstFSousReseau::coutDUnTic()
{
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
    // Debug and sanitized builds are too slow for the bound to mean anything.
    QSKIP("le coût d'un tic ne se mesure que sur une construction optimisée sans sanitizers");
#endif
    // One tick draws a network with the real generator and updates the four labels; at
    // 200 ticks a second it must stay a small load for the processor.
    FSousReseau* f = ouvrir();
    // The timer is stopped so that only the explicit calls run, and the first 200 calls are left
    // out of the measure.
    f->Timer1->DefinirActive(false);
    for (int i = 0; i < 200; ++i)
        f->Timer1_Timer();
    constexpr int kTics = 2000;
    const double debut = tempsProcesseur();
    for (int i = 0; i < kTics; ++i)
        f->Timer1_Timer();
    // This is the mean CPU time over 2000 ticks. A bound of 0.1 ms at 200 ticks a second is 20 ms
    // of processor time a second, 2% of one core.
    const double parTic = (tempsProcesseur() - debut) / kTics;
    qInfo("un tic du générateur : %.1f µs de processeur", parTic * 1e6);
    // The bound is the budget itself (0.1 ms), not the figure measured here: a shared,
    // loaded machine must not fail the suite. make bench gives the precise figure.
    QVERIFY2(parTic < 0.1e-3, qPrintable(QStringLiteral("%1 µs par tic").arg(parTic * 1e6)));
}

QTEST_MAIN(TstFSousReseau)
#include "tst_fsousreseau.moc"
