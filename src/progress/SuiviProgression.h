#pragma once
// The session's progress record and what feeds it: each correction of a training
// exercise window. Exams are not recorded: their result file stays their only record.

#include "StatistiquesProgression.h"

#include <functional>

class FCorrigee;
class Progression;

namespace SuiviProgression {

// The session's record, in the user's data folder (Dossiers::DossierDonnees), created at
// first use and owned by the application. Its first problem is told in a message box.
Progression& DeLaSession();
// Records each correction `fenetre` announces outside an exam, as an exercise of the
// kind `genre` names at that moment.
void Suivre(FCorrigee* fenetre, std::function<GenreExercice()> genre);

// Test seam: the next DeLaSession() opens the record afresh (after the data folder moved).
void Oublier();

} // namespace SuiviProgression
