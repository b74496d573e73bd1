#pragma once

// Set by the access-code window when the right code was typed, read by the
// main window's Run-As command before it opens the settings window.
namespace zorbiut::runas {

struct RunAsAccess {
    bool granted = false;
};

} // namespace zorbiut::runas
