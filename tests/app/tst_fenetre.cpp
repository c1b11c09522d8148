// The window layer: default instances, load and unload, query-unload, modal display,
// form timers and twips.
#include "Essais.h"
#include "Fenetre.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class FEssai : public Fenetre
{
    Q_OBJECT
public:
    int chargements = 0;
    int activations = 0;
    int questions = 0;
    int dechargements = 0;
    bool refuser = false;
    int compteur = 0; // window state, zero on every fresh instance

protected:
    void Form_Load() override { ++chargements; }
    void Form_Activate() override { ++activations; }
    void Form_QueryUnload(bool& annuler) override
    {
        ++questions;
        annuler = refuser;
    }
    void Form_Unload() override { ++dechargements; }
};

class TestFenetre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Essais::Preparer(); }
    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void instanceParDefautChargeeUneFois()
    {
        FEssai* f = Fenetres::Charger<FEssai>();
        QVERIFY(f);
        QCOMPARE(f->chargements, 1);
        QVERIFY(!f->isVisible()); // loading does not show
        QCOMPARE(Fenetres::Charger<FEssai>(), f);
        QCOMPARE(f->chargements, 1);
        QCOMPARE(Fenetres::Existante<FEssai>(), f);
        QCOMPARE(f->objectName(), QStringLiteral("FEssai"));
    }

    void dechargerRendUneInstanceNeuve()
    {
        QPointer<FEssai> f = Fenetres::Charger<FEssai>();
        f->compteur = 7;
        f->Afficher();
        QCOMPARE(f->activations, 1);
        QVERIFY(f->Decharger());
        QCOMPARE(f->questions, 1);
        QCOMPARE(f->dechargements, 1);
        QVERIFY(!Fenetres::Existante<FEssai>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        FEssai* neuve = Fenetres::Charger<FEssai>();
        QCOMPARE(neuve->compteur, 0);
        QCOMPARE(neuve->chargements, 1);
    }

    void questionAvantDechargementUneFoisParFermeture()
    {
        FEssai* f = Fenetres::Charger<FEssai>();
        f->Afficher();
        f->refuser = true;
        QVERIFY(!f->close()); // the close box
        QCOMPARE(f->questions, 1);
        QVERIFY(f->isVisible());
        QCOMPARE(f->dechargements, 0);
        QCOMPARE(Fenetres::Existante<FEssai>(), f);
        f->refuser = false;
        QVERIFY(f->Decharger());
        QCOMPARE(f->questions, 2);
        QCOMPARE(f->dechargements, 1);
        // A second request while unloading asks nothing more.
        QVERIFY(f->Decharger());
        QCOMPARE(f->questions, 2);
    }

    void modaleAttendLaFermeture()
    {
        FEssai* f = Fenetres::Charger<FEssai>();
        bool vueModale = false;
        QTimer::singleShot(0, this, [&] {
            vueModale = QApplication::activeModalWidget() == f || f->isModal();
            f->Decharger();
        });
        f->AfficherModal();
        QVERIFY(vueModale);
        QVERIFY(!Fenetres::Existante<FEssai>());
    }

    void minuterie_data()
    {
        QTest::addColumn<int>("demande");
        QTest::addColumn<int>("retenu");
        QTest::addColumn<bool>("enMarche");
        QTest::newRow("arrêtée à 0") << 0 << 0 << false;
        QTest::newRow("négatif vaut 0") << -5 << 0 << false;
        QTest::newRow("ordinaire") << 5 << 5 << true;
        QTest::newRow("plafond") << 65535 << 65535 << true;
        QTest::newRow("au-delà du plafond") << 131070 << 65535 << true;
    }

    void minuterie()
    {
        QFETCH(int, demande);
        QFETCH(int, retenu);
        QFETCH(bool, enMarche);
        Minuterie m;
        m.DefinirIntervalle(demande);
        QCOMPARE(m.Intervalle(), retenu);
        QCOMPARE(m.EnMarche(), enMarche);
        m.DefinirActive(false);
        QVERIFY(!m.EnMarche());
    }

    void minuterieTique()
    {
        Minuterie m;
        int tics = 0;
        connect(&m, &Minuterie::Tic, this, [&] { ++tics; });
        m.DefinirIntervalle(1);
        QTRY_VERIFY(tics >= 2);
        m.DefinirIntervalle(0);
        const int arret = tics;
        QTest::qWait(20);
        QCOMPARE(tics, arret);
    }
};

QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
