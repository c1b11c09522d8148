#pragma once
// The exercise windows' counters (exercises, errors) are 16-bit, as they have always
// been. Past 32767 a counter stays at 32767: it never wraps round to a negative number.

#include <algorithm>
#include <cstdint>
#include <limits>

inline constexpr int16_t CompteurMax = std::numeric_limits<int16_t>::max();

// Adds `ajout` (0 or more) to the counter, stopping at CompteurMax.
constexpr void Compter(int16_t& compteur, int ajout = 1)
{
    compteur = static_cast<int16_t>(std::clamp(int(compteur) + ajout, 0, int(CompteurMax)));
}
