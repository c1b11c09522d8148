#pragma once
// The worked steps of a corrected table: each of the fourteen values with the step that
// gives it from the others, from the model's own solution.

#include "Explication.h"

class ModeleTableau;

Explication Expliquer(const ModeleTableau& modele);
