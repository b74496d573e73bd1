#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::dialogs {

// The demo installation's SQL connection and actuarial module files, and a
// terminal-server user's tree (start the program with C:\ZRBTSR\TECH01)
// beside the server's all-users settings.
void addSideDialogsDemo(platform::WorkstationBuilder& builder);

} // namespace zorbiut::dialogs
