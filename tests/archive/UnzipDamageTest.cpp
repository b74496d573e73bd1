/*
 * Tests how the unzipper reports archives it cannot use: a missing file, bytes that are not a zip
 * or are cut short, an entry whose data is corrupted or longer than declared, and sizes beyond the
 * free space. Each case checks the result code and message, and that nothing is left half-written.
 * The target folder is not created when the archive is rejected, and an existing file or link
 * where a bad entry lands is kept.
 */
#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"
#include "support/HostFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QtEndian>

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
    // Drive Q is not set up on the workstation, and that also counts as not found.
    EXPECT_EQ(unzipper->unzip(u"Q:\\NO\\DRIVE.ZIP"_s, targetPath), UnzipResult::ArchiveNotFound);
}

TEST_F(UnzipDamage, AnArchiveThatIsNotAZipOrIsCutShortIsDamaged) {
    makeArchive({{u"A.TXT"_s, noise(5000, 1)}, {u"B.TXT"_s, "b"}});
    const QByteArray whole = readHostFile(host(archivePath));
    // Random bytes, the whole archive less its last 30 bytes, the first half, and an empty file.
    // Cutting 30 bytes removes the 22-byte end record and part of the central directory.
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
    // The entry is stored without compression, so the data bytes appear unchanged in the file;
    // 200000 noise bytes would not shrink anyway.
    makeArchive({{u"A.BIN"_s, data, std::nullopt, ZIP_EM_NONE, {}, true}, {u"B.TXT"_s, "b"}});
    QByteArray bytes = readHostFile(host(archivePath));
    // The 64 bytes from offset 1000 locate the data in the file. XOR-ing one byte with 0x55 makes
    // its checksum fail while the headers stay intact.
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

    // Test mode reads the same entry and reports the error in its summary.
    unzipper->setTestZip(1);
    EXPECT_EQ(unzip(), UnzipResult::EntryError);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"At least one error was detected in "_s + archivePath))
        << unzipper->lastMessage().toStdString();
}

// Sets the uncompressed size that every entry's local and central header declares.
QByteArray withDeclaredSizes(QByteArray bytes, quint32 size) {
    // Offset 22 in a local header and offset 24 in a central header hold the uncompressed size.
    // Every match of each signature is rewritten, and the search resumes 4 bytes past it.
    for (const auto& [signature, offset] :
         {std::pair{QByteArray("PK\x03\x04"), 22}, std::pair{QByteArray("PK\x01\x02"), 24}}) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4))
            qToLittleEndian(size, bytes.data() + at + offset);
    }
    return bytes;
}

TEST_F(UnzipDamage, ADamagedEntryLeavesALinkInItsPlaceAlone) {
    const QString victim = ws.hostPath(u"victim.txt"_s);
    writeHostFile(victim, "precious");
    ASSERT_TRUE(QDir().mkpath(host(targetPath)));
    const QString link = host(targetPath) + u"/A.BIN"_s;
    // The link points to a file outside the target folder, so writing through the link would
    // change that file.
    ASSERT_TRUE(QFile::link(victim, link));
    const QByteArray data = noise(20000, 7);
    makeArchive({{u"A.BIN"_s, data, std::nullopt, ZIP_EM_NONE, {}, true}});
    QByteArray bytes = readHostFile(host(archivePath));
    const qsizetype inside = bytes.indexOf(data.mid(500, 64));
    ASSERT_GT(inside, 0);
    bytes[inside] = char(bytes[inside] ^ 0x55);
    writeHostFile(host(archivePath), bytes);

    EXPECT_EQ(unzip(), UnzipResult::EntryError) << unzipper->lastMessage().toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readHostFile(victim), QByteArray("precious"));
    // Only the link remains, so no temporary file from the failed entry was left beside it.
    EXPECT_EQ(QDir(host(targetPath)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"A.BIN"_s});
}

TEST_F(UnzipDamage, AnEntryLongerThanItDeclaresIsStoppedAndLeavesNothing) {
    makeArchive({{u"BIG.TXT"_s, QByteArray(100000, 'z')}});
    // 100000 bytes declared as 10. Extraction must stop once output passes 10 bytes rather than
    // trust the declared size.
    writeHostFile(host(archivePath), withDeclaredSizes(readHostFile(host(archivePath)), 10));
    writeHostFile(host(targetPath) + u"/BIG.TXT"_s, "the old copy");

    EXPECT_EQ(unzip(), UnzipResult::EntryError);
    EXPECT_TRUE(unzipper->lastMessage().contains(
        u"BIG.TXT is damaged: it holds more than the 10 bytes it declares"_s))
        << unzipper->lastMessage().toStdString();
    EXPECT_EQ(targetFile(u"BIG.TXT"_s), QByteArray("the old copy"));
    EXPECT_EQ(QDir(host(targetPath)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"BIG.TXT"_s});
}

TEST_F(UnzipDamage, AnArchiveLargerThanTheFreeSpaceIsNotStarted) {
    ASSERT_TRUE(QDir().mkpath(host(targetPath)));
    const qint64 available = QStorageInfo(host(targetPath)).bytesAvailable();
    ASSERT_GT(available, 0);
    constexpr quint32 declared = 0xFFFFFF00u;
    QList<TestEntry> entries;
    // The loop makes available / declared + 2 entries, each declaring just under 4 GiB, so
    // together they declare more than the free space. With 10 GB free, 2 + 2 = 4 entries declare
    // about 17 GB.
    for (qint64 i = 0; i <= available / declared + 1; ++i)
        entries.append(TestEntry(u"F%1.TXT"_s.arg(i), "x", std::nullopt, ZIP_EM_NONE, {}, true));
    makeArchive(entries);
    writeHostFile(host(archivePath), withDeclaredSizes(readHostFile(host(archivePath)), declared));

    EXPECT_EQ(unzip(), UnzipResult::WriteFailed);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"error:  not enough free space on the target drive for "_s +
                                                 archivePath))
        << unzipper->lastMessage().toStdString();
    // The space check runs before any entry is written, so nothing is extracted.
    EXPECT_TRUE(extracted().isEmpty());
}

} // namespace
} // namespace zorbiut::testing
