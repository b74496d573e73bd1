#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::settings {

// What the client settings window's tools work on in the demo workstation:
// Ardo 2000 reports with plant 1234's data dictionary and 7XX table, the
// system files backed up before the last update, and the port-fix program.
void addDemoToolFiles(platform::WorkstationBuilder& builder);

} // namespace zorbiut::settings
