#pragma once

#include "archive/UnzipCallbacks.h"

#include <QDateTime>
#include <QString>
#include <zip.h>

namespace zorbiut::archive {

// The entry's modification time; invalid when the archive does not give one.
QDateTime entryModified(const zip_stat_t& stat);

// What the message callback is told about an entry of that name.
ListedEntry listedEntry(const zip_stat_t& stat, const QString& name);

// The listing's heading (column titles, CR LF, a rule) and one line per entry;
// the verbose form adds the method, packed size and CRC.
QString listingHeading(bool verbose);
QString listingLine(const ListedEntry& entry, bool verbose);

} // namespace zorbiut::archive
