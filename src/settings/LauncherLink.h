#pragma once

#include "forms/Session.h"

#include <functional>

namespace zorbiut::settings {

// How the client settings window reaches the launcher window, which is
// built on top of it: the launcher part fills this in when it attaches.
// Empty functions mean the program runs without the launcher window.
struct LauncherLink {
    // The launcher window, loaded (its load step run) the first time it is needed.
    std::function<forms::Form&(forms::Session&)> window;
    // Unloads the launcher window when it is loaded.
    std::function<void(forms::Session&)> unloadWindow;
    // Writes the launcher window's payslip parameters file.
    std::function<void(forms::Form&)> writePayslipParameters;
    // Shows the launcher window modally at the panel of the opening mode.
    std::function<void(forms::Session&)> open;
    // Shows the launcher window with its buttons panel slid in.
    std::function<void(forms::Session&)> openButtonsPanel;
    // Switches back a modem change that never got its change code.
    std::function<void(forms::Session&)> cancelProtectedChange;
};

} // namespace zorbiut::settings
