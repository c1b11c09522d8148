#pragma once
// What the measuring programs share. Each one runs the program's real code on the
// offscreen platform, with its folders in a scratch place and the update check turned
// off: a measure never writes into the user's settings and never reaches the network.

#include <QString>

#include <functional>

class FLanceur;
class QWidget;

namespace Banc {

// Sets the application up as main.cpp does (its name, its windows registered, no end on
// the last window closed), then points the program's folders at sub-folders of `dossier`
// (a fresh temporary folder when empty), turns the update check off and catches the
// program's end. Call it once the QApplication exists.
void Preparer(const QString& dossier = QString());

// Runs `action` from the event loop once the splash has been painted for the first time
// (the splash given, or null if it is already gone by then).
void ApresPeintureDuLanceur(std::function<void(FLanceur*)> action);

// Runs the event loop until `fenetre` has been painted at least once, or `limiteMs`
// has passed; false on time-out.
bool AttendrePeinture(QWidget* fenetre, int limiteMs = 10000);

// Processor time (user + system) used by this process so far, in seconds.
double TempsProcesseur();

} // namespace Banc
