/*
 * Copies text, replacing each control character below 0x20 and DEL with "\x" and two lower-case
 * hex digits, such as \x00 for NUL.
 */
#include "platform/ShownText.h"

namespace zorbiut::platform {

QString withControlsEscaped(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            result += c;
    }
    return result;
}

} // namespace zorbiut::platform
