#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>

namespace zorbiut::text {

// A single-byte code page whose lower half is ASCII. The upper half comes as a
// table of 128 characters; a 0 entry marks a byte the code page leaves
// undefined. Such a byte decodes to the private-use character U+F700 + byte and
// that character encodes back to it, so that no byte is ever lost on the way
// through a QString.
class SingleByteCodec {
public:
    using UpperHalf = std::array<char16_t, 128>;

    explicit SingleByteCodec(const UpperHalf& upperHalf);

    QString decode(const QByteArray& bytes) const;
    // A character the code page cannot hold becomes one '?', also when it lies
    // outside the Basic Multilingual Plane (a surrogate pair).
    QByteArray encode(const QString& text) const;

    static constexpr char16_t undefinedByteBase = 0xF700;

private:
    std::array<char16_t, 128> decodeTable_{};
    QHash<char16_t, char> encodeTable_;
};

} // namespace zorbiut::text
