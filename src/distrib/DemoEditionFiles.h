#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::distrib {

// What the edition commands work on in the demo: components and their
// edition list in the package folder, the version program and its log, the
// package files of the transfer folder, edition stamps and markers, and an
// earlier backup.
void addEditionDemoFiles(platform::WorkstationBuilder& builder);

} // namespace zorbiut::distrib
