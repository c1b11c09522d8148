#include "Dossiers.h"
#include "Globales.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString gDossierProgramme;
QString gDossierConfiguration;
QString gDossierResultats;

QString AvecSeparateur(QString dossier)
{
    if (!dossier.endsWith(QLatin1Char('/')) && !dossier.endsWith(QLatin1Char('\\')))
        dossier += QLatin1Char('/');
    return dossier;
}

// The folder a system install puts the executable in: never a portable copy.
bool EstDossierInstallation(const QString& dossier)
{
#ifdef ADRELO_DOSSIER_INSTALLATION
    if (!gDossierProgramme.isEmpty())
        return false;
    return QFileInfo(dossier).canonicalFilePath() == QFileInfo(QStringLiteral(ADRELO_DOSSIER_INSTALLATION)).canonicalFilePath();
#else
    Q_UNUSED(dossier)
    return false;
#endif
}

QString NomFichierParametres()
{
    return (gNomProgram.isEmpty() ? QStringLiteral("Adrelo") : gNomProgram) + QStringLiteral(".ini");
}
} // namespace

namespace Dossiers {

QString DossierProgramme()
{
    if (!gDossierProgramme.isEmpty())
        return gDossierProgramme;
    return QCoreApplication::applicationDirPath();
}

QString FichierParametres()
{
    const QString programme = DossierProgramme();
    const QFileInfo info(programme);
    if (info.isDir() && info.isWritable() && !EstDossierInstallation(programme))
        return Joindre(programme, NomFichierParametres());
    return Joindre(DossierConfiguration(), NomFichierParametres());
}

QString DossierConfiguration()
{
    QString config = gDossierConfiguration;
    if (config.isEmpty())
        config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return config;
}

QString DossierResultats()
{
    if (!gDossierResultats.isEmpty())
        return AvecSeparateur(gDossierResultats);
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\temp\\");
#else
    return QStringLiteral("/var/tmp/");
#endif
}

QString DossierCourant()
{
    return QDir::currentPath();
}

QString Joindre(const QString& dossier, const QString& nom)
{
    if (dossier.isEmpty())
        return nom;
    return AvecSeparateur(dossier) + nom;
}

void DefinirDossierProgramme(const QString& dossier) { gDossierProgramme = dossier; }
void DefinirDossierConfiguration(const QString& dossier) { gDossierConfiguration = dossier; }
void DefinirDossierResultats(const QString& dossier) { gDossierResultats = dossier; }

} // namespace Dossiers
