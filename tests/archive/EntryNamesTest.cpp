/*
 * Tests how the zip wrapper and the unzipper treat Hebrew names. Names and comments without the
 * UTF-8 flag are read as code page 862, and flagged names as UTF-8. Zipping writes names that
 * Debian's zipinfo reads back the same. An update matches an entry whose name is stored in code
 * page 862.
 */
#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"
#include "archive/CGZipFiles.h"
#include "support/HostFiles.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
namespace UnzipResult = zorbiut::archive::UnzipResult;
namespace ZipResult = zorbiut::archive::ZipResult;

namespace zorbiut::testing {
namespace {

// "תלוש.TXT" and "דוחות/" as a Hebrew workstation's console writes them: code page 862.
const QByteArray payslipIn862("\x9A\x8C\x85\x99.TXT");
const QByteArray reportsIn862("\x83\x85\x87\x85\x9A/");

// Three raw names, one a folder and one a file inside it, beside a flagged Hebrew name and a plain
// ASCII one.
QList<TestEntry> mixedNames() {
    return {
        rawNamed(u"תלוש.TXT"_s, payslipIn862, "slip"),
        rawNamed(u"דוחות/"_s, reportsIn862),
        rawNamed(u"דוחות/תלוש.TXT"_s, reportsIn862 + payslipIn862, "inner slip"),
        {u"חשבון.TXT"_s, "flagged"}, // written with the UTF-8 flag
        {u"PLAIN.TXT"_s, "ascii"},
    };
}

using EntryNames = ArchiveTest;

TEST_F(EntryNames, NamesWithoutTheUtf8FlagAreReadInCodePage862AndFlaggedOnesAsUtf8) {
    makeArchive(mixedNames());
    ASSERT_EQ(unzip(), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    // PLAIN.TXT sorts first because ASCII code points are below Hebrew ones; the folder entry
    // yields no file of its own.
    EXPECT_EQ(extracted(), (QStringList{u"PLAIN.TXT"_s, u"דוחות/תלוש.TXT"_s, u"חשבון.TXT"_s, u"תלוש.TXT"_s}));
    EXPECT_EQ(targetFile(u"תלוש.TXT"_s), QByteArray("slip"));
    EXPECT_EQ(targetFile(u"דוחות\\תלוש.TXT"_s), QByteArray("inner slip"));
    EXPECT_EQ(targetFile(u"חשבון.TXT"_s), QByteArray("flagged"));

    // The second run lists the archive instead of extracting it. Each name is checked together
    // with the blank that follows it in the listing.
    unzipper->setExtractList(1);
    ASSERT_EQ(unzip(), UnzipResult::Ok);
    const QString listing = unzipper->lastMessage();
    for (const QString& name : {u"תלוש.TXT "_s, u"דוחות/ "_s, u"דוחות/תלוש.TXT "_s, u"חשבון.TXT "_s})
        EXPECT_TRUE(listing.contains(name)) << name.toStdString() << "\n" << listing.toStdString();
}

TEST_F(EntryNames, ACommentInCodePage862ReadsAsHebrew) {
    // The library writes no comment that is not UTF-8: one of the same length
    // is written and its bytes replaced, as the comment ends the file.
    const QByteArray comment = QByteArray("\x87\x81\x89\x8C\x84 ") + payslipIn862;
    // Equal lengths keep the comment length field in the end record correct after the bytes are
    // swapped.
    makeArchive({{u"A.TXT"_s, "a"}}, QByteArray(comment.size(), 'x'));
    QByteArray bytes = readHostFile(host(archivePath));
    ASSERT_TRUE(bytes.endsWith(QByteArray(comment.size(), 'x')));
    bytes.replace(bytes.size() - comment.size(), comment.size(), comment);
    writeHostFile(host(archivePath), bytes);
    unzipper->setDisplayComment(1);
    ASSERT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"חבילה תלוש.TXT"_s))
        << unzipper->lastMessage().toStdString();
}

// A folder C:\DATA holding one Hebrew-named file, with a zipper that packs from it into
// C:\OUT\PACK.ZIP.
class ZippedHebrewNames : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        ASSERT_TRUE(platform->createFolder(u"C:\\DATA"_s));
        ASSERT_TRUE(platform->createFolder(u"C:\\OUT"_s));
        ASSERT_TRUE(platform->writeFile(u"C:\\DATA\\תלוש.TXT"_s, "slip"));
        zipper = std::make_unique<archive::CGZipFiles>(*platform, prompts);
        zipper->setZipFileName(out);
        zipper->setRootDirectory(u"C:\\DATA"_s);
    }
    const QString out = u"C:\\OUT\\PACK.ZIP"_s;
    std::unique_ptr<archive::CGZipFiles> zipper;
};

TEST_F(ZippedHebrewNames, ReadBackTheSameHereAndInDebiansZipTools) {
    zipper->addFile(u"תלוש.TXT"_s);
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok) << zipper->lastMessage().toStdString();

    ASSERT_EQ(unzipper->unzip(out, targetPath), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    EXPECT_EQ(extracted(), QStringList{u"תלוש.TXT"_s});

    const QString zipinfo = QStandardPaths::findExecutable(u"zipinfo"_s);
    ASSERT_FALSE(zipinfo.isEmpty()) << "Debian's unzip package is needed (scripts/install-deps)";
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A UTF-8 locale makes zipinfo print names as UTF-8, so its output can be compared with the
    // QString. The -1 option prints names only, one per line.
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    tool.setProcessEnvironment(environment);
    tool.start(zipinfo, {u"-1"_s, host(out)});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()).trimmed(), u"תלוש.TXT"_s);
}

TEST_F(ZippedHebrewNames, UpdatingFindsAnEntryNamedInCodePage862) {
    // The entry is newer than the file, so an update keeps it.
    TestEntry newer = rawNamed(u"תלוש.TXT"_s, payslipIn862, "kept");
    newer.modified = QDateTime::currentDateTime().addDays(1);
    // The archive is written before the zipper runs, with the name stored only as code page 862
    // bytes.
    writeTestZip(host(out), {newer});
    zipper->addFile(u"תלוש.TXT"_s);
    zipper->setUpdatingZip(1);
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok) << zipper->lastMessage().toStdString();
    ASSERT_EQ(unzipper->unzip(out, targetPath), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    // One extracted file with the old contents shows the zipper matched the raw-named entry and
    // kept it.
    EXPECT_EQ(extracted(), QStringList{u"תלוש.TXT"_s}) << "one entry, not a second beside it";
    EXPECT_EQ(targetFile(u"תלוש.TXT"_s), QByteArray("kept"));
}

} // namespace
} // namespace zorbiut::testing
