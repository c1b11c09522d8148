#include "Lanceur.h"
#include "LigneDeCommande.h"

int main(int argc, char* argv[])
{
    // The teacher's command line; without arguments, or for the summary's window, the
    // windows as always, from their module (ModuleFenetres.cpp).
    if (argc > 1 && LigneDeCommande::Demandee(argc, argv) && !LigneDeCommande::AvecFenetre(argc, argv))
        return LigneDeCommande::Executer(argc, argv);
    return Lanceur::Fenetres("adrelo_fenetres", argc, argv);
}
