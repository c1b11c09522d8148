#pragma once
// The program's entry procedure.

#include <QString>

// Fills the identity globals, reads the settings, refuses a second running instance,
// creates the settings file when missing, watches for the end of the session, then shows
// the splash modally. Returns false when the program must stop at once (another instance
// runs, or the session ended while the splash showed), true when the event loop must go on.
bool Main();

namespace Instance {
// Takes the per-user lock; false when another running instance holds it. A lock left by
// a process that no longer runs is stale and taken over.
bool Verrouiller();
// Gives the lock back (tests; the process end does it otherwise).
void Liberer();
// The lock file's path.
QString FichierVerrou();
} // namespace Instance
