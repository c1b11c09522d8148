/*
 * Resolves each file location of the program from platform defaults, each replaceable through a
 * Definir setter that stores a path in a file-level global; an empty global, or an unset list,
 * means the platform's place. The settings file goes beside the executable only when ownership and
 * permission checks on the folder and the file name all pass, else into the per-user configuration
 * folder. Module and system settings lookups return candidate lists in search order.
 */
#include "Dossiers.h"
#include "Globales.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Test overrides, empty by default; each empty one means the normal place.
QString gDossierProgramme;
QString gDossierConfiguration;
QString gDossierResultats;
QString gDossierDonnees;
// An optional so that a test's empty list (no system folders) differs from no override at all.
std::optional<QStringList> gDossiersSysteme;

QString AvecSeparateur(QString dossier)
{
    // Either separator counts, so "/tmp/r" becomes "/tmp/r/" while "c:\temp\" is left as it is.
    if (!dossier.endsWith(QLatin1Char('/')) && !dossier.endsWith(QLatin1Char('\\')))
        dossier += QLatin1Char('/');
    return dossier;
}

// The folder a system install puts the executable in: never a portable copy.
bool EstDossierInstallation(const QString& dossier)
{
#ifdef ADRELO_DOSSIER_INSTALLATION
    // A folder set by a test is never taken for the installation folder.
    if (!gDossierProgramme.isEmpty())
        return false;
    // Canonical paths resolve links and relative parts before the comparison.
    return QFileInfo(dossier).canonicalFilePath() == QFileInfo(QStringLiteral(ADRELO_DOSSIER_INSTALLATION)).canonicalFilePath();
#else
    Q_UNUSED(dossier)
    return false;
#endif
}

QString NomFichierParametres()
{
    // Without a program name the file is Adrelo.ini.
    return (gNomProgram.isEmpty() ? QStringLiteral("Adrelo") : gNomProgram) + QStringLiteral(".ini");
}

// A folder of the user's own that no other account can write: nobody else can plant a
// link or a file under the settings' name there.
bool DossierPersonnel(const QString& dossier)
{
    const QByteArray chemin = QFile::encodeName(dossier);
    struct stat etat {};
    // stat follows links, so a link to a folder is judged by its target; the folder must be owned
    // by the effective user, have no group or other write bit, and be writable by this process.
    return ::stat(chemin.constData(), &etat) == 0 && S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid()
        && (etat.st_mode & (S_IWGRP | S_IWOTH)) == 0 && ::access(chemin.constData(), W_OK) == 0;
}

// Nothing at the name yet, or a regular file of the user's own: never a link, whatever
// it points to.
bool PlaceLibreOuPersonnelle(const QString& fichier)
{
    struct stat etat {};
    // lstat does not follow links, so a link at the name is seen as a link and refused; a missing
    // file is accepted, any other stat failure refused.
    if (::lstat(QFile::encodeName(fichier).constData(), &etat) != 0)
        return errno == ENOENT;
    return S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid();
}

// The folder a test chose, else the user's own of that kind; created when missing.
QString DossierPersonnelCree(const QString& choisi, QStandardPaths::StandardLocation genre)
{
    const QString dossier = choisi.isEmpty() ? QStandardPaths::writableLocation(genre) : choisi;
    // The path is returned whatever mkpath reports.
    QDir().mkpath(dossier);
    return dossier;
}
} // namespace

// Where the installed executable finds its modules, relative to its own folder.
#ifndef ADRELO_MODULES_RELATIF
#define ADRELO_MODULES_RELATIF "."
#endif

namespace Dossiers {

QString DossierProgramme()
{
    if (!gDossierProgramme.isEmpty())
        return gDossierProgramme;
    return QCoreApplication::applicationDirPath();
}

QStringList FichiersModule(const QString& nom)
{
    // The target of /proc/self/exe is the executable's real path even when it was started through
    // a link, and reading it needs no application object.
    const QDir programme = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).dir();
    const QString fichier = nom + QStringLiteral(".so");
    // With the default relative folder "." both candidates are the same path; with "../lib/adrelo"
    // and an executable in /usr/bin, the second is /usr/lib/adrelo/nom.so.
    return {programme.absoluteFilePath(fichier),
            QDir(programme.filePath(QStringLiteral(ADRELO_MODULES_RELATIF))).absoluteFilePath(fichier)};
}

QString FichierParametres()
{
    const QString programme = DossierProgramme();
    // Beside the executable only when all three checks pass: a personal folder, not the
    // installation folder, and a free or personal name.
    if (DossierPersonnel(programme) && !EstDossierInstallation(programme)
        && PlaceLibreOuPersonnelle(Joindre(programme, NomFichierParametres())))
        return Joindre(programme, NomFichierParametres());
    return Joindre(DossierConfiguration(), NomFichierParametres());
}

QString DossierConfiguration()
{
    return DossierPersonnelCree(gDossierConfiguration, QStandardPaths::AppConfigLocation);
}

QString DossierDonnees()
{
    return DossierPersonnelCree(gDossierDonnees, QStandardPaths::AppDataLocation);
}

QString DossierResultats()
{
    // A test's folder gets its trailing separator added here; the defaults already end with one.
    if (!gDossierResultats.isEmpty())
        return AvecSeparateur(gDossierResultats);
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\temp\\");
#else
    return QStringLiteral("/var/tmp/");
#endif
}

QStringList DossiersSysteme()
{
    // A test's list replaces the platform's, even when it is empty.
    if (gDossiersSysteme)
        return *gDossiersSysteme;
    QStringList dossiers = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Only the system-wide folders stay; the user's own configuration folder is not searched here.
    dossiers.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return dossiers;
}

QStringList FichiersParametresSysteme()
{
    const QString programme = gNomProgram.isEmpty() ? QStringLiteral("Adrelo") : gNomProgram;
    QStringList fichiers;
    for (const QString& dossier : DossiersSysteme()) {
        // With /etc/xdg and the name Adrelo this gives /etc/xdg/Adrelo/Adrelo.ini.
        const QString fichier = Joindre(Joindre(dossier, programme), NomFichierParametres());
        if (QFileInfo(fichier).isFile())
            fichiers.append(fichier);
    }
    return fichiers;
}

QString DossierCourant()
{
    return QDir::currentPath();
}

QString Joindre(const QString& dossier, const QString& nom)
{
    // An empty folder gives the bare name, which resolves against the current folder.
    if (dossier.isEmpty())
        return nom;
    return AvecSeparateur(dossier) + nom;
}

void DefinirDossierProgramme(const QString& dossier) { gDossierProgramme = dossier; }
void DefinirDossierConfiguration(const QString& dossier) { gDossierConfiguration = dossier; }
void DefinirDossierResultats(const QString& dossier) { gDossierResultats = dossier; }
void DefinirDossierDonnees(const QString& dossier) { gDossierDonnees = dossier; }
void DefinirDossiersSysteme(const QStringList& dossiers) { gDossiersSysteme = dossiers; }
// The next DossiersSysteme call reads the platform's folders again.
void ReprendreDossiersSysteme() { gDossiersSysteme.reset(); }

} // namespace Dossiers
