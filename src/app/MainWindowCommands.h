#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace zorbiut::app {

class Phafprm;

// How the unattended run ended. A scheduler starts it on many workstations
// and reads nothing but the exit status, so a run that could not do its work
// must say so, and why.
struct UnattendedOutcome {
    bool done = false;
    QString failure; // why the work was not done, for whoever started the run

    static UnattendedOutcome succeeded() { return {true, {}}; }
    static UnattendedOutcome failed(QString reason) { return {false, std::move(reason)}; }
};

// The main window's maintenance commands live with the parts of the program
// they belong to; each part attaches its handlers here before the window is
// built, and the window hands itself to every attacher once its own events
// are wired.
struct MainWindowCommands {
    std::vector<std::function<void(Phafprm&)>> attachers;
    // What the unattended run does once start-up is done.
    std::function<UnattendedOutcome(Phafprm&)> unattendedRun;
};

} // namespace zorbiut::app
