#pragma once
// Where the program reads and writes its files. Each place can be pointed elsewhere by a
// test (a QTemporaryDir), never by the user: the program has no command line.

#include <QString>

namespace Dossiers {

// The folder that holds the executable.
QString DossierProgramme();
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

} // namespace Dossiers
