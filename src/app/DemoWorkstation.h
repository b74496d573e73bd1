#pragma once

#include "platform/WorkstationBuilder.h"

#include <QString>
#include <functional>
#include <vector>

namespace zorbiut::app {

// What another part adds to the demo installation for its own commands.
using DemoAddition = std::function<void(platform::WorkstationBuilder&)>;

// Writes the main window's demo workstation into the folder (profile,
// registry and an installation with its sample files), with the other parts'
// additions; answers the profile's path, or empty with the reason in error.
QString writeDemoWorkstation(const QString& folder, QString* error,
                             const std::vector<DemoAddition>& additions = {});

} // namespace zorbiut::app
