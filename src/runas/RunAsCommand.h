#pragma once

#include "forms/Session.h"

namespace zorbiut::runas {

// Hangs the Run-As command on the main window: the access code first, then
// the settings window.
void attachRunAsCommand(forms::Session& session);

} // namespace zorbiut::runas
