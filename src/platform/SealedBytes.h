#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Bytes enciphered under a password with OpenSSL: AES-256 in GCM mode, which
// also proves on opening that nothing was changed, with the key derived from
// the password by PBKDF2-HMAC-SHA256 over a random salt. The sealed form:
//
//   "ZSEC", version 1, uint32 LE iterations, 16-byte salt, 12-byte nonce,
//   the enciphered bytes, the 16-byte tag
//
// with everything before the enciphered bytes authenticated as well.
namespace zorbiut::platform::sealing {

inline constexpr quint32 defaultIterations = 200000;
// Opening refuses more, so that a file cannot make it work for ever.
inline constexpr quint32 maximumIterations = 2000000;

std::optional<QByteArray> seal(const QByteArray& password, const QByteArray& plain, QString* error,
                               quint32 iterations = defaultIterations);
// The plain bytes, or nullopt with the reason when the bytes are not sealed
// this way, were changed, or the password is another.
std::optional<QByteArray> open(const QByteArray& password, const QByteArray& sealed, QString* error);

} // namespace zorbiut::platform::sealing
