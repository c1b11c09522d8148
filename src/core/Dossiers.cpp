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
    if (info.isDir() && info.isWritable())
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
