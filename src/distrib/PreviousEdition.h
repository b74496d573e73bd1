#pragma once

#include "platform/Platform.h"

#include <QString>

namespace zorbiut::distrib {

// Refreshes the previous-edition folder (D\Distrib1) from the package folder:
// its old files go, the package's files (not its subfolders, hidden or system
// files) are copied in.
// On failure nothing further is done and the result says what failed.
platform::IoResult keepPreviousEdition(platform::Platform& platform, const QString& packageFolder,
                                       const QString& previousEdition);

} // namespace zorbiut::distrib
