/*
 * Tests extraction through the ArchiveTest workstation: stored folders kept or flattened, the
 * target folder made or matched by case, and the current folder used for an empty target. It also
 * covers restored modification times, existing files overwritten, kept, prompted for or compared
 * by time, and the test, list, standard-output and comment modes. Most tests build INT.ZIP with
 * makeArchive, run unzip into P:\GUI\DISTRIB and compare the host files using extracted or
 * targetFile. Options are set on the unzipper before a run and stay set for later runs on it.
 */
#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"
#include "support/HostFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
namespace UnzipResult = zorbiut::archive::UnzipResult;

namespace zorbiut::testing {
namespace {

// A whole minute, so the time survives the two-second grain of zip times unchanged.
const QDateTime entryTime(QDate(2024, 3, 10), QTime(9, 30, 0));

// Only SUB has a folder entry, so SUB/DEEPER must be made from the path of D.BIN.
QList<TestEntry> nestedEntries() {
    return {
        {u"TOP.TXT"_s, "top"},
        {u"SUB/"_s, {}},
        {u"SUB/INNER.TXT"_s, "inner"},
        {u"SUB/DEEPER/D.BIN"_s, noise(1000, 7)},
    };
}

using UnzipExtract = ArchiveTest;

TEST_F(UnzipExtract, KeepsTheStoredFolders) {
    makeArchive(nestedEntries());
    ASSERT_EQ(unzip(), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    // Only files are listed, so the folders show only through their paths.
    EXPECT_EQ(extracted(), (QStringList{u"SUB/DEEPER/D.BIN"_s, u"SUB/INNER.TXT"_s, u"TOP.TXT"_s}));
    EXPECT_EQ(targetFile(u"SUB\\INNER.TXT"_s), QByteArray("inner"));
    EXPECT_EQ(targetFile(u"SUB\\DEEPER\\D.BIN"_s), noise(1000, 7));
}

TEST_F(UnzipExtract, FlattensWhenFoldersAreNotHonoured) {
    makeArchive(nestedEntries());
    // With folders not honoured, each file lands in the target folder under the last part of its
    // name.
    unzipper->setHonorDirectories(0);
    ASSERT_EQ(unzip(), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    EXPECT_EQ(extracted(), (QStringList{u"D.BIN"_s, u"INNER.TXT"_s, u"TOP.TXT"_s}));
    EXPECT_FALSE(platform->folderExists(targetPath + u"\\SUB"_s)) << "no folder is made";
    EXPECT_EQ(targetFile(u"D.BIN"_s), noise(1000, 7));
}

TEST_F(UnzipExtract, CreatesAMissingTargetFolderAndUsesExistingFoldersWhateverTheirCase) {
    ASSERT_TRUE(platform->createFolder(targetPath));
    ASSERT_TRUE(platform->createFolder(targetPath + u"\\Sub"_s));
    makeArchive(nestedEntries());
    ASSERT_EQ(unzipper->unzip(archivePath, targetPath), UnzipResult::Ok);
    // The existing Sub is reused instead of a second SUB beside it, though the host file system
    // tells the two spellings apart.
    EXPECT_EQ(extracted(), (QStringList{u"Sub/DEEPER/D.BIN"_s, u"Sub/INNER.TXT"_s, u"TOP.TXT"_s}));

    // Here the missing folders NEWDLPIR and DEEP are both made in one run.
    ASSERT_EQ(unzipper->unzip(archivePath, u"P:\\GUI\\NEWDLPIR\\DEEP"_s), UnzipResult::Ok);
    EXPECT_TRUE(platform->fileExists(u"P:\\GUI\\NEWDLPIR\\DEEP\\SUB\\INNER.TXT"_s));
}

TEST_F(UnzipExtract, AnEmptyTargetFolderMeansTheCurrentFolder) {
    ASSERT_TRUE(platform->createFolder(u"C:\\WORK"_s));
    ASSERT_TRUE(platform->setCurrentFolder(u"C:\\WORK"_s));
    makeArchive({{u"A.TXT"_s, "alpha"}});
    // unzip() without arguments uses the name set here and an empty target folder.
    unzipper->setZipFileName(archivePath);
    ASSERT_EQ(unzipper->unzip(), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    EXPECT_EQ(platform->readFile(u"C:\\WORK\\A.TXT"_s), QByteArray("alpha"));
}

TEST_F(UnzipExtract, RestoresTheStoredModificationTime) {
    makeArchive({{u"A.TXT"_s, "alpha", entryTime}});
    ASSERT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_EQ(platform->lastModified(targetPath + u"\\A.TXT"_s), entryTime);
}

TEST_F(UnzipExtract, OverwritesOrKeepsExistingFilesAsTold) {
    struct Row {
        int overwrite;
        QByteArray expected;
    };
    // Each pass rewrites A.TXT as "old" and removes FRESH.TXT, so the second pass does not see the
    // first pass's result.
    for (const Row& row : {Row{1, "new"}, Row{0, "old"}}) {
        makeArchive({{u"A.TXT"_s, "new"}, {u"FRESH.TXT"_s, "fresh"}});
        ASSERT_TRUE(platform->createFolder(targetPath) || platform->folderExists(targetPath));
        ASSERT_TRUE(platform->writeFile(targetPath + u"\\A.TXT"_s, "old"));
        ASSERT_TRUE(!platform->fileExists(targetPath + u"\\FRESH.TXT"_s) ||
                    platform->deleteFile(targetPath + u"\\FRESH.TXT"_s));
        unzipper->setOverWriteFiles(row.overwrite);
        EXPECT_EQ(unzip(), UnzipResult::Ok);
        EXPECT_EQ(targetFile(u"A.TXT"_s), row.expected) << "OverWriteFiles " << row.overwrite;
        EXPECT_EQ(targetFile(u"FRESH.TXT"_s), QByteArray("fresh")) << "new files are always written";
    }
    // Neither overwrite setting asks anything.
    EXPECT_TRUE(prompts.messages.empty());
}

// Three files of the archive already exist on disk as "old", and prompting before overwrite is on.
class UnzipPromptOverwrite : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        makeArchive({{u"A.TXT"_s, "new a"}, {u"B.TXT"_s, "new b"}, {u"C.TXT"_s, "new c"}});
        for (const char* name : {"A.TXT", "B.TXT", "C.TXT"})
            writeHostFile(host(targetPath) + u'/' + QString::fromLatin1(name), "old");
        unzipper->setPromptOverwrite(1);
    }
    QByteArray contents() const {
        return targetFile(u"A.TXT"_s) + '|' + targetFile(u"B.TXT"_s) + '|' + targetFile(u"C.TXT"_s);
    }
};

// Answers are used in queue order, one per existing file: A yes, B no, C yes.
TEST_F(UnzipPromptOverwrite, AsksForEveryExistingFile) {
    prompts.answer(forms::MessageAnswer::Yes);
    prompts.answer(forms::MessageAnswer::No);
    prompts.answer(forms::MessageAnswer::Yes);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_EQ(contents(), QByteArray("new a|old|new c"));
    ASSERT_EQ(prompts.messages.size(), 3u);
    const forms::Message& first = prompts.messages.front();
    EXPECT_EQ(first.title, u"VBUnZip32 - File Already Exists!"_s);
    EXPECT_EQ(first.text, u"Overwrite P:\\GUI\\DISTRIB\\A.TXT?"_s);
    EXPECT_EQ(first.icon, forms::MessageIcon::Exclamation);
    EXPECT_EQ(first.buttons, forms::MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages[1].text, u"Overwrite P:\\GUI\\DISTRIB\\B.TXT?"_s);
}

TEST_F(UnzipPromptOverwrite, CancelKeepsEveryFurtherFileWithoutAsking) {
    prompts.answer(forms::MessageAnswer::Yes);
    // Cancel on B keeps B and also keeps C, without a third prompt.
    prompts.answer(forms::MessageAnswer::Cancel);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_EQ(contents(), QByteArray("new a|old|old"));
    EXPECT_EQ(prompts.messages.size(), 2u);

    // the next run asks again
    prompts.answer(forms::MessageAnswer::No);
    prompts.answer(forms::MessageAnswer::Yes);
    prompts.answer(forms::MessageAnswer::No);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    // A keeps "new a" from the first run, B is replaced after a yes, and C stays old after a no.
    EXPECT_EQ(contents(), QByteArray("new a|new b|old"));
    EXPECT_TRUE(prompts.allAnswered());
}

TEST_F(UnzipPromptOverwrite, NewFilesAreWrittenWithoutAsking) {
    // The archive is replaced by one holding only NEW.TXT. A, B and C on disk are not in it, so
    // nothing is asked.
    makeArchive({{u"NEW.TXT"_s, "new"}});
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_EQ(targetFile(u"NEW.TXT"_s), QByteArray("new"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(UnzipExtract, OnlyNewerAndFreshenCompareTimes) {
    const QDateTime older = entryTime.addDays(-1);
    const QDateTime newer = entryTime.addDays(1);
    struct Row {
        const char* what;
        void (archive::CGUnzipFiles::*set)(int);
        QByteArray expected; // OLDER.TXT | NEWER.TXT | MISSING.TXT
    };
    // ExtractNewer also writes missing files; ExtractOnlyNewer writes only over files older than
    // the entry.
    const Row rows[] = {
        {"ExtractNewer", &archive::CGUnzipFiles::setExtractNewer, "zip|disk|zip"},
        {"ExtractOnlyNewer", &archive::CGUnzipFiles::setExtractOnlyNewer, "zip|disk|"},
    };
    for (const Row& row : rows) {
        const QString target = host(targetPath);
        // The target is cleared each pass, so a file extracted in the first row does not remain
        // for the second.
        QDir(target).removeRecursively();
        writeHostFile(target + u"/OLDER.TXT"_s, "disk");
        writeHostFile(target + u"/NEWER.TXT"_s, "disk");
        for (const auto& [name, time] :
             {std::pair{u"OLDER.TXT"_s, older}, std::pair{u"NEWER.TXT"_s, newer}}) {
            QFile file(target + u'/' + name);
            // setFileTime needs an open file, so the file is opened for writing.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
        }
        makeArchive({{u"OLDER.TXT"_s, "zip", entryTime},
                     {u"NEWER.TXT"_s, "zip", entryTime},
                     {u"MISSING.TXT"_s, "zip", entryTime}});
        // A new unzipper per row, so the first row's setting does not carry into the second.
        auto fresh = std::make_unique<archive::CGUnzipFiles>(*platform, prompts);
        (fresh.get()->*row.set)(1);
        EXPECT_EQ(fresh->unzip(archivePath, targetPath), UnzipResult::Ok) << row.what;
        const QString missing = target + u"/MISSING.TXT"_s;
        const QByteArray got = readHostFile(target + u"/OLDER.TXT"_s) + '|' +
                               readHostFile(target + u"/NEWER.TXT"_s) + '|' +
                               (QFileInfo::exists(missing) ? readHostFile(missing) : QByteArray());
        EXPECT_EQ(got, row.expected) << row.what;
    }
}

TEST_F(UnzipExtract, TestModeReadsEverythingAndWritesNothing) {
    makeArchive(nestedEntries());
    unzipper->setTestZip(1);
    unzipper->setMessageLevel(0);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_FALSE(platform->folderExists(targetPath));
    const QString message = unzipper->lastMessage();
    // Each line ends in CRLF, with the entry name padded before OK.
    EXPECT_TRUE(message.contains(u"    testing: SUB/INNER.TXT   OK\r\n"_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"No errors detected in compressed data of "_s + archivePath + u".\r\n"_s));
}

TEST_F(UnzipExtract, ListModeListsAndWritesNothing) {
    makeArchive({{u"TOP.TXT"_s, "top", entryTime}, {u"SUB/INNER.TXT"_s, QByteArray(1234, 'x'), entryTime}});
    unzipper->setExtractList(1);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_FALSE(platform->folderExists(targetPath));
    // The lines split on CRLF are the header, a dash rule, and then one row per entry.
    const QStringList lines = unzipper->lastMessage().split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(u"Filename:"_s));
    for (const QString& heading : {u"Size"_s, u"Date"_s, u"Time"_s})
        EXPECT_TRUE(lines[0].contains(heading)) << heading.toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"-----"_s));
    // simplified folds the column padding to single blanks; the date reads month-day-year.
    EXPECT_EQ(lines[2].simplified(), u"TOP.TXT 3 03-10-2024 09:30"_s);
    EXPECT_EQ(lines[3].simplified(), u"SUB/INNER.TXT 1234 03-10-2024 09:30"_s);
    EXPECT_EQ(unzipper->listing(), unzipper->lastMessage());
}

TEST_F(UnzipExtract, StandardOutputModeCollectsTheContents) {
    makeArchive({{u"A.TXT"_s, "first line\nsecond"}});
    unzipper->setWriteToStdOut(1);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    // Contents gathered in standard-output mode land in the message rather than in any file.
    EXPECT_TRUE(unzipper->lastMessage().contains(u"first line\nsecond"_s))
        << unzipper->lastMessage().toStdString();
    EXPECT_FALSE(platform->folderExists(targetPath));
}

TEST_F(UnzipExtract, ShowsTheArchiveCommentWhenAsked) {
    makeArchive({{u"A.TXT"_s, "alpha"}}, "Package 2024-03");
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    // The comment is not shown by default.
    EXPECT_FALSE(unzipper->lastMessage().contains(u"Package 2024-03"_s));
    unzipper->setDisplayComment(1);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"Package 2024-03"_s));
}

TEST_F(UnzipExtract, ConvertsLineEndsOfTextEntriesOnly) {
    // Five bytes with a zero byte inside, so the length is given explicitly; the LFs in these
    // bytes must stay as they are.
    const QByteArray binary("\x01\x00\n\x02\n", 5);
    makeArchive({{u"T.TXT"_s, "one\ntwo\r\nthree\n"}, {u"B.BIN"_s, binary}});
    unzipper->setConvertCRtoCRLF(1);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    // Each lone LF becomes CRLF, and the CRLF already present is not doubled.
    EXPECT_EQ(targetFile(u"T.TXT"_s), QByteArray("one\r\ntwo\r\nthree\r\n"));
    EXPECT_EQ(targetFile(u"B.BIN"_s), binary);
}

TEST_F(UnzipExtract, TurnsBlanksIntoUnderscoresWhenAsked) {
    // Blanks in both the folder name and the file name are turned into underscores.
    makeArchive({{u"MY DIR/MY FILE.TXT"_s, "x"}});
    unzipper->setSpaceToUnderScore(1);
    EXPECT_EQ(unzip(), UnzipResult::Ok);
    EXPECT_EQ(extracted(), QStringList{u"MY_DIR/MY_FILE.TXT"_s});
}

TEST_F(UnzipExtract, StreamsLargeEntriesWhole) {
    // An odd size, 3 MiB plus 17, so the data does not end on a round buffer boundary. The
    // 40000-line text entry must be converted whole.
    const QByteArray big = noise(3 * 1024 * 1024 + 17, 3);
    QByteArray text;
    for (int i = 0; i < 40000; ++i)
        text += "line " + QByteArray::number(i) + '\n';
    makeArchive({{u"BIG.BIN"_s, big},
                 {u"STORED.BIN"_s, big, std::nullopt, ZIP_EM_NONE, {}, true},
                 {u"BIG.TXT"_s, text}});
    unzipper->setConvertCRtoCRLF(1);
    ASSERT_EQ(unzip(), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    // Using EXPECT_TRUE on == keeps a failure from printing megabytes of both values.
    EXPECT_TRUE(targetFile(u"BIG.BIN"_s) == big);
    EXPECT_TRUE(targetFile(u"STORED.BIN"_s) == big);
    QByteArray crlf = text;
    crlf.replace("\n", "\r\n");
    EXPECT_TRUE(targetFile(u"BIG.TXT"_s) == crlf);
}

TEST_F(UnzipExtract, AnEmptyArchiveIsAWarning) {
    // makeArchive with no entries writes only the bare end record.
    makeArchive({});
    EXPECT_EQ(unzip(), UnzipResult::Warning);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"zipfile is empty"_s))
        << unzipper->lastMessage().toStdString();
}

} // namespace
} // namespace zorbiut::testing
