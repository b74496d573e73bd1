#pragma once

#include "forms/Session.h"

namespace zorbiut::distrib {

// Attaches the main window's maintenance commands for this session; call
// before the program starts.
void attachMaintenanceCommands(forms::Session& session);

} // namespace zorbiut::distrib
