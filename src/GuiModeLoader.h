#pragma once

#include "Options.h"

namespace zorbiut {

// Loads the windows' module beside the program (installed, or in the build
// folder) and runs the GUI mode; answers its exit status, or 1 with the
// reason on standard error when the module cannot be loaded.
int runGuiMode(int argc, char** argv, const Options& options, const QString& profile);

} // namespace zorbiut
