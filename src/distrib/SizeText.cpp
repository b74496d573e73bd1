#include "distrib/SizeText.h"

namespace zorbiut::distrib {

QString megabyteText(qint64 bytes) {
    // Worked out in whole numbers, so that neither rounding nor an exponent
    // (a few bytes are 9.5367431640625E-07 megabytes as a decimal text) can
    // creep into the digits that are kept.
    constexpr qint64 megabyte = 1024 * 1024;
    const qint64 whole = bytes / megabyte;
    const qint64 rest = bytes % megabyte;
    if (rest == 0)
        return QString::number(whole);
    return QString::number(whole) + u'.' + QString::number(rest * 10 / megabyte);
}

} // namespace zorbiut::distrib
