// The executable of a measuring program that starts as Adrelo starts (src/main.cpp): QtCore
// and the command line linked, the windows loaded from a module, here the measuring
// program's own (BANC_MODULE.so, beside it).
#include "Lanceur.h"
#include "LigneDeCommande.h"

int main(int argc, char* argv[])
{
    if (argc > 1 && LigneDeCommande::Demandee(argc, argv))
        return 2;
    return Lanceur::Fenetres(BANC_MODULE, argc, argv);
}
