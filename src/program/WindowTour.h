#pragma once

#include "forms/Session.h"

#include <QString>
#include <functional>
#include <vector>

namespace zorbiut::program {

// One window of the program, or one state of it, and how to bring it up once
// the program has started: loaded and filled as its command does, ready to
// be shown. The main window is the one the program shows itself.
struct WindowVisit {
    QString form;
    // The picture's name: the form's, or the form's and the state's.
    QString picture;
    std::function<forms::Form&(forms::Session&)> open;
};

// Every window that has a designed view, and the panels that a command
// shows over one, for the pictures of the documentation and the check that
// their captions fit on screen. A new window adds its visit here.
const std::vector<WindowVisit>& windowTour();

} // namespace zorbiut::program
