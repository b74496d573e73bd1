/*
 * Enciphers and deciphers files through one read, transform, replace path; the two differ only in
 * the sealing function handed to transformFile. The key from setPasswordKey is turned into UTF-8
 * on each call.
 */
#include "platform/FileCipher.h"

#include "platform/SealedBytes.h"

namespace zorbiut::platform {

namespace {

std::optional<QByteArray> sealWithDefaults(const QByteArray& password, const QByteArray& plain,
                                           QString* error) {
    return sealing::seal(password, plain, error);
}

} // namespace

bool FileCipher::encryptFile(const QString& source, const QString& target, QString& errorText) {
    return transformFile(sealWithDefaults, source, target, errorText);
}

bool FileCipher::decryptFile(const QString& source, const QString& target, QString& errorText) {
    return transformFile(sealing::open, source, target, errorText);
}

bool FileCipher::transformFile(Transform transform, const QString& source, const QString& target,
                               QString& errorText) {
    const std::optional<QByteArray> input = platform_.readFile(source);
    if (!input) {
        errorText = source + QStringLiteral(": the file cannot be read");
        return false;
    }
    QString reason;
    const std::optional<QByteArray> output = transform(passwordKey_.toUtf8(), *input, &reason);
    if (!output) {
        errorText = source + QStringLiteral(": ") + reason;
        return false;
    }
    // The target is touched only here, after reading and sealing succeeded; errorText names the
    // source for those two failures and the target for this one.
    if (const IoResult written = platform_.replaceFile(target, *output); !written) {
        errorText = target + QStringLiteral(": ") + written.error;
        return false;
    }
    return true;
}

} // namespace zorbiut::platform
