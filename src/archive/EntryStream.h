#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <zip.h>

namespace zorbiut::archive {

// Entries are read in pieces of this size, so memory stays the same whatever
// the size of the archive.
inline constexpr qint64 entryChunkSize = 64 * 1024;

struct StreamOutcome {
    bool ok = true;
    bool sinkFailed = false; // the receiver gave up (a write failed)
    int zipError = 0;        // the library's code when reading failed
    QString error;
};

// Reads an open entry to its end, handing each piece to the sink (which answers
// false to stop). The library checks the entry's CRC at the end, so a damaged
// entry fails here and not silently.
StreamOutcome streamEntry(zip_file_t* entry, const std::function<bool(QByteArrayView)>& sink);

// Turns lone LF line ends into CR LF, piece by piece.
class LineEndConverter {
public:
    QByteArray convert(QByteArrayView piece);

private:
    bool afterCr_ = false;
};

} // namespace zorbiut::archive
