#pragma once

#include "gui/ViewFactory.h"

namespace zorbiut::gui {

// Registers the designed view of every window that has one, and the fields
// each shows left to right.
void registerViews(ViewFactory& views);

} // namespace zorbiut::gui
