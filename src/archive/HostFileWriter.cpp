/*
 * Writes one archive entry into a host file through a replacement that is committed only after the
 * whole entry has been read, then stamps the entry's modification time. The sink handed to
 * streamEntry counts bytes, enforces the declared size, converts line ends when asked and reports
 * progress.
 */
#include "archive/HostFileWriter.h"

#include "platform/HostFile.h"

#include <QFile>
#include <optional>

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

namespace {

void stampModified(const QString& hostFile, const QDateTime& modified) {
    if (!modified.isValid())
        return;
    QFile file(hostFile);
    // Setting the time needs an open handle; if opening or stamping fails, the write still counts
    // as done.
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace

WriteOutcome writeEntryToHostFile(zip_file_t* entry, const QString& hostFile, bool convertLineEnds,
                                  const QDateTime& modified, qint64 declaredSize,
                                  const std::function<void(qint64 bytesRead)>& piecesRead) {
    platform::HostFileReplacement out(hostFile);
    if (!out.open())
        return {false, false, 0, out.error()};

    std::optional<LineEndConverter> converter;
    bool firstPiece = true;
    qint64 produced = 0;
    bool oversized = false;
    const StreamOutcome read = streamEntry(entry, [&](QByteArrayView piece) {
        produced += piece.size();
        // The check runs before writing, so no byte past the declared size reaches the file; a
        // negative declaredSize disables it.
        if (declaredSize >= 0 && produced > declaredSize) {
            oversized = true;
            return false;
        }
        // The text test sees only the first piece (up to 64 KiB), so a NUL that comes later does
        // not stop conversion.
        if (firstPiece && convertLineEnds && !piece.contains('\0'))
            converter.emplace();
        firstPiece = false;
        const bool wrote = converter ? out.write(converter->convert(piece)) : out.write(piece);
        if (wrote && piecesRead)
            piecesRead(produced);
        return wrote;
    });
    // Checked before read.ok, because stopping the sink also sets sinkFailed; an oversized entry
    // is reported as damaged, not as a failed write.
    if (oversized)
        return {false, true, ZIP_ER_INCONS,
                u"it holds more than the %1 bytes it declares"_s.arg(declaredSize)};
    if (!read.ok) {
        if (read.sinkFailed)
            return {false, false, 0, out.error()};
        return {false, true, read.zipError, read.error};
    }
    // Every earlier return skips the commit, leaving any file under the final name untouched.
    if (!out.commit(platform::HostFileReplacement::Durability::WithBatch))
        return {false, false, 0, out.error()};
    stampModified(hostFile, modified);
    return {};
}

} // namespace zorbiut::archive
