#pragma once

#include "forms/Session.h"

namespace zorbiut::dialogs {

// Loads the window and shows it modally, unless it closed itself while
// loading (a file it needs could not be read, and it said so).
template <typename Window> void openModal(forms::Session& session) {
    Window& window = session.form<Window>();
    if (window.isLoaded())
        session.showModal(window);
}

} // namespace zorbiut::dialogs
