#pragma once
// The worked steps of a corrected supernet exercise, from the model's own solution: the
// block's first and last networks in binary, their common prefix, the mask and the
// supernet address.

#include "Explication.h"

class ModeleSurReseau;

Explication Expliquer(const ModeleSurReseau& modele);
