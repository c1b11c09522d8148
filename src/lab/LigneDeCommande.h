#pragma once
// The command line, for the teacher: --bilan FOLDER prints the summary of the exam
// results (as a table, or --csv), --fenetre opens it in its window; --help, --version.
// Without arguments the program starts on its windows as usual.

namespace LigneDeCommande {

// Whether the arguments are for the command line rather than for the windows: an argument
// in the double-dash form, or -h, -v, -?. Qt's own options (-platform, --style...) are
// left to the windowed start.
bool Demandee(int argc, char** argv);

// Runs the command line and returns the exit status: 0, 1 when the folder cannot be read,
// 2 for a usage error.
int Executer(int argc, char** argv);

} // namespace LigneDeCommande
