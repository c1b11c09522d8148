#pragma once
// The program's one uniform random generator. NombreAleatoire, the shuffles of the
// address core and MelangerOrdre all draw from it.

#include <cstdint>

namespace Aleatoire {

// Next draw in [0, 1), single precision (24 random bits, never 1.0).
float Tirer();

// Fills `sortie` with `n` successive draws scaled to 0-255: each byte is exactly what
// int(256 * Tirer()) would have given at that point of the sequence.
void TirerOctets(uint8_t* sortie, int n);

// Mixes a clock reading into the current state. The state moves on at each call, so two
// reseeds with the same reading still lead to different sequences.
void Reensemencer(double lectureHorloge);
// Reseeds from the time of day (seconds since midnight), as the shuffles do.
void ReensemencerHorloge();

// Test seam: restarts the generator from a known seed.
void Semer(uint64_t graine);

} // namespace Aleatoire
