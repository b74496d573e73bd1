#pragma once

#include "forms/Session.h"

namespace zorbiut::dialogs {

// Hangs the SQL, all-users and actuarial windows on the client settings
// window's buttons for this session; call before the program starts.
void attachSideDialogs(forms::Session& session);

} // namespace zorbiut::dialogs
