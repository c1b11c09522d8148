#pragma once
// The worked steps of a corrected subnet exercise, from the model's own solution: the
// bits borrowed and the count of subnets, subnet number k in binary placed in the address,
// the subnet address and its broadcast side by side in binary, each part coloured.

#include "Explication.h"

class ExerciceSousReseau;

Explication Expliquer(const ExerciceSousReseau& exercice);
