#pragma once
// Shared set-up of the GUI tests: every seam pointed at a scratch folder, a fixed clock,
// a known seed, and the program's end caught instead of ending the test process.

#include <QDateTime>
#include <QList>
#include <QTemporaryDir>
#include <QWidget>

class Fenetre;

namespace Essais {

// Prepares the seams once for the test process (call from initTestCase).
void Preparer();
// The scratch folder that stands for the program's folder, the configuration folder
// and the result folder (three sub-folders of it).
QString DossierProgramme();
QString DossierConfiguration();
QString DossierResultats();

// How many times the program asked to end since the last call.
int FinsDemandees();

// Visible top-level windows, by objectName.
QStringList FenetresVisibles();
// Unloads every window of the registry and deletes every other top-level widget.
void ToutFermer();

// Fixes the clock at dd/MM/yyyy hh:mm:ss.
void FixerHorloge(const QString& jourHeure);

} // namespace Essais
