#pragma once
// The session ending under the program: a logout or a shutdown (SIGTERM, SIGHUP) or the
// desktop's session manager asking the program to save and go. Nobody is left to answer a
// message: every window closes through its query-unload code, which stores what must not
// be lost (an exam under way ends early, with its penalty) and asks nothing, then the
// program ends.

namespace FinDeSession {

// Routes SIGTERM, SIGHUP and the session manager's request to Terminer. The signals only
// write a byte into a pipe; the work runs later on the window thread. Call once the
// application object exists; a second call does nothing.
void Surveiller();

// Closes every loaded window, then ends the program (Programme::Terminer). Runs once: a
// second request, even one that arrives while the first is at work, does nothing.
void Terminer();

// True from the moment the session ends: the windows then show no message and open no
// other window.
bool EnCours();

} // namespace FinDeSession
