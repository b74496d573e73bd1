/*
 * Describes the four single-line files beside the parameters file and the field each one fills.
 * The loader and the saver both walk this one table in the same order, so a file's rules are
 * written once.
 */
#include "app/params/CompanionFiles.h"

using namespace Qt::StringLiterals;

namespace zorbiut::app::params {

const std::vector<CompanionFile>& companionFiles() {
    // Built on the first call and kept, so the returned reference stays valid. RETRO.INI differs
    // from the others: it survives being short or empty and keeps its trailing blanks.
    // TREEPATH.INI is the only one saved with a final backslash.
    static const std::vector<CompanionFile> files = {
        {.name = u"RETRO.INI"_s,
         .control = u"TXT_RETRO"_s,
         .minimumLength = 10,
         .keptWhenShort = true,
         .trimEnd = false,
         .keptWhenEmpty = true,
         .endsInBackslash = false},
        {.name = u"ARDOPATH.INI"_s,
         .control = u"TXT_ARDO_PATH"_s,
         .minimumLength = 5,
         .keptWhenShort = false,
         .trimEnd = true,
         .keptWhenEmpty = false,
         .endsInBackslash = false},
        {.name = u"VATEL.INI"_s,
         .control = u"TXT_7XX_PATH"_s,
         .minimumLength = 5,
         .keptWhenShort = false,
         .trimEnd = true,
         .keptWhenEmpty = false,
         .endsInBackslash = false},
        {.name = u"TREEPATH.INI"_s,
         .control = u"Txt_TreePath"_s,
         .minimumLength = 5,
         .keptWhenShort = false,
         .trimEnd = true,
         .keptWhenEmpty = false,
         .endsInBackslash = true},
    };
    return files;
}

} // namespace zorbiut::app::params
