/*
 * Maps the two language numbers to the standard keyboard layout identifiers for US English
 * (00000409) and Hebrew (0000040D) and activates them.
 */
#include "dialogs/KeyboardLanguage.h"

namespace zorbiut::dialogs {

void SetKeyboardLanguage(platform::Platform& platform, int language, int /*unused*/) {
    if (language == englishKeyboard)
        platform.activateKeyboardLayout(QStringLiteral("00000409"));
    else if (language == hebrewKeyboard)
        platform.activateKeyboardLayout(QStringLiteral("0000040D"));
}

} // namespace zorbiut::dialogs
