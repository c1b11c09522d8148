#pragma once
// Small stateless routines that give every window its common look at load time.

#include <QFont>

class QWidget;
class QString;

namespace Pointeur {
inline constexpr int Defaut = 0;
inline constexpr int Sablier = 11;
} // namespace Pointeur

// Mouse pointer for the whole application: 0 = default, 11 = hourglass.
void DefinirPointeur(int forme);
void PointeurNormal(QWidget* fenetre);
// Moves the window so that its centre is the screen's centre, size unchanged.
void CentrerFenetre(QWidget* fenetre);
void PreparerFenetre(QWidget* fenetre);
// The window's label L_Heure shows the time of day hh:mm:ss.
void AfficherHeure(QWidget* fenetre);
// The window's labels L_Societe, L_Titre and L_Date.
void AfficherEntete(QWidget* fenetre, const QString& titre);
// "Courier New" at this size, as a typewriter face. A machine without Courier New gets
// the face that fontconfig puts in its place, Liberation Mono (metric-compatible), named
// directly: asking for a missing family makes Qt sort every installed font for a
// fallback, the slowest step of opening a window.
QFont PoliceCourier(int points, QFont::Weight poids = QFont::Normal);
// True when the day of the month equals the hour (09/03/2009 at 09:15).
bool HeureEgaleJour();
