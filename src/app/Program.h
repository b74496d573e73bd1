#pragma once

#include "forms/Session.h"

#include <optional>

namespace zorbiut::app {

// A command line beginning with "JAVA;" runs unattended: no window at all.
bool isUnattendedRun(const QString& commandLine);

// Starts the program: loading the main window does all start-up work; the
// window is then shown. Throws forms::ProgramEnded where start-up ends the
// program (no installation, the unattended run).
void startProgram(forms::Session& session, const QString& commandLine);

// After an unattended run: why it could not do its work, or nothing when it did.
std::optional<QString> unattendedFailure(forms::Session& session);

} // namespace zorbiut::app
