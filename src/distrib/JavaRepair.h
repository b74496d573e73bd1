#pragma once

#include "platform/Platform.h"

namespace zorbiut::app {
class Phafprm;
}

namespace zorbiut::distrib {

// cmdJavaCorrection, and the work of the unattended run: brings the Java
// files of the package folder into the client's StartUp\Java folder and
// from there into every Java plug-in version the workstation has. Answers
// whether the files are in place; a failure says why.
platform::IoResult repairJava(app::Phafprm& main);

} // namespace zorbiut::distrib
