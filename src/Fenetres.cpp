#include "Fenetres.h"
#include "Fenetre.h"
#include "Programme.h"

// One block per feature library; each is compiled in when its library is part of the build.

void EnregistrerFenetres()
{
}
