#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::dialogs {

// The demo installation's SQL connection and actuarial module files, the
// client settings of the terminal-server user (start the program with
// C:\ZRBTSR\USER1) and the server's all-users settings.
void addSideDialogsDemo(platform::WorkstationBuilder& builder);

} // namespace zorbiut::dialogs
