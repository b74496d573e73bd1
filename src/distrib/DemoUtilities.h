#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::distrib {

// What the workstation utilities work on in the demo: the client system's
// auxiliary programs, the organisation tree, the file-transfer history, the
// Ardo 2000 files in the distribution package, and a terminal-server
// installation to switch to.
void addUtilityDemoFiles(platform::WorkstationBuilder& builder);

} // namespace zorbiut::distrib
