#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::settings {

// The client applications' settings files of the demo workstation:
// ZorbiApp.ini, startup\Emu.ini and the payslip parameters, with the
// payslip parameters' copy in the distribution folder.
void addDemoSettingsFiles(platform::WorkstationBuilder& builder);

} // namespace zorbiut::settings
