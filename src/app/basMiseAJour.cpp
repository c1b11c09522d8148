/*
 * Locates, reads and creates the per-user settings file and fills the update globals from it.
 * LireParametresMAJ reads under the section gNomProgram as is, while CreerFichierParametres writes
 * under its lowercase form; the INI lookup ignores case, so both reach the same section.
 */
#include "basMiseAJour.h"
#include "Dossiers.h"
#include "Globales.h"
#include "Ini.h"
#include "ParametresSalle.h"

#include <QFileInfo>

#ifndef ADRELO_URL_TELECHARGEMENT
#define ADRELO_URL_TELECHARGEMENT "http://127.0.0.1:8080/download/"
#endif

QString FichierParametres()
{
    return Dossiers::FichierParametres();
}

QString AdresseDistribution()
{
    // The first two characters of the program name are dropped, and the whole address, base
    // included, is lowercased.
    return (QStringLiteral(ADRELO_URL_TELECHARGEMENT) + QStringLiteral("distrib") + gNomProgram.mid(2)
            + QStringLiteral(".zip"))
        .toLower();
}

void LireParametresMAJ()
{
    gSectionIni = gNomProgram;
    const QString fichier = FichierParametres();
    if (QFileInfo::exists(fichier)) {
        gVersionLocale = LireIni(fichier, gSectionIni, QStringLiteral("Version"));
        gModeMAJ = LireIni(fichier, gSectionIni, QStringLiteral("MAJ"));
    } else {
        // Without a file the version is "0" and the mode keeps its current value, unless the lab's
        // system file sets one below.
        gVersionLocale = QStringLiteral("0");
    }
    // The lab's administrator decides for every machine.
    if (const QString salle = ParametresSalle::LireSysteme(QString::fromUtf16(ParametresSalle::CleMiseAJour));
        !salle.isEmpty())
        gModeMAJ = salle;
}

void CreerFichierParametres()
{
    const QString fichier = FichierParametres();
    // Anything at that path, even a folder, is the user's: leave it alone.
    if (QFileInfo(fichier).exists())
        return;
    gSectionIni = gNomProgram.toLower();
    EcrireIni(fichier, gSectionIni, QStringLiteral("URL"), AdresseDistribution());
    EcrireIni(fichier, gSectionIni, QStringLiteral("Version"), gBuild);
    EcrireIni(fichier, gSectionIni, QStringLiteral("MAJ"), QStringLiteral("auto"));
    EcrireIni(fichier, gSectionIni, QStringLiteral("Infos"), QStringLiteral("Mise à jour"));
}
