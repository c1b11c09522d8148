// The update check against a real HTTP server on 127.0.0.1.
#include "Dialogues.h"
#include "Modules.h"
#include "Essais.h"
#include "Globales.h"
#include "ServeurEssai.h"
#include "basMiseAJour.h"
#include "basVerificationMAJ.h"
#include "basConnexionWeb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using Dialogues::Icone;
using Dialogues::Reponse;
using Conduite = ServeurEssai::Conduite;

// QTest::addColumn and QFETCH need these enum types registered with the meta-type system; Reponse
// is registered even though no column in this file uses it.
Q_DECLARE_METATYPE(Dialogues::Reponse)
Q_DECLARE_METATYPE(ServeurEssai::Conduite)

namespace {

// Exact dialog texts the tests compare against; any change to the wording shown by the check must
// be mirrored here, or every row expecting them fails.
const QString NonConnecte = QStringLiteral("Vous n'êtes pas connecté à internet, vérification impossible.");
const QString Aucune = QStringLiteral("Aucune nouvelle version n'est disponible.");
const QString ErreurLecture = QStringLiteral("Erreur lors de la lecture du fichier distant.");
// Same stamp as the Version line EcrireParametres writes, so rows built on Locale describe the
// installed version.
const QString Locale = QStringLiteral("20090309-17h00");
// Network timeout handed to Web::DefinirDelai in initTestCase; the memory test raises it for a
// while and then sets it back to this value.
constexpr int Delai = 300;
// A check makes two exchanges at most: it must be over well before a second's grace.
constexpr int DureeMax = 2 * Delai + 1000;

// Builds a remote versions file with CRLF line ends; only the stamp usually varies, so infos and
// url have defaults, e.g. Versions("20090308-17h00") keeps "Corrections" and the default download
// address.
QByteArray Versions(const QByteArray& version, const QByteArray& infos = "Corrections",
                    const QByteArray& url = "http://127.0.0.1/download/distribrelo.zip")
{
    return "[Adrelo]\r\nVersion=" + version + "\r\nInfos=" + infos + "\r\nURL=" + url + "\r\n";
}

// Rewrites the local settings file from scratch, with the installed version equal to Locale and
// MAJ set to the given value; an empty value leaves a bare "MAJ=" line.
void EcrireParametres(const QByteArray& maj)
{
    QFile f(FichierParametres());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[adrelo]\r\nURL=http://127.0.0.1/download/distribrelo.zip\r\nVersion=20090309-17h00\r\nMAJ=" + maj
            + "\r\nInfos=Mise \xc3\xa0 jour\r\n");
}

// Peak resident memory of this process, in KiB (0 when the system does not tell).
qint64 MemoireMax(const char* champ = "VmHWM:")
{
    // On systems without this file the function returns 0, which the memory test treats as a
    // reason to skip.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith(champ))
            return ligne.mid(qstrlen(champ)).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

bool RemettreMemoireMaxAZero()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // True only when the file opens for writing and the single byte is fully written; the memory
    // test skips otherwise.
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// A widget that counts its paint events.
class Toile : public QWidget
{
public:
    // Read by lesFenetresSeRedessinentPendantLAttente to see whether paint events were delivered
    // while a check was waiting on the network.
    int peintures = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++peintures;
        // Painting real pixels makes each update produce an actual paint event rather than one the
        // system could drop.
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

} // namespace

// Each test gets a new local server from init and loses it in cleanup; browser openings are
// recorded instead of performed, so no test starts a real browser.
class TestVerificationMAJ : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServeurEssai> serveur;
    // Addresses the check asked the browser to open, in order; cleared before every test so an
    // empty list means nothing was opened during it.
    QList<QUrl> ouvertes;

    // Runs the check and returns how long it took, in milliseconds.
    qint64 Verifier(const QString& mode)
    {
        QElapsedTimer chrono;
        chrono.start();
        // The elapsed time is meaningful because the tests expect this call to return only once
        // the check, including its dialogs, is over; they read the scenario straight after it.
        VerifierMiseAJour(mode);
        return chrono.elapsed();
    }

private slots:
    void initTestCase()
    {
        // Set once for the whole run: the network timeout and an opener that records the address
        // and reports success.
        Essais::Preparer();
        Web::DefinirDelai(Delai);
        // navigateurIndisponible replaces this opener and then puts an identical one back.
        Bureau::DefinirOuvreur([this](const QUrl& adresse) {
            ouvertes.append(adresse);
            return true;
        });
    }

    void init()
    {
        // The server must be listening before Adresse is called, since the addresses carry the
        // port it received.
        serveur = std::make_unique<ServeurEssai>();
        QVERIFY(serveur->Ecoute());
        // "/" is the connectivity test address given as the second argument below; it must answer
        // for a check to get as far as the versions file.
        serveur->Definir(QStringLiteral("/"), Conduite::Repondre, "Bienvenue");
        Web::DefinirServeur(serveur->Adresse(QStringLiteral("/download/")), serveur->Adresse(QStringLiteral("/")));
        // Resets MAJ to "auto" so a mode written by modeManuelDansLesParametres does not carry
        // over to the next test.
        EcrireParametres("auto");
        ouvertes.clear();
    }

    void cleanup()
    {
        // Dropping the server first closes its port before the windows and dialogs left open are
        // shut.
        serveur.reset();
        Essais::ToutFermer();
    }

    void versionPlusRecente_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("distante");
        QTest::addColumn<bool>("plusRecente");
        // A later day or a later hour counts as newer.
        QTest::newRow("le lendemain") << Locale << "20090310-17h00" << true;
        QTest::newRow("une heure plus tard") << Locale << "20090309-18h00" << true;
        QTest::newRow("la même") << Locale << Locale << false;
        QTest::newRow("la veille") << Locale << "20090308-17h00" << false;
        // The stamp followed by a suffix sorts after the stamp as a plain string, yet it must not
        // be taken for a newer version.
        QTest::newRow("la même suivie d'autre chose") << Locale << "20090309-17h00-beta2" << false;
        QTest::newRow("la même en capitales") << Locale << "20090309-17H00" << false;
        // An empty remote stamp is never newer, so a file without a usable version offers no
        // download.
        QTest::newRow("vide") << Locale << "" << false;
        // A local version of "0" makes any real stamp newer; versionLocaleRelueAChaqueVerification
        // relies on "0" when the settings file is gone.
        QTest::newRow("aucune installée") << "0" << "20090309-17h00" << true;
    }

    void versionPlusRecente()
    {
        QFETCH(QString, locale);
        QFETCH(QString, distante);
        QFETCH(bool, plusRecente);
        QCOMPARE(VersionPlusRecente(locale, distante), plusRecente);
    }

    void comparaisonAvecLeServeur_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("textes");
        const QString question = QStringLiteral(
            "Vous disposez actuellement de la version : 20090309-17h00\r\n\r\n"
            "Une nouvelle version du logiciel est disponible :\r\n"
            "Il s'agit de la version 20090310-09h30\r\n\r\n"
            "Les nouveautés de cette version :\r\n"
            "Sous-réseaux corrigés\r\n\r\n"
            "Souhaitez-vous télécharger cette nouvelle version ?");
        // The Infos value is given as UTF-8 bytes here; the Latin-1 row expects exactly the same
        // question text.
        const QByteArray lendemain = Versions("20090310-09h30", "Sous-r\xc3\xa9seaux corrig\xc3\xa9s");
        QTest::newRow("lendemain, sur demande") << lendemain << "manuel" << QStringList{question};
        QTest::newRow("lendemain, au démarrage") << lendemain << "auto" << QStringList{question};
        QTest::newRow("lendemain, section en minuscules")
            << QByteArray(lendemain).replace("[Adrelo]", "[adrelo]") << "manuel" << QStringList{question};
        QTest::newRow("lendemain, fichier en Latin-1")
            << Versions("20090310-09h30", "Sous-r\xe9seaux corrig\xe9s") << "manuel" << QStringList{question};
        QTest::newRow("même version, sur demande") << Versions("20090309-17h00") << "manuel" << QStringList{Aucune};
        // At startup an up-to-date program shows nothing; only a check on request says there is no
        // new version.
        QTest::newRow("même version, au démarrage") << Versions("20090309-17h00") << "auto" << QStringList{};
        QTest::newRow("veille") << Versions("20090308-17h00") << "manuel" << QStringList{Aucune};
        QTest::newRow("même tampon suivi d'autre chose")
            << Versions("20090309-17h00 et plus") << "manuel" << QStringList{Aucune};
        // A file with the wrong section, no Version line or no content counts as "no new version",
        // not as a read error.
        QTest::newRow("sans la section du programme")
            << QByteArray(lendemain).replace("[Adrelo]", "[Autre]") << "manuel" << QStringList{Aucune};
        QTest::newRow("sans Version")
            << QByteArray("[Adrelo]\r\nInfos=Rien\r\nURL=http://127.0.0.1/\r\n") << "manuel" << QStringList{Aucune};
        QTest::newRow("vide") << QByteArray() << "manuel" << QStringList{Aucune};

        // At most 64 KiB are read: a file of exactly that length is fine, one byte more is not.
        QByteArray juste = lendemain;
        // Pads so the file is exactly the limit: with a 65536-byte limit and a 112-byte start,
        // 65422 semicolons plus the final CRLF make 65536.
        juste.append(QByteArray(Web::TailleMaxTelechargement - juste.size() - 2, ';')).append("\r\n");
        QTest::newRow("64 Kio tout juste") << juste << "manuel" << QStringList{question};
        QTest::newRow("64 Kio et un octet") << juste + ";" << "manuel" << QStringList{ErreurLecture};
        // A read error is shown even at startup, unlike a missing connection, which stays silent
        // in that mode.
        QTest::newRow("64 Kio et un octet, au démarrage") << juste + ";" << "auto" << QStringList{ErreurLecture};
        // A NUL byte inside the body makes the whole file unreadable rather than cutting it at
        // that point.
        QTest::newRow("fichier binaire") << Versions("20090310-09h30").append('\0').append("\x01\x02") << "manuel"
                                         << QStringList{ErreurLecture};
    }

    void comparaisonAvecLeServeur()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, mode);
        QFETCH(QStringList, textes);
        // Every row sets up one file and answers No, so the server must see exactly one request
        // for it and the browser must not be opened.
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre, fichier);
        Dialogues::Scenario scenario;
        scenario.Repondre(Reponse::Non);
        Verifier(mode);
        QCOMPARE(scenario.Textes(), textes);
        QCOMPARE(serveur->Requetes(QStringLiteral("/download/versions.ini")), 1);
        QVERIFY(ouvertes.isEmpty());
        if (textes.isEmpty())
            return;
        // The first dialog's text decides which icon and buttons are required: information for "no
        // new version", critical for a read error, a yes/no question for a newer version.
        const Dialogues::Demande& d = scenario.Demandes().first();
        QCOMPARE(d.titre, QStringLiteral("Adrelo")); // the application title
        if (d.texte == Aucune) {
            QCOMPARE(d.icone, Icone::Exclamation);
            QCOMPARE(d.boutons, Dialogues::Boutons::Ok);
        } else if (d.texte == ErreurLecture) {
            QCOMPARE(d.icone, Icone::Critique);
            QCOMPARE(d.boutons, Dialogues::Boutons::Ok);
        } else {
            QCOMPARE(d.icone, Icone::Question);
            QCOMPARE(d.boutons, Dialogues::Boutons::OuiNon);
        }
    }

    // Yes hands the download address to the browser. That address comes from the network:
    // nothing but a web address may reach the browser; anything else is refused and told.
    void ouiOuvreLeNavigateur_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QString>("ouverte"); // empty: refused
        QTest::newRow("http") << QByteArray("http://127.0.0.1/download/distribrelo-1.1.zip")
                              << "http://127.0.0.1/download/distribrelo-1.1.zip";
        // The expected address is written in lower case because QUrl stores schemes in lower case,
        // so the comparison holds only if the uppercase scheme was accepted.
        QTest::newRow("HTTPS en capitales") << QByteArray("HTTPS://127.0.0.1:8443/dl?v=2")
                                            << "https://127.0.0.1:8443/dl?v=2";
        QTest::newRow("fichier local") << QByteArray("file:///etc/passwd") << "";
        QTest::newRow("javascript") << QByteArray("javascript:alert(1)") << "";
        QTest::newRow("programme local") << QByteArray("/usr/bin/xterm") << "";
        QTest::newRow("programme Windows") << QByteArray("C:\\Windows\\system32\\calc.exe") << "";
        QTest::newRow("ftp") << QByteArray("ftp://127.0.0.1/distribrelo.zip") << "";
        // An http scheme with no host is refused like any non-web address.
        QTest::newRow("http sans hôte") << QByteArray("http://") << "";
        QTest::newRow("vide") << QByteArray() << "";
    }

    void ouiOuvreLeNavigateur()
    {
        QFETCH(QByteArray, url);
        QFETCH(QString, ouverte);
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre,
                         Versions("20090310-09h30", "Nouveau", url));
        Dialogues::Scenario scenario;
        scenario.Repondre(Reponse::Oui);
        Verifier(QStringLiteral("auto"));
        // An accepted address gives the question only, no second dialog, and exactly one opening.
        if (!ouverte.isEmpty()) {
            QCOMPARE(scenario.Demandes().size(), 1);
            QCOMPARE(ouvertes, QList<QUrl>{QUrl(ouverte)});
            return;
        }
        QVERIFY(ouvertes.isEmpty());
        // A refused address gives a second, critical dialog that quotes the raw bytes from the
        // file.
        QCOMPARE(scenario.Demandes().size(), 2);
        const Dialogues::Demande& refus = scenario.Demandes().at(1);
        QCOMPARE(refus.texte, QStringLiteral("L'adresse de téléchargement proposée n'est pas valide :\r\n")
                                  + QString::fromUtf8(url));
        QCOMPARE(refus.icone, Icone::Critique);
    }

    void navigateurIndisponible()
    {
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre, Versions("20090310-09h30"));
        // An opener that always fails stands in for a missing browser.
        Bureau::DefinirOuvreur([](const QUrl&) { return false; });
        Dialogues::Scenario scenario;
        scenario.Repondre(Reponse::Oui);
        Verifier(QStringLiteral("manuel"));
        // The recording opener is put back before the comparisons, because a failing QCOMPARE
        // leaves the test at once and would otherwise keep the failing opener for later tests.
        Bureau::DefinirOuvreur([this](const QUrl& adresse) {
            ouvertes.append(adresse);
            return true;
        });
        QCOMPARE(scenario.Textes().size(), 2);
        // The address quoted is the default url of Versions.
        QCOMPARE(scenario.Textes().at(1), QStringLiteral("Le navigateur Web n'a pas pu être ouvert à l'adresse :\r\n"
                                                         "http://127.0.0.1/download/distribrelo.zip"));
    }

    // No answer to the connectivity test: the download is never tried.
    void pasDeConnexion_data()
    {
        QTest::addColumn<bool>("serveurMuet");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("textes");
        QTest::newRow("connexion refusée, au démarrage") << false << "auto" << QStringList{};
        QTest::newRow("connexion refusée, sur demande") << false << "manuel" << QStringList{NonConnecte};
        QTest::newRow("serveur muet, au démarrage") << true << "auto" << QStringList{};
        QTest::newRow("serveur muet, sur demande") << true << "manuel" << QStringList{NonConnecte};
    }

    void pasDeConnexion()
    {
        QFETCH(bool, serveurMuet);
        QFETCH(QString, mode);
        QFETCH(QStringList, textes);
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre, Versions("20090310-09h30"));
        serveur->Definir(QStringLiteral("/muet"), Conduite::Muet);
        // The download base stays valid; only the test address changes, either to an address where
        // nothing listens or to a path where the server never answers.
        Web::DefinirServeur(serveur->Adresse(QStringLiteral("/download/")),
                            serveurMuet ? serveur->Adresse(QStringLiteral("/muet"))
                                        : ServeurEssai::AdresseSansServeur());
        Dialogues::Scenario scenario;
        const qint64 duree = Verifier(mode);
        QCOMPARE(scenario.Textes(), textes);
        if (!textes.isEmpty())
            QCOMPARE(scenario.Demandes().first().icone, Icone::Critique);
        // Whatever the failure, the versions file is never requested once the connectivity test
        // has failed.
        QCOMPARE(serveur->Requetes(QStringLiteral("/download/versions.ini")), 0);
        // A server that never answers must be given up on within the timeout, not waited on
        // indefinitely.
        QVERIFY2(duree < DureeMax, qPrintable(QStringLiteral("%1 ms").arg(duree)));
        if (serveurMuet)
            QCOMPARE(serveur->Requetes(QStringLiteral("/muet")), 1);
    }

    // The network plugin missing or broken: the check says the network cannot be reached,
    // nothing goes out, and once the plugin is back the check works again.
    void sansModuleReseau()
    {
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre, Versions("20090310-09h30"));
        QTemporaryDir vide;
        QTemporaryDir casse;
        // The second folder holds a file with the module's name that is not a loadable library;
        // the first holds no module at all.
        QFile faux(casse.filePath(QStringLiteral("adrelo_reseau.so")));
        QVERIFY(faux.open(QIODevice::WriteOnly));
        faux.write("pas une bibliothèque");
        faux.close();
        // Both cases must report no connection when the check is asked for.
        for (const QString& dossier : {vide.path(), casse.path()}) {
            Modules::DefinirDossier(dossier);
            Dialogues::Scenario scenario;
            Verifier(QStringLiteral("manuel"));
            QCOMPARE(scenario.Textes(), QStringList{NonConnecte});
        }
        // Not even the connectivity test reaches the server while the module cannot be loaded.
        QCOMPARE(serveur->Requetes(QStringLiteral("/")), 0);

        // Restores the build's module folder so the network works again for this and later tests;
        // the direct calls below check that nothing stays broken.
        Modules::DefinirDossier(QStringLiteral(ADRELO_DOSSIER_MODULES));
        QVERIFY(Web::TesterConnexion());
        QCOMPARE(serveur->Requetes(QStringLiteral("/")), 1);
        QCOMPARE(Web::TelechargerFichier(serveur->Adresse(QStringLiteral("/download/versions.ini"))),
                 std::optional<QByteArray>(Versions("20090310-09h30")));
    }

    void echecDuTelechargement_data()
    {
        QTest::addColumn<Conduite>("conduite");
        QTest::addColumn<QString>("mode");
        QTest::newRow("404, au démarrage") << Conduite::Erreur404 << "auto";
        QTest::newRow("404, sur demande") << Conduite::Erreur404 << "manuel";
        QTest::newRow("connexion fermée, au démarrage") << Conduite::Fermer << "auto";
        QTest::newRow("connexion fermée, sur demande") << Conduite::Fermer << "manuel";
        QTest::newRow("jamais de réponse, au démarrage") << Conduite::Muet << "auto";
        QTest::newRow("jamais de réponse, sur demande") << Conduite::Muet << "manuel";
        // Only the manual mode is run for the oversized answer; reponseEnormeMemoireBornee covers
        // its memory cost.
        QTest::newRow("10 Mo, sur demande") << Conduite::Enorme << "manuel";
    }

    void echecDuTelechargement()
    {
        QFETCH(Conduite, conduite);
        QFETCH(QString, mode);
        // No body is set: each behaviour supplies its own answer.
        serveur->Definir(QStringLiteral("/download/versions.ini"), conduite);
        Dialogues::Scenario scenario;
        const qint64 duree = Verifier(mode);
        // Every failure ends in the same single critical read-error dialog, whatever the mode.
        QCOMPARE(scenario.Textes(), QStringList{ErreurLecture});
        QCOMPARE(scenario.Demandes().first().icone, Icone::Critique);
        // A connection closed before any answer is tried once more by the network layer.
        QVERIFY(serveur->Requetes(QStringLiteral("/download/versions.ini")) >= 1);
        QVERIFY2(duree < DureeMax, qPrintable(QStringLiteral("%1 ms").arg(duree)));
        QVERIFY(ouvertes.isEmpty());
    }

    // A redirect is followed only on the origin the build names (scheme, host and port).
    // Anywhere else, even on this machine, nothing connects there, and the check fails the
    // way that request fails: the connectivity test as no connection, the download as a
    // read error.
    void redirection_data()
    {
        QTest::addColumn<QString>("chemin"); // the request that is redirected
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("textes");
        const QString fichier = QStringLiteral("/download/versions.ini");
        const QString test = QStringLiteral("/");
        const QString question = QuestionNouvelleVersion(Locale, LireFichierVersions(Versions("20090310-09h30"),
                                                                                     QStringLiteral("Adrelo"))
                                                                     .value());
        QTest::newRow("fichier, autre hôte, sur demande") << fichier << "autre hôte" << "manuel"
                                                          << QStringList{ErreurLecture};
        QTest::newRow("fichier, autre hôte, au démarrage") << fichier << "autre hôte" << "auto"
                                                           << QStringList{ErreurLecture};
        QTest::newRow("fichier, autre port") << fichier << "autre port" << "manuel" << QStringList{ErreurLecture};
        QTest::newRow("fichier, même origine") << fichier << "même origine" << "manuel" << QStringList{question};
        QTest::newRow("fichier, même origine, adresse relative")
            << fichier << "relative" << "manuel" << QStringList{question};
        QTest::newRow("test, autre hôte, sur demande") << test << "autre hôte" << "manuel"
                                                       << QStringList{NonConnecte};
        QTest::newRow("test, autre hôte, au démarrage") << test << "autre hôte" << "auto" << QStringList{};
        QTest::newRow("test, autre port") << test << "autre port" << "manuel" << QStringList{NonConnecte};
        QTest::newRow("test, même origine") << test << "même origine" << "manuel" << QStringList{question};
    }

    void redirection()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, cible);
        QFETCH(QString, mode);
        QFETCH(QStringList, textes);
        // Another host on the same port, or another port on the same host; both loopback.
        std::unique_ptr<ServeurEssai> ailleurs;
        if (cible == QStringLiteral("autre hôte")) {
            // Same port, other loopback address, so only the host differs from the origin.
            ailleurs = std::make_unique<ServeurEssai>(QHostAddress(QStringLiteral("127.0.0.2")), serveur->Port());
            if (!ailleurs->Ecoute())
                QSKIP("nothing can listen on 127.0.0.2 here");
        } else if (cible == QStringLiteral("autre port")) {
            // Other port, same host, so only the port differs.
            ailleurs = std::make_unique<ServeurEssai>();
            QVERIFY(ailleurs->Ecoute());
        }
        // For the same-origin and relative rows the redirect points back to the main server.
        ServeurEssai& destination = ailleurs ? *ailleurs : *serveur;
        // The redirect target keeps the original path under "/ailleurs", e.g. "/" becomes
        // "/ailleurs/" and the file becomes "/ailleurs/download/versions.ini".
        const QString nouveau = QStringLiteral("/ailleurs") + chemin;
        // Both servers serve the same routes, so a followed redirect would succeed; only the
        // connection count on the other server shows that it was refused.
        for (ServeurEssai* s : {serveur.get(), ailleurs.get()}) {
            if (!s)
                continue;
            s->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre, Versions("20090310-09h30"));
            s->Definir(QStringLiteral("/ailleurs/"), Conduite::Repondre, "Bienvenue");
            s->Definir(QStringLiteral("/ailleurs/download/versions.ini"), Conduite::Repondre,
                       Versions("20090310-09h30"));
        }
        // A relative target is sent as the bare path, which resolves against the main server.
        serveur->Definir(chemin, Conduite::Rediriger,
                         cible == QStringLiteral("relative") ? nouveau.toLatin1()
                                                            : destination.Adresse(nouveau).toEncoded());
        Dialogues::Scenario scenario;
        scenario.Repondre(Reponse::Non);
        Verifier(mode);
        QCOMPARE(scenario.Textes(), textes);
        // The redirected request is made once; a refused redirect is not retried.
        QCOMPARE(serveur->Requetes(chemin), 1);
        if (ailleurs)
            QCOMPARE(ailleurs->Connexions(), 0);
        else
            QCOMPARE(serveur->Requetes(nouveau), 1);
        // A connectivity test that fails never reaches for the file.
        if (chemin == QLatin1String("/") && ailleurs)
            QCOMPARE(serveur->Requetes(QStringLiteral("/download/versions.ini")), 0);
    }

    // The file is read whole, or it is a read error: a body ends by its announced length,
    // by its last chunk, or by the close of a connection that announced neither. Cut short
    // or garbled, it is never compared (the start of a version stamp would read as "no
    // newer version").
    void corpsIncomplet_data()
    {
        QTest::addColumn<QByteArray>("reponse");
        QTest::addColumn<QStringList>("textes");
        const QByteArray fichier = Versions("20090310-09h30");
        // "Version=" is 8 bytes, so adding 12 keeps the first 4 digits of the stamp.
        const QByteArray debut = fichier.left(fichier.indexOf("Version=") + 12); // "...Version=2009"
        const QByteArray fin = fichier.mid(debut.size());
        const QString question = QuestionNouvelleVersion(
            Locale, LireFichierVersions(fichier, QStringLiteral("Adrelo")).value());
        // The status line and common headers without the blank line that ends them; each row adds
        // its own framing headers and that blank line.
        const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        const QByteArray morceaux = ok + "Transfer-Encoding: chunked\r\n\r\n";
        auto morceau = [](const QByteArray& donnees) {
            // A chunk is its size in hexadecimal, CRLF, the data, then CRLF; 18 bytes give
            // "12\r\n", the data and "\r\n".
            return QByteArray::number(donnees.size(), 16) + "\r\n" + donnees + "\r\n";
        };

        QTest::newRow("longueur exacte") << ok + "Content-Length: " + QByteArray::number(fichier.size()) + "\r\n\r\n"
                + fichier << QStringList{question};
        // The announced length is the whole file but only its start is sent before the close, so
        // the body is short.
        QTest::newRow("longueur annoncée plus grande, connexion fermée")
            << ok + "Content-Length: " + QByteArray::number(fichier.size()) + "\r\n\r\n" + debut
            << QStringList{ErreurLecture};
        // Without length or chunks, the close of the connection ends the body, and the file is
        // accepted.
        QTest::newRow("ni longueur ni morceaux, connexion fermée") << ok + "\r\n" + fichier << QStringList{question};
        QTest::newRow("morceaux jusqu'au dernier") << morceaux + morceau(debut) + morceau(fin) + "0\r\n\r\n"
                                                   << QStringList{question};
        // A chunked body with no final zero-size chunk is incomplete even though every chunk sent
        // was whole.
        QTest::newRow("morceaux, coupé avant le dernier") << morceaux + morceau(debut) << QStringList{ErreurLecture};
        // The size line announces the whole file, but only its start follows.
        QTest::newRow("morceaux, coupé dans un morceau")
            << morceaux + QByteArray::number(fichier.size(), 16) + "\r\n" + debut << QStringList{ErreurLecture};
        // "zz" is not a hexadecimal size, so the rest of the body cannot be framed.
        QTest::newRow("morceaux, taille illisible")
            << morceaux + morceau(debut) + "zz\r\n" + fin + "\r\n0\r\n\r\n" << QStringList{ErreurLecture};
    }

    void corpsIncomplet()
    {
        QFETCH(QByteArray, reponse);
        QFETCH(QStringList, textes);
        // The raw bytes go out as the full HTTP answer, headers included.
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Brut, reponse);
        Dialogues::Scenario scenario;
        scenario.Repondre(Reponse::Non);
        Verifier(QStringLiteral("manuel"));
        QCOMPARE(scenario.Textes(), textes);
        // Every row shows exactly one dialog: the read error or the question, with the matching
        // icon.
        QCOMPARE(scenario.Demandes().first().icone, textes.first() == ErreurLecture ? Icone::Critique : Icone::Question);
    }

    // Refusing a long answer must not first take it all in.
    void reponseEnormeMemoireBornee()
    {
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Enorme);
        // With a long enough wait the whole body could have been taken in.
        Web::DefinirDelai(10000);
        // The current resident size is the baseline; once the peak is reset, the peak read after
        // the check measures the highest point it reached.
        const qint64 avant = MemoireMax("VmRSS:");
        if (!RemettreMemoireMaxAZero() || avant == 0)
            QSKIP("the system does not report the peak memory of a process");
        Dialogues::Scenario scenario;
        Verifier(QStringLiteral("manuel"));
        // The growth is the peak during the check minus the resident size just before it.
        const qint64 croissance = MemoireMax() - avant;
        Web::DefinirDelai(Delai);
        // Taking the whole answer in would cost at least its 10 MiB; the margin leaves room
        // for a sanitizer's own bookkeeping.
        QVERIFY2(croissance < 8 * 1024, qPrintable(QStringLiteral("%1 Kio de plus").arg(croissance)));
        QCOMPARE(scenario.Textes(), QStringList{ErreurLecture});
        // The server sends on its own schedule, so the count is polled until it moves; the next
        // line requires that sending stopped before the end.
        QTRY_VERIFY(serveur->OctetsEnormesEnvoyes() > 0);
        QVERIFY(serveur->OctetsEnormesEnvoyes() < ServeurEssai::TailleEnorme);
    }

    void modeManuelDansLesParametres_data()
    {
        QTest::addColumn<QByteArray>("maj");
        QTest::addColumn<int>("requetesAuDemarrage");
        QTest::newRow("manuel") << QByteArray("manuel") << 0;
        QTest::newRow("MANUEL") << QByteArray("MANUEL") << 0;
        // At startup with MAJ "auto" or empty, two requests are made: the connectivity test and
        // the file; "manuel" in any letter case makes none.
        QTest::newRow("auto") << QByteArray("auto") << 2;
        QTest::newRow("vide") << QByteArray() << 2;
    }

    void modeManuelDansLesParametres()
    {
        QFETCH(QByteArray, maj);
        QFETCH(int, requetesAuDemarrage);
        EcrireParametres(maj);
        // The remote stamp equals the local one, so the automatic check stays silent and the
        // manual one says there is no new version.
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre, Versions("20090309-17h00"));
        Dialogues::Scenario scenario;
        Verifier(QStringLiteral("auto"));
        QCOMPARE(serveur->RequetesTotales(), requetesAuDemarrage);
        QCOMPARE(scenario.Textes(), QStringList{});
        // On request the check always runs.
        Verifier(QStringLiteral("manuel"));
        // The manual check makes its own two requests even when the settings say manual.
        QCOMPARE(serveur->RequetesTotales(), requetesAuDemarrage + 2);
        QCOMPARE(scenario.Textes(), QStringList{Aucune});
    }

    // The version read at each check is the one of the settings file at that moment.
    void versionLocaleRelueAChaqueVerification()
    {
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre, Versions("20090310-09h30"));
        // With the settings file gone, the global version set below is not used: the question must
        // quote "0".
        QFile::remove(FichierParametres());
        gVersionLocale = Locale;
        Dialogues::Scenario scenario;
        scenario.Repondre(Reponse::Non);
        Verifier(QStringLiteral("auto"));
        QCOMPARE(scenario.Textes().size(), 1);
        QVERIFY(scenario.Textes().first().startsWith(QStringLiteral("Vous disposez actuellement de la version : 0\r\n")));
    }

    void lesFenetresSeRedessinentPendantLAttente()
    {
        // The file request never gets an answer, so the check waits out the whole timeout, giving
        // time for paints and for the nested call.
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Muet);
        Toile toile;
        toile.resize(100, 100);
        toile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toile));
        QTimer demande;
        // Asks for a repaint every 20 ms; paints that arrive during the check show the event loop
        // keeps running while it waits.
        connect(&demande, &QTimer::timeout, &toile, qOverload<>(&QWidget::update));
        demande.start(20);
        int peinturesPendant = -1;
        int verificationsImbriquees = 0;
        // A second check asked for while the first waits must not start.
        QTimer::singleShot(Delai / 2, this, [&] {
            peinturesPendant = toile.peintures;
            // The nested call must return at once, without starting a second exchange.
            VerifierMiseAJour(QStringLiteral("manuel"));
            ++verificationsImbriquees;
        });
        const int avant = toile.peintures;
        Dialogues::Scenario scenario;
        Verifier(QStringLiteral("manuel"));
        demande.stop();
        // The nested call returned, so the waiting check did not block it.
        QCOMPARE(verificationsImbriquees, 1);
        QVERIFY2(peinturesPendant > avant, qPrintable(QStringLiteral("%1 -> %2").arg(avant).arg(peinturesPendant)));
        QCOMPARE(scenario.Textes(), QStringList{ErreurLecture});
        // A single file request proves the nested call did not start a check of its own.
        QCOMPARE(serveur->Requetes(QStringLiteral("/download/versions.ini")), 1);
    }
};

QTEST_MAIN(TestVerificationMAJ)
#include "tst_verificationmaj.moc"
