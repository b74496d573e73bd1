#include "archive/HostFileWriter.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

namespace zorbiut::archive {

namespace {

void stampModified(const QString& hostFile, const QDateTime& modified) {
    if (!modified.isValid())
        return;
    QFile file(hostFile);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace

WriteOutcome writeEntryToHostFile(zip_file_t* entry, const QString& hostFile, bool convertLineEnds,
                                  const QDateTime& modified) {
    QSaveFile out(hostFile);
    if (!out.open(QIODevice::WriteOnly))
        return {false, false, 0, out.errorString()};

    std::optional<LineEndConverter> converter;
    bool firstPiece = true;
    const StreamOutcome read = streamEntry(entry, [&](QByteArrayView piece) {
        if (firstPiece && convertLineEnds && !piece.contains('\0'))
            converter.emplace();
        firstPiece = false;
        if (converter) {
            const QByteArray converted = converter->convert(piece);
            return out.write(converted) == converted.size();
        }
        return out.write(piece.data(), piece.size()) == piece.size();
    });
    if (!read.ok) {
        out.cancelWriting();
        if (read.sinkFailed)
            return {false, false, 0, out.errorString()};
        return {false, true, read.zipError, read.error};
    }
    if (!out.commit())
        return {false, false, 0, out.errorString()};
    stampModified(hostFile, modified);
    return {};
}

} // namespace zorbiut::archive
