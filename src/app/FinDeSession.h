#pragma once
// The session ending under the program: a logout or a shutdown (SIGTERM, SIGHUP) or the
// desktop's session manager asking the program to save its work. Nobody is left to answer
// a message: the windows close through their query-unload code, which stores what must not
// be lost (an exam under way ends early, with its penalty) and asks nothing.

namespace FinDeSession {

// Routes SIGTERM and SIGHUP to Terminer, the session manager's request to Sauvegarder. The
// signals only write a byte into a pipe; the work runs later on the window thread. Call
// once the application object exists; a second call does nothing.
void Surveiller();

// Closes every loaded window, then ends the program (Programme::Terminer). Runs once: a
// second request, even one that arrives while the first is at work, does nothing.
void Terminer();

// The session manager's request to save: the windows with work not stored yet (an exam
// under way) close now, without a message, and the main window comes back. The program keeps
// running: the manager may only be saving the session, or the logout may be cancelled;
// when the session really ends, the signals or the display going away end the program.
void Sauvegarder();

// True from the moment the session ends: the windows then show no message and open no
// other window.
bool EnCours();

} // namespace FinDeSession
