#pragma once
// The worked steps of a corrected class exercise, from the model's own classification:
// decoding (the first octet in binary, the bits that fix the class, the rule that fixes
// the type, the default mask) and proposing (what the request needs and what the typed
// address is).

#include "Explication.h"

class ModeleClasses;

// The explanation of the last corrected answer of `modele`, in its current mode.
Explication Expliquer(const ModeleClasses& modele);
