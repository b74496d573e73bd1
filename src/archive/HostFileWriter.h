#pragma once

#include "archive/EntryStream.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <zip.h>

namespace zorbiut::archive {

struct WriteOutcome {
    bool ok = true;
    bool readFailed = false; // the entry was damaged or unreadable (otherwise: the write failed)
    int zipError = 0;
    QString error;
};

// Streams an entry into a host file. The file is written beside its final
// name and takes its place (a link standing there included) only when the
// whole entry has been read and its CRC checked, so a damaged entry never
// replaces or half-writes a file. An entry that gives more bytes than its
// declared size (when known, >= 0) is damaged. Text entries (no NUL byte in
// the first piece) get CR LF line ends when asked. The optional piecesRead
// is told how many of the entry's bytes have been read so far. The file
// reaches the disk with the rest of the package (flushHostFileSystem).
WriteOutcome writeEntryToHostFile(zip_file_t* entry, const QString& hostFile, bool convertLineEnds,
                                  const QDateTime& modified, qint64 declaredSize,
                                  const std::function<void(qint64 bytesRead)>& piecesRead = {});

} // namespace zorbiut::archive
