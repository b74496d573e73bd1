/*
 * Two helpers used by the load and save code: one turns a list position into the text the file
 * holds, and one recognises the section headers that end a section early.
 */
#include "settings/AppSettings.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

QString ComboValueText(int position, const QString& valueList) {
    if (!valueList.isEmpty())
        return valueList.split(u'#').value(position);
    return position == 0 ? u"TRUE"_s : u"FALSE"_s;
}

bool IsKnownSectionHeader(const QString& line) {
    static const QStringList headers = {u"[PCOMM]"_s, u"[CICS]"_s,         u"[ZORBIUT]"_s,  u"[CMS]"_s,
                                        u"[PRT]"_s,   u"[PRTHAFAZA]"_s,    u"[WEBFOCUS]"_s, u"[WEBZORBI]"_s,
                                        u"[NEWS]"_s,  u"[OPTIBIT_COLD]"_s, u"[ZORBIET]"_s};
    // Matches the whole line, ignoring case; surrounding blanks are not trimmed, and only these
    // eleven sections are recognised.
    return headers.contains(line.toUpper());
}

} // namespace zorbiut::settings
