#pragma once
// The settings file: where it is, how it is read at start-up and created at first start.

#include <QString>

// The settings file's full path (see Dossiers::FichierParametres).
QString FichierParametres();
// The download address written as "URL" in a new settings file.
QString AdresseDistribution();

// gSectionIni := gNomProgram; reads "Version" and "MAJ" when the file exists, otherwise
// gVersionLocale := "0". A "MAJ" set in the lab's system-wide settings wins.
void LireParametresMAJ();
// Creates the settings file with its four keys when it does not exist yet.
void CreerFichierParametres();
