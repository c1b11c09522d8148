#pragma once
// The one place where the program reads the date and the time of day, so that a test can
// fix them. Dates and times are always written the French way, whatever the locale.

#include <QDateTime>

namespace Horloge {

QDateTime Maintenant();

// Today's date in the short form dd/MM/yyyy (06/12/2026).
QString DateCourte();
// The time of day hh:mm:ss (07:05:09).
QString HeureTexte();
// Seconds elapsed since midnight, with the milliseconds as a fraction.
double SecondesDepuisMinuit();

// Test seam: the clock stays at this instant until Liberer() or another Fixer().
void Fixer(const QDateTime& instant);
void Liberer();

} // namespace Horloge
