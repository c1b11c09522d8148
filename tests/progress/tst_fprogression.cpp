// "Ma progression" as the learner meets it: each training exercise corrected in its real
// window goes into the record with its kind and marks, an exam does not, and the window
// shows the figures (or says that there are none yet). A problem with the file is told
// once, in a message box.
#include "Aleatoire.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "Essais.h"
#include "FPrincipal.h"
#include "FProgression.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Ouvertures.h"
#include "Progression.h"
#include "SuiviProgression.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QTest>

namespace {

// Checks the learner's progress record through the main window's menu and the exercise windows.
// Each test starts from a forgotten session record, an empty data folder, reset exercise globals
// and a fixed random seed, and every window is closed after it. Records are made either directly
// through the session's Progression or by clicking an exercise window's own buttons. They are read
// back with a new Progression on the same data folder, so what is checked is what reached the
// file. Dialogs are answered and recorded by a Dialogues::Scenario.
ExerciceCorrige Exercice(GenreExercice genre, int jour, const char* justes)
{
    QList<bool> marques;
    for (const char* c = justes; *c; ++c)
        marques << (*c == '1');
    // The error count is the number of false marks. For example "110" gives marks true, true,
    // false and one error, dated at 9:00 on the given day.
    return {QDateTime(QDate(2026, 12, jour), QTime(9, 0)), genre, int(marques.count(false)), marques};
}

FProgression* OuvrirProgression()
{
    // Opens the window the way the learner does, through the menu action, and returns it only once
    // it is exposed. Otherwise it returns nullptr.
    Ouvertures::Principale()->findChild<QAction*>(QStringLiteral("MNU_Progression"))->trigger();
    auto* f = Fenetres::Existante<FProgression>();
    return f && QTest::qWaitForWindowExposed(f) ? f : nullptr;
}

} // namespace

class TstFProgression : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
    }
    void init()
    {
        SuiviProgression::Oublier();
        QDir donnees(Essais::DossierDonnees());
        // removeRecursively removes the folder itself, so it has to be created again, empty.
        QVERIFY(donnees.removeRecursively());
        QVERIFY(QDir().mkpath(donnees.path()));
        ReinitialiserGlobalesExercice();
        // A fixed seed, so the exercises each window draws are the same on every run.
        Aleatoire::Semer(2026);
    }
    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void vide()
    {
        FProgression* f = OuvrirProgression();
        QVERIFY(f);
        // With no record, only the empty-state label shows and the detail frame stays hidden.
        QVERIFY(f->LVide->isVisible());
        QVERIFY(f->LVide->text().startsWith(QStringLiteral("Aucun exercice corrigé pour l'instant.\n")));
        QVERIFY(!f->FDetail->isVisible());
    }

    void chiffres()
    {
        Progression& p = SuiviProgression::DeLaSession();
        // Three decoding exercises over two days and one subnet exercise. The combo shows every
        // kind in a fixed order with its count, including kinds with none.
        p.Enregistrer(Exercice(GenreExercice::SousReseau, 6, "101111111"));
        p.Enregistrer(Exercice(GenreExercice::Decodage, 6, "110"));
        p.Enregistrer(Exercice(GenreExercice::Decodage, 6, "100"));
        p.Enregistrer(Exercice(GenreExercice::Decodage, 8, "111"));
        FProgression* f = OuvrirProgression();
        QVERIFY(!f->LVide->isVisible());
        QStringList genres;
        for (int i = 0; i < f->CboGenre->count(); ++i)
            genres << f->CboGenre->itemText(i);
        QCOMPARE(genres, (QStringList{QStringLiteral("Décoder une adresse IP (3)"), QStringLiteral("Proposer une adresse IP (0)"),
                                      QStringLiteral("Décoder un sous-réseau (1)"), QStringLiteral("Proposer un SUR-réseau (0)"),
                                      QStringLiteral("Tableau à compléter (0)")}));
        QCOMPARE(f->CboGenre->currentIndex(), 0);
        QCOMPARE(f->LNombre->text(), QStringLiteral("3 exercices corrigés"));
        // Per field over the three decoding exercises, "110", "100" and "111" leave one field
        // wrong twice in three (67 %), one once (33 %) and one never. The fields are listed from
        // most to least often wrong.
        QCOMPARE(f->LChamps->text(), QStringLiteral("Les champs les plus souvent faux :\nle masque : 67 % d'erreurs\n"
                                                    "le type : 33 % d'erreurs\nla classe : 0 % d'erreurs"));

        // One point a day: 3 wrong fields of 6 on the 6th, none on the 8th.
        QVERIFY(f->GraphiqueTaux->isVisible());
        auto* vue = qobject_cast<QChartView*>(f->GraphiqueTaux);
        QVERIFY2(vue, "the chart plugin was not loaded");
        const auto series = vue->chart()->series();
        QCOMPARE(series.size(), 1);
        const QList<QPointF> points = qobject_cast<QLineSeries*>(series[0])->points();
        QCOMPARE(points.size(), 2);
        // The first day has 3 wrong fields of 6, which gives 50 %. The x value holds the day as
        // milliseconds since the epoch, which is why it is converted back to a date.
        QCOMPARE(points[0].y(), 50.0);
        QCOMPARE(points[1].y(), 0.0);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(points[1].x())).date(), QDate(2026, 12, 8));
        QCOMPARE(f->GraphiqueTaux->accessibleDescription(), QStringLiteral("06/12/2026 : 50 % ; 08/12/2026 : 0 %"));

        // Index 2 is the subnet kind. Its single exercise has one false mark, so that field shows
        // 100 %.
        f->CboGenre->setCurrentIndex(2);
        QCOMPARE(f->LNombre->text(), QStringLiteral("1 exercice corrigé"));
        QVERIFY(f->LChamps->text().contains(QStringLiteral("\nl'adresse du sous-réseau : 100 % d'erreurs\n")));
        // Index 1 is a kind with no exercise: the label says so, and the chart and field list are
        // hidden.
        f->CboGenre->setCurrentIndex(1);
        QCOMPARE(f->LNombre->text(), QStringLiteral("Aucun exercice de ce genre corrigé pour l'instant."));
        QVERIFY(!f->GraphiqueTaux->isVisible());
        QVERIFY(!f->LChamps->isVisible());
    }

    // Each exercise window, corrected once in training through its own buttons: one
    // record of its kind, with as many marks as the kind has named fields.
    void entrainementEnregistre_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("exercice");
        QTest::addColumn<QStringList>("boutons");
        QTest::addColumn<GenreExercice>("genre");
        const QStringList corriger{QStringLiteral("bArreter"), QStringLiteral("BReponse")};
        QTest::newRow("decode") << QStringLiteral("FClasses") << 1 << corriger << GenreExercice::Decodage;
        QTest::newRow("propose") << QStringLiteral("FClasses") << 2 << corriger << GenreExercice::Proposition;
        QTest::newRow("subnet") << QStringLiteral("FSousReseau") << 3 << corriger << GenreExercice::SousReseau;
        QTest::newRow("supernet") << QStringLiteral("FSurReseau") << 4 << corriger << GenreExercice::SurReseau;
        QTest::newRow("table") << QStringLiteral("FTableau") << 5
                               << QStringList{QStringLiteral("Bcommencer"), QStringLiteral("BFini"), QStringLiteral("BCorriger")}
                               << GenreExercice::Tableau;
    }
    void entrainementEnregistre()
    {
        QFETCH(QString, fenetre);
        QFETCH(int, exercice);
        QFETCH(QStringList, boutons);
        QFETCH(GenreExercice, genre);
        Dialogues::Scenario s;
        // As the main window opens an exercise (its subnet notice aside).
        gExercice = static_cast<int16_t>(exercice);
        Fenetre* f = Fenetres::Charger(fenetre);
        QVERIFY(f);
        f->Afficher();
        for (const QString& bouton : boutons)
            Ouvertures::Cliquer(f, qPrintable(bouton));
        // A new Progression on the data folder reads the file itself, not the session's copy.
        const QList<ExerciceCorrige> lus = Progression(Essais::DossierDonnees()).Lire();
        QCOMPARE(lus.size(), 1);
        QCOMPARE(lus[0].genre, genre);
        QCOMPARE(lus[0].justes.size(), NomsDesChamps(genre).size());
        // The error count is above zero exactly when some mark is false.
        QCOMPARE(lus[0].erreurs > 0, lus[0].justes.contains(false));
    }

    void devoirPasEnregistre()
    {
        Dialogues::Scenario s;
        // Answers the name prompt that the exam start asks for.
        s.Saisir(QStringLiteral("Dupont Jean"));
        Ouvertures::Ouvrir(QStringLiteral("devoir"));
        QVERIFY(gModeDevoir);
        Fenetre* f = Fenetres::Existante(QStringLiteral("FClasses"));
        QVERIFY(f);
        // Two rounds of stop, answer and restart: two corrected exams, none of which may reach the
        // record.
        for (int i = 0; i < 2; ++i) {
            Ouvertures::Cliquer(f, "bArreter");
            Ouvertures::Cliquer(f, "BReponse");
            Ouvertures::Cliquer(f, "bCommencer");
        }
        QVERIFY(SuiviProgression::DeLaSession().Lire().isEmpty());
    }

    // A damaged file met at a correction: one message box, the exercise kept.
    void incidentSignaleUneFois()
    {
        {
            // Fills the record file with 4096 bytes of 'x', inside its own block so the file is
            // closed before any window opens it.
            QFile abime(Progression(Essais::DossierDonnees()).Chemin());
            QVERIFY(abime.open(QIODevice::WriteOnly));
            abime.write(QByteArray(4096, 'x'));
        }
        Dialogues::Scenario s;
        Ouvertures::Ouvrir(QStringLiteral("OptMode_1"));
        Fenetre* f = Fenetres::Existante(QStringLiteral("FClasses"));
        // Both corrections meet the damaged file, and only the first may raise the message.
        for (int i = 0; i < 2; ++i) {
            Ouvertures::Cliquer(f, "bArreter");
            Ouvertures::Cliquer(f, "BReponse");
            Ouvertures::Cliquer(f, "bCommencer");
        }
        // Waits for the first message, then runs the event loop 20 ms more so that a late second
        // one would be counted.
        QTRY_COMPARE(s.Demandes().size(), 1);
        QTest::qWait(20);
        QCOMPARE(s.Demandes().size(), 1);
        QCOMPARE(s.Demandes()[0].icone, Dialogues::Icone::Exclamation);
        QVERIFY(s.Textes()[0].startsWith(QStringLiteral("Le fichier de votre progression est abîmé.")));
        // Both exercises are kept despite the damage.
        QCOMPARE(Progression(Essais::DossierDonnees()).Lire().size(), 2);
    }
};

QTEST_MAIN(TstFProgression)
#include "tst_fprogression.moc"
