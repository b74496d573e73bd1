#pragma once

#include <QString>

namespace zorbiut::platform {

// The client system's file cipher: a password key, and files enciphered and
// deciphered with it. Paths are Windows paths.
class CipherComponent {
public:
    virtual ~CipherComponent() = default;
    virtual void setPasswordKey(const QString& key) = 0;
    // True when the target holds the source enciphered; false with the reason
    // in errorText, the target then left as it was.
    virtual bool encryptFile(const QString& source, const QString& target, QString& errorText) = 0;
    virtual bool decryptFile(const QString& source, const QString& target, QString& errorText) = 0;
};

} // namespace zorbiut::platform
