/*
 * Reads a libzip entry in fixed-size chunks into a caller's sink, and converts LF to CR LF across
 * chunk boundaries.
 */
#include "archive/EntryStream.h"

#include "archive/Libzip.h"

#include <vector>

namespace zorbiut::archive {

StreamOutcome streamEntry(zip_file_t* entry, const std::function<bool(QByteArrayView)>& sink) {
    std::vector<char> buffer(entryChunkSize);
    for (;;) {
        const zip_int64_t got = zip_fread(entry, buffer.data(), buffer.size());
        if (got < 0) {
            zip_error_t* error = zip_file_get_error(entry);
            // sinkFailed stays false here, so callers can tell a damaged entry from a failed
            // write.
            return {false, false, zip_error_code_zip(error), libzip::errorText(error)};
        }
        // Zero bytes means the end of the entry; the default outcome is success.
        if (got == 0)
            return {};
        if (!sink(QByteArrayView(buffer.data(), got)))
            return {false, true, 0, {}};
    }
}

QByteArray LineEndConverter::convert(QByteArrayView piece) {
    QByteArray out;
    out.reserve(piece.size() + piece.size() / 8);
    for (const char c : piece) {
        if (c == '\n' && !afterCr_)
            out.append('\r');
        out.append(c);
        // Kept across pieces, so a CR ending one piece and an LF starting the next stay one CR LF.
        afterCr_ = c == '\r';
    }
    return out;
}

} // namespace zorbiut::archive
