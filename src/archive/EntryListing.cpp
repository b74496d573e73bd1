/*
 * Turns libzip's zip_stat_t into ListedEntry values and formats them as fixed-width text columns
 * for the listing. Each field is read only when the stat's valid bits mark it, so missing data
 * becomes 0, "Unknown" or an invalid time.
 */
#include "archive/EntryListing.h"

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

namespace {

// A name is padded to 39 characters plus a space. A longer name is not cut, so it pushes the
// following columns to the right.
constexpr int nameWidth = 40;
constexpr int sizeWidth = 12;

// A method outside this switch shows "Unknown", just as a stat without a method does.
QString methodName(zip_int32_t method) {
    switch (method) {
    case ZIP_CM_STORE:
        return u"Stored"_s;
    case ZIP_CM_DEFLATE:
        return u"Deflated"_s;
    case ZIP_CM_DEFLATE64:
        return u"Deflate64"_s;
    case ZIP_CM_BZIP2:
        return u"BZip2"_s;
    case ZIP_CM_LZMA:
        return u"LZMA"_s;
    case ZIP_CM_XZ:
        return u"XZ"_s;
    default:
        return u"Unknown"_s;
    }
}

} // namespace

QDateTime entryModified(const zip_stat_t& stat) {
    // Gives an invalid QDateTime when the stat has no time, and listingLine prints dashes for
    // that.
    return (stat.valid & ZIP_STAT_MTIME) ? QDateTime::fromSecsSinceEpoch(stat.mtime) : QDateTime();
}

ListedEntry listedEntry(const zip_stat_t& stat, const QString& name) {
    ListedEntry entry;
    entry.name = name;
    entry.size = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : 0;
    entry.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(stat.comp_size) : 0;
    entry.modified = entryModified(stat);
    entry.method = (stat.valid & ZIP_STAT_COMP_METHOD) ? methodName(stat.comp_method) : u"Unknown"_s;
    entry.crc = (stat.valid & ZIP_STAT_CRC) ? stat.crc : 0;
    // Counts as encrypted only when the method is known and is not ZIP_EM_NONE.
    entry.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    return entry;
}

QString listingHeading(bool verbose) {
    QString heading = u"Filename:"_s.leftJustified(nameWidth) + u"Size"_s.rightJustified(sizeWidth) +
                      u"  "_s + u"Date"_s.leftJustified(10) + u"  "_s + u"Time"_s;
    if (verbose)
        heading +=
            u"   "_s + u"Method"_s.leftJustified(9) + u"Packed"_s.rightJustified(sizeWidth) + u"  CRC-32"_s;
    // The rule is as long as the heading: 40+12+2+10+2+4 = 70 dashes, or 70+3+9+12+8 = 102 in the
    // verbose form.
    return heading + u"\r\n"_s + QString(heading.size(), u'-');
}

QString listingLine(const ListedEntry& entry, bool verbose) {
    // The "*" marking an encrypted entry takes up space in the 39-character name field.
    const QString name = entry.encrypted ? entry.name + u'*' : entry.name;
    QString line = name.leftJustified(nameWidth - 1) + u' ' +
                   QString::number(entry.size).rightJustified(sizeWidth) + u"  "_s +
                   (entry.modified.isValid() ? entry.modified.toString(u"MM-dd-yyyy  HH:mm"_s)
                                             : u"--"_s.leftJustified(10) + u"  --:--"_s);
    if (verbose)
        line += u"  "_s + entry.method.leftJustified(9) +
                QString::number(entry.compressedSize).rightJustified(sizeWidth) + u"  "_s +
                QString::number(entry.crc, 16).rightJustified(8, u'0');
    return line;
}

} // namespace zorbiut::archive
