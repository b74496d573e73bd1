#pragma once

#include "forms/Session.h"

namespace zorbiut::settings {

// Hangs the client settings window on the main window's settings command for
// this session; call before the program starts.
void attachSettingsWindow(forms::Session& session);

} // namespace zorbiut::settings
