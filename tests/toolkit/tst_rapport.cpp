// Appending dated blocks to report and exam-result files.

#include "Aleatoire.h"
#include "Globales.h"
#include "Horloge.h"
#include "basZUWeb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

bool ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

// Every entry under a folder: its kind, and the content of regular files, link targets.
QStringList etatDuDossier(const QString& dossier)
{
    QStringList etat;
    QDirIterator it(dossier, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        struct stat s {};
        ::lstat(QFile::encodeName(chemin).constData(), &s);
        QString ligne = QDir(dossier).relativeFilePath(chemin) + " ";
        if (S_ISLNK(s.st_mode))
            ligne += "lien vers " + QFile::symLinkTarget(chemin);
        else if (S_ISREG(s.st_mode))
            ligne += "fichier " + QString::fromLatin1(lire(chemin).toHex());
        else
            ligne += QString::number(s.st_mode & S_IFMT, 8);
        etat << ligne;
    }
    etat.sort();
    return etat;
}

} // namespace

class TstRapport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(7, 5, 9)));
        gAuteur = Identite::FormaterAuteur(QString::fromUtf8(Identite::Auteur));
        QVERIFY(dossier.isValid());
    }
    void cleanup() { Horloge::Liberer(); }

    void deuxAppelsAjoutentDeuxBlocs();
    void refus_data();
    void refus();
    void textesQuelconques();

private:
    QTemporaryDir dossier;
};

// Byte for byte: header line, empty line, text, CR LF; the older block first, after
// whatever the file already held.
void TstRapport::deuxAppelsAjoutentDeuxBlocs()
{
    const QString fichier = dossier.filePath("Dupont-Ipv4-decodage.txt");
    QVERIFY(ecrire(fichier, "ancien\r\n"));

    QVERIFY(EcrireRapport(fichier, QString::fromUtf8("Candidat : Dupont\r\nErreurs : 2")));
    Horloge::Fixer(QDateTime(QDate(2027, 1, 2), QTime(8, 0, 0)));
    QVERIFY(EcrireRapport(fichier, QString::fromUtf8("Réseau")));

    const QByteArray attendu = "ancien\r\n"
                               "Auteur : \xc3\x89quipe Adrelo - Date : 06/12/2026\r\n"
                               "\r\n"
                               "Candidat : Dupont\r\nErreurs : 2\r\n"
                               "Auteur : \xc3\x89quipe Adrelo - Date : 02/01/2027\r\n"
                               "\r\n"
                               "R\xc3\xa9seau\r\n";
    QCOMPARE(lire(fichier), attendu);
}

void TstRapport::refus_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier absent") << "dossier absent";
    QTest::newRow("lien vers un fichier") << "lien vers un fichier";
    QTest::newRow("lien pendant") << "lien pendant";
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("tube nomme sans lecteur") << "tube";
    QTest::newRow("tube nomme avec lecteur") << "tube avec lecteur";
    QTest::newRow("nom vide") << "nom vide";
    QTest::newRow("caractere nul dans le nom") << "nul";
}

// Each refusal is told to the caller and leaves every file as it was.
void TstRapport::refus()
{
    QFETCH(QString, cas);
    QTemporaryDir ici;
    QVERIFY(ici.isValid());
    const QString cible = ici.filePath("cible.txt");
    QVERIFY(ecrire(cible, "intact\r\n"));
    QString fichier = ici.filePath("resultat.txt");

    if (cas == "dossier absent") {
        fichier = ici.filePath("absent/resultat.txt");
    } else if (cas == "lien vers un fichier") {
        QVERIFY(QFile::link(cible, fichier));
    } else if (cas == "lien pendant") {
        QVERIFY(QFile::link(ici.filePath("jamais.txt"), fichier));
    } else if (cas == "dossier") {
        QVERIFY(QDir(ici.path()).mkdir("resultat.txt"));
    } else if (cas.startsWith("tube")) {
        QCOMPARE(::mkfifo(QFile::encodeName(fichier).constData(), 0600), 0);
    } else if (cas == "nom vide") {
        fichier.clear();
    } else if (cas == "nul") {
        fichier = cible + QChar(u'\0') + "suite";
    }

    // A reader on the pipe would receive whatever is written to it.
    int lecteur = -1;
    if (cas == "tube avec lecteur") {
        lecteur = ::open(QFile::encodeName(fichier).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(lecteur >= 0);
    }

    const QStringList avant = etatDuDossier(ici.path());
    const bool ecrit = EcrireRapport(fichier, "texte");
    char tampon[64];
    const ssize_t recu = lecteur >= 0 ? ::read(lecteur, tampon, sizeof tampon) : -1;
    if (lecteur >= 0)
        ::close(lecteur);
    QVERIFY(!ecrit);
    QVERIFY(recu <= 0);
    QCOMPARE(etatDuDossier(ici.path()), avant);
}

// Any text, lone surrogates and NUL included, goes in whole, block after block.
void TstRapport::textesQuelconques()
{
    Aleatoire::Semer(7);
    const QString fichier = dossier.filePath("quelconque.txt");
    QByteArray attendu;
    for (int k = 0; k < 60; ++k) {
        QString texte(int(Aleatoire::Tirer() * 200), Qt::Uninitialized);
        for (QChar& c : texte)
            c = QChar(char16_t(Aleatoire::Tirer() * 65536.0f));
        QVERIFY(EcrireRapport(fichier, texte));
        QStringEncoder encodeur(QStringConverter::System, QStringConverter::Flag::Stateless);
        attendu += encodeur.encode(QStringLiteral("Auteur : ") + gAuteur
                                   + QStringLiteral(" - Date : 06/12/2026\r\n\r\n") + texte
                                   + QStringLiteral("\r\n"));
    }
    QCOMPARE(lire(fichier), attendu);
}

QTEST_GUILESS_MAIN(TstRapport)
#include "tst_rapport.moc"
