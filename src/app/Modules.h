#pragma once
// The program's loadable modules: parts that bring large libraries with them (the network
// for the update check, the printer for the report) live in modules of their own, loaded
// the first time they are needed, so that every start does not pay for them.

#include <QString>

namespace Modules {

// The exported function `symbole` of the module `nom` (file `nom`.so), loaded at the first
// call and kept for the rest of the run; nullptr when the module cannot be found or
// loaded, or does not export it. Looked for in the executable's folder (a build tree),
// then where the installation puts the modules.
void* Fonction(const char* nom, const char* symbole);

// Test seam: the one folder to look in; empty restores the usual places.
void DefinirDossier(const QString& dossier);

} // namespace Modules
