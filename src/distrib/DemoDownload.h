#pragma once

#include "platform/Platform.h"

#include <QString>

namespace zorbiut::distrib {

// What the download command works on in the demo: a downloaded package, a
// real zip archive, in the client folder's ZIP folder. False with the reason
// when it cannot be written.
bool writeDemoDownload(platform::Platform& host, QString* error);

} // namespace zorbiut::distrib
