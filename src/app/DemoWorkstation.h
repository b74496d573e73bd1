#pragma once

#include <QString>

namespace zorbiut::app {

// Writes a complete demo workstation into the folder (profile, registry and
// an installation with sample files for every window); answers the profile's
// path, or empty with the reason in error.
QString writeDemoWorkstation(const QString& folder, QString* error);

} // namespace zorbiut::app
