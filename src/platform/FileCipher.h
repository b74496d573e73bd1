#pragma once

#include "platform/CipherComponent.h"
#include "platform/Platform.h"

namespace zorbiut::platform {

// The cipher component on a workstation where the client system's own is
// not at hand: files read and written through the platform, sealed with
// the password key (see SealedBytes.h), the target replaced in one step.
class FileCipher : public CipherComponent {
public:
    explicit FileCipher(Platform& platform) : platform_(platform) {}

    void setPasswordKey(const QString& key) override { passwordKey_ = key; }
    bool encryptFile(const QString& source, const QString& target, QString& errorText) override;
    bool decryptFile(const QString& source, const QString& target, QString& errorText) override;

private:
    using Transform = std::optional<QByteArray> (*)(const QByteArray&, const QByteArray&, QString*);
    bool transformFile(Transform transform, const QString& source, const QString& target, QString& errorText);

    Platform& platform_;
    QString passwordKey_;
};

} // namespace zorbiut::platform
