#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"
#include "support/HostFiles.h"

#include <QFile>
#include <QtEndian>

using namespace Qt::StringLiterals;
namespace UnzipResult = zorbiut::archive::UnzipResult;

namespace zorbiut::testing {
namespace {

// Encrypted entries, traditional and AES, around a plain one.
class UnzipPassword : public ArchiveTest, public ::testing::WithParamInterface<quint16> {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        writeEncryptedArchive();
    }
    void writeEncryptedArchive() {
        makeArchive({{u"E1.TXT"_s, "secret one", std::nullopt, GetParam(), "Sesame"},
                     {u"PLAIN.TXT"_s, "plain"},
                     {u"E2.TXT"_s, "secret two", std::nullopt, GetParam(), "Sesame"}});
    }
    QString message() const { return unzipper->lastMessage(); }
};

TEST_P(UnzipPassword, TheRightPasswordIsAskedOnceAndOpensEveryEntry) {
    prompts.answerText(u"Sesame"_s);
    EXPECT_EQ(unzip(), UnzipResult::Ok) << message().toStdString();
    EXPECT_EQ(extracted(), (QStringList{u"E1.TXT"_s, u"E2.TXT"_s, u"PLAIN.TXT"_s}));
    EXPECT_EQ(targetFile(u"E2.TXT"_s), QByteArray("secret two"));
    EXPECT_EQ(prompts.inputs, QStringList{u"|Please Enter The Password!"_s});
}

TEST_P(UnzipPassword, DecliningSkipsEveryEncryptedEntryOfTheRunWithoutAskingAgain) {
    for (const std::optional<QString>& declined : {std::optional<QString>(), std::optional<QString>(u""_s)}) {
        prompts.inputs.clear();
        prompts.answerText(declined);
        EXPECT_EQ(unzip(), UnzipResult::BadPassword);
        EXPECT_EQ(prompts.inputs.size(), 1) << "one question for the run";
        EXPECT_EQ(extracted(), QStringList{u"PLAIN.TXT"_s});
        EXPECT_TRUE(message().contains(u"   skipping: E1.TXT   unable to get password\r\n"_s))
            << message().toStdString();
        EXPECT_TRUE(message().contains(u"   skipping: E2.TXT   unable to get password\r\n"_s))
            << message().toStdString();
    }

    // the next run asks again
    prompts.inputs.clear();
    prompts.answerText(u"Sesame"_s);
    EXPECT_EQ(unzip(), UnzipResult::Ok) << message().toStdString();
    EXPECT_EQ(prompts.inputs.size(), 1);
    EXPECT_EQ(targetFile(u"E1.TXT"_s), QByteArray("secret one"));
}

// Traditional encryption checks a password by one byte of a random header, so
// a wrong password passes that check once in 256 archives; such an archive is
// written anew until the wrong password is caught as the library promises.
bool wrongPasswordCaught(const QString& hostArchive) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(hostArchive).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return false;
    zip_file_t* entry = zip_fopen_index_encrypted(archive, 0, 0, "wrong");
    const bool caught = !entry && zip_error_code_zip(zip_get_error(archive)) == ZIP_ER_WRONGPASSWD;
    if (entry)
        zip_fclose(entry);
    zip_discard(archive);
    return caught;
}

TEST_P(UnzipPassword, AWrongPasswordSkipsThatEntryAndTheNextOneAsksAgain) {
    for (int attempt = 0; attempt < 20 && !wrongPasswordCaught(host(archivePath)); ++attempt)
        writeEncryptedArchive();
    ASSERT_TRUE(wrongPasswordCaught(host(archivePath)));
    prompts.answerText(u"wrong"_s);
    prompts.answerText(u"Sesame"_s);
    EXPECT_EQ(unzip(), UnzipResult::BadPassword);
    EXPECT_TRUE(message().contains(u"   skipping: E1.TXT   incorrect password\r\n"_s))
        << message().toStdString();
    EXPECT_EQ(extracted(), (QStringList{u"E2.TXT"_s, u"PLAIN.TXT"_s}));
    EXPECT_TRUE(prompts.allAnswered());
}

TEST_P(UnzipPassword, TestModeAsksToo) {
    prompts.answerText(u"Sesame"_s);
    unzipper->setTestZip(1);
    EXPECT_EQ(unzip(), UnzipResult::Ok) << message().toStdString();
    EXPECT_TRUE(extracted().isEmpty());
    EXPECT_TRUE(prompts.allAnswered());
}

// Marks every entry as in strong encryption, a kind the library cannot
// decrypt: the flag lies in the local and the central header of each entry.
QByteArray withStrongEncryptionFlag(QByteArray bytes) {
    constexpr quint16 strongEncryption = 0x40;
    for (const auto& [signature, offset] :
         {std::pair{QByteArray("PK\x03\x04"), 6}, std::pair{QByteArray("PK\x01\x02"), 8}}) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            char* flags = bytes.data() + at + offset;
            qToLittleEndian(quint16(qFromLittleEndian<quint16>(flags) | strongEncryption), flags);
        }
    }
    return bytes;
}

// The sanitizer build also shows that opening such an entry holds on to nothing.
TEST_F(ArchiveTest, AnEncryptionTheLibraryCannotReadIsSkippedWithoutAskingForAPassword) {
    makeArchive({{u"STRONG.TXT"_s, "secret", std::nullopt, ZIP_EM_TRAD_PKWARE, "Sesame"}});
    writeHostFile(host(archivePath), withStrongEncryptionFlag(readHostFile(host(archivePath))));
    EXPECT_EQ(unzip(), UnzipResult::Unsupported);
    EXPECT_TRUE(prompts.inputs.isEmpty()) << prompts.inputs.join(u',').toStdString();
    EXPECT_TRUE(unzipper->lastMessage().contains(u"   skipping: STRONG.TXT   "_s))
        << unzipper->lastMessage().toStdString();
    EXPECT_TRUE(extracted().isEmpty());
}

// Traditional (0) and AES-256 (1) encryption.
INSTANTIATE_TEST_SUITE_P(Methods, UnzipPassword,
                         ::testing::Values(quint16(ZIP_EM_TRAD_PKWARE), quint16(ZIP_EM_AES_256)));

} // namespace
} // namespace zorbiut::testing
