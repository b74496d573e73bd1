#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The cipher that keeps the Run-As user names and passwords unreadable in
// RunAs.dat: RC4 over a 128-character alphabet, so that every enciphered
// character is again a printable character of the alphabet and the text keeps
// its length. The same call enciphers and deciphers.
namespace zorbiut::runas {

// Enciphers or deciphers text under the key. Characters outside the alphabet
// (a blank, for example) come through unchanged, but the stream still
// advances past them. Only the first 128 characters of the key count. An
// empty text gives an empty text; an empty key is refused with
// std::invalid_argument, since it would leave the text in clear.
QString Rc4Convert(const QString& text, const QString& key);

// The alphabet as windows-1255 codes, in its fixed order. Files enciphered
// with one alphabet are readable only with the same one: never reorder it.
QByteArray cipherAlphabet();
// Why an alphabet cannot serve the cipher (wrong length, a character twice),
// in the words the program ends with; nullopt when it is sound.
std::optional<QString> alphabetFault(const QByteArray& alphabet);

} // namespace zorbiut::runas
