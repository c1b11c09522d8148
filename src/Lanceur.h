#pragma once
// Loads the windowed program from its module and runs it. The executable links QtCore
// only: the toolkit's GUI libraries take most of a start, and the teacher's summary
// printed in a terminal needs none of them.

namespace Lanceur {

// Loads `module`.so from the executable's folder, or else from where the installation puts
// the modules, and returns what its entry point `adrelo_fenetres(argc, argv)` returns.
// When the module cannot be loaded, says why on the standard error and returns 1.
int Fenetres(const char* module, int argc, char* argv[]);

} // namespace Lanceur
