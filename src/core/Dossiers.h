#pragma once
// Where the program reads and writes its files. Each place can be pointed elsewhere by a
// test (a QTemporaryDir), never by the user; the lab's system-wide settings may name
// another result folder.

#include <QString>
#include <QStringList>

namespace Dossiers {

// The folder that holds the executable.
QString DossierProgramme();
// Where the module `nom`.so may be, in the order to look: beside the executable (a build
// tree, a portable copy), then where the installation puts the modules. Absolute names,
// so that nothing is searched along the library path; no application object is needed.
QStringList FichiersModule(const QString& nom);
// The settings file: gNomProgram + ".ini" in the program's folder when that folder is
// writable, the user's own and writable by no other account (a copied, portable install),
// and the name there is free or a regular file of the user's own; else in the per-user
// configuration folder.
QString FichierParametres();
// The folder that receives the exam results, with its trailing separator:
// c:\temp\ on Windows, /var/tmp/ elsewhere.
QString DossierResultats();
// The per-user configuration folder (created when missing).
QString DossierConfiguration();
// The per-user data folder, where the learner's progress is kept (created when missing;
// it may still be unwritable).
QString DossierDonnees();
// The system-wide configuration folders, most important first: those of XDG_CONFIG_DIRS,
// /etc/xdg by default (the user's own configuration folder is not among them).
QStringList DossiersSysteme();
// The lab's settings files (gNomProgram/gNomProgram + ".ini" in each system folder) that
// exist, most important first. The program reads them and never writes them.
QStringList FichiersParametresSysteme();
// The folder where reports are saved and the help file is looked for.
QString DossierCourant();

// Joins a folder and a file name with one separator, none added when the folder already
// ends with one.
QString Joindre(const QString& dossier, const QString& nom);

// Test seams. An empty text restores the normal place.
void DefinirDossierProgramme(const QString& dossier);
void DefinirDossierConfiguration(const QString& dossier);
void DefinirDossierResultats(const QString& dossier);
void DefinirDossierDonnees(const QString& dossier);
// Replaces the system configuration folders (an empty list: none); Reprendre... restores
// the platform's.
void DefinirDossiersSysteme(const QStringList& dossiers);
void ReprendreDossiersSysteme();

} // namespace Dossiers
