#pragma once

#include <QString>
#include <array>

namespace zorbiut::settings {

// The slots of the bound fields of both settings windows, 0 to 68.
inline constexpr int emuSlotCount = 69;

// One line per slot: the field's line while its key is in Emu.ini, empty when
// the key is not there, or a line waiting to be added (ending in the marker).
using EmuLineTable = std::array<QString, emuSlotCount>;

inline constexpr char16_t pendingMarker[] = u"print";

} // namespace zorbiut::settings
