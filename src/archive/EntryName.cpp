#include "archive/EntryName.h"

#include "text/CodePage.h"

#include <cstring>

namespace zorbiut::archive {

std::optional<QString> entryName(zip_t* archive, zip_uint64_t index) {
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return std::nullopt;
    // The library gives no flag bits, but its strict reading tells them: it
    // leaves a flagged (or plain ASCII) name as stored and converts every
    // other one from code page 437, which changes any byte above 127.
    const char* strict = zip_get_name(archive, index, ZIP_FL_ENC_STRICT);
    if (strict && std::strcmp(raw, strict) == 0)
        return QString::fromUtf8(raw);
    return text::decodeOem(QByteArray(raw));
}

QString archiveComment(zip_t* archive) {
    int length = 0;
    const char* raw = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
    if (!raw || length <= 0)
        return {};
    const QByteArray bytes(raw, length);
    const char* guessed = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_GUESS);
    // The library's guess leaves ASCII and valid UTF-8 alone.
    if (guessed && QByteArray(guessed, length) == bytes)
        return QString::fromUtf8(bytes);
    return text::decodeOem(bytes);
}

} // namespace zorbiut::archive
