// The table window driven as a learner and a teacher would: opening from the main window,
// the cycle of exercise kinds, answers, both corrections, the teacher's questions and the
// report handed to the report window.

#include "Aleatoire.h"
#include "Dialogues.h"
#include "Essais.h"
#include "FPrincipal.h"
#include "FRapport.h"
#include "FTableau.h"
#include "Globales.h"
#include "Rapport.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Background colour that correction gives to a wrong answer cell; Rouge compares against it.
const QColor kRouge(255, 0, 0);

QString bits8(int octet)
{
    // Writes a byte as eight binary digits padded with zeros, so 5 gives 00000101.
    return QStringLiteral("%1").arg(octet, 8, 2, QLatin1Char('0'));
}

} // namespace

class TstFTableau : public QObject
{
    Q_OBJECT

    static FTableau* Ouvrir()
    {
        // The window is loaded through the registry and then shown; tests that need it from the
        // main window go through FPrincipal instead.
        FTableau* f = Fenetres::Charger<FTableau>();
        f->Afficher();
        return f;
    }

    template<class T = QPushButton>
    static T* Controle(QWidget* f, const QString& nom)
    {
        // A missing control aborts the whole run at once with its name rather than letting a null
        // pointer crash a later step.
        T* c = f->findChild<T*>(nom);
        if (!c)
            qFatal("control %s is missing", qPrintable(nom));
        return c;
    }

    // Zones are numbered from 1 to Tableau::NbZones; each has an answer label LRep_i and a
    // solution label LSol_i.
    static QLabel* Rep(QWidget* f, int i) { return Controle<QLabel>(f, QStringLiteral("LRep_%1").arg(i)); }
    static QLabel* Sol(QWidget* f, int i) { return Controle<QLabel>(f, QStringLiteral("LSol_%1").arg(i)); }
    static QString Message(QWidget* f) { return Controle<QLabel>(f, QStringLiteral("LMessage"))->text(); }
    // A cell is red when its Window palette colour is exactly kRouge.
    static bool Rouge(QWidget* f, int i) { return Rep(f, i)->palette().color(QPalette::Window) == kRouge; }
    static void Cliquer(QWidget* f, const char* nom) { QTest::mouseClick(Controle(f, QLatin1String(nom)), Qt::LeftButton); }

    static QList<int> Rouges(QWidget* f)
    {
        // Collects the red zones in ascending order, the form the correction tests compare.
        QList<int> r;
        for (int i = 1; i <= Tableau::NbZones; ++i)
            if (Rouge(f, i))
                r << i;
        return r;
    }

    // Starts exercises until the kind is the one wanted (any but 11 when `special` is false).
    static void CommencerJusqua(FTableau* f, bool special)
    {
        // Twelve tries; when Commencer is hidden an exercise is still open, so it is filled with
        // zu, finished and corrected first.
        for (int n = 0; n < 12; ++n) {
            if (!Controle(f, QStringLiteral("Bcommencer"))->isVisible()) {
                Cliquer(f, "Bzu");
                Cliquer(f, "BFini");
                // The scenario lives across the Corriger click, so a question the correction puts,
                // such as the kind 11 warning, goes to it.
                Dialogues::Scenario s;
                Cliquer(f, "BCorriger");
            }
            Cliquer(f, "Bcommencer");
            if ((f->Modele().GenreCourant() == Tableau::GenreSpecial) == special)
                return;
        }
        QFAIL("kind never came");
    }

    // Types an answer into a zone through its cell.
    static void Repondre(FTableau* f, int zone, const QString& texte)
    {
        // The text is queued before the click, because the click opens the input question that
        // takes it.
        Dialogues::Scenario s;
        s.Saisir(texte);
        QTest::mouseClick(Rep(f, zone), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Registers how to build FTableau so both Charger and the main window can create it, and
        // seeds the draw so the kinds come in a repeatable order.
        Essais::Preparer();
        Fenetres::Enregistrer(QStringLiteral("FTableau"), [] { return new FTableau; });
        Aleatoire::Semer(11);
    }

    // The report file name checked in duMenuAuRapportImprime is built from this fixed time.
    void init() { Essais::FixerHorloge(QStringLiteral("06/12/2026 10:15:42")); }

    void cleanup()
    {
        // Every test must leave no window open.
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void ouverture()
    {
        FTableau* f = Ouvrir();
        QCOMPARE(f->windowTitle(), QStringLiteral("Tableau à compléter"));
        QCOMPARE(Message(f), QStringLiteral("Cliquer sur le bouton Commencer..."));
        const QList<std::pair<const char*, const char*>> boutons = {
            {"BRetour", "&Retour"}, {"Bcommencer", "&Commencer"}, {"BFini", "&J'ai fini"},
            {"BCorriger", "&Corriger"}, {"BImprimer", "&Imprimer"}, {"Bzu", "&zu"}, {"BClasse", "&Classe"},
            {"BNbBitSR", "&Nb bits SR"}, {"BRangSR", "&Rang SR"}, {"BRangNoeud", "Rang &Noeud"}};
        for (const auto& [nom, texte] : boutons) {
            QPushButton* b = Controle(f, QLatin1String(nom));
            QCOMPARE(b->text(), QString::fromUtf8(texte));
            // Only BFini and BCorriger start hidden; the other eight buttons are visible.
            QCOMPARE(b->isVisible(), nom != QByteArray("BFini") && nom != QByteArray("BCorriger"));
            QVERIFY(!b->accessibleName().isEmpty());
        }
        const QStringList cadres = {" Le masque utilisé ", " Adresse  - Classe ", " Structure de l'adresse (Res - SRes - Noeud)",
                                    " Sous-réseaux / Hôtes (RFC 1860) ",
                                    " Adresse Réseau du Sous-Réseau - Broadcast du Sous-Réseau",
                                    " Numéro d'ordre (sous-réseau, poste) parmi les combinaisons exploitables "};
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(Controle<QGroupBox>(f, QStringLiteral("Frame%1").arg(k))->title(), cadres[k - 1]);
        QVERIFY(!Controle<QLabel>(f, QStringLiteral("LCopie"))->isVisible());
        QCOMPARE(Controle<QLabel>(f, QStringLiteral("LCopie"))->text(), QStringLiteral("Vos réponses"));
        QVERIFY(!Controle<QLabel>(f, QStringLiteral("LSolution"))->isVisible());
        // At opening each zone shows its caption, an empty enabled boxed cell on the base colour,
        // and a hidden solution.
        for (int i = 1; i <= Tableau::NbZones; ++i) {
            QCOMPARE(Controle<QLabel>(f, QStringLiteral("Label_%1").arg(i))->text(), Tableau::Libelle(i));
            QVERIFY(Rep(f, i)->isVisible() && Rep(f, i)->isEnabled());
            QCOMPARE(Rep(f, i)->text(), QString());
            QCOMPARE(Rep(f, i)->frameShape(), QFrame::Box);
            QCOMPARE(Rep(f, i)->palette().color(QPalette::Window), f->palette().color(QPalette::Base));
            QVERIFY(!Sol(f, i)->isVisible());
        }
    }

    void depuisLaFenetrePrincipale()
    {
        // Both ways back, the Retour button and closing the window, must show the main window
        // again and destroy FTableau.
        for (bool parBouton : {true, false}) {
            FPrincipal* p = Fenetres::Charger<FPrincipal>();
            p->Afficher();
            // Mode 5 selects this exercise, as gExercice confirms.
            p->OptMode_Click(5);
            p->BEntrainement_Click();
            QCOMPARE(gExercice, 5);
            auto* f = Fenetres::Existante<FTableau>();
            QVERIFY(f && f->isVisible());
            QVERIFY(!p->isVisible());
            if (parBouton)
                Cliquer(f, "BRetour");
            else
                f->close();
            // The main window may be shown again only once events are processed, so the check is
            // retried.
            QTRY_VERIFY(p->isVisible());
            QCOMPARE(Fenetres::Existante<FTableau>(), nullptr);
            QCOMPARE(Essais::FenetresVisibles(), QStringList {QStringLiteral("FPrincipal")});
            Essais::ToutFermer();
        }
    }

    void cycleDesGenres()
    {
        FTableau* f = Ouvrir();
        QSet<int> genres;
        // The first eleven starts must each give a different kind; the twelfth is checked to have
        // IndiceExo back at 1.
        for (int n = 1; n <= 12; ++n) {
            Cliquer(f, "Bcommencer");
            QCOMPARE(Message(f), QStringLiteral("Cliquer sur chaque zone blanche pour compléter le tableau\r\n"
                                                "Quand vous avez terminé, cliquer sur le bouton 'J'ai Fini'"));
            QVERIFY(Controle(f, QStringLiteral("BFini"))->isVisible());
            QVERIFY(!Controle(f, QStringLiteral("Bcommencer"))->isVisible());
            QVERIFY(Controle<QLabel>(f, QStringLiteral("LCopie"))->isVisible());
            const int genre = f->Modele().GenreCourant();
            if (n <= 11)
                genres << genre;
            else
                QCOMPARE(f->Modele().IndiceExo, 1);
            const auto donnees = Tableau::ZonesDonnees(genre);
            {
                // The givens show their value and ask nothing; the other cells are empty.
                Dialogues::Scenario s;
                for (int i = 1; i <= Tableau::NbZones; ++i) {
                    const bool donnee = std::find(donnees.begin(), donnees.end(), i) != donnees.end();
                    QCOMPARE(Rep(f, i)->isEnabled(), !donnee);
                    QCOMPARE(Rep(f, i)->text(), donnee ? f->Modele().TabSolution[i] : QString());
                    QCOMPARE(Sol(f, i)->text(), f->Modele().TabSolution[i]);
                    QVERIFY(!Sol(f, i)->isVisible());
                    if (donnee)
                        QTest::mouseClick(Rep(f, i), Qt::LeftButton);
                }
                QCOMPARE(s.Demandes().size(), 0);
            }
            Cliquer(f, "BFini");
            QCOMPARE(Message(f), QStringLiteral("Pour voir la solution, cliquer sur le bouton 'Corriger'"));
            QVERIFY(Controle(f, QStringLiteral("BCorriger"))->isVisible());
            QVERIFY(!Controle(f, QStringLiteral("BFini"))->isVisible());
            Dialogues::Scenario s;
            Cliquer(f, "BCorriger");
            QVERIFY(Controle(f, QStringLiteral("Bcommencer"))->isVisible());
        }
        QCOMPARE(genres.size(), 11);
    }

    void saisie()
    {
        FTableau* f = Ouvrir();
        CommencerJusqua(f, false);
        const auto donnees = Tableau::ZonesDonnees(f->Modele().GenreCourant());
        // Takes the first zone from 3 on that is not a given, so there is always a cell to type
        // into.
        int zone = 3;
        while (std::find(donnees.begin(), donnees.end(), zone) != donnees.end())
            ++zone;
        Dialogues::Scenario s;
        s.Saisir(QStringLiteral("classe c"));
        QTest::mouseClick(Rep(f, zone), Qt::LeftButton);
        QCOMPARE(s.Demandes().size(), 1);
        QCOMPARE(s.Demandes()[0].genre, Dialogues::Demande::Saisie);
        QCOMPARE(s.Demandes()[0].texte, QStringLiteral("Tapez votre réponse... "));
        QCOMPARE(s.Demandes()[0].titre, Tableau::Description(zone));
        QCOMPARE(s.Demandes()[0].defaut, QString());
        // Typed answers are stored upper case.
        QCOMPARE(Rep(f, zone)->text(), QStringLiteral("CLASSE C"));

        // From the keyboard, and a Cancel empties the cell.
        Rep(f, zone)->setFocus();
        QTest::keyClick(Rep(f, zone), Qt::Key_Space);
        QCOMPARE(s.Demandes().size(), 2);
        QCOMPARE(Rep(f, zone)->text(), QString());
        s.Saisir(QStringLiteral("é"));
        QTest::keyClick(Rep(f, zone), Qt::Key_Return);
        // The upper-casing handles accented letters too: é becomes É.
        QCOMPARE(Rep(f, zone)->text(), QStringLiteral("É"));
    }

    void correction()
    {
        FTableau* f = Ouvrir();
        // Each correction's outcome goes out, zone by zone.
        QSignalSpy corrige(f, &FCorrigee::Corrige);
        CommencerJusqua(f, false);
        // zu fills every zone with its solution, giving a correction with no error.
        Cliquer(f, "Bzu");
        for (int i = 1; i <= Tableau::NbZones; ++i)
            QCOMPARE(Rep(f, i)->text(), f->Modele().TabSolution[i]);
        Cliquer(f, "BFini");
        {
            Dialogues::Scenario s;
            Cliquer(f, "BCorriger");
            QCOMPARE(s.Demandes().size(), 0);
        }
        QCOMPARE(Message(f), QStringLiteral("A droite, figure la solution. Vous avez fait aucune erreur\r\nTrès bien"));
        QCOMPARE(Rouges(f), QList<int> {});
        QCOMPARE(corrige.size(), 1);
        QCOMPARE(corrige.at(0).at(0).value<Correction>().justes, QList<bool>(Tableau::NbZones, true));
        QCOMPARE(corrige.at(0).at(0).value<Correction>().erreurs, 0);
        QCOMPARE(Controle<QLabel>(f, QStringLiteral("LSolution"))->text(), QStringLiteral("Le corrigé"));
        QVERIFY(Controle<QLabel>(f, QStringLiteral("LSolution"))->isVisible());
        QVERIFY(!Controle(f, QStringLiteral("BCorriger"))->isVisible());
        for (int i = 1; i <= Tableau::NbZones; ++i)
            QVERIFY(Sol(f, i)->isVisible());

        // A leading zero in a zone to fill.
        CommencerJusqua(f, false);
        QCOMPARE(Rouges(f), QList<int> {});
        Cliquer(f, "Bzu");
        const auto donnees = Tableau::ZonesDonnees(f->Modele().GenreCourant());
        // Takes a zone from 6 on that is not a given.
        int zone = 6;
        while (std::find(donnees.begin(), donnees.end(), zone) != donnees.end())
            ++zone;
        // A leading zero before the right text is an error, so exactly this zone turns red.
        Repondre(f, zone, QStringLiteral("0") + f->Modele().TabSolution[zone]);
        Cliquer(f, "BFini");
        {
            Dialogues::Scenario s;
            Cliquer(f, "BCorriger");
        }
        QCOMPARE(Message(f), QStringLiteral("A droite, figure la solution. Vous avez fait UNE erreur"));
        QCOMPARE(Rouges(f), QList<int> {zone});
        QCOMPARE(corrige.size(), 2);
        QList<bool> justes(Tableau::NbZones, true);
        // The justes list counts from 0 while zones count from 1.
        justes[zone - 1] = false;
        QCOMPARE(corrige.at(1).at(0).value<Correction>().justes, justes);
        QCOMPARE(corrige.at(1).at(0).value<Correction>().erreurs, 1);

        // Answers changed afterwards leave the verdict; the next exercise clears the marks.
        Repondre(f, zone, f->Modele().TabSolution[zone]);
        QCOMPARE(Rouges(f), QList<int> {zone});
        QCOMPARE(Message(f), QStringLiteral("A droite, figure la solution. Vous avez fait UNE erreur"));
        // Only a new exercise clears the red marks.
        Cliquer(f, "Bcommencer");
        QCOMPARE(Rouges(f), QList<int> {});
    }

    // Kind 11: another network of the right class is accepted; the warning comes first.
    void casSpecial_data()
    {
        QTest::addColumn<bool>("horsClasse");
        QTest::newRow("autre réseau de la classe") << false;
        QTest::newRow("premier octet hors classe") << true;
    }

    void casSpecial()
    {
        QFETCH(bool, horsClasse);
        FTableau* f = Ouvrir();
        CommencerJusqua(f, true);
        QVERIFY(f->Modele().CasSpecial);
        const auto& sol = f->Modele().TabSolution;
        const QString classe = sol[3];
        // Zone 3 holds the class, which fixes how many leading bytes form the network: 1 for A, 2
        // for B, 3 for C.
        const int octets = classe == u"A" ? 1 : classe == u"B" ? 2 : 3;
        // A network of the class other than the solution's, or one just outside the class.
        const QList<int> premiers = {0, horsClasse ? 127 : 100, horsClasse ? 127 : 150, horsClasse ? 224 : 200};
        QList<int> reseau = {premiers[octets]};
        for (int k = 1; k < octets; ++k)
            reseau << (sol[1].section(u'.', k, k).toInt() + 1) % 256;
        QStringList pointe;
        QString bits;
        for (int o : reseau) {
            pointe << QString::number(o);
            bits += bits8(o);
        }
        for (int zone : {1, 11, 12})
            Repondre(f, zone, pointe.join(u'.') + u'.' + sol[zone].section(u'.', octets));
        // The binary address replaces its first 8 bits per network byte and keeps the rest of the
        // solution.
        Repondre(f, 2, bits + sol[2].mid(8 * octets));
        for (int zone : {4, 6, 7, 8, 9, 10})
            Repondre(f, zone, sol[zone]);
        Cliquer(f, "BFini");

        Dialogues::Scenario s;
        // Stays at {-1} unless the callback runs, proving the warning was shown.
        QList<int> rougesPendantAvertissement = {-1};
        QString titreSolution;
        // Runs while the warning is open: no cell is red yet, but the solution heading already
        // reads Une proposition.
        s.QuandDemande([&](const Dialogues::Demande&) {
            rougesPendantAvertissement = Rouges(f);
            titreSolution = Controle<QLabel>(f, QStringLiteral("LSolution"))->text();
        });
        Cliquer(f, "BCorriger");
        QCOMPARE(s.Demandes().size(), 1);
        const Dialogues::Demande& d = s.Demandes()[0];
        QCOMPARE(d.titre, QStringLiteral("ATTENTION, cas particulier...."));
        QCOMPARE(d.texte, ModeleTableau::TexteAvertissement());
        QVERIFY(d.texte.startsWith(QStringLiteral(" Dans ce type de sujet, les octets de la partie RESEAU ne sont pas imposés\r\n")));
        QCOMPARE(d.icone, Dialogues::Icone::Exclamation);
        QCOMPARE(d.boutons, Dialogues::Boutons::Ok);
        QCOMPARE(rougesPendantAvertissement, QList<int> {});
        QCOMPARE(titreSolution, QStringLiteral("Une proposition"));
        QCOMPARE(Controle<QLabel>(f, QStringLiteral("LSolution"))->text(), QStringLiteral("Une proposition"));
        if (horsClasse) {
            // A first byte outside the class makes the four zones holding the network, 1, 2, 11
            // and 12, wrong.
            QCOMPARE(Rouges(f), (QList<int> {1, 2, 11, 12}));
            QCOMPARE(Message(f), QStringLiteral("A droite, figure UNE PROPOSITION. Vous avez fait 4 erreurs"));
        } else {
            QCOMPARE(Rouges(f), QList<int> {});
            QCOMPARE(Message(f), QStringLiteral("A droite, figure UNE PROPOSITION. Vous avez fait aucune erreur\r\nTrès bien"));
        }
    }

    void enseignant()
    {
        FTableau* f = Ouvrir();
        Cliquer(f, "BClasse");
        Cliquer(f, "BNbBitSR");
        Cliquer(f, "BRangSR");
        Cliquer(f, "BRangNoeud");
        for (const char* nom : {"BClasse", "BNbBitSR", "BRangSR", "BRangNoeud"})
            QVERIFY(Controle(f, QLatin1String(nom))->isChecked());
        {
            Dialogues::Scenario s;
            // Nine inputs for four questions, each out-of-range answer asked again: D then b for
            // class B; 15 then 4 bits; 0 then 14, the top of [1;2^4 - 2]; 0 and 4095 then 4094,
            // the top of [1;2^12 - 2] for class B's 12 host bits left.
            for (const char* r : {"D", "b", "15", "4", "0", "14", "0", "4095", "4094"})
                s.Saisir(QString::fromUtf8(r));
            Cliquer(f, "Bcommencer");
            QCOMPARE(s.Demandes().size(), 9);
            QCOMPARE(s.Demandes()[0].titre, QStringLiteral("Choix de la classe"));
            QCOMPARE(s.Demandes()[0].texte, QStringLiteral("Classe A, B ou C ?"));
            QCOMPARE(s.Demandes()[2].texte, QStringLiteral("Nb de bits pour le sous-réseau [2;14] ?"));
            QCOMPARE(s.Demandes()[4].titre, QStringLiteral("Numéro du sous-réseau"));
            QCOMPARE(s.Demandes()[4].texte, QStringLiteral("Rang du Sous-réseau [1;14] ?"));
            QCOMPARE(s.Demandes()[6].titre, QStringLiteral("Numéro du Noeud"));
            QCOMPARE(s.Demandes()[6].texte, QStringLiteral("Rang du Noeud [1;4094] ?"));
        }
        QCOMPARE(Sol(f, 3)->text(), QStringLiteral("B"));
        QCOMPARE(Sol(f, 7)->text(), QStringLiteral("4"));
        QCOMPARE(Sol(f, 13)->text(), QStringLiteral("14"));
        QCOMPARE(Sol(f, 14)->text(), QStringLiteral("4094"));
        // Node 4094 in 12 host bits is 111111111110, whose last byte is 254.
        QVERIFY(Sol(f, 1)->text().endsWith(QStringLiteral(".254")));

        // The choices hold for the next exercises; a Cancel on the class draws one.
        Cliquer(f, "BFini");
        {
            Dialogues::Scenario s;
            Cliquer(f, "BCorriger");
        }
        Dialogues::Scenario s;
        // The empty class answer is a Cancel, so the class is drawn; the bit count and both ranks
        // are still asked, four questions in all.
        for (const char* r : {"", "2", "1", "1"})
            s.Saisir(QString::fromUtf8(r));
        Cliquer(f, "Bcommencer");
        QCOMPARE(s.Demandes().size(), 4);
        QCOMPARE(Sol(f, 7)->text(), QStringLiteral("2"));
        QCOMPARE(Sol(f, 13)->text(), QStringLiteral("1"));
    }

    // A teacher's button set by any means sets its choice, and nothing clears it again.
    void choixEnseignantDeToutesLesManieres_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("choix");
        QTest::addColumn<Essais::Maniere>("maniere");
        const char* const boutons[] = {"BClasse", "BNbBitSR", "BRangSR", "BRangNoeud"};
        // Four ways of pressing times four buttons give sixteen rows.
        for (auto maniere : {Essais::Maniere::Souris, Essais::Maniere::Espace, Essais::Maniere::ActionBascule,
                             Essais::Maniere::ActionPression})
            for (int choix = 0; choix < 4; ++choix)
                QTest::addRow("%s, %s", boutons[choix], qPrintable(Essais::NomManiere(maniere)))
                    << QString::fromLatin1(boutons[choix]) << choix << maniere;
    }

    void choixEnseignantDeToutesLesManieres()
    {
        QFETCH(QString, bouton);
        QFETCH(int, choix);
        QFETCH(Essais::Maniere, maniere);
        // Reads the model's four choices in the order of the four buttons.
        const auto choixPoses = [](const ModeleTableau& m) {
            return QList<bool>{m.ChoixClasse, m.ChoixNbBitSR, m.ChoixRangSR, m.ChoixRangNoeud};
        };
        QList<bool> attendus(4, false);
        attendus[choix] = true;

        FTableau* f = Ouvrir();
        QPushButton* b = Controle(f, bouton);
        QVERIFY(Essais::Actionner(b, maniere));
        QVERIFY(b->isChecked());
        QCOMPARE(choixPoses(f->Modele()), attendus);

        // Once set, the choice holds until the window closes.
        QVERIFY(Essais::Actionner(b, maniere));
        QVERIFY(b->isChecked());
        QCOMPARE(choixPoses(f->Modele()), attendus);
    }

    // "Commencer" with imposed values: the previous table (answers, red marks, givens) is
    // gone from the cells before the first question is put.
    void commencerVideLesCellulesAvantDeDemander()
    {
        FTableau* f = Ouvrir();
        Cliquer(f, "Bcommencer");
        int libre = 1;
        while (!Rep(f, libre)->isEnabled())
            ++libre;
        // A wrong answer in the first free cell leaves at least one red mark to be cleared.
        Repondre(f, libre, QStringLiteral("faux"));
        Cliquer(f, "BFini");
        {
            Dialogues::Scenario s;
            Cliquer(f, "BCorriger");
        }
        QVERIFY(!Rouges(f).isEmpty());
        // All four teacher choices on, so the next start puts four questions.
        for (const char* nom : {"BClasse", "BNbBitSR", "BRangSR", "BRangNoeud"})
            Cliquer(f, nom);

        // What the cells show at each question: one line per non-empty, disabled or red cell.
        QStringList pendant;
        int questions = 0;
        Dialogues::Scenario s;
        for (const char* r : {"b", "4", "14", "4094"})
            s.Saisir(QString::fromUtf8(r));
        // At each question, records any cell that still shows text, is disabled or red, or has its
        // solution visible; none may remain.
        s.QuandDemande([&](const Dialogues::Demande& d) {
            ++questions;
            for (int i = 1; i <= Tableau::NbZones; ++i) {
                if (!Rep(f, i)->text().isEmpty() || !Rep(f, i)->isEnabled() || Rouge(f, i) || Sol(f, i)->isVisible())
                    pendant << QStringLiteral("%1 : zone %2 « %3 »").arg(d.titre).arg(i).arg(Rep(f, i)->text());
            }
        });
        Cliquer(f, "Bcommencer");
        QCOMPARE(questions, 4);
        QCOMPARE(pendant, QStringList());

        // Then the new table: its four givens, and nothing else.
        QCOMPARE(f->Modele().TabSolution[3], QStringLiteral("B"));
        QCOMPARE(f->Modele().TabSolution[14], QStringLiteral("4094"));
        const auto donnees = Tableau::ZonesDonnees(f->Modele().GenreCourant());
        for (int i = 1; i <= Tableau::NbZones; ++i) {
            const bool donnee = std::find(donnees.begin(), donnees.end(), i) != donnees.end();
            QCOMPARE(Rep(f, i)->text(), donnee ? f->Modele().TabSolution[i] : QString());
            QCOMPARE(Rep(f, i)->isEnabled(), !donnee);
            QVERIFY(!Rouge(f, i));
            QVERIFY(!Sol(f, i)->isVisible());
        }
    }

    // The window goes away while a teacher's question is open: no more questions, no hang.
    void fenetreFermeePendantUneQuestion()
    {
        FTableau* f = Ouvrir();
        Cliquer(f, "BRangSR");
        Dialogues::Scenario s;
        // Hiding the window during the first question must stop the later ones while the model
        // still holds a subnet rank within range.
        s.QuandDemande([f](const Dialogues::Demande&) { f->hide(); });
        Cliquer(f, "Bcommencer");
        QCOMPARE(s.Demandes().size(), 1);
        QVERIFY(f->Modele().RangSR >= 1 && f->Modele().RangSR <= f->Modele().NbSR);
    }

    void rapport()
    {
        FTableau* f = Ouvrir();
        // Before any exercise: the captions with nothing after them.
        QString vu;
        // A zero-delay timer runs only once the modal report window is open, since the Imprimer
        // click does not return until it closes; it reads the text and leaves through Retour.
        QTimer::singleShot(0, this, [&vu] {
            if (auto* r = qobject_cast<FRapport*>(QApplication::activeModalWidget())) {
                vu = r->Texte();
                QTest::mouseClick(r->findChild<QPushButton*>(QStringLiteral("BRetour")), Qt::LeftButton);
            }
        });
        Cliquer(f, "BImprimer");
        QCOMPARE(vu, f->Modele().TexteRapport());
        // Before any exercise each caption ends with nothing after it.
        QVERIFY(vu.contains(QStringLiteral("\r\n(14) N° Poste dans le sous-réseau : \r\n")));
        QCOMPARE(Fenetres::Existante<FRapport>(), nullptr);
        QVERIFY(f->isVisible());

        // During an exercise the solution is in the report although its column is hidden.
        CommencerJusqua(f, false);
        Repondre(f, 3, QStringLiteral("x"));
        const auto donnees = Tableau::ZonesDonnees(f->Modele().GenreCourant());
        // This time the report window is closed directly, which must also return to the table.
        QTimer::singleShot(0, this, [&vu] {
            if (auto* r = qobject_cast<FRapport*>(QApplication::activeModalWidget())) {
                vu = r->Texte();
                r->close();
            }
        });
        Cliquer(f, "BImprimer");
        QVERIFY(!Sol(f, 1)->isVisible());
        // Keeps only the part after the Le corrigé heading, where the solution is printed even
        // while its column is hidden.
        const QString solution = vu.section(QStringLiteral("Le corrigé"), 1);
        QVERIFY2(solution.contains(QStringLiteral("(2) Adresse en binaire : ") + f->Modele().TabSolution[2] + "\r\n"), qPrintable(vu));
        // When zone 3 is not a given, the typed x appears upper case in the report.
        if (std::find(donnees.begin(), donnees.end(), 3) == donnees.end())
            QVERIFY(vu.contains(QStringLiteral("\r\n(3) La classe : X\r\n")));
        QCOMPARE(vu, f->Modele().TexteRapport());
        QVERIFY(f->isVisible());
    }

    // From the main window to a saved report and a printed one.
    void duMenuAuRapportImprime()
    {
        QTemporaryDir dossier;
        const QString ici = QDir::currentPath();
        // The saved report is written to the current folder, so a temporary one is used; the
        // printer factory sends printing to a PDF file.
        QVERIFY(QDir::setCurrent(dossier.path()));
        const QString pdf = dossier.filePath(QStringLiteral("tableau.pdf"));
        Rapport::DefinirImprimante([pdf] {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            return p;
        });

        FPrincipal* p = Fenetres::Charger<FPrincipal>();
        p->Afficher();
        p->OptMode_Click(5);
        p->BEntrainement_Click();
        auto* f = Fenetres::Existante<FTableau>();
        QVERIFY(f);
        CommencerJusqua(f, false);
        Cliquer(f, "Bzu");
        Cliquer(f, "BFini");
        Cliquer(f, "BCorriger");
        const QString rapport = f->Modele().TexteRapport();

        Dialogues::Scenario s;
        // Inside the modal report: adds the comment Bien, then presses Imprim twice, answering the
        // follow-up question Oui and then Non.
        QTimer::singleShot(0, this, [&s] {
            auto* r = qobject_cast<FRapport*>(QApplication::activeModalWidget());
            if (!r)
                return;
            s.Saisir(QStringLiteral("Bien"));
            QTest::mouseClick(r->findChild<QPushButton*>(QStringLiteral("BCommentaire")), Qt::LeftButton);
            s.Repondre(Dialogues::Reponse::Oui);
            QTest::mouseClick(r->findChild<QPushButton*>(QStringLiteral("BImprim")), Qt::LeftButton);
            s.Repondre(Dialogues::Reponse::Non);
            QTest::mouseClick(r->findChild<QPushButton*>(QStringLiteral("BImprim")), Qt::LeftButton);
            QTest::mouseClick(r->findChild<QPushButton*>(QStringLiteral("BRetour")), Qt::LeftButton);
        });
        Cliquer(f, "BImprimer");
        // Restores the folder and the default printer so later tests are unaffected.
        QDir::setCurrent(ici);
        Rapport::DefinirImprimante({});

        // The saved file frames the comment between two rows of 84 dashes.
        const QString trait(84, u'-');
        QFile fichier(dossier.filePath(QStringLiteral("06122026_10H15M42S-Adrelo.txt")));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(fichier.readAll()), rapport + "\r\n" + trait + "\r\nBien\r\n" + trait + "\r\n\r\n");
        QProcess texte;
        // The PDF text is read with the pdftotext tool, waiting up to 30 seconds.
        texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(texte.waitForFinished(30000));
        const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
        QVERIFY2(lu.contains(QStringLiteral("(1) Adresse UNICAST IPv4 : ") + f->Modele().TabSolution[1]), qPrintable(lu));
        QVERIFY(lu.contains(QStringLiteral("(14) N° Poste dans le sous-réseau : ") + f->Modele().TabSolution[14]));
        QVERIFY(lu.contains(QStringLiteral("Bien")));
        QVERIFY(f->isVisible());
        QCOMPARE(Fenetres::Existante<FRapport>(), nullptr);
        Cliquer(f, "BRetour");
        QTRY_VERIFY(p->isVisible());
    }
};

// The table needs widgets, so a full application is created.
QTEST_MAIN(TstFTableau)
#include "tst_ftableau.moc"
