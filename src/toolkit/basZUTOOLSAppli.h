#pragma once
// Small program-wide routines: the random permutation kept in gOrdre and a wait that
// lets pending window events run.

#include <cstdint>

// gOrdre becomes indices 0 to n (all 0), then its working range, 1 to n (baseZero false)
// or 0 to n - 1 (baseZero true), holds a shuffled permutation of its own indices. Ten
// passes of swaps with a partner drawn in 1 to the last index of the range, after a
// reseed from the clock; so element 0 stays 0 with baseZero false, element n with
// baseZero true. For n < 1 gOrdre is only sized anew (no element when n < 0).
void MelangerOrdre(int16_t n, bool baseZero);

// Lets pending events run n times in a row, once when n <= 0. No timing involved.
void Attendre(int n);
