#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::launcher {

// What the launcher window's commands work on in the demo workstation: the
// payslip program, the Pardo 2000 module with its database path, and a
// default browser.
void addLauncherDemo(platform::WorkstationBuilder& builder);

} // namespace zorbiut::launcher
