#pragma once
// The command line with the summary's window: what LigneDeCommande needs to open it.

namespace LigneDeCommande {

// Runs the command line as Executer does, --fenetre included.
int ExecuterAvecFenetre(int argc, char** argv);

} // namespace LigneDeCommande
