/*
 * The constructor builds both directions once: a 128-entry decode array for bytes 0x80..0xFF and a
 * hash back from each character. decode and encode pass ASCII straight through and use the tables
 * only for the upper half.
 */
#include "text/SingleByteCodec.h"

namespace zorbiut::text {

SingleByteCodec::SingleByteCodec(const UpperHalf& upperHalf) {
    encodeTable_.reserve(128);
    for (int offset = 0; offset < 128; ++offset) {
        const int byte = 0x80 + offset;
        const char16_t character =
            upperHalf[offset] != 0 ? upperHalf[offset] : char16_t(undefinedByteBase + byte);
        decodeTable_[offset] = character;
        // Where two entries hold the same character, the later byte replaces the earlier one in
        // the hash.
        encodeTable_.insert(character, char(byte));
    }
}

QString SingleByteCodec::decode(const QByteArray& bytes) const {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char raw : bytes) {
        const auto byte = static_cast<unsigned char>(raw);
        *out++ = QChar(byte < 0x80 ? char16_t(byte) : decodeTable_[byte - 0x80]);
    }
    return text;
}

QByteArray SingleByteCodec::encode(const QString& text) const {
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80) {
            bytes.append(char(unit));
            continue;
        }
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i; // the pair is one character, and no single byte holds it
            bytes.append('?');
            continue;
        }
        const auto found = encodeTable_.constFind(unit);
        // Lone surrogates and characters missing from the hash also become '?'.
        bytes.append(found != encodeTable_.cend() ? *found : '?');
    }
    return bytes;
}

} // namespace zorbiut::text
