// Several machines appending exams to the same result files at once (a lab's shared
// folder): eight real processes, two hundred exams each, through the program's own
// EcrireResultat. Every record must be in its file, whole, byte for byte, once.

#include "Ajouts.h"
#include "Globales.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The block the program appends for one exam, built here from the file format itself.
QByteArray BlocAttendu(int poste, int devoir)
{
    return (QStringLiteral("Auteur : ") + gAuteur + QStringLiteral(" - Date : 13/12/2026\r\n\r\n")
            + Ajouts::Journal(poste, devoir) + QStringLiteral("\r\n"))
        .toUtf8();
}

} // namespace

class TstAjouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Identite::InitialiserIdentite(); }

    void ajoutsSimultanes()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        std::vector<std::unique_ptr<QProcess>> postes;
        for (int p = 0; p < Ajouts::Postes; ++p) {
            auto& poste = postes.emplace_back(std::make_unique<QProcess>());
            poste->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            poste->start(QStringLiteral(ESSAI_AJOUTS), {dossier.path(), QString::number(p)});
            QVERIFY(poste->waitForStarted());
        }
        // Every machine is running: all start at once. QProcess only writes when waited on,
        // so each is waited on here, not one after the other's end.
        for (auto& poste : postes) {
            poste->write("go\n");
            QVERIFY(poste->waitForBytesWritten());
        }
        for (auto& poste : postes) {
            QVERIFY(poste->waitForFinished(120000));
            QCOMPARE(poste->readAllStandardOutput(), QByteArray("fin=0\n"));
            QCOMPARE(poste->exitCode(), 0);
        }

        const QByteArray debut = (QStringLiteral("Auteur : ") + gAuteur + QStringLiteral(" - Date : 13/12/2026\r\n\r\n")
                                  + QStringLiteral("Candidat : poste "))
                                     .toUtf8();
        QSet<QString> lus;
        QStringList fichiers;
        for (int devoir = 0; devoir < 3; ++devoir) {
            const Ajouts::Fichier f = Ajouts::FichierDuDevoir(devoir);
            fichiers << f.nom + f.suffixe;
        }
        fichiers.sort();
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files, QDir::Name), fichiers);
        for (const QString& nom : fichiers) {
            QFile f(dossier.filePath(nom));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray contenu = f.readAll();
            QList<int> dernier(Ajouts::Postes, -1);
            qsizetype position = 0;
            while (position < contenu.size()) {
                const QByteArray ici = contenu.mid(position, 200);
                QVERIFY2(contenu.mid(position, debut.size()) == debut,
                         qPrintable(QStringLiteral("%1 at byte %2: %3").arg(nom).arg(position).arg(QString::fromUtf8(ici))));
                // "Candidat : poste <p> devoir <i>"
                const QList<QByteArray> mots = contenu.mid(position + debut.size(), 32).split(' ');
                QVERIFY2(mots.size() >= 3 && mots.at(1) == "devoir", qPrintable(nom + ": " + QString::fromUtf8(ici)));
                const int poste = mots.at(0).toInt();
                const int devoir = mots.at(2).left(mots.at(2).indexOf('\r')).toInt();
                QVERIFY(poste >= 0 && poste < Ajouts::Postes && devoir >= 0 && devoir < Ajouts::DevoirsParPoste);
                const QByteArray attendu = BlocAttendu(poste, devoir);
                QVERIFY2(contenu.mid(position, attendu.size()) == attendu,
                         qPrintable(QStringLiteral("%1: exam %2 of machine %3 at byte %4 is not whole")
                                        .arg(nom).arg(devoir).arg(poste).arg(position)));
                const Ajouts::Fichier attenduFichier = Ajouts::FichierDuDevoir(devoir);
                QCOMPARE(attenduFichier.nom + attenduFichier.suffixe, nom);
                // One machine's exams follow each other in the order they ended.
                QVERIFY(devoir > dernier[poste]);
                dernier[poste] = devoir;
                const QString cle = QStringLiteral("%1/%2").arg(poste).arg(devoir);
                QVERIFY2(!lus.contains(cle), qPrintable(cle));
                lus.insert(cle);
                position += attendu.size();
            }
        }
        QCOMPARE(lus.size(), Ajouts::Postes * Ajouts::DevoirsParPoste);
    }
};

QTEST_MAIN(TstAjouts)
#include "tst_ajouts.moc"
