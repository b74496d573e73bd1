#pragma once

#include "forms/Session.h"

namespace zorbiut::launcher {

// Hangs the launcher window on the client settings window for this session;
// call before the program starts.
void attachLauncher(forms::Session& session);

} // namespace zorbiut::launcher
