#pragma once
// The command line, for the teacher: --bilan FOLDER prints the summary of the exam
// results (as a table, or --csv), --fenetre opens it in its window; --help, --version.
// Without arguments the program starts on its windows as usual.

class QCoreApplication;
class QString;

namespace LigneDeCommande {

// Whether the arguments are for the command line rather than for the windows: an argument
// in the double-dash form, or -h, -v, -?. Qt's own options (-platform, --style...) are
// left to the windowed start.
bool Demandee(int argc, char** argv);

// Whether the summary is asked for in its window (--fenetre).
bool AvecFenetre(int argc, char** argv);

// What the window needs, given by the side of the program that has the widgets.
struct Fenetre
{
    // The application object of a windowed program.
    QCoreApplication* (*application)(int& argc, char** argv);
    // Opens the summary of `dossier` in its window; false, with the reason, when it cannot.
    bool (*ouvrir)(const QString& dossier, QString* erreur);
};

// Runs the command line and returns the exit status: 0, 1 when the folder cannot be read,
// 2 for a usage error. Without `fenetre`, --fenetre is refused.
int Executer(int argc, char** argv, const Fenetre* fenetre = nullptr);

} // namespace LigneDeCommande
