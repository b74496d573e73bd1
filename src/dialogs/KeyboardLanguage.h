#pragma once

#include "platform/Platform.h"

namespace zorbiut::dialogs {

inline constexpr int englishKeyboard = 1;
inline constexpr int hebrewKeyboard = 2;

// Activates the keyboard layout of a language at once: 1 English (United
// States), 2 Hebrew; any other language changes nothing. The second number
// is carried for the callers' sake and has no effect.
void SetKeyboardLanguage(platform::Platform& platform, int language, int unused = 0);

} // namespace zorbiut::dialogs
