#pragma once

#include "platform/WorkstationBuilder.h"

namespace zorbiut::distrib {

// What the repairs work on in the demo installation: the Java files of the
// package, two Java plug-in versions, half the Novell placeholders, the
// download settings and stored login, Windows' registry files and the BTL
// registration batch.
void addRepairDemo(platform::WorkstationBuilder& builder);

} // namespace zorbiut::distrib
