#pragma once

#include <QByteArray>
#include <QString>

namespace zorbiut::text {

// The Hebrew Windows code page (windows-1255), lossless: every byte value,
// also those the code page leaves undefined, comes back unchanged from
// encodeAnsi(decodeAnsi(bytes)). Bytes the code page leaves without a
// character decode as the system decodes them (to C1 controls and private-use
// characters) and encode back to the same byte.
QString decodeAnsi(const QByteArray& bytes);
// Characters the code page cannot hold become '?'.
QByteArray encodeAnsi(const QString& text);

// Code page 862 (DOS Hebrew), for texts echoed in a console window.
QByteArray encodeOem(const QString& text);
QString decodeOem(const QByteArray& bytes);

} // namespace zorbiut::text
