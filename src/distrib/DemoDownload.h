#pragma once

#include <QString>

namespace zorbiut::distrib {

// The demo workstation of the main window, completed with what the download
// command works on: a downloaded package, a real zip archive, in the client
// folder's ZIP folder. Answers the profile's path, or empty with the reason.
QString writeDemoWorkstation(const QString& folder, QString* error);

} // namespace zorbiut::distrib
