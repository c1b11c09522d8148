// The class exercise window, driven from the main window: training in both modes, whole
// exams with their result files, early ends, and the generator's speed.

#include "Aleatoire.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "Essais.h"
#include "FClasses.h"
#include "FPrincipal.h"
#include "Fenetres.h"
#include "Globales.h"
#include "basIPv4code.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <pwd.h>
#include <unistd.h>

// Lets Visage serve as the type of a data column, as in proposition_data.
Q_DECLARE_METATYPE(ModeleClasses::Visage)
using Visage = ModeleClasses::Visage;

namespace {

// Finds the named child of the window and stops the whole run if it is absent. A renamed control
// then fails at once with its name, rather than as a null pointer further on.
template<class T = QWidget>
T* Controle(QWidget* f, const QString& nom)
{
    T* c = f->findChild<T*>(nom);
    if (!c)
        qFatal("control %s is missing", qPrintable(nom));
    return c;
}

QLabel* Label(QWidget* f, const char* nom) { return Controle<QLabel>(f, QLatin1String(nom)); }

// Sends a real mouse click, so the button's own handlers run just as they do for the learner.
void Cliquer(QWidget* f, const QString& nom)
{
    auto* b = Controle<QAbstractButton>(f, nom);
    // An option reacts on its circle and caption, not on the blank right of it.
    const QPoint point = qobject_cast<QRadioButton*>(b) ? QPoint(6, b->height() / 2) : b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, {}, point);
}

void Cliquer(QWidget* f, const char* nom) { Cliquer(f, QLatin1String(nom)); }

// Ticks option `index` of a group ("OptClasse", 3) as the learner does; 0 ticks nothing.
void Cocher(QWidget* f, const char* groupe, int index)
{
    if (index > 0)
        Cliquer(f, QStringLiteral("%1_%2").arg(QLatin1String(groupe)).arg(index));
}

// Clears each of the four octet fields and types into it. With fewer than four entries, the
// remaining fields stay empty, because value gives an empty string.
void Taper(QWidget* f, const QStringList& octets)
{
    for (int k = 1; k <= 4; ++k) {
        auto* t = Controle<QLineEdit>(f, QStringLiteral("TOctet_%1").arg(k));
        t->clear();
        QTest::keyClicks(t, octets.value(k - 1));
    }
}

// A wrong item is marked by a pure red background in the label's palette.
bool EstRouge(QLabel* l) { return l->palette().color(QPalette::Window) == QColor(255, 0, 0); }

// A file that cannot be opened reads as empty, so a missing result file fails the comparison
// instead of stopping the run.
QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The path of a result file inside the test's result folder.
QString Resultat(const QString& nom) { return QDir(Essais::DossierResultats()).filePath(nom); }

QStringList FichiersResultats() { return QDir(Essais::DossierResultats()).entryList(QDir::Files); }

// Loads the main window and shows it, as the learner would find it.
FPrincipal* Principale()
{
    FPrincipal* p = Fenetres::Charger<FPrincipal>();
    p->Afficher();
    return p;
}

// Opens the exercise from the main window in training.
FClasses* Entrainement(int exercice)
{
    // OptMode_1 chooses decoding and OptMode_2 proposing. The window is looked up afterwards, so a
    // null return means no exercise window opened.
    FPrincipal* p = Principale();
    Cliquer(p, QStringLiteral("OptMode_%1").arg(exercice));
    Cliquer(p, "BEntrainement");
    return Fenetres::Existante<FClasses>();
}

// Starts an exam from the main window; the scenario answers the name prompt.
FClasses* Devoir(Dialogues::Scenario& scenario, int exercice, const QString& candidat)
{
    FPrincipal* p = Principale();
    Cliquer(p, QStringLiteral("OptMode_%1").arg(exercice));
    // The answer is queued before the click, because the click opens the name prompt straight
    // away.
    scenario.Saisir(candidat);
    Cliquer(p, "BDevoir");
    return Fenetres::Existante<FClasses>();
}

// "&Arrêter" with a known seed, so that the drawn exercise does not depend on how many
// times the generator ticked before.
void Arreter(FClasses* f, uint64_t graine)
{
    Aleatoire::Semer(graine);
    Cliquer(f, "bArreter");
}

// A seed whose first propose draw asks for this class and type (the log is left as it was).
uint64_t GrainePourDemande(int classe, int type)
{
    // GenererExercice runs on the real globals, so the log is saved here and put back once the
    // seed is found; training tests then still expect an empty log.
    const QString journal = JournalExercices;
    // Tries seeds from 1 upward until GenererExercice draws the wanted class and type. The caller
    // gives that seed to Arreter, and the window's draw from it gives the same request.
    for (uint64_t g = 1;; ++g) {
        Aleatoire::Semer(g);
        GenererExercice();
        if (ClasseCourante == classe && TypeCourant == type) {
            JournalExercices = journal;
            return g;
        }
    }
}

// The option index to tick for class, type and mask; 0 ticks nothing in that group.
struct Coches
{
    int classe, type, masque;
};

// One decode exercise of an exam: draw, tick, answer, and "&Générer" unless it was the last.
void ExerciceDecodage(FClasses* f, uint64_t graine, Coches c)
{
    Arreter(f, graine);
    Cocher(f, "OptClasse", c.classe);
    Cocher(f, "OptType", c.type);
    Cocher(f, "OptMasque", c.masque);
    Cliquer(f, "BReponse");
    // The window closes itself after the tenth answer of an exam, so Générer is clicked only while
    // it is still the open exercise window.
    if (Fenetres::Existante<FClasses>() == f)
        Cliquer(f, "bCommencer");
}

// The propose counterpart: draw, type the four octets, answer, then Générer while the window is
// still open.
void ExerciceProposition(FClasses* f, uint64_t graine, const QStringList& octets)
{
    Arreter(f, graine);
    Taper(f, octets);
    Cliquer(f, "BReponse");
    if (Fenetres::Existante<FClasses>() == f)
        Cliquer(f, "bCommencer");
}

// The name typed at the exam prompt; result files are named starting with it.
const QString Candidat = QStringLiteral("Dupont Jean");
// The text of the name prompt, the first text a Scenario records in these exam tests.
const QString Invite = QStringLiteral("Module décodage \r\nEntrez vos nom et prénom : ");

// CPU time of the whole process in milliseconds, so time spent waiting for the processor is not
// charged to a tick.
double TempsProcesseurMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

class TstFClasses : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole run: the test set-up, and the registration of windows that the
    // loader needs.
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
    }

    // Runs before each test. The exercise globals go back to their start, the clock is frozen, the
    // generator is seeded, and the result folder is emptied and recreated, so FichiersResultats
    // lists only what the current test wrote.
    void init()
    {
        ReinitialiserGlobalesExercice();
        Essais::FixerHorloge(QStringLiteral("06/12/2026 10:15:42"));
        Aleatoire::Semer(2026);
        // Set again on every test, so a test that points results elsewhere does not affect the
        // next one.
        Dossiers::DefinirDossierResultats(Essais::DossierResultats());
        QDir resultats(Essais::DossierResultats());
        resultats.removeRecursively();
        resultats.mkpath(QStringLiteral("."));
    }

    // Runs after each test: every window is closed, and the test fails if one is still visible or
    // the exercise window still exists.
    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
        QVERIFY(!Fenetres::Existante<FClasses>());
    }

    // --- Opening, the generator and "&Retour" ------------------------------------------

    void ouvertureDepuisLaFenetrePrincipale_data()
    {
        QTest::addColumn<int>("exercice");
        QTest::newRow("décoder") << 1;
        QTest::newRow("proposer") << 2;
    }

    // In training, only the frames of the chosen mode show: the subject and mask frames for
    // decoding, the proposal frame for proposing. The mode frame and the hidden option 0 stay
    // hidden in both.
    void ouvertureDepuisLaFenetrePrincipale()
    {
        QFETCH(int, exercice);
        FClasses* f = Entrainement(exercice);
        QVERIFY(f);
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FClasses"});
        QCOMPARE(f->windowTitle(), QStringLiteral("Les classes IP"));
        QCOMPARE(gExercice, exercice);
        const bool decoder = exercice == 1;
        QCOMPARE(Controle(f, "Fsujet")->isVisible(), decoder);
        QCOMPARE(Controle(f, "FPropose")->isVisible(), !decoder);
        QCOMPARE(Controle(f, "FMasque")->isVisible(), decoder);
        QVERIFY(!Controle(f, "FMode")->isVisible());
        QVERIFY(!Controle(f, "OptClasse_0")->isVisible());
        QVERIFY(Controle(f, "bArreter")->isVisible());
        QVERIFY(!Controle(f, "bCommencer")->isVisible());
        QVERIFY(!Controle(f, "BReponse")->isEnabled());
        QVERIFY(Controle(f, "BRetour")->isEnabled());
        QCOMPARE(Label(f, "LNombreExo")->text(), QStringLiteral("Nombre d'exercice(s) :"));
        QCOMPARE(Label(f, "LNombreErreur")->text(), QStringLiteral("Nombre d'erreur(s) :"));
        QCOMPARE(Controle<QAbstractButton>(f, "bArreter")->toolTip(), QStringLiteral("Pour arrêter le générateur d'adresse"));
        QCOMPARE(Controle<QAbstractButton>(f, "bCommencer")->toolTip(), QStringLiteral("Pour démarrer le générateur d'adresse"));
        QCOMPARE(Controle<QAbstractButton>(f, "BReponse")->toolTip(), QStringLiteral("Pour voir le corrigé"));

        // The generator flickers at once.
        QVERIFY(f->Timer1->EnMarche());
        // The flicker ticks at an interval of 5, as reported by Intervalle.
        QCOMPARE(f->Timer1->Intervalle(), 5);
        if (decoder) {
            QSet<QString> vus;
            // QTRY_VERIFY evaluates the expression again until it holds or times out. Each pass
            // records the first two octets shown, so more than 3 distinct values prove the labels
            // keep changing.
            QTRY_VERIFY((vus.insert(Label(f, "LOctet_1")->text() + Label(f, "LOctet_2")->text()), vus.size() > 3));
        } else {
            QSet<int> vus;
            // Class times 10 plus type packs the pair into one int; with indices below 10, each
            // pair gets its own value.
            QTRY_VERIFY((vus.insert(f->Modele().ClasseChoisie * 10 + f->Modele().TypeChoisi), vus.size() > 3));
            // The mask follows the class: a class index of 3 or below uses the same index, and any
            // other class uses mask 5.
            QCOMPARE(f->Modele().MasqueChoisi,
                     f->Modele().ClasseChoisie <= 3 ? f->Modele().ClasseChoisie : int16_t(5));
        }

        Cliquer(f, "BRetour");
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
        // Back at the main window, closing it once more ends the application.
        QVERIFY(Fenetres::Existante<FPrincipal>()->QuitterSurFermeture());
        // Training never writes a result file.
        QVERIFY(FichiersResultats().isEmpty());
    }

    // In training, answering, drawing again and then closing asks nothing and leaves neither a
    // file nor a log entry.
    void fermerEnEntrainementNEcritRien()
    {
        Dialogues::Scenario scenario;
        FClasses* f = Entrainement(1);
        ExerciceDecodage(f, 1, {1, 1, 1});
        Arreter(f, 2);
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
        QVERIFY(scenario.Demandes().isEmpty());
        QVERIFY(FichiersResultats().isEmpty());
        QCOMPARE(JournalExercices, QString());
    }

    // Each opening starts its own count: the exercise done before Retour is gone the next time the
    // window opens.
    void compteursRepartentDeZero()
    {
        FClasses* f = Entrainement(1);
        ExerciceDecodage(f, 1, {0, 0, 0});
        QCOMPARE(f->Modele().NbExercices, 1);
        Cliquer(f, "BRetour");
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        f = Entrainement(1);
        QCOMPARE(f->Modele().NbExercices, 0);
        QCOMPARE(f->Modele().NbErreurs, 0);
        QCOMPARE(Label(f, "LNombreErreur")->text(), QStringLiteral("Nombre d'erreur(s) :"));
    }

    // --- Decode ---------------------------------------------------------------------------

    void arreterTireUnExercice()
    {
        FClasses* f = Entrainement(1);
        Cocher(f, "OptClasse", 2); // ticked during the flicker, cleared by the draw
        Arreter(f, 7);
        // Arreter stops the generator and draws one exercise. Réponse becomes enabled, and Générer
        // is shown but stays disabled until the answer.
        QVERIFY(!f->Timer1->EnMarche());
        QVERIFY(Controle(f, "BReponse")->isEnabled());
        QVERIFY(Controle(f, "bCommencer")->isVisible());
        QVERIFY(!Controle(f, "bCommencer")->isEnabled());
        QVERIFY(!Controle(f, "bArreter")->isVisible());
        QVERIFY(Controle(f, "FClasse")->isEnabled());
        // Options ticked during the flicker are cleared by the draw, so the learner starts with
        // nothing ticked.
        QCOMPARE(f->Modele().ClasseChoisie, 0);
        QCOMPARE(f->Modele().TypeChoisi, 0);
        QCOMPARE(f->Modele().MasqueChoisi, 0);
        QCOMPARE(f->Modele().NbExercices, 1);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(Label(f, qPrintable(QStringLiteral("LOctet_%1").arg(k)))->text(), QString::number(OctetCourant[k]));
        QCOMPARE(Label(f, "LSolution")->text(), QStringLiteral("La solution est ..."));
        QVERIFY(Label(f, "LSolution")->isVisible());
        // The binary hint of the first octet, on demand; the caption keeps the decimal.
        QCOMPARE(Label(f, "LOctet_1")->toolTip(),
                 QStringLiteral("%1").arg(OctetCourant[1], 8, 2, QLatin1Char('0')));
        // The expected answer waits, hidden, for the answer.
        QCOMPARE(Label(f, "LSolClasse")->text(), LibelleClasse(ClasseCourante));
        QCOMPARE(Label(f, "LSolType")->text(), LibelleType(TypeCourant));
        QCOMPARE(Label(f, "LSolMasque")->text(), LibelleMasque(MasqueCourant));
        QVERIFY(!Label(f, "LSolClasse")->isVisible());
        // Training logs nothing.
        QCOMPARE(JournalExercices, QString());
    }

    // With nothing ticked, each of the three items counts as an error, the note is 0, and all
    // three solution labels show in red.
    void decodageRienCoche()
    {
        FClasses* f = Entrainement(1);
        Arreter(f, 7);
        Cliquer(f, "BReponse");
        QCOMPARE(f->Modele().NbErreurs, 3);
        QCOMPARE(f->Modele().Note, 0);
        for (const char* nom : {"LSolClasse", "LSolType", "LSolMasque"}) {
            QVERIFY2(EstRouge(Label(f, nom)), nom);
            QVERIFY(Label(f, nom)->isVisible());
        }
        QCOMPARE(f->VisageAffiche(), Visage::Perdu);
        QCOMPARE(Label(f, "ImaVisage")->pixmap().toImage(), Label(f, "ImaPerdu")->pixmap().toImage());
        QCOMPARE(Label(f, "LNombreExo")->text(), QStringLiteral("Nombre d'exercices : 1"));
        QCOMPARE(Label(f, "LNombreErreur")->text(), QStringLiteral("Nombre d'erreurs : 3"));
        // After an answer, Réponse is disabled and the option frames are locked until the next
        // draw.
        QVERIFY(!Controle(f, "BReponse")->isEnabled());
        QVERIFY(Controle(f, "bCommencer")->isEnabled());
        QVERIFY(!Controle(f, "FClasse")->isEnabled());
        QVERIFY(!Controle(f, "FType")->isEnabled());
        QVERIFY(!Controle(f, "FMasque")->isEnabled());
    }

    // With all three items right, the note is 3 and no label turns red.
    void decodageParfaitEtGenerer()
    {
        FClasses* f = Entrainement(1);
        Arreter(f, 11);
        const QColor bleu = Label(f, "LSolClasse")->palette().color(QPalette::WindowText);
        // Solution labels are written in navy, 0, 0, 128.
        QCOMPARE(bleu, QColor(0, 0, 128));
        Cocher(f, "OptClasse", ClasseCourante);
        Cocher(f, "OptType", TypeCourant);
        Cocher(f, "OptMasque", MasqueCourant);
        Cliquer(f, "BReponse");
        QCOMPARE(f->Modele().Note, 3);
        QCOMPARE(f->Modele().NbErreurs, 0);
        QCOMPARE(f->VisageAffiche(), Visage::Gagne);
        QCOMPARE(Label(f, "ImaVisage")->pixmap().toImage(), Label(f, "ImaGagne")->pixmap().toImage());
        for (const char* nom : {"LSolClasse", "LSolType", "LSolMasque"})
            QVERIFY2(!EstRouge(Label(f, nom)), nom);
        QCOMPARE(Label(f, "LSolClasse")->text(), LibelleClasse(ClasseCourante));

        // A wrong answer, then "&Générer" gives the labels their normal face back.
        Cliquer(f, "bCommencer");
        // Nothing is ticked here, so, as in decodageRienCoche, the class counts as wrong and there
        // is red to clear.
        Arreter(f, 12);
        Cliquer(f, "BReponse");
        QVERIFY(EstRouge(Label(f, "LSolClasse")));
        Cliquer(f, "bCommencer");
        QVERIFY(f->Timer1->EnMarche());
        QVERIFY(!Controle(f, "BReponse")->isEnabled());
        QVERIFY(Controle(f, "bArreter")->isVisible());
        QVERIFY(!Controle(f, "bCommencer")->isVisible());
        for (const char* nom : {"LSolution", "LSolClasse", "LSolType", "LSolMasque"})
            QVERIFY2(!Label(f, nom)->isVisible(), nom);
        for (const char* nom : {"LSolClasse", "LSolType", "LSolMasque"})
            QVERIFY2(!EstRouge(Label(f, nom)), nom);
        // The background goes back to the application's button colour.
        QCOMPARE(Label(f, "LSolClasse")->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
        // The binary hint is removed until the next draw.
        QCOMPARE(Label(f, "LOctet_1")->toolTip(), QString());
    }

    // Sixty draws with distinct seeds. Any four draws in a row must give four different type and
    // class pairs, whatever the seeds.
    void quatreExercicesConsecutifsSansPaireRepetee()
    {
        FClasses* f = Entrainement(1);
        QList<QPair<int, int>> paires;
        for (int i = 0; i < 60; ++i) {
            Arreter(f, 500 + i);
            // Stored as (type, class); only the order being the same for every entry matters.
            paires.append({TypeCourant, ClasseCourante});
            Cliquer(f, "BReponse");
            Cliquer(f, "bCommencer");
        }
        // A sliding window of four draws over the whole list, 57 windows in all.
        for (int i = 0; i + 3 < paires.size(); ++i) {
            const QSet<QPair<int, int>> quatre{paires[i], paires[i + 1], paires[i + 2], paires[i + 3]};
            QVERIFY2(quatre.size() == 4, qPrintable(QStringLiteral("exercices %1 à %2").arg(i + 1).arg(i + 4)));
        }
    }

    // --- Propose --------------------------------------------------------------------------

    void proposition_data()
    {
        QTest::addColumn<QStringList>("octets");
        QTest::addColumn<int>("erreurs");
        QTest::addColumn<bool>("classeRouge");
        QTest::addColumn<bool>("typeRouge");
        QTest::addColumn<Visage>("visage");

        const auto o = [](const char* a, const char* b, const char* c, const char* d) {
            return QStringList{QLatin1String(a), QLatin1String(b), QLatin1String(c), QLatin1String(d)};
        };
        // The exact address requested scores no error, and the face stays neutral rather than
        // showing the winning one.
        QTest::newRow("172.16.255.255") << o("172", "16", "255", "255") << 0 << false << false << Visage::Neutre;
        // Still class B but unicast, so only the type is wrong: 1 error.
        QTest::newRow("172.16.255.254") << o("172", "16", "255", "254") << 1 << false << true << Visage::Perdu;
        QTest::newRow("10.255.255.255") << o("10", "255", "255", "255") << 1 << true << false << Visage::Perdu;
        // 255 is accepted as an octet value, and this address is still a class B broadcast.
        QTest::newRow("255 accepté") << o("172", "255", "255", "255") << 0 << false << false << Visage::Neutre;
        // Blanks around an octet are ignored.
        QTest::newRow("blancs autour") << o(" 172", "16 ", " 255 ", "255") << 0 << false << false << Visage::Neutre;
        // An empty field, or a value that is not a whole number from 0 to 255, makes the proposal
        // invalid: 3 errors and a message.
        QTest::newRow("case vide") << o("172", "16", "", "255") << 3 << false << false << Visage::Perdu;
        QTest::newRow("256 rejeté") << o("172", "16", "256", "255") << 3 << false << false << Visage::Perdu;
        QTest::newRow("-1 rejeté") << o("-1", "16", "255", "255") << 3 << false << false << Visage::Perdu;
        QTest::newRow("12.5 rejeté") << o("172", "12.5", "255", "255") << 3 << false << false << Visage::Perdu;
    }

    void proposition()
    {
        QFETCH(QStringList, octets);
        QFETCH(int, erreurs);
        QFETCH(bool, classeRouge);
        QFETCH(bool, typeRouge);
        QFETCH(Visage, visage);

        Dialogues::Scenario scenario;
        FClasses* f = Entrainement(2);
        // The seed found for a class B broadcast goes to Arreter, so the window draws that same
        // request. The request shows as ticked options in locked frames.
        Arreter(f, GrainePourDemande(ClasseB, TypeBroadcast));
        QVERIFY(Controle<QRadioButton>(f, "OptClasse_2")->isChecked());
        QVERIFY(Controle<QRadioButton>(f, "OptType_3")->isChecked());
        QVERIFY(!Controle(f, "FClasse")->isEnabled());
        QVERIFY(!Controle(f, "FType")->isEnabled());
        QCOMPARE(Label(f, "LSolution")->text(), QStringLiteral("Votre Proposition correspond à  ..."));
        QVERIFY(Label(f, "LSolution")->isVisible());

        Taper(f, octets);
        Cliquer(f, "BReponse");
        QCOMPARE(f->Modele().NbErreurs, erreurs);
        QCOMPARE(f->VisageAffiche(), visage);
        QCOMPARE(EstRouge(Label(f, "LSolClasse")), classeRouge);
        QCOMPARE(EstRouge(Label(f, "LSolType")), typeRouge);
        QVERIFY(!Label(f, "LSolMasque")->isVisible());
        QVERIFY(!EstRouge(Label(f, "LSolMasque")));
        QVERIFY(!Controle(f, "BReponse")->isEnabled());
        QVERIFY(Controle(f, "bCommencer")->isEnabled());
        // A rejected proposal raises one message box, with its own icon and second line, and no
        // classification is shown.
        if (erreurs == 3) {
            QCOMPARE(scenario.Demandes().size(), 1);
            const Dialogues::Demande& d = scenario.Demandes().first();
            QCOMPARE(d.genre, Dialogues::Demande::FenetreMessage);
            QCOMPARE(d.texte, QStringLiteral("ce n'est pas une adresse IP"));
            QCOMPARE(d.iconeMessage, 2);
            QCOMPARE(d.ligne1, QStringLiteral("donc c'est compté pour 3 ERREURS"));
            QCOMPARE(d.ligne2, QString());
            QVERIFY(!Label(f, "LSolClasse")->isVisible());
        } else {
            QVERIFY(scenario.Demandes().isEmpty());
            // What the typed address really is.
            QVERIFY(Label(f, "LSolClasse")->isVisible());
            QVERIFY(Label(f, "LSolType")->isVisible());
            QCOMPARE(Label(f, "LSolClasse")->text(), classeRouge ? QStringLiteral("A") : QStringLiteral("B"));
            QCOMPARE(Label(f, "LSolType")->text(), typeRouge ? QStringLiteral("Unicast") : QStringLiteral("Broadcast"));
        }
        // Générer empties all four fields, and training leaves the log empty.
        Cliquer(f, "bCommencer");
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(Controle<QLineEdit>(f, QStringLiteral("TOctet_%1").arg(k))->text(), QString());
        QCOMPARE(JournalExercices, QString());
    }

    // --- Exams ----------------------------------------------------------------------------

    void devoirDeDecodageComplet()
    {
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 1, Candidat);
        QVERIFY(f);
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FClasses"});
        // Retour is not offered during an exam.
        QVERIFY(!Controle(f, "BRetour")->isEnabled());

        const Coches coches[10] = {{2, 1, 2}, {0, 0, 0}, {1, 3, 1}, {3, 1, 3}, {4, 2, 5},
                                   {6, 6, 5}, {1, 4, 1}, {5, 6, 4}, {3, 3, 3}, {2, 3, 2}};
        for (int i = 0; i < 10; ++i) {
            QVERIFY2(Fenetres::Existante<FClasses>() == f, qPrintable(QStringLiteral("fermée avant l'exercice %1").arg(i + 1)));
            if (i == 1) {
                // In an exam the solution labels stay empty, but a wrong item still turns red.
                Arreter(f, 101 + i);
                QCOMPARE(Label(f, "LOctet_1")->toolTip(), QString());
                QCOMPARE(Label(f, "LSolClasse")->text(), QString());
                Cliquer(f, "BReponse");
                for (const char* nom : {"LSolClasse", "LSolType", "LSolMasque"}) {
                    QVERIFY(Label(f, nom)->isVisible());
                    QCOMPARE(Label(f, nom)->text(), QString());
                    QVERIFY(EstRouge(Label(f, nom)));
                }
                Cliquer(f, "bCommencer");
                continue;
            }
            if (i == 8)
                QVERIFY(scenario.Demandes().size() == 1); // nothing said before the end
            ExerciceDecodage(f, 101 + i, coches[i]);
        }
        // Once the window has closed itself, the main window shows again.
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});

        // One block per exercise: the address, the ticked answer beside the solution, then the
        // running error total and that exercise's note, every line ending in CR LF. The fourth
        // block is all right, so errors stay at 9 and the note is 3. The eighth has class and type
        // right but the mask wrong, so errors go from 18 to 19 with a note of 2. The last line
        // gives the count and the total.
        const QByteArray attendu =
            "Auteur : \xc3\x89quipe Adrelo - Date : 06/12/2026\r\n"
            "\r\n"
            "Candidat : Dupont Jean\r\n"
            "\r\n"
            "adresse ip : 232.215.39.221\r\n"
            "reponse et solution\r\n"
            "Classe : 2 B - il fallait Classe D\r\n"
            "Type : 1 U - il fallait Type M\r\n"
            "Masque : B - il fallait Masque N\r\n"
            "Nb Erreurs : 3 -Note : 0\r\n"
            "\r\n"
            "adresse ip : 247.58.220.112\r\n"
            "reponse et solution\r\n"
            "Classe : 0 X - il fallait Classe E\r\n"
            "Type : 0 X - il fallait Type N\r\n"
            "Masque : X - il fallait Masque N\r\n"
            "Nb Erreurs : 6 -Note : 0\r\n"
            "\r\n"
            "adresse ip : 252.113.221.196\r\n"
            "reponse et solution\r\n"
            "Classe : 1 A - il fallait Classe R\r\n"
            "Type : 3 B - il fallait Type N\r\n"
            "Masque : A - il fallait Masque N\r\n"
            "Nb Erreurs : 9 -Note : 0\r\n"
            "\r\n"
            "adresse ip : 223.51.227.39\r\n"
            "reponse et solution\r\n"
            "Classe : 3 C - il fallait Classe C\r\n"
            "Type : 1 U - il fallait Type U\r\n"
            "Masque : C - il fallait Masque C\r\n"
            "Nb Erreurs : 9 -Note : 3\r\n"
            "\r\n"
            "adresse ip : 149.183.0.0\r\n"
            "reponse et solution\r\n"
            "Classe : 4 D - il fallait Classe B\r\n"
            "Type : 2 M - il fallait Type R\r\n"
            "Masque : N - il fallait Masque B\r\n"
            "Nb Erreurs : 12 -Note : 0\r\n"
            "\r\n"
            "adresse ip : 127.25.39.98\r\n"
            "reponse et solution\r\n"
            "Classe : 6 R - il fallait Classe A\r\n"
            "Type : 6 N - il fallait Type L\r\n"
            "Masque : N - il fallait Masque A\r\n"
            "Nb Erreurs : 15 -Note : 0\r\n"
            "\r\n"
            "adresse ip : 237.201.104.251\r\n"
            "reponse et solution\r\n"
            "Classe : 1 A - il fallait Classe D\r\n"
            "Type : 4 L - il fallait Type M\r\n"
            "Masque : A - il fallait Masque N\r\n"
            "Nb Erreurs : 18 -Note : 0\r\n"
            "\r\n"
            "adresse ip : 241.167.71.217\r\n"
            "reponse et solution\r\n"
            "Classe : 5 E - il fallait Classe E\r\n"
            "Type : 6 N - il fallait Type N\r\n"
            "Masque : F - il fallait Masque N\r\n"
            "Nb Erreurs : 19 -Note : 2\r\n"
            "\r\n"
            "adresse ip : 221.171.71.255\r\n"
            "reponse et solution\r\n"
            "Classe : 3 C - il fallait Classe C\r\n"
            "Type : 3 B - il fallait Type B\r\n"
            "Masque : C - il fallait Masque C\r\n"
            "Nb Erreurs : 19 -Note : 3\r\n"
            "\r\n"
            "adresse ip : 3.0.0.0\r\n"
            "reponse et solution\r\n"
            "Classe : 2 B - il fallait Classe A\r\n"
            "Type : 3 B - il fallait Type R\r\n"
            "Masque : B - il fallait Masque A\r\n"
            "Nb Erreurs : 22 -Note : 0\r\n"
            "Nombre d'exercices effectu\xc3\xa9" "es : 10 - Nombre d'erreurs : 22\r\n"
            "\r\n";
        // The file is named after the candidate with the decode suffix, and it is the only file
        // written.
        QCOMPARE(Lire(Resultat(QStringLiteral("Dupont Jean-Ipv4-decodage.txt"))), attendu);
        QCOMPARE(FichiersResultats(), QStringList{"Dupont Jean-Ipv4-decodage.txt"});
        // Two texts: the prompt, and the end message with the same total as the file.
        QCOMPARE(scenario.Textes(),
                 QStringList({Invite, "Dupont Jean, Vous avez terminé les 10 exercices de décodage. Nb d'erreur(s) : 22."}));
        QCOMPARE(scenario.Demandes().last().titre, QStringLiteral("Information"));
        // The end message is an information box whose detail gives the full path of the result
        // file.
        QCOMPARE(scenario.Demandes().last().icone, Dialogues::Icone::Information);
        // Below the message, where the teacher will find the exam.
        QCOMPARE(scenario.Demandes().last().informations,
                 QStringLiteral("Le devoir a été enregistré dans le fichier :\r\n")
                     + Resultat(QStringLiteral("Dupont Jean-Ipv4-decodage.txt")));
    }

    // A whole propose exam. Each block gives the class and type requested, the address typed and
    // what it really is; the empty field and 12.5 each count 3 errors instead.
    void devoirDePropositionComplet()
    {
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 2, Candidat);
        QVERIFY(f);
        QVERIFY(!Controle(f, "BRetour")->isEnabled());
        const QStringList reponses[10] = {
            {"10", "1", "2", "3"},       {"245", "0", "0", "1"},     {"", "1", "2", "3"},
            {"192", "168", "1", "0"},    {"172", "16", "255", "255"}, {"127", "0", "0", "1"},
            {"12.5", "0", "0", "1"},     {"250", "1", "1", "1"},     {"172", "16", "255", "254"},
            {" 10 ", "255", "255", "255"}};
        for (int i = 0; i < 10; ++i) {
            if (i == 0) {
                // In an exam no solution label shows text or turns red.
                ExerciceProposition(f, 201, reponses[0]);
                continue;
            }
            ExerciceProposition(f, 201 + i, reponses[i]);
            // After the tenth answer the window is closed, so the labels are read only while it is
            // open.
            if (i < 9) {
                for (const char* nom : {"LSolClasse", "LSolType", "LSolMasque"})
                    QVERIFY(!EstRouge(Label(f, nom)));
            }
        }
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});

        const QByteArray attendu =
            "Auteur : \xc3\x89quipe Adrelo - Date : 06/12/2026\r\n"
            "\r\n"
            "Candidat : Dupont Jean\r\n"
            "\r\n"
            " Proposer une adresse de classe :  A - de type : U\r\n"
            "Vous avez propos\xc3\xa9 l'adresse : 10.1.2.3\r\n"
            "soit : A-Unicast\r\n"
            "\r\n"
            " Proposer une adresse de classe :  E - de type : N\r\n"
            "Vous avez propos\xc3\xa9 l'adresse : 245.0.0.1\r\n"
            "soit : E-Non concern\xc3\xa9\r\n"
            "\r\n"
            " Proposer une adresse de classe :  E - de type : N\r\n"
            "Vous n'avez pas propos\xc3\xa9 d'adresse.\r\n"
            "donc c'est compt\xc3\xa9 pour 3 ERREURS\r\n"
            "\r\n"
            " Proposer une adresse de classe :  R - de type : N\r\n"
            "Vous avez propos\xc3\xa9 l'adresse : 192.168.1.0\r\n"
            "soit : C-Adresse r\xc3\xa9seau\r\n"
            "\r\n"
            " Proposer une adresse de classe :  B - de type : B\r\n"
            "Vous avez propos\xc3\xa9 l'adresse : 172.16.255.255\r\n"
            "soit : B-Broadcast\r\n"
            "\r\n"
            " Proposer une adresse de classe :  R - de type : N\r\n"
            "Vous avez propos\xc3\xa9 l'adresse : 127.0.0.1\r\n"
            "soit : A-LoopBack\r\n"
            "\r\n"
            " Proposer une adresse de classe :  A - de type : L\r\n"
            "Vous n'avez pas propos\xc3\xa9 d'adresse.\r\n"
            "donc c'est compt\xc3\xa9 pour 3 ERREURS\r\n"
            "\r\n"
            " Proposer une adresse de classe :  A - de type : R\r\n"
            "Vous avez propos\xc3\xa9 l'adresse : 250.1.1.1\r\n"
            "soit : R\xc3\xa9serv\xc3\xa9" "e ...-Non concern\xc3\xa9\r\n"
            "\r\n"
            " Proposer une adresse de classe :  B - de type : B\r\n"
            "Vous avez propos\xc3\xa9 l'adresse : 172.16.255.254\r\n"
            "soit : B-Unicast\r\n"
            "\r\n"
            " Proposer une adresse de classe :  A - de type : R\r\n"
            "Vous avez propos\xc3\xa9 l'adresse : 10.255.255.255\r\n"
            "soit : A-Broadcast\r\n"
            "Nombre d'exercices effectu\xc3\xa9" "es : 10 - Nombre d'erreurs : 14\r\n"
            "\r\n";
        // The end message carries the same total, 14, as the file's last line.
        QCOMPARE(Lire(Resultat(QStringLiteral("Dupont Jean-Ipv4-proposition.txt"))), attendu);
        QCOMPARE(scenario.Textes().last(),
                 QStringLiteral("Dupont Jean, vous avez terminé les 10 exercices de proposition.  Nb d'erreur(s) : 14."));
    }

    void abandonApresTroisExercices_data()
    {
        QTest::addColumn<int>("exercice");
        QTest::newRow("décoder") << 1;
        QTest::newRow("proposer") << 2;
    }

    // Two exercises answered, a third drawn, then an early close. The file and the message both
    // carry the penalty of 1000 errors.
    void abandonApresTroisExercices()
    {
        QFETCH(int, exercice);
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, exercice, Candidat);
        // Blank answers cost 3 errors each, 6 in all.
        for (int i = 0; i < 2; ++i) {
            if (exercice == 1)
                ExerciceDecodage(f, 300 + i, {0, 0, 0});
            else
                ExerciceProposition(f, 300 + i, {"", "", "", ""});
        }
        // Drawn but not answered: it counts among the three exercises done but adds no errors.
        Arreter(f, 302);
        const int erreurs = f->Modele().NbErreurs;
        QCOMPARE(erreurs, 6);
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});

        const QString fichier = Resultat(exercice == 1 ? QStringLiteral("Dupont Jean-Ipv4-decodage.txt")
                                                       : QStringLiteral("Dupont Jean-Ipv4-proposition.txt"));
        const QByteArray contenu = Lire(fichier);
        QVERIFY(contenu.startsWith("Auteur : \xc3\x89quipe Adrelo - Date : 06/12/2026\r\n\r\nCandidat : Dupont Jean\r\n"));
        // The totals line and the penalty line follow each other with no line break between them.
        QVERIFY2(contenu.endsWith("\r\nNombre d'exercices effectu\xc3\xa9" "es : 3 - Nombre d'erreurs : 6"
                                  "Majoration du Nb d'erreur(s) : 1000\r\n\r\n"),
                 contenu.constData());
        // The two rejected proposals had their own message.
        QCOMPARE(scenario.Textes().size(), exercice == 1 ? 2 : 4);
        QCOMPARE(scenario.Textes().last(),
                 exercice == 1
                     ? QStringLiteral("Dupont Jean, Vous n'avez pas terminé les 10 exercices de décodage. "
                                      "Majoration du Nb d'erreur(s) : 1000. ")
                     : QStringLiteral("Dupont Jean, Vous n'avez pas terminé les 10 exercices de proposition. "
                                      "Majoration du Nb d'erreur(s) : 1000."));
        QCOMPARE(scenario.Demandes().last().titre, QStringLiteral("Information"));
        QCOMPARE(scenario.Demandes().last().informations,
                 QStringLiteral("Le devoir a été enregistré dans le fichier :\r\n") + fichier);
    }

    // During an exam the window shows how far the candidate has gone and what leaving early
    // costs; closing still asks nothing, it only tells the end.
    void progressionDuDevoir_data()
    {
        QTest::addColumn<int>("exercice");
        QTest::newRow("décoder") << 1;
        QTest::newRow("proposer") << 2;
    }
    void progressionDuDevoir()
    {
        QFETCH(int, exercice);
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, exercice, Candidat);
        auto* progression = f->findChild<QLabel*>(QStringLiteral("LProgression"));
        auto* avertissement = f->findChild<QLabel*>(QStringLiteral("LAvertissementDevoir"));
        // Looked up without Controle, so a missing label fails this test only instead of the whole
        // run.
        QVERIFY(progression && avertissement);
        QVERIFY(progression->isVisible());
        QVERIFY(avertissement->isVisible());
        QCOMPARE(avertissement->text(), QStringLiteral("Fermer cette fenêtre avant la 10e réponse termine le devoir "
                                                       "avec une majoration de 1000 erreurs."));
        QCOMPARE(progression->text(), QStringLiteral("Exercice 1 / 10"));
        // The counter shows the exercise in hand. It keeps its number through the draw and the
        // answer, and moves on only with Générer.
        for (int i = 1; i <= 9; ++i) {
            Arreter(f, 500 + i);
            QCOMPARE(progression->text(), QStringLiteral("Exercice %1 / 10").arg(i));
            if (exercice == 1) {
                Cocher(f, "OptClasse", 1);
                Cliquer(f, "BReponse");
            } else {
                for (int k = 1; k <= 4; ++k)
                    f->findChild<QLineEdit*>(QStringLiteral("TOctet_%1").arg(k))->setText(QStringLiteral("10"));
                Cliquer(f, "BReponse");
            }
            QCOMPARE(progression->text(), QStringLiteral("Exercice %1 / 10").arg(i));
            Cliquer(f, "bCommencer");
            QCOMPARE(progression->text(), QStringLiteral("Exercice %1 / 10").arg(i + 1));
        }
        Arreter(f, 510);
        QCOMPARE(progression->text(), QStringLiteral("Exercice 10 / 10"));
        // The demands counted so far, to show that closing adds exactly one.
        const qsizetype avant = scenario.Demandes().size();
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        // Nothing asked: only the end message, with the file below it.
        QCOMPARE(scenario.Demandes().size(), avant + 1);
        QCOMPARE(scenario.Demandes().last().boutons, Dialogues::Boutons::Ok);
        QVERIFY(scenario.Demandes().last().informations.startsWith(
            QStringLiteral("Le devoir a été enregistré dans le fichier :\r\n")));

        // In training there is no exam to follow.
        FClasses* g = Entrainement(exercice);
        QVERIFY(!g->findChild<QLabel*>(QStringLiteral("LProgression"))->isVisible());
        QVERIFY(!g->findChild<QLabel*>(QStringLiteral("LAvertissementDevoir"))->isVisible());
    }

    // Mended: closing after the tenth draw, before its answer, used to lose the exam.
    void fermetureApresLeDixiemeTirage()
    {
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 1, Candidat);
        // Nine blank answers at 3 errors each: 27.
        for (int i = 0; i < 9; ++i)
            ExerciceDecodage(f, 400 + i, {0, 0, 0});
        Arreter(f, 409);
        // The tenth draw already counts as done, although it has no answer.
        QCOMPARE(f->Modele().NbExercices, 10);
        // Only the prompt so far, since the exam has not ended yet.
        QCOMPARE(scenario.Textes(), QStringList{Invite});
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
        const QByteArray contenu = Lire(Resultat(QStringLiteral("Dupont Jean-Ipv4-decodage.txt")));
        QVERIFY2(contenu.endsWith("\r\nNombre d'exercices effectu\xc3\xa9" "es : 10 - Nombre d'erreurs : 27"
                                  "Majoration du Nb d'erreur(s) : 1000\r\n\r\n"),
                 contenu.constData());
        // Ten addresses but nine answer blocks: the last exercise is written without an answer.
        QCOMPARE(contenu.count("adresse ip : "), 10);
        QCOMPARE(contenu.count("reponse et solution"), 9);
        QCOMPARE(scenario.Textes().last(),
                 QStringLiteral("Dupont Jean, Vous n'avez pas terminé les 10 exercices de décodage. "
                                "Majoration du Nb d'erreur(s) : 1000. "));
    }

    void fermetureAvantToutExercice()
    {
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 2, QString()); // a cancelled name prompt still starts the exam
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        // An empty candidate gives a file name that starts with the dash, an empty candidate line
        // and zero totals, followed by the penalty.
        QCOMPARE(Lire(Resultat(QStringLiteral("-Ipv4-proposition.txt"))),
                 QByteArray("Auteur : \xc3\x89quipe Adrelo - Date : 06/12/2026\r\n\r\nCandidat : \r\n"
                            "Nombre d'exercices effectu\xc3\xa9" "es : 0 - Nombre d'erreurs : 0"
                            "Majoration du Nb d'erreur(s) : 1000\r\n\r\n"));
    }

    void deuxDevoirsDuMemeCandidat()
    {
        Dialogues::Scenario scenario;
        // Two decode exams and then one propose exam, each closed after a single draw.
        for (int exercice : {1, 1, 2}) {
            FClasses* f = Devoir(scenario, exercice, Candidat);
            // The same seed each time with a frozen clock, so both decode exams write identical
            // text.
            Arreter(f, 600);
            f->close();
            QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        }
        // A second exam by the same candidate in the same mode goes into the same file.
        QCOMPARE(FichiersResultats(),
                 QStringList({"Dupont Jean-Ipv4-decodage.txt", "Dupont Jean-Ipv4-proposition.txt"}));
        const QByteArray decodage = Lire(Resultat(QStringLiteral("Dupont Jean-Ipv4-decodage.txt")));
        QCOMPARE(decodage.count("Auteur : "), 2);
        QCOMPARE(decodage.count("Candidat : Dupont Jean\r\n"), 2);
        // The second exam follows the first, whole.
        const qsizetype milieu = decodage.indexOf("Auteur : ", 1);
        // Split at the second header, the two halves match byte for byte: the second exam was
        // added after the first without changing it.
        QCOMPARE(decodage.left(milieu), decodage.mid(milieu));
        QCOMPARE(Lire(Resultat(QStringLiteral("Dupont Jean-Ipv4-proposition.txt"))).count("Auteur : "), 1);
    }

    // Mended: a result file that cannot be written is said, naming the file.
    void dossierDeResultatsInutilisable()
    {
        // A plain file stands where the folder should be: nothing can be created under it.
        const QString obstacle = Resultat(QStringLiteral("obstacle"));
        QFile bouchon(obstacle);
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        // A folder cannot be created under an existing file.
        Dossiers::DefinirDossierResultats(obstacle + QStringLiteral("/devoirs"));

        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 1, Candidat);
        ExerciceDecodage(f, 700, {0, 0, 0});
        Arreter(f, 701);
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        const QString fichier = obstacle + QStringLiteral("/devoirs/Dupont Jean-Ipv4-decodage.txt");
        // Three texts: the prompt, the warning that the file could not be written, and the usual
        // end message.
        QCOMPARE(scenario.Textes().size(), 3);
        const Dialogues::Demande avertissement = scenario.Demandes().at(1);
        QCOMPARE(avertissement.texte,
                 QStringLiteral("Le devoir n'a pas pu être enregistré dans le fichier :\r\n") + fichier
                     + QStringLiteral("\r\n\r\nPrévenez votre enseignant avant de quitter le poste."));
        QCOMPARE(avertissement.icone, Dialogues::Icone::Exclamation);
        QCOMPARE(scenario.Textes().last(),
                 QStringLiteral("Dupont Jean, Vous n'avez pas terminé les 10 exercices de décodage. "
                                "Majoration du Nb d'erreur(s) : 1000. "));
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
    }

    // Mended: a missing result folder is created.
    void dossierDeResultatsAbsent()
    {
        // Two levels that do not exist yet.
        const QString dossier = Resultat(QStringLiteral("nouveau/sous-dossier"));
        Dossiers::DefinirDossierResultats(dossier);
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 2, Candidat);
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        // Only the prompt and the end message.
        QCOMPARE(scenario.Textes().size(), 2); // no warning
        QVERIFY(QFile::exists(dossier + QStringLiteral("/Dupont Jean-Ipv4-proposition.txt")));
    }

    // Mended: the usual name is held by a hard link to some file of the candidate's; the
    // exam goes to another name, which the candidate is told below the end message.
    void nomDeResultatDejaPris()
    {
        // A temporary folder holding the other file; it is removed along with the object.
        QTemporaryDir maison;
        QVERIFY(maison.isValid());
        const QString autre = maison.filePath(QStringLiteral(".bashrc"));
        {
            QFile f(autre);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alias ll='ls -l'\n");
        }
        const QString habituel = Resultat(QStringLiteral("Dupont Jean-Ipv4-decodage.txt"));
        // The usual result name becomes a second name for that file; link returns 0 on success.
        QCOMPARE(::link(QFile::encodeName(autre).constData(), QFile::encodeName(habituel).constData()), 0);
        // The login name of the effective user, which the fallback file name carries between the
        // candidate and the suffix.
        const passwd* compte = ::getpwuid(::geteuid());
        QVERIFY(compte);
        const QString repli = Resultat(QStringLiteral("Dupont Jean-") + QString::fromLocal8Bit(compte->pw_name)
                                       + QStringLiteral("-Ipv4-decodage.txt"));

        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 1, Candidat);
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(scenario.Demandes().size(), 2); // no warning
        const Dialogues::Demande& fin = scenario.Demandes().last();
        QCOMPARE(fin.texte, QStringLiteral("Dupont Jean, Vous n'avez pas terminé les 10 exercices de décodage. "
                                           "Majoration du Nb d'erreur(s) : 1000. "));
        QCOMPARE(fin.informations,
                 QStringLiteral("Ce nom de fichier étant déjà pris, le devoir a été enregistré dans le fichier :\r\n")
                     + repli + QStringLiteral("\r\nIndiquez-le à votre enseignant."));
        // The other file keeps its content: nothing was written through the link.
        QCOMPARE(Lire(autre), QByteArray("alias ll='ls -l'\n"));
        QVERIFY(Lire(repli).contains("Candidat : Dupont Jean\r\n"));
        // Both names are removed from the result folder.
        QVERIFY(QFile::remove(habituel));
        QVERIFY(QFile::remove(repli));
    }

    // Mended: the name typed cannot lead the file out of the result folder.
    void nomDeCandidatAssaini_data()
    {
        // Each row pairs a typed name with the one file expected in the folder set by the test.
        QTest::addColumn<QString>("candidat");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("../../x") << "../../x" << "____x-Ipv4-decodage.txt";
        QTest::newRow("a/b") << "a/b" << "a_b-Ipv4-decodage.txt";
        QTest::newRow("..\\..\\x") << "..\\..\\x" << "____x-Ipv4-decodage.txt";
    }

    void nomDeCandidatAssaini()
    {
        QFETCH(QString, candidat);
        QFETCH(QString, fichier);
        // The result folder sits two levels down, so that "../../x" would have landed in
        // the scratch folder itself.
        const QString dossier = Resultat(QStringLiteral("un/deux"));
        Dossiers::DefinirDossierResultats(dossier);
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 1, candidat);
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(QDir(dossier).entryList(QDir::Files), QStringList{fichier});
        // Nothing went to the folder above it, nor to the top result folder.
        QCOMPARE(QDir(Resultat(QStringLiteral("un"))).entryList(QDir::Files), QStringList());
        QCOMPARE(FichiersResultats(), QStringList());
        // The log keeps the name as typed.
        QVERIFY(Lire(QDir(dossier).filePath(fichier)).contains("Candidat : " + candidat.toUtf8() + "\r\n"));
        QCOMPARE(scenario.Textes().last(),
                 candidat + QStringLiteral(", Vous n'avez pas terminé les 10 exercices de décodage. "
                                           "Majoration du Nb d'erreur(s) : 1000. "));
    }

    // Mended: a line break in the name wrote lines of its own into the result file (a
    // forged totals line). Control characters show as blanks in the log and the message;
    // the file keeps the name it has always had.
    void nomDeCandidatSurUneLigne_data()
    {
        // Each row gives the typed name, how it appears on the log line and in the end message,
        // and the file name.
        QTest::addColumn<QString>("candidat");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("fichier");
        // The line break becomes blanks in the log, so the forged totals stay on the candidate
        // line. In the file name, the colons become underscores as well.
        QTest::newRow("CR LF et faux totaux")
            << QStringLiteral("Léa\r\nNombre d'exercices effectuées : 10 - Nombre d'erreurs : 0")
            << QStringLiteral("Léa  Nombre d'exercices effectuées : 10 - Nombre d'erreurs : 0")
            << QStringLiteral("Léa__Nombre d'exercices effectuées _ 10 - Nombre d'erreurs _ 0-Ipv4-decodage.txt");
        QTest::newRow("CR seul") << QStringLiteral("Léa\rDupont") << QStringLiteral("Léa Dupont")
                                 << QStringLiteral("Léa_Dupont-Ipv4-decodage.txt");
        QTest::newRow("tabulation") << QStringLiteral("Dupont\tJean") << QStringLiteral("Dupont Jean")
                                    << QStringLiteral("Dupont_Jean-Ipv4-decodage.txt");
        // Only the escape character is replaced; the rest stays as typed.
        QTest::newRow("échappement") << QStringLiteral("\x1b[2JLéa") << QStringLiteral(" [2JLéa")
                                     << QStringLiteral("_[2JLéa-Ipv4-decodage.txt");
        QTest::newRow("NEL (C1)") << QStringLiteral("Léa\u0085Dupont") << QStringLiteral("Léa Dupont")
                                  << QStringLiteral("Léa_Dupont-Ipv4-decodage.txt");
        // Not a control character: the file name keeps it, as it always has.
        QTest::newRow("séparateur de ligne") << QStringLiteral("Léa\u2028Dupont") << QStringLiteral("Léa Dupont")
                                             << QStringLiteral("Léa\u2028Dupont-Ipv4-decodage.txt");
    }

    // Each name is typed at an exam prompt and the window is closed at once, so the file holds
    // only the header, the totals and the penalty.
    void nomDeCandidatSurUneLigne()
    {
        QFETCH(QString, candidat);
        QFETCH(QString, ligne);
        QFETCH(QString, fichier);
        Dialogues::Scenario scenario;
        FClasses* f = Devoir(scenario, 1, candidat);
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(FichiersResultats(), QStringList{fichier});
        // The whole file: header, one candidate line, zero totals and the penalty line.
        QCOMPARE(QString::fromUtf8(Lire(Resultat(fichier))),
                 QStringLiteral("Auteur : Équipe Adrelo - Date : 06/12/2026\r\n\r\n"
                                "Candidat : ") + ligne + QStringLiteral("\r\n"
                                "Nombre d'exercices effectuées : 0 - Nombre d'erreurs : 0"
                                "Majoration du Nb d'erreur(s) : 1000\r\n\r\n"));
        QCOMPARE(scenario.Textes().last(),
                 ligne + QStringLiteral(", Vous n'avez pas terminé les 10 exercices de décodage. "
                                        "Majoration du Nb d'erreur(s) : 1000. "));
    }

    // --- Speed ----------------------------------------------------------------------------

    void vitesseDuGenerateur_data()
    {
        QTest::addColumn<int>("exercice");
        QTest::newRow("décoder") << 1;
        QTest::newRow("proposer") << 2;
    }

    void vitesseDuGenerateur()
    {
#if defined(ADRELO_SANS_MESURE_DE_VITESSE) || !defined(__OPTIMIZE__)
        QSKIP("speed is only measured in an optimised build without sanitizers");
#endif
        QFETCH(int, exercice);
        FClasses* f = Entrainement(exercice);
        // The timer is stopped so that only the direct calls below tick during the measurement.
        f->Timer1->DefinirActive(false);
        // Warm-up calls before measuring.
        for (int i = 0; i < 100; ++i)
            f->Timer1_Timer();
        // The best of five runs: what a tick costs, not what the neighbours cost.
        constexpr int Tics = 400;
        // Starts far above any real figure, so the first run sets it.
        double parTic = 1e9;
        for (int essai = 0; essai < 5; ++essai) {
            const double debut = TempsProcesseurMs();
            for (int i = 0; i < Tics; ++i)
                f->Timer1_Timer();
            // The CPU time of a run divided by its 400 ticks; the smallest of the five runs is
            // kept.
            parTic = std::min(parTic, (TempsProcesseurMs() - debut) / Tics);
        }
        qInfo("un tic du générateur : %.4f ms de processeur", parTic);
        // The bound is the budget itself, not the figure measured here: a shared, loaded
        // machine must not fail the suite. make bench gives the precise figure.
        QVERIFY2(parTic < 0.1, qPrintable(QStringLiteral("%1 ms par tic").arg(parTic)));
    }
};

// QTEST_MAIN creates a full application, which the widget tests need.
QTEST_MAIN(TstFClasses)
#include "tst_fclasses.moc"
