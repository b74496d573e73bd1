/*
 * Defines the keys of HAFAZA.INI once. Each key carries its field, its role, whether the loader
 * reads it, its line in the saved file and when it is written. The loader scans the vector in its
 * own order; the saver sorts pointers into it by line number.
 */
#include "app/params/ParametersTable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zorbiut::app::params {

const std::vector<ParameterKey>& parameterKeys() {
    using enum KeyRole;
    using enum WhenWritten;
    // Line numbers 1 to 18 are each used once. The "=" in every key keeps "HOST=" from matching a
    // "HOST2=" line. WINDOWS= is written but never read back.
    static const std::vector<ParameterKey> keys = {
        {QString::fromUtf16(distributionFolderKey), u"TXT_DISTRIB"_s, Field, true, 1, Always},
        {u"USERNAME="_s, u"TXT_USERNAME"_s, Field, true, 2, Always},
        {u"SUGHAFAZA="_s, u"CMB_SUGHAFAZA"_s, Field, true, 4, Always},
        {u"PRINTER="_s, u"TXT_MADPESET"_s, Field, true, 3, Always},
        {u"TRNPATH="_s, u"TXT_TrnPath"_s, Field, true, 5, Always},
        {u"ZRBGROUP="_s, u"TXT_ZRBGROUP"_s, Field, true, 6, Always},
        {u"MIFAL="_s, u"TXT_MIFAL"_s, Field, true, 8, Always},
        {u"HOST="_s, u"TXT_HOST"_s, Field, true, 9, Always},
        {u"HOST2="_s, u"TXT_HOST2"_s, Field, true, 10, Always},
        {u"TDIRUT="_s, u"TXT_TDIRUT"_s, Field, true, 11, Always},
        {u"NETUSE="_s, u"Txt_Map"_s, Field, true, 15, UnlessEmpty},
        {u"SUGBDIKA="_s, u"CMB_ZORBIVER"_s, CheckMode, true, 17, Always},
        {u"HTTP="_s, u"TXT_HTTP"_s, Field, true, 12, Always},
        {u"INTERNET="_s, u"TXT_SERVER_NAME"_s, Field, true, 13, Always},
        {u"SERVERCO="_s, u"TXT_COMPONENT"_s, Field, true, 14, Always},
        {u"ZIP_FILE="_s, u"txt_HAFAZA_9"_s, Field, true, 16, UnlessEmpty},
        {u"MSGUPDATE="_s, u"cmbYesNo"_s, UpdateMessage, true, 18, WhenChosen},
        {u"WINDOWS="_s, u"TXT_WINDOWS"_s, Field, false, 7, Always},
    };
    return keys;
}

std::vector<const ParameterKey*> keysInFileOrder() {
    std::vector<const ParameterKey*> ordered;
    for (const ParameterKey& key : parameterKeys())
        ordered.push_back(&key);
    // The pointers are into the static vector, so they stay valid. The sort need not be stable
    // because no two keys share a line.
    std::ranges::sort(ordered, {}, &ParameterKey::line);
    return ordered;
}

} // namespace zorbiut::app::params
