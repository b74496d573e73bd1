/*
 * Checks the sealing functions that turn bytes into a password-protected blob and back. seal takes
 * a key, the bytes, an error slot and a round count. open returns the original bytes, or nothing
 * along with a reason. The tests cover round trips, a blob sealed by other code, tampering with
 * every byte, and the cipher component that applies the same sealing to files on an emulated
 * workstation.
 */
#include "platform/SealedBytes.h"

#include "platform/CipherComponent.h"
#include "support/TempWorkstation.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {
namespace {

const QByteArray key = QByteArrayLiteral("QAMTELVORISK");
const QByteArray plain = QByteArrayLiteral("IDP12345\r\n");

// Seals with 1000 rounds. On failure it records a non-fatal test failure and returns an empty
// array, so the caller still runs.
QByteArray sealed(const QByteArray& bytes = plain) {
    QString error;
    const auto result = sealing::seal(key, bytes, &error, 1000);
    EXPECT_TRUE(result.has_value()) << error.toStdString();
    return result.value_or(QByteArray());
}

// Expects open to fail and returns its reason, so callers can check which refusal was given.
QString refusal(const QByteArray& bytes, const QByteArray& password = key) {
    QString error;
    EXPECT_FALSE(sealing::open(password, bytes, &error).has_value());
    return error;
}

TEST(SealedBytes, OpenWithTheSamePasswordOnly) {
    const QByteArray once = sealed();
    QString error;
    EXPECT_EQ(sealing::open(key, once, &error), plain) << error.toStdString();
    // Sealing nothing is valid and opens to an empty array.
    EXPECT_EQ(sealing::open(key, sealed({}), &error), QByteArray());
    EXPECT_NE(sealed(), once) << "each sealing draws its own salt and nonce";
    EXPECT_FALSE(once.contains("IDP12345"));
    EXPECT_TRUE(refusal(once, "QAMTELVORISX").contains(u"another password key"_s));
    EXPECT_TRUE(refusal(once, {}).contains(u"empty"_s));
}

// Sealed by another implementation of the same standards (Python's
// cryptography package): the layout is what the client system reads.
TEST(SealedBytes, OpensWhatAnotherImplementationSealed) {
    const QByteArray known =
        QByteArray::fromHex("5a53454301e8030000000102030405060708090a0b0c0d0e0f6465666768696a6b6c6d"
                            "6e6f90eb9345a98ed77ad4e8ff58bd64c486706e35a27167e53daa7d");
    QString error;
    EXPECT_EQ(sealing::open(key, known, &error), plain) << error.toStdString();
}

TEST(SealedBytes, AnyChangedByteIsRefused) {
    const QByteArray once = sealed();
    // Flipping bit 0x40 in each byte in turn, header included, must be caught; so must a blob one
    // byte short or one byte long.
    for (qsizetype at = 0; at < once.size(); ++at) {
        QByteArray changed = once;
        changed[at] = char(changed[at] ^ 0x40);
        EXPECT_FALSE(refusal(changed).isEmpty()) << "byte " << at;
    }
    EXPECT_FALSE(refusal(once.chopped(1)).isEmpty());
    EXPECT_FALSE(refusal(once + 'x').isEmpty());
    QByteArray endless = once;
    // The 32-bit maximum is written little-endian over the four bytes at offset 5. It must give a
    // refusal about rounds rather than an attempt to run that many.
    qToLittleEndian<quint32>(0xFFFFFFFF, endless.data() + 5);
    EXPECT_TRUE(refusal(endless).contains(u"rounds"_s));
}

// An empty password key is refused before the source is read, and an unreadable source names
// itself in the error. Neither failure creates the target file.
TEST(SealedBytes, TheComponentWorksOnWorkstationFiles) {
    testing::TempWorkstation ws;
    ws.builder().drive('C', DriveType::Fixed).file(u"C:\\Z\\ZSECURE.DAT"_s, plain);
    const auto host = ws.open();
    const auto cipher = host->createCipherComponent();
    ASSERT_TRUE(cipher);
    QString error;
    EXPECT_FALSE(cipher->encryptFile(u"C:\\Z\\ZSECURE.DAT"_s, u"C:\\Z\\ZSECURE.BIN"_s, error));
    EXPECT_EQ(error, u"C:\\Z\\ZSECURE.DAT: the password key is empty"_s);
    cipher->setPasswordKey(QString::fromLatin1(key));
    EXPECT_FALSE(cipher->encryptFile(u"C:\\Z\\NONE.DAT"_s, u"C:\\Z\\ZSECURE.BIN"_s, error));
    EXPECT_EQ(error, u"C:\\Z\\NONE.DAT: the file cannot be read"_s);
    EXPECT_FALSE(host->fileExists(u"C:\\Z\\ZSECURE.BIN"_s));

    ASSERT_TRUE(cipher->encryptFile(u"C:\\Z\\ZSECURE.DAT"_s, u"C:\\Z\\ZSECURE.BIN"_s, error))
        << error.toStdString();
    ASSERT_TRUE(cipher->decryptFile(u"C:\\Z\\ZSECURE.BIN"_s, u"C:\\Z\\BACK.DAT"_s, error))
        << error.toStdString();
    EXPECT_EQ(host->readFile(u"C:\\Z\\BACK.DAT"_s), plain);
}

} // namespace
} // namespace zorbiut::platform
