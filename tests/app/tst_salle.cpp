// A lab's system-wide settings: which file wins for each key, the folders the platform
// names, an exam refused before it starts when the lab's result folder cannot take it,
// and the table exercise without its teacher's buttons.

#include "Dialogues.h"
#include "Dossiers.h"
#include "Essais.h"
#include "FClasses.h"
#include "FInfosWeb.h"
#include "FPrincipal.h"
#include "FTableau.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Ini.h"
#include "ParametresSalle.h"
#include "basMiseAJour.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& chemin, const QByteArray& contenu)
{
    QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(contenu), contenu.size());
}

// Every entry under a folder, for "nothing was created there".
QStringList Contenu(const QString& dossier)
{
    QStringList noms;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        noms << QDir(dossier).relativeFilePath(it.next());
    return noms;
}

void Cliquer(QWidget* f, const QString& nom)
{
    auto* b = f->findChild<QAbstractButton*>(nom);
    QVERIFY2(b, qPrintable(nom));
    // An option reacts on its circle and caption, not on the blank right of it.
    const QPoint point = qobject_cast<QRadioButton*>(b) ? QPoint(6, b->height() / 2) : b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, {}, point);
}

const QString Candidat = QStringLiteral("Dupont Jean");

} // namespace

class TstSalle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_racine;

    QString Systeme(int n) const { return m_racine.filePath(QStringLiteral("systeme%1").arg(n)); }
    QString FichierSysteme(int n) const { return Systeme(n) + QStringLiteral("/Adrelo/Adrelo.ini"); }
    QString Partage() const { return m_racine.filePath(QStringLiteral("partage")); }

    // The lab names `dossier` as the result folder.
    void NommerDossier(const QString& dossier)
    {
        Ecrire(FichierSysteme(1), "[Adrelo]\r\nResultats=" + QFile::encodeName(dossier) + "\r\n");
    }

    // Starts an exam of the decode mode from the main window; `nom` answers the name
    // prompt when one comes.
    void LancerDevoir(Dialogues::Scenario& scenario, const QString& nom)
    {
        FPrincipal* p = Fenetres::Charger<FPrincipal>();
        p->Afficher();
        Cliquer(p, QStringLiteral("OptMode_1"));
        if (!nom.isEmpty())
            scenario.Saisir(nom);
        Cliquer(p, QStringLiteral("BDevoir"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_racine.isValid());
        Essais::Preparer();
        EnregistrerFenetres();
    }

    void init()
    {
        ReinitialiserGlobalesExercice();
        for (int n : {1, 2})
            QVERIFY(QDir(Systeme(n)).removeRecursively());
        QVERIFY(QDir(Partage()).removeRecursively());
        QFile::remove(FichierParametres());
        QDir(Essais::DossierResultats()).removeRecursively();
        QDir().mkpath(Essais::DossierResultats());
        Dossiers::DefinirDossiersSysteme({Systeme(1), Systeme(2)});
    }

    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
        Dossiers::DefinirDossiersSysteme({});
        qunsetenv("XDG_CONFIG_DIRS");
    }

    // For each key: the first system folder that sets it, then the user's own file. The
    // system files are read with the rules of the user's (case, blanks, quotes, sections).
    void precedence_data()
    {
        QTest::addColumn<QByteArray>("systeme1");
        QTest::addColumn<QByteArray>("systeme2");
        QTest::addColumn<QByteArray>("utilisateur");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("système sur utilisateur")
            << QByteArray("[Adrelo]\r\nMAJ=manuel\r\n") << QByteArray() << QByteArray("[adrelo]\r\nMAJ=auto\r\n")
            << "MAJ" << "manuel";
        QTest::newRow("utilisateur quand le système se tait")
            << QByteArray("[Adrelo]\r\nMAJ=manuel\r\n") << QByteArray() << QByteArray("[adrelo]\r\nEnseignant=non\r\n")
            << "Enseignant" << "non";
        QTest::newRow("premier dossier système avant le second")
            << QByteArray("[Adrelo]\r\nEnseignant=non\r\n") << QByteArray("[Adrelo]\r\nEnseignant=oui\r\n")
            << QByteArray() << "Enseignant" << "non";
        QTest::newRow("second dossier quand le premier se tait")
            << QByteArray("[Adrelo]\r\nMAJ=auto\r\n") << QByteArray("[Adrelo]\r\nResultats=/srv/devoirs\r\n")
            << QByteArray("[adrelo]\r\nResultats=/home/moi\r\n") << "Resultats" << "/srv/devoirs";
        QTest::newRow("casse, blancs et guillemets")
            << QByteArray("; commentaire\n[ ADRELO ]\n  maj =  \"manuel\"  \n") << QByteArray()
            << QByteArray("[adrelo]\r\nMAJ=auto\r\n") << "MAJ" << "manuel";
        QTest::newRow("autre section ignorée")
            << QByteArray("[Autre]\r\nMAJ=manuel\r\n") << QByteArray() << QByteArray("[adrelo]\r\nMAJ=auto\r\n")
            << "MAJ" << "auto";
        QTest::newRow("valeur vide : l'utilisateur décide")
            << QByteArray("[Adrelo]\r\nMAJ=\r\n") << QByteArray() << QByteArray("[adrelo]\r\nMAJ=auto\r\n") << "MAJ"
            << "auto";
    }

    void precedence()
    {
        QFETCH(QByteArray, systeme1);
        QFETCH(QByteArray, systeme2);
        QFETCH(QByteArray, utilisateur);
        QFETCH(QString, cle);
        QFETCH(QString, attendu);
        if (!systeme1.isEmpty())
            Ecrire(FichierSysteme(1), systeme1);
        if (!systeme2.isEmpty())
            Ecrire(FichierSysteme(2), systeme2);
        if (!utilisateur.isEmpty())
            Ecrire(FichierParametres(), utilisateur);
        QCOMPARE(ParametresSalle::Lire(cle), attendu);
    }

    // The folders come from XDG_CONFIG_DIRS through the platform's own lookup; the update
    // check and the web window take the lab's "MAJ"; nothing writes the system file.
    void dossiersDeLaPlateforme()
    {
        Dossiers::ReprendreDossiersSysteme();
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(Systeme(1) + QLatin1Char(':') + Systeme(2)));
        const QByteArray salle = "[Adrelo]\r\n; réglé pour la salle\r\nMAJ=auto\r\n";
        Ecrire(FichierSysteme(2), salle);
        QCOMPARE(Dossiers::FichiersParametresSysteme(), QStringList{FichierSysteme(2)});
        Ecrire(FichierSysteme(1), "[Adrelo]\r\nEnseignant=non\r\n");
        QCOMPARE(Dossiers::FichiersParametresSysteme(), (QStringList{FichierSysteme(1), FichierSysteme(2)}));

        CreerFichierParametres();
        QVERIFY(EcrireIni(FichierParametres(), QStringLiteral("adrelo"), QStringLiteral("MAJ"), QStringLiteral("manuel")));
        LireParametresMAJ();
        QCOMPARE(gModeMAJ, QStringLiteral("auto"));
        QVERIFY(!ParametresSalle::BoutonsEnseignant());

        // The web window shows the lab's choice and writes nothing (ticking the box at
        // load would otherwise write "auto" into the user's file).
        FInfosWeb* web = Fenetres::Charger<FInfosWeb>();
        auto* maj = web->findChild<QCheckBox*>(QStringLiteral("CheckMAJ"));
        QVERIFY(maj);
        QVERIFY(maj->isChecked());
        QVERIFY(!maj->isEnabled());
        web->Decharger();
        QCOMPARE(LireIni(FichierParametres(), QStringLiteral("adrelo"), QStringLiteral("MAJ")), QStringLiteral("manuel"));
        QCOMPARE(Lire(FichierSysteme(2)), salle);
        QCOMPARE(QDir(Systeme(2) + QStringLiteral("/Adrelo")).entryList(QDir::Files), QStringList{"Adrelo.ini"});
    }

    // The file the package installs sets nothing; each key it documents, once its ";" is
    // taken off, is one the program reads.
    void fichierLivre()
    {
        const QByteArray livre = Lire(QStringLiteral(ADRELO_FICHIER_SALLE));
        QVERIFY(livre.contains("\n[Adrelo]\n"));
        Ecrire(FichierSysteme(1), livre);
        for (const char16_t* cle : {ParametresSalle::CleResultats, ParametresSalle::CleMiseAJour, ParametresSalle::CleEnseignant})
            QCOMPARE(ParametresSalle::LireSysteme(QString::fromUtf16(cle)), QString());
        QCOMPARE(ParametresSalle::DossierResultats().genre, GenreDossier::Ordinaire);

        QByteArray actif = livre;
        for (const char* cle : {"Resultats=", "MAJ=", "Enseignant="})
            actif.replace(QByteArray("\n;") + cle, QByteArray("\n") + cle);
        Ecrire(FichierSysteme(1), actif);
        const ParametresSalle::DossierDevoirs dossier = ParametresSalle::DossierResultats();
        QCOMPARE(dossier.chemin, QStringLiteral("/srv/adrelo/devoirs"));
        QCOMPARE(dossier.genre, GenreDossier::Administre);
        QCOMPARE(ParametresSalle::LireSysteme(QStringLiteral("MAJ")), QStringLiteral("manuel"));
        QVERIFY(!ParametresSalle::BoutonsEnseignant());
    }

    // The lab's result folder is missing (a share not mounted) or cannot be written: the
    // candidate is told before the name is even asked, no exam window opens, and nothing
    // is created there.
    void devoirRefuse_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("raison");
        QTest::newRow("absent") << false << " est introuvable (partage réseau non monté ?).";
        QTest::newRow("en lecture seule") << true << " n'est pas accessible en écriture.";
    }

    void devoirRefuse()
    {
        QFETCH(bool, existe);
        QFETCH(QString, raison);
        // The mount point is there; the folder on the share is not, or is read-only.
        const QString dossier = Partage() + QStringLiteral("/devoirs");
        QVERIFY(QDir().mkpath(Partage()));
        bool monte = false;
        if (existe) {
            QVERIFY(QDir().mkpath(dossier));
            if (::geteuid() == 0) {
                // Permission bits do not bind root: a read-only file system does.
                monte = ::mount("tmpfs", QFile::encodeName(dossier).constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV,
                                "size=64k")
                    == 0;
                if (!monte)
                    QSKIP("as root, a read-only folder needs a read-only tmpfs, and mounting one was refused here");
            } else {
                QVERIFY(QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            }
        }
        const auto demonter = qScopeGuard([&] {
            if (monte)
                ::umount2(QFile::encodeName(dossier).constData(), MNT_DETACH);
            QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        NommerDossier(dossier);

        Dialogues::Scenario scenario;
        LancerDevoir(scenario, QString());
        QCOMPARE(scenario.Demandes().size(), 1);
        const Dialogues::Demande refus = scenario.Demandes().first();
        QCOMPARE(refus.genre, Dialogues::Demande::Message);
        QCOMPARE(refus.texte, QStringLiteral("Le dossier des devoirs ") + dossier + raison
                                  + QStringLiteral("\r\nLe devoir ne peut pas commencer : prévenez votre enseignant."));
        QCOMPARE(refus.icone, Dialogues::Icone::Critique);
        QCOMPARE(refus.titre, QStringLiteral("Devoir impossible"));
        QVERIFY(!Fenetres::Existante<FClasses>());
        QVERIFY(!gModeDevoir);
        QCOMPARE(Essais::FenetresVisibles(), QStringList{"FPrincipal"});
        QCOMPARE(Contenu(Partage()), existe ? QStringList{"devoirs"} : QStringList());
        QCOMPARE(Contenu(Essais::DossierResultats()), QStringList());
    }

    // A writable lab folder takes the exam under its usual name. If the share goes away
    // during the exam, the end says so and the folder is not made again locally.
    void devoirDansLeDossierDeLaSalle()
    {
        const QString dossier = Partage() + QStringLiteral("/devoirs");
        QVERIFY(QDir().mkpath(dossier));
        NommerDossier(dossier);
        {
            Dialogues::Scenario scenario;
            LancerDevoir(scenario, Candidat);
            FClasses* f = Fenetres::Existante<FClasses>();
            QVERIFY(f);
            f->close();
            QTRY_VERIFY(!Fenetres::Existante<FClasses>());
            QCOMPARE(scenario.Demandes().size(), 2); // the name, the end message
        }
        QCOMPARE(Contenu(dossier), QStringList{"Dupont Jean-Ipv4-decodage.txt"});
        QVERIFY(Lire(dossier + QStringLiteral("/Dupont Jean-Ipv4-decodage.txt")).contains("Candidat : Dupont Jean\r\n"));
        QCOMPARE(Contenu(Essais::DossierResultats()), QStringList());

        Dialogues::Scenario scenario;
        LancerDevoir(scenario, Candidat);
        FClasses* f = Fenetres::Existante<FClasses>();
        QVERIFY(f);
        QVERIFY(QDir(Partage()).removeRecursively());
        QVERIFY(QDir().mkpath(Partage()));
        f->close();
        QTRY_VERIFY(!Fenetres::Existante<FClasses>());
        QCOMPARE(scenario.Demandes().size(), 3);
        QVERIFY(scenario.Demandes().at(1).texte.startsWith(
            QStringLiteral("Le devoir n'a pas pu être enregistré dans le fichier :\r\n") + dossier));
        QCOMPARE(Contenu(Partage()), QStringList());
    }

    // Only "non" (any case) hides the teacher's buttons; printing stays.
    void boutonsEnseignant_data()
    {
        QTest::addColumn<QByteArray>("salle");
        QTest::addColumn<bool>("visibles");
        QTest::newRow("pas de réglage") << QByteArray() << true;
        QTest::newRow("non") << QByteArray("[Adrelo]\r\nEnseignant=non\r\n") << false;
        QTest::newRow("NON") << QByteArray("[Adrelo]\r\nEnseignant=NON\r\n") << false;
        QTest::newRow("oui") << QByteArray("[Adrelo]\r\nEnseignant=oui\r\n") << true;
    }

    void boutonsEnseignant()
    {
        QFETCH(QByteArray, salle);
        QFETCH(bool, visibles);
        if (!salle.isEmpty())
            Ecrire(FichierSysteme(1), salle);
        FTableau* t = Fenetres::Charger<FTableau>();
        t->Afficher();
        for (const char* nom : {"Bzu", "BClasse", "BNbBitSR", "BRangSR", "BRangNoeud"}) {
            auto* b = t->findChild<QAbstractButton*>(QLatin1String(nom));
            QVERIFY2(b, nom);
            QVERIFY2(b->isVisible() == visibles, nom);
        }
        QVERIFY(t->findChild<QAbstractButton*>(QStringLiteral("BImprimer"))->isVisible());
    }
};

QTEST_MAIN(TstSalle)
#include "tst_salle.moc"
