#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"
#include "support/HostFiles.h"

using namespace Qt::StringLiterals;
namespace UnzipResult = zorbiut::archive::UnzipResult;

namespace zorbiut::testing {
namespace {

using UnzipDamage = ArchiveTest;

TEST_F(UnzipDamage, AMissingArchiveIsReported) {
    EXPECT_EQ(unzip(), UnzipResult::ArchiveNotFound);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"cannot find or open "_s + archivePath))
        << unzipper->lastMessage().toStdString();
    EXPECT_FALSE(platform->folderExists(targetPath));
    EXPECT_EQ(unzipper->unzip(u"Q:\\NO\\DRIVE.ZIP"_s, targetPath), UnzipResult::ArchiveNotFound);
}

TEST_F(UnzipDamage, AnArchiveThatIsNotAZipOrIsCutShortIsDamaged) {
    makeArchive({{u"A.TXT"_s, noise(5000, 1)}, {u"B.TXT"_s, "b"}});
    const QByteArray whole = readHostFile(host(archivePath));
    const QByteArray broken[] = {noise(3000, 9), whole.left(whole.size() - 30), whole.left(whole.size() / 2),
                                 QByteArray()};
    for (const QByteArray& bytes : broken) {
        writeHostFile(host(archivePath), bytes);
        EXPECT_EQ(unzip(), UnzipResult::ArchiveDamaged) << bytes.size();
        EXPECT_TRUE(unzipper->lastMessage().contains(u"is damaged or not a zip archive"_s))
            << unzipper->lastMessage().toStdString();
        EXPECT_FALSE(platform->folderExists(targetPath));
    }
}

TEST_F(UnzipDamage, ADamagedEntryIsReportedAndNeverReplacesAFile) {
    const QByteArray data = noise(200000, 4);
    makeArchive({{u"A.BIN"_s, data, std::nullopt, ZIP_EM_NONE, {}, true}, {u"B.TXT"_s, "b"}});
    QByteArray bytes = readHostFile(host(archivePath));
    const qsizetype inside = bytes.indexOf(data.mid(1000, 64));
    ASSERT_GT(inside, 0);
    bytes[inside] = char(bytes[inside] ^ 0x55);
    writeHostFile(host(archivePath), bytes);
    writeHostFile(host(targetPath) + u"/A.BIN"_s, "the good old copy");

    EXPECT_EQ(unzip(), UnzipResult::EntryError);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"A.BIN is damaged"_s))
        << unzipper->lastMessage().toStdString();
    EXPECT_EQ(targetFile(u"A.BIN"_s), QByteArray("the good old copy"));
    EXPECT_EQ(targetFile(u"B.TXT"_s), QByteArray("b")) << "the other entries are extracted";
    EXPECT_EQ(extracted(), (QStringList{u"A.BIN"_s, u"B.TXT"_s})) << "no half-written file is left";

    unzipper->setTestZip(1);
    EXPECT_EQ(unzip(), UnzipResult::EntryError);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"At least one error was detected in "_s + archivePath))
        << unzipper->lastMessage().toStdString();
}

} // namespace
} // namespace zorbiut::testing
