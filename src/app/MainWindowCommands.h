#pragma once

#include <functional>
#include <vector>

namespace zorbiut::app {

class Phafprm;

// The main window's maintenance commands live with the parts of the program
// they belong to; each part attaches its handlers here before the window is
// built, and the window hands itself to every attacher once its own events
// are wired.
struct MainWindowCommands {
    std::vector<std::function<void(Phafprm&)>> attachers;
    // What the unattended run does once start-up is done; nothing when empty.
    std::function<void(Phafprm&)> unattendedRun;
};

} // namespace zorbiut::app
