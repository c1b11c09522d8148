#pragma once
// What the program does at its very ends, and the few calls that cross from the frame to
// the features built in other libraries.

#include <QString>

#include <functional>

namespace Programme {

// Ends the program at once: every window closes without its query-unload code, nothing is
// saved, and the event loops return.
void Terminer();
// Test seam: replaces what Terminer does (an empty function restores it).
void DefinirFin(std::function<void()> fin);
// True once Terminer has ended the program: an end asked before the main event loop runs
// (the session ending while the splash shows) must keep it from starting.
bool Termine();

// The update check ("auto" or "manuel"); nothing until the update feature is linked in.
void VerifierMiseAJour(const QString& mode);
void DefinirVerificationMiseAJour(std::function<void(const QString&)> verification);

// The teacher's summary of the exam results found in `dossier`; nothing until the summary
// window is linked in.
void OuvrirBilan(const QString& dossier);
void DefinirOuvertureBilan(std::function<void(const QString&)> ouverture);

} // namespace Programme
