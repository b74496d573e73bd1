/*
 * Seals and opens bytes under a password. seal writes the header, draws salt and nonce, derives a
 * key with PBKDF2 and enciphers with AES-256-GCM, feeding the whole header in as additional
 * authenticated data, so that a changed iteration count, salt or nonce also fails the tag. open
 * checks the header's form before deriving the same key, and releases plain bytes only when the
 * tag matches. Both keep the key in a Key that wipes itself, and report failures through fail,
 * which adds the library's reason and clears its error queue.
 */
#include "platform/SealedBytes.h"

#include <QtEndian>
#include <array>
#include <limits>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace zorbiut::platform::sealing {

namespace {

const QByteArray magic = QByteArrayLiteral("ZSEC");
constexpr char formatVersion = 1;
constexpr int saltSize = 16;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;
constexpr int keySize = 32;
// Header offsets: magic at 0 to 3, version at 4, iterations at 5, salt at 9, nonce at 25, so
// headerSize is 37.
constexpr qsizetype iterationsAt = 5;
constexpr qsizetype saltAt = iterationsAt + 4;
constexpr qsizetype nonceAt = saltAt + saltSize;
constexpr qsizetype headerSize = nonceAt + nonceSize;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key, wiped when it goes.
struct Key {
    std::array<unsigned char, keySize> bytes{};
    // Runs on every return path, failures included, so the derived key never outlives the call.
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

const unsigned char* data(const QByteArray& bytes, qsizetype at = 0) {
    return reinterpret_cast<const unsigned char*>(bytes.constData() + at);
}
unsigned char* data(QByteArray& bytes, qsizetype at = 0) {
    return reinterpret_cast<unsigned char*>(bytes.data() + at);
}

// The library's own words for what went wrong last, after ours.
std::nullopt_t fail(QString* error, const QString& what) {
    // Only the oldest queued error is shown; ERR_clear_error drops the rest so that a later call
    // does not report them.
    const unsigned long code = ERR_get_error();
    QString reason = what;
    if (code != 0) {
        std::array<char, 256> text{};
        ERR_error_string_n(code, text.data(), text.size());
        reason += QStringLiteral(" (") + QString::fromLatin1(text.data()) + u')';
    }
    ERR_clear_error();
    *error = reason;
    return std::nullopt;
}

bool deriveKey(const QByteArray& password, const QByteArray& salt, quint32 iterations, Key& key) {
    // The same password, salt and count always give the same keySize-byte key, which is what lets
    // open rebuild it from the header.
    return PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), data(salt), int(salt.size()),
                             int(iterations), EVP_sha256(), keySize, key.bytes.data()) == 1;
}

// Sets the cipher, the nonce's length and then the key and nonce.
bool start(EVP_CIPHER_CTX* context, bool enciphering, const Key& key, const unsigned char* nonce) {
    const auto init = enciphering ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    // The nonce length is set between the two init calls, after the cipher is chosen and before
    // the nonce is given.
    return init(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
           EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) == 1 &&
           init(context, nullptr, nullptr, key.bytes.data(), nonce) == 1;
}

} // namespace

std::optional<QByteArray> seal(const QByteArray& password, const QByteArray& plain, QString* error,
                               quint32 iterations) {
    if (password.isEmpty())
        return fail(error, QStringLiteral("the password key is empty"));
    // Keeps headerSize + size + tagSize within int, the length type the cipher calls take.
    if (plain.size() > std::numeric_limits<int>::max() - headerSize - tagSize)
        return fail(error, QStringLiteral("the file is too large to encipher"));
    // Magic and version, then zeroed room for iterations, salt and nonce: 37 bytes in all.
    QByteArray sealed = magic + formatVersion + QByteArray(4 + saltSize + nonceSize, '\0');
    qToLittleEndian<quint32>(iterations, sealed.data() + iterationsAt);
    // Salt and nonce lie next to each other, so one draw fills both.
    if (RAND_bytes(data(sealed, saltAt), saltSize + nonceSize) != 1)
        return fail(error, QStringLiteral("no random salt and nonce could be drawn"));
    Key key;
    if (!deriveKey(password, sealed.mid(saltAt, saltSize), iterations, key))
        return fail(error, QStringLiteral("the key could not be derived"));

    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // An update with a null output feeds the header in as authenticated data; it enciphers
    // nothing.
    if (!context || !start(context.get(), true, key, data(sealed, nonceAt)) ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, data(sealed), int(headerSize)) != 1)
        return fail(error, QStringLiteral("the cipher could not be set up"));
    // GCM output is as long as its input, so the enciphered bytes take exactly plain.size() after
    // the header, with the tag after them.
    sealed.resize(headerSize + plain.size() + tagSize);
    if (EVP_EncryptUpdate(context.get(), data(sealed, headerSize), &length, data(plain), int(plain.size())) !=
            1 ||
        EVP_EncryptFinal_ex(context.get(), data(sealed, headerSize + length), &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize,
                            data(sealed, headerSize + plain.size())) != 1)
        return fail(error, QStringLiteral("the file could not be enciphered"));
    return sealed;
}

std::optional<QByteArray> open(const QByteArray& password, const QByteArray& sealed, QString* error) {
    if (password.isEmpty())
        return fail(error, QStringLiteral("the password key is empty"));
    // Anything under 53 bytes, a header and a tag with no data between them, cannot be sealed
    // output.
    if (sealed.size() < headerSize + tagSize || !sealed.startsWith(magic))
        return fail(error, QStringLiteral("not a file enciphered by this component"));
    if (sealed[magic.size()] != formatVersion)
        return fail(error, QStringLiteral("version %1 of the enciphered file is not one this component reads")
                               .arg(int(quint8(sealed[magic.size()]))));
    const auto iterations = qFromLittleEndian<quint32>(sealed.constData() + iterationsAt);
    // Checked before deriving, so a file can ask neither for zero rounds nor for more than
    // maximumIterations.
    if (iterations == 0 || iterations > maximumIterations)
        return fail(
            error,
            QStringLiteral("%1 key derivation rounds, outside what this component allows").arg(iterations));
    Key key;
    if (!deriveKey(password, sealed.mid(saltAt, saltSize), iterations, key))
        return fail(error, QStringLiteral("the key could not be derived"));

    const qsizetype cipherSize = sealed.size() - headerSize - tagSize;
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    if (!context || !start(context.get(), false, key, data(sealed, nonceAt)) ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, data(sealed), int(headerSize)) != 1)
        return fail(error, QStringLiteral("the cipher could not be set up"));
    QByteArray plain(cipherSize, '\0');
    // Copied because the ctrl call takes a pointer it may write through.
    QByteArray tag = sealed.right(tagSize);
    if (EVP_DecryptUpdate(context.get(), data(plain), &length, data(sealed, headerSize), int(cipherSize)) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, data(tag)) != 1)
        return fail(error, QStringLiteral("the file could not be deciphered"));
    // Only this call checks the tag; on a mismatch the bytes already deciphered are wiped, so
    // unauthenticated plain text does not stay in memory.
    if (EVP_DecryptFinal_ex(context.get(), data(plain, length), &length) != 1) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return fail(error, QStringLiteral("the file was changed, or enciphered with another password key"));
    }
    return plain;
}

} // namespace zorbiut::platform::sealing
