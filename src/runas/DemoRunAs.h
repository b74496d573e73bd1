#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::runas {

// The demo installation's version program, which the Run-As check starts.
void addRunAsDemo(platform::WorkstationBuilder& builder);

} // namespace zorbiut::runas
