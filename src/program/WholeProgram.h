#pragma once

#include "forms/Session.h"

#include <QString>

namespace zorbiut::program {

// The whole program: every part hangs its commands and windows on the main
// window, then the main window starts for the command line.
void attachAllParts(forms::Session& session);
void start(forms::Session& session, const QString& commandLine);

// The demo workstation with what every part's commands work on. Answers the
// profile's path, or empty with the reason in error.
QString writeDemoWorkstation(const QString& folder, QString* error);

} // namespace zorbiut::program
