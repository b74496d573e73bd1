/*
 * The one table of ZorbiApp.ini keys, shared by the loader and the saver. Each entry gives the
 * section, the key text, the value kind, the control name and array index, the missing-file
 * default and any extra load effect. The order matters: the loader expects each section's keys in
 * this order, and the saver writes them in it.
 */
#include "settings/AppSettingsTable.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

const std::vector<AppKey>& appKeys() {
    using enum AppValue;
    using enum AppEffect;
    // Defaults for list keys are positions, "0" for yes and "1" for no; the empty string means the
    // field keeps its designed value.
    const QString yes = u"0"_s;
    const QString no = u"1"_s;
    const QString unchanged;
    const QString combo = u"ComboYesNo"_s;
    const QString url = u"TXT_URL"_s;
    // Built once, on the first call; the local strings are only used while it is being built.
    static const std::vector<AppKey> keys = {
        {u"PCOMM"_s, u"AutoConnect"_s, YesNo, combo, 0, no, AutoConnect},
        {u"CICS"_s, u"ACTIVE"_s, YesNo, combo, 1, yes},
        {u"CICS"_s, u"GUI_PATH"_s, DriveLetter, {}, -1, unchanged},
        {u"ZORBIUT"_s, u"ACTIVE"_s, YesNo, combo, 5, yes},
        {u"CMS"_s, u"ACTIVE"_s, YesNo, combo, 2, yes},
        {u"CMS"_s, u"PROFILE"_s, Text, u"TXT_CMSFile"_s, -1, u"Cms.ws"_s},
        {u"CMS"_s, u"SESSION"_s, Text, u"Cms_Sess"_s, -1, u"B"_s},
        {u"CMS"_s, u"TikunJava"_s, YesNo, combo, 21, unchanged},
        {u"PRT"_s, u"ACTIVE"_s, YesNo, combo, 3, yes},
        {u"PRT"_s, u"PROFILE"_s, Text, u"TXT_PrtFile"_s, -1, u"Prt.ws"_s},
        {u"PRT"_s, u"SESSION"_s, Text, u"Prt_Sess"_s, -1, u"C"_s},
        {u"PRT"_s, u"WhoOpen"_s, OpenType, u"ComboOpenType"_s, -1, u"0"_s},
        {u"PRTHAFAZA"_s, u"ACTIVE"_s, YesNo, combo, 4, no},
        {u"PRTHAFAZA"_s, u"PROFILE"_s, Text, u"TXT_DistribFile"_s, -1, u"PrtGui.ws"_s},
        {u"PRTHAFAZA"_s, u"SESSION"_s, Text, u"Distrib_Sess"_s, -1, u"D"_s},
        {u"WEBFOCUS"_s, u"ACTIVE"_s, YesNo, combo, 7, no},
        {u"WEBFOCUS"_s, u"URL"_s, Text, url, 0, unchanged},
        {u"WEBZORBI"_s, u"ACTIVE"_s, YesNo, combo, 6, no},
        {u"WEBZORBI"_s, u"URL"_s, Text, url, 1, unchanged},
        {u"OPTIBIT_COLD"_s, u"ACTIVE"_s, YesNo, combo, 10, no},
        {u"OPTIBIT_COLD"_s, u"PATH"_s, Text, url, 3, unchanged},
        {u"NEWS"_s, u"ACTIVE"_s, YesNo, combo, 8, no},
        {u"NEWS"_s, u"NEWS_PATH"_s, Text, url, 6, unchanged},
        // The news module answers to both names; one field holds them.
        {u"ZORBIET"_s, u"ACTIVE"_s, YesNo, combo, 8, no},
        {u"CLOSE"_s, u"ACTIVE"_s, AlwaysTrue, {}, -1, unchanged},
        {u"MULTI_BROWSER"_s, u"ACTIVE"_s, YesNo, combo, 9, unchanged},
        {u"MULTI_BROWSER"_s, u"URL"_s, Text, url, 2, unchanged},
        {u"WEBMOKED"_s, u"ACTIVE"_s, YesNo, combo, 11, no},
        {u"WEBMOKED"_s, u"URL"_s, Text, url, 4, unchanged},
        {u"QLIKVIEW"_s, u"ACTIVE"_s, YesNoMulti, combo, 19, no},
        {u"QLIKVIEW"_s, u"URL"_s, Text, url, 8, unchanged},
        {u"SIMULATION"_s, u"ACTIVE"_s, YesNo, combo, 12, unchanged},
        {u"SECURE"_s, u"ACTIVE"_s, YesNo, combo, 13, no},
        {u"SECURE"_s, u"SCRIPT"_s, Text, url, 5, unchanged},
        {u"SECURE"_s, u"SRV"_s, Text, u"SrvName"_s, -1, unchanged},
        {u"SECURE"_s, u"SERVER_ADDR"_s, Text, u"SrvAddr"_s, -1, unchanged},
        {u"SECURE"_s, u"TIMEOUT"_s, Text, u"TimeOut"_s, -1, u"4"_s},
        {u"SECURE"_s, u"CHECK_HOST"_s, YesNo, combo, 14, yes},
        {u"SECURE"_s, u"QuickSecure"_s, YesNo, combo, 18, no},
        {u"PORT"_s, u"ACTIVE"_s, YesNo, combo, 15, no, PortButton},
        {u"LOMDA"_s, u"ACTIVE"_s, YesNo, combo, 16, no},
        {u"LOMDA"_s, u"PATH"_s, Text, url, 7, unchanged},
        {u"FTP"_s, u"AUTOCLOSE"_s, YesNo, combo, 17, yes},
        {u"BTL"_s, u"ACTIVE"_s, YesNo, combo, 20, no},
        {u"BTL"_s, u"PATH102"_s, Text, url, 9, unchanged, BtlPath},
    };
    // The returned reference is to static storage, so callers may keep pointers into it.
    return keys;
}

} // namespace zorbiut::settings
