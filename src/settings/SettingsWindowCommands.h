#pragma once

#include <functional>
#include <vector>

namespace zorbiut::settings {

class frmAgdara;

// The client settings window's buttons that open other parts' windows and
// tools live with those parts; each attaches its handlers here before the
// window is built, and the window hands itself to every attacher once its
// own events are wired.
struct SettingsWindowCommands {
    std::vector<std::function<void(frmAgdara&)>> attachers;
};

} // namespace zorbiut::settings
