// The supernet exercise window: its life cycle (generator, "&Arrêter", "&J'ai répondu",
// "&Générer", "&Retour"), the marks and the face after a correction, the explanation
// message and the counters, the way in from the main window, and the cost of one
// generator tick.

#include "Aleatoire.h"
#include "Attendu.h"
#include "Dialogues.h"
#include "Essais.h"
#include "FPrincipal.h"
#include "FSurReseau.h"
#include "Fenetres.h"
#include "Globales.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <ctime>
#include <functional>

namespace {

// The same lookup as in the subnet exercise check: a name not found, or a control of the wrong
// type, aborts the run through qFatal.
template<class T = QWidget>
T* Controle(QWidget* f, const QString& nom)
{
    T* c = f->findChild<T*>(nom);
    if (!c)
        qFatal("control %s not found", qPrintable(nom));
    return c;
}

// Builds the name "nom_i", so ("TIpOctet", 2) gives TIpOctet_2.
QLineEdit* Case(QWidget* f, const char* nom, int i)
{
    return Controle<QLineEdit>(f, QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i));
}

// The four controls of an array may be line edits or labels; each is read through whichever cast
// succeeds.
QStringList Textes(QWidget* f, const char* nom)
{
    QStringList textes;
    for (int i = 1; i <= 4; ++i) {
        QWidget* c = Controle(f, QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i));
        if (auto* t = qobject_cast<QLineEdit*>(c))
            textes << t->text();
        else
            textes << qobject_cast<QLabel*>(c)->text();
    }
    return textes;
}

// The background of the text area: red (255, 0, 0) marks an error, and white marks a box left
// unmarked.
QColor Fond(QLineEdit* t)
{
    return t->palette().color(QPalette::Base);
}

// The subject on screen, worked out again from the labels alone.
SupernetAttendu SujetAffiche(QWidget* f)
{
    // Reads the subject from the labels only and hands it to CalculerAttendu, so the checks do not
    // rest on the window's own model.
    const QStringList o = Textes(f, "LOctet");
    // Packs the four octets into one 32-bit value, with the first octet in the top byte.
    const uint32_t premiere = Adresse(o[0].toInt(), o[1].toInt(), o[2].toInt(), o[3].toInt());
    return CalculerAttendu(premiere, Controle<QLabel>(f, QStringLiteral("LTailleBloc"))->text().toUInt());
}

// The twelve answer boxes in reading order: last address, mask, supernet address.
QList<QLineEdit*> CasesReponse(QWidget* f)
{
    // Box k here matches answer k of BonnesReponses, which lets Repondre and the data rows index
    // both by the same number.
    QList<QLineEdit*> cases;
    for (const char* nom : {"TIpOctet", "TMasqueOctet", "TsrOctet"})
        for (int i = 1; i <= 4; ++i)
            cases << Case(f, nom, i);
    return cases;
}

QStringList BonnesReponses(const SupernetAttendu& a)
{
    QStringList r;
    for (uint32_t valeur : {a.derniere, a.masque, a.supernet})
        for (int i = 1; i <= 4; ++i)
            r << QString::number(Octet(valeur, i));
    return r;
}

// Which of the three source faces ImaVisage shows.
QString VisageMontre(QWidget* f)
{
    // Compares the shown image pixel by pixel with the three source faces; "?" means it matches
    // none of them.
    const QImage vue = Controle<QLabel>(f, QStringLiteral("ImaVisage"))->pixmap().toImage();
    for (const char* nom : {"ImaGagne", "ImaNeutre", "ImaPerdu"})
        if (Controle<QLabel>(f, QLatin1String(nom))->pixmap().toImage() == vue)
            return QLatin1String(nom);
    return QStringLiteral("?");
}

double SecondesProcesseur()
{
    // The per-thread CPU clock counts only the time this thread spends running.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace

class TstFSurReseau : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The clock is fixed once for the whole class here, while the seed is reset before each
        // test in init.
        Essais::Preparer();
        EnregistrerFenetres();
        Essais::FixerHorloge(QStringLiteral("06/12/2026 14:30:00"));
    }
    // The same seed before each test gives each test the same sequence of subjects.
    void init() { Aleatoire::Semer(20090309); }
    void cleanup()
    {
        // Closing every window and checking that none is left visible keeps the tests apart.
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void ouverture();
    void arreter();
    void correction_data();
    void correction();
    void complementPuisCompteursNus();
    void generer();
    void quitter_data();
    void quitter();
    void ouvertParLaFenetrePrincipale();
    void tickDuGenerateur();

private:
    FSurReseau* Ouvrir()
    {
        FSurReseau* f = Fenetres::Charger<FSurReseau>();
        f->Afficher();
        return f;
    }
    // Stops the generator, types the right answers, changed by `changer` (boxes 0 to 11 in
    // reading order), and asks for the correction. Returns the subject and the typed texts.
    std::pair<SupernetAttendu, QStringList> Repondre(FSurReseau* f,
                                                     const std::function<void(QStringList&)>& changer = {})
    {
        // Stopping draws the subject that will be corrected, so the labels are read only after
        // this call.
        f->bArreter_Click();
        const SupernetAttendu a = SujetAffiche(f);
        QStringList reponses = BonnesReponses(a);
        if (changer)
            changer(reponses);
        const QList<QLineEdit*> cases = CasesReponse(f);
        // keyClicks types character by character into each box, so the boxes are expected to start
        // empty and then hold exactly their string.
        for (int k = 0; k < 12; ++k)
            QTest::keyClicks(cases[k], reponses[k]);
        // The returned texts are those typed, after changer, so callers can compare them with the
        // boxes.
        QTest::mouseClick(Controle<QPushButton>(f, QStringLiteral("BReponse")), Qt::LeftButton);
        return {a, reponses};
    }
};

void TstFSurReseau::ouverture()
{
    // The window is built but not shown, so isVisibleTo judges visibility relative to the window
    // itself.
    FSurReseau* f = Fenetres::Charger<FSurReseau>();
    QCOMPARE(f->windowTitle(), QStringLiteral("Les sur-réseaux (SUPERnet)"));
    QVERIFY(!Controle(f, QStringLiteral("BReponse"))->isEnabled());
    QVERIFY(Controle(f, QStringLiteral("bArreter"))->isVisibleTo(f));
    QVERIFY(!Controle(f, QStringLiteral("Bcommencer"))->isVisibleTo(f));
    QVERIFY(!Controle(f, QStringLiteral("FPropositions"))->isEnabled());
    QVERIFY(!Controle(f, QStringLiteral("FSolution"))->isVisibleTo(f));
    QCOMPARE(f->Timer1->Intervalle(), 5);
    QVERIFY(f->Timer1->EnMarche());
    QCOMPARE(VisageMontre(f), QStringLiteral("ImaGagne"));

    // The counter headings carry no number before any correction.
    f->Afficher();
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LNombreExo"))->text(), QStringLiteral("Nombre d'exercices effectués: "));
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LNombreErreur"))->text(),
             QStringLiteral("Nombre d'erreurs dans l'exercice: "));
    // The generator runs on its own from the opening.
    QTRY_VERIFY(!Controle<QLabel>(f, QStringLiteral("LOctet_1"))->text().isEmpty());
    // Recomputing from the labels and reformatting must give back the same text. This checks that
    // the labels hold plain decimal octets.
    QCOMPARE(Textes(f, "LOctet").join(u'.'), Pointee(SujetAffiche(f).premiere));
}

void TstFSurReseau::arreter()
{
    FSurReseau* f = Ouvrir();
    auto* arreter = Controle<QPushButton>(f, QStringLiteral("bArreter"));
    auto* commencer = Controle<QPushButton>(f, QStringLiteral("Bcommencer"));
    // Waits until the layout has given the stop button a size, so its place can be compared with
    // the start button's.
    QTRY_VERIFY(arreter->isVisible() && arreter->width() > 0);
    const QRect place = arreter->geometry();

    QTest::mouseClick(arreter, Qt::LeftButton);
    QVERIFY(!f->Timer1->EnMarche());
    QVERIFY(commencer->isVisible());
    QVERIFY(!commencer->isEnabled());
    QVERIFY(!arreter->isVisible());
    QVERIFY(Controle(f, QStringLiteral("BReponse"))->isEnabled());
    QVERIFY(Controle(f, QStringLiteral("FPropositions"))->isEnabled());
    // Stopping puts the focus in the first answer box, the first octet of the last address.
    QCOMPARE(f->focusWidget(), Case(f, "TIpOctet", 1));
    // The start button takes the place the stop button had.
    QTRY_COMPARE(commencer->geometry(), place);

    // The labels show the subject that will be corrected.
    const ModeleSurReseau::Octets& o = f->Modele().PremiereAdresse();
    // The labels show the model's first address and block size, the subject the correction will
    // use.
    QCOMPARE(Textes(f, "LOctet"), QStringList({QString::number(o[0]), QString::number(o[1]),
                                               QString::number(o[2]), QString::number(o[3])}));
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LTailleBloc"))->text(), QString::number(f->Modele().TailleBloc()));
}

void TstFSurReseau::correction_data()
{
    // Boxes are numbered 0 to 11 in reading order: 0-3 last address, 4-7 mask, 8-11
    // supernet address. "fausses" get the text "1" in place of the right answer, "blancs"
    // the right answer after a blank; "rouges" are the boxes that must be marked.
    QTest::addColumn<QList<int>>("fausses");
    QTest::addColumn<QList<int>>("blancs");
    QTest::addColumn<QList<int>>("rouges");
    QTest::addColumn<QString>("visage");
    using L = QList<int>;
    // Faces by number of red boxes: 0 and 3 give the winning face, 4 the neutral one, 8 the losing
    // one.
    QTest::newRow("tout juste") << L{} << L{} << L{} << "ImaGagne";
    QTest::newRow("trois fausses") << L{0, 5, 10} << L{} << L{0, 5, 10} << "ImaGagne";
    QTest::newRow("quatre fausses") << L{0, 5, 10, 11} << L{} << L{0, 5, 10, 11} << "ImaNeutre";
    QTest::newRow("huit fausses") << L{0, 1, 2, 3, 4, 5, 6, 7} << L{} << L{0, 1, 2, 3, 4, 5, 6, 7} << "ImaPerdu";
    // A leading blank is accepted in the last address and mask boxes (2 and 4) but marked in the
    // supernet box (8).
    QTest::newRow("blanc devant masque et dernière adresse") << L{} << L{2, 4} << L{} << "ImaGagne";
    QTest::newRow("blanc devant le supernet") << L{} << L{8} << L{8} << "ImaGagne";
}

void TstFSurReseau::correction()
{
    QFETCH(QList<int>, fausses);
    QFETCH(QList<int>, blancs);
    QFETCH(QList<int>, rouges);
    QFETCH(QString, visage);

    FSurReseau* f = Ouvrir();
    // changer edits the right answers in place before they are typed: "fausses" become "1", and
    // "blancs" get a leading space.
    const auto [a, reponses] = Repondre(f, [&](QStringList& r) {
        for (int k : fausses)
            r[k] = QStringLiteral("1");
        for (int k : blancs)
            r[k].prepend(u' ');
    });

    const QList<QLineEdit*> cases = CasesReponse(f);
    for (int k = 0; k < 12; ++k) {
        QCOMPARE(cases[k]->text(), reponses[k]); // the learner's texts are left as typed
        QCOMPARE(Fond(cases[k]), rouges.contains(k) ? QColor(255, 0, 0) : QColor(255, 255, 255));
    }
    // The error count is the number of red boxes, so an accepted blank adds nothing.
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LNombreErreur"))->text(),
             QStringLiteral("Nombre d'erreurs dans l'exercice N° 1 : %1").arg(rouges.size()));
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LNombreExo"))->text(), QStringLiteral("Nombre d'exercices effectués: 1"));
    QCOMPARE(VisageMontre(f), visage);

    // The solution frame, against the 32-bit computation.
    QVERIFY(Controle(f, QStringLiteral("FSolution"))->isVisible());
    QCOMPARE(Textes(f, "TSolIpOctet").join(u'.'), Pointee(a.derniere));
    // The binary rows show the first and last addresses as four groups of 8 bits.
    QCOMPARE(Textes(f, "TSolBinDebIpOctet"), Binaire(a.premiere));
    QCOMPARE(Textes(f, "TSolBinIpOctet"), Binaire(a.derniere));
    // The common prefix is cut into groups of 8, with empty groups after it. A 22-bit prefix gives
    // two full groups, then "000001", then "".
    QCOMPARE(Textes(f, "LBinCommune"), GroupesCommuns(a));
    QCOMPARE(Textes(f, "TsolMasqueOctet").join(u'.'), Pointee(a.masque));
    QCOMPARE(Textes(f, "TSolsrOctet").join(u'.'), Pointee(a.supernet));

    // Corrected once: the answers are locked and "&Générer" is available.
    QVERIFY(!Controle(f, QStringLiteral("FPropositions"))->isEnabled());
    QVERIFY(!Controle(f, QStringLiteral("BReponse"))->isEnabled());
    // Bcommencer becomes enabled only here; right after the stop it is visible but disabled.
    QVERIFY(Controle(f, QStringLiteral("Bcommencer"))->isEnabled());
}

void TstFSurReseau::complementPuisCompteursNus()
{
    FSurReseau* f = Ouvrir();
    const SupernetAttendu a = Repondre(f).first;
    auto* exo = Controle<QLabel>(f, QStringLiteral("LNombreExo"));
    auto* erreur = Controle<QLabel>(f, QStringLiteral("LNombreErreur"));
    QCOMPARE(erreur->text(), QStringLiteral("Nombre d'erreurs dans l'exercice N° 1 : 0"));

    // The scenario catches the message request, so the click returns without a real dialog and the
    // request can be inspected.
    Dialogues::Scenario s;
    QTest::mouseClick(Controle<QPushButton>(f, QStringLiteral("BComplement")), Qt::LeftButton);
    QCOMPARE(s.Demandes().size(), 1);
    const Dialogues::Demande& d = s.Demandes().first();
    QCOMPARE(d.genre, Dialogues::Demande::FenetreMessage);
    QCOMPARE(d.iconeMessage, 3);
    // The theoretical size is 2 to the power of 24 minus the prefix length, for example 4 networks
    // for a 22-bit prefix.
    QCOMPARE(d.texte, QStringLiteral("Le masque correspond à un agrégat de %1 adresses RÉSEAU de classe C")
                          .arg(a.tailleTheorique));
    QCOMPARE(d.ligne1, QStringLiteral("donc notre plage de ") + Controle<QLabel>(f, QStringLiteral("LTailleBloc"))->text());
    QCOMPARE(d.ligne2, QStringLiteral("occupe toute la plage théorique"));

    // Showing the explanation removes the numbers from both counter labels.
    QCOMPARE(exo->text(), QStringLiteral("Nombre d'exercices effectués: "));
    QCOMPARE(erreur->text(), QStringLiteral("Nombre d'erreurs dans l'exercice: "));

    // The numbers come back with the next correction.
    QTest::mouseClick(Controle<QPushButton>(f, QStringLiteral("Bcommencer")), Qt::LeftButton);
    Repondre(f);
    QCOMPARE(exo->text(), QStringLiteral("Nombre d'exercices effectués: 2"));
    QCOMPARE(erreur->text(), QStringLiteral("Nombre d'erreurs dans l'exercice N° 2 : 0"));
}

void TstFSurReseau::generer()
{
    FSurReseau* f = Ouvrir();
    // Every box is left empty: twelve errors, every box red and the losing face.
    Repondre(f, [](QStringList& r) { r.fill(QString()); });
    const QList<QLineEdit*> cases = CasesReponse(f);
    for (QLineEdit* t : cases)
        QCOMPARE(Fond(t), QColor(255, 0, 0));
    QCOMPARE(VisageMontre(f), QStringLiteral("ImaPerdu"));
    QCOMPARE(f->Modele().NbErreursExercice(), 12);

    // "&Générer" from the keyboard: the button is pressed, then released a moment later.
    QVERIFY(QTest::qWaitForWindowActive(f));
    // The Alt+G shortcut reaches the button only while the window is active, hence the wait just
    // before.
    QTest::keyClick(f, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(f->Timer1->EnMarche());
    for (QLineEdit* t : cases) {
        QVERIFY(t->text().isEmpty());
        QCOMPARE(Fond(t), QColor(255, 255, 255));
    }
    for (const char* nom : {"TSolIpOctet", "TsolMasqueOctet", "TSolsrOctet", "LBinCommune"})
        QCOMPARE(Textes(f, nom), QStringList(4, QString()));
    // After a restart the face is the neutral one, not the winning one.
    QCOMPARE(VisageMontre(f), QStringLiteral("ImaNeutre"));
    QCOMPARE(f->Modele().NbErreursExercice(), 0);
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LNombreErreur"))->text(),
             QStringLiteral("Nombre d'erreurs dans l'exercice: "));
    // The exercise count keeps its number, while the error label loses it.
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LNombreExo"))->text(), QStringLiteral("Nombre d'exercices effectués: 1"));
    QVERIFY(f->Timer1->EnMarche());
    QVERIFY(!Controle(f, QStringLiteral("FSolution"))->isVisible());
    QVERIFY(!Controle(f, QStringLiteral("FPropositions"))->isEnabled());
    QVERIFY(!Controle(f, QStringLiteral("BReponse"))->isEnabled());
    QVERIFY(Controle(f, QStringLiteral("bArreter"))->isVisible());
    QVERIFY(!Controle(f, QStringLiteral("Bcommencer"))->isVisible());

    // The new exercise starts from no error: all right gives the winning face.
    Repondre(f);
    // Exercise number 2: the exercise count survived the restart, and the errors started again
    // from zero.
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LNombreErreur"))->text(),
             QStringLiteral("Nombre d'erreurs dans l'exercice N° 2 : 0"));
    QCOMPARE(VisageMontre(f), QStringLiteral("ImaGagne"));
}

void TstFSurReseau::quitter_data()
{
    QTest::addColumn<bool>("parRetour");
    QTest::newRow("&Retour") << true;
    QTest::newRow("case de fermeture") << false;
}

void TstFSurReseau::quitter()
{
    QFETCH(bool, parRetour);
    FSurReseau* f = Ouvrir();
    Repondre(f);
    // One exercise has been corrected in this window before it goes.
    QCOMPARE(f->Modele().NbExercices(), 1);

    if (parRetour)
        QTest::mouseClick(Controle<QPushButton>(f, QStringLiteral("BRetour")), Qt::LeftButton);
    else
        QVERIFY(f->close());
    // The registry forgets the window at once, while its deletion is deferred.
    QVERIFY(!Fenetres::Existante<FSurReseau>());
    QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
    // Delivers the pending deferred deletions, so the old window is gone before a new one is
    // built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened again, its counters start from 0.
    f = Ouvrir();
    // A new instance, hence the counters are back to 0.
    QCOMPARE(f->Modele().NbExercices(), 0);
    Repondre(f);
    QCOMPARE(Controle<QLabel>(f, QStringLiteral("LNombreExo"))->text(), QStringLiteral("Nombre d'exercices effectués: 1"));
}

void TstFSurReseau::ouvertParLaFenetrePrincipale()
{
    FPrincipal* principal = Fenetres::Charger<FPrincipal>();
    principal->Afficher();
    // The mode chosen here is what makes the training button open the supernet window and set
    // gExercice to 4.
    principal->OptMode_Click(4);
    principal->BEntrainement_Click();

    // gExercice is an int16_t, hence the typed comparison.
    QCOMPARE(gExercice, int16_t(4));
    FSurReseau* f = Fenetres::Existante<FSurReseau>();
    QVERIFY(f);
    QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FSurReseau")});
    QTest::mouseClick(Controle<QPushButton>(f, QStringLiteral("BRetour")), Qt::LeftButton);
    QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
}

// One tick redraws the subject: two or three shuffles and the subject labels. It runs
// every 5 ms, so it must stay far below that.
void TstFSurReseau::tickDuGenerateur()
{
    FSurReseau* f = Ouvrir();
    // Only the explicit calls are measured, and the first 200 are left out of the timing.
    f->Timer1->DefinirActive(false);
    for (int k = 0; k < 200; ++k)
        f->Timer1_Timer();
    constexpr int ticks = 3000;
    const double debut = SecondesProcesseur();
    for (int k = 0; k < ticks; ++k)
        f->Timer1_Timer();
    // The mean CPU time over 3000 ticks.
    const double parTick = (SecondesProcesseur() - debut) / ticks;
    qInfo("processor time per generator tick: %.1f us", parTick * 1e6);
    // The bound of 0.1 ms is 2% of the 5 ms interval between ticks.
    QVERIFY2(parTick < 0.1e-3, qPrintable(QStringLiteral("%1 us").arg(parTick * 1e6)));
}

QTEST_MAIN(TstFSurReseau)
#include "tst_fsurreseau.moc"
