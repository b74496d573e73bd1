#pragma once

#include "Options.h"

#include <QString>

namespace zorbiut {

// The windows on screen live in a module of their own (zorbiut-gui), the only
// part of the program that loads Qt Widgets and Gui: the program loads it for
// the GUI mode alone, so that headless and unattended runs start on Qt Core.
// Its one entry shows the windows for the options on the workstation profile
// and answers the exit status.
using GuiModeEntry = int (*)(int argc, char** argv, const Options& options, const QString& profile);
inline constexpr char guiModeEntryName[] = "zorbiut_gui_mode";

} // namespace zorbiut
