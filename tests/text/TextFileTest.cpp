/*
 * Tests readLines, writeLines, measure and appendLine from text/TextFile.h against files in a
 * temporary workstation. SetUp lays out drive C with the folder, each test adds its host files
 * through the builder, and open() then writes the workstation and yields the platform. Results are
 * compared with the raw host bytes. The tests show that reading accepts any line end, writing
 * gives Ansi with CR LF after each line, untouched bytes survive an append, failed rewrites keep
 * the old content and carry an error text, and measure creates an absent file only when asked.
 */
#include "text/TextFile.h"

#include "support/HostFiles.h"
#include "support/TempWorkstation.h"
#include "text/CodePage.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zorbiut;
using namespace zorbiut::text;
using platform::DriveType;

namespace {

const QString folder = u"C:\\ZRBGROUP\\GUIZORBI"_s;
const QString iniPath = u"C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s;

QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// Every byte value but CR and LF, sixteen to a line, each line ended by CR LF:
// so the file holds all 256 values and its line ends are the only CRs and LFs.
QByteArray everyByteInCrLfLines() {
    QByteArray bytes;
    int onLine = 0;
    for (int value = 0; value < 256; ++value) {
        if (value == '\r' || value == '\n')
            continue;
        bytes.append(char(value));
        if (++onLine == 16) {
            bytes.append("\r\n", 2);
            onLine = 0;
        }
    }
    // The 254 bytes make 15 full lines of 16 with 14 left over, so this closes the short last
    // line, giving 16 lines in all.
    bytes.append("\r\n", 2);
    return bytes;
}

class TextFile : public ::testing::Test {
protected:
    void SetUp() override { workstation.builder().drive('C', DriveType::Fixed).folder(folder); }

    // Stores the platform in opened; host() and hostBytes() read through it, so open() must come
    // first.
    platform::HostPlatform& open() {
        opened = workstation.open();
        EXPECT_NE(opened, nullptr);
        return *opened;
    }
    // Maps a Windows path to its host path through the platform that was opened.
    QString host(const QString& path) const { return opened->hostPath(path); }
    QByteArray hostBytes(const QString& path) const { return zorbiut::testing::readHostFile(host(path)); }

    zorbiut::testing::TempWorkstation workstation;
    std::unique_ptr<platform::HostPlatform> opened;
};

TEST_F(TextFile, EveryByteValueSurvivesReadingAndWritingBack) {
    const QByteArray original = everyByteInCrLfLines();
    workstation.builder().file(iniPath, original);
    auto& p = open();

    const auto lines = readLines(p, iniPath);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 16);
    // One character per byte, so the first line holds 16 characters.
    EXPECT_EQ(lines->at(0).size(), 16);

    const QString copy = folder + u"\\COPY.INI"_s;
    ASSERT_TRUE(writeLines(p, copy, *lines));
    EXPECT_EQ(hostBytes(copy), original);
    // Writing over the source file itself must also reproduce its bytes exactly.
    ASSERT_TRUE(writeLines(p, iniPath, *lines));
    EXPECT_EQ(hostBytes(iniPath), original);
}

TEST_F(TextFile, ReadingTakesHebrewAnsiAndAnyLineEnd) {
    // "[ראשי]" CR LF, "שם=א" LF, "x" CR, "" CR LF, "last" without an end
    workstation.builder().file(iniPath,
                               bytesOf({'[',  0xF8, 0xE0, 0xF9, 0xE9, ']',  '\r', '\n', 0xF9, 0xED, '=',
                                        0xE0, '\n', 'x',  '\r', '\r', '\n', 'l',  'a',  's',  't'}));
    auto& p = open();
    const auto lines = readLines(p, iniPath);
    ASSERT_TRUE(lines);
    // CR followed by CR LF gives "x" and then an empty line, and the final line is kept even
    // without a line end.
    EXPECT_EQ(*lines, QStringList({u"[ראשי]"_s, u"שם=א"_s, u"x"_s, u""_s, u"last"_s}));
}

TEST_F(TextFile, ReadingAnAbsentOrEmptyFile) {
    workstation.builder().file(folder + u"\\EMPTY.INI"_s, {});
    auto& p = open();
    EXPECT_FALSE(readLines(p, folder + u"\\NONE.INI"_s));
    EXPECT_FALSE(readLines(p, folder)); // a folder is no text file
    const auto empty = readLines(p, folder + u"\\EMPTY.INI"_s);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
}

TEST_F(TextFile, WritingGivesAnsiWithCrLfAfterEveryLine) {
    auto& p = open();
    ASSERT_TRUE(writeLines(p, iniPath, {u"[SQL]"_s, u"שם = ₪"_s, u""_s}));
    // The shekel sign becomes 0xA4, and the empty last line still gets its own CR LF.
    EXPECT_EQ(hostBytes(iniPath), bytesOf({'[', 'S', 'Q', 'L', ']', '\r', '\n', 0xF9, 0xED, ' ', '=', ' ',
                                           0xA4, '\r', '\n', '\r', '\n'}));
    // An empty list leaves an empty file, not an absent one.
    ASSERT_TRUE(writeLines(p, iniPath, {}));
    EXPECT_EQ(hostBytes(iniPath), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(host(iniPath)));
}

TEST_F(TextFile, WritingThroughANamedFileLeavesOnlyTheTarget) {
    const QString emu = u"C:\\ZRBGROUP\\GUIZORBI\\startup\\Emu.ini"_s;
    workstation.builder().file(emu, "[Emulation]\r\nold\r\n"_ba);
    auto& p = open();
    ASSERT_TRUE(writeLines(p, emu, {u"[Emulation]"_s, u"new"_s}, u"EmuTEMP.ini"_s));
    EXPECT_EQ(hostBytes(emu), "[Emulation]\r\nnew\r\n"_ba);
    // Only Emu.ini remains in the folder, so the named file EmuTEMP.ini is gone after the write.
    EXPECT_EQ(QDir(QFileInfo(host(emu)).path()).entryList(QDir::Files), QStringList({u"Emu.ini"_s}));
}

TEST_F(TextFile, AFailedRewriteKeepsTheOldFile) {
    const QByteArray old = "Key=old\r\n"_ba;
    // A folder takes the name of the file beside the target, so writing through it must fail.
    workstation.builder().file(iniPath, old).folder(folder + u"\\iniTlusTEMP.ini"_s);
    auto& p = open();

    // The file beside it cannot be written (a folder holds its name).
    const auto viaTemp = writeLines(p, iniPath, {u"Key=new"_s}, u"iniTlusTEMP.ini"_s);
    EXPECT_FALSE(viaTemp);
    EXPECT_FALSE(viaTemp.error.isEmpty());
    EXPECT_EQ(hostBytes(iniPath), old);

    // The file itself is read-only.
    ASSERT_TRUE(p.setReadOnly(iniPath, true));
    const auto direct = writeLines(p, iniPath, {u"Key=new"_s});
    EXPECT_FALSE(direct);
    EXPECT_FALSE(direct.error.isEmpty());
    EXPECT_EQ(hostBytes(iniPath), old);
}

TEST_F(TextFile, MeasuringAnAbsentFileCreatesItOnlyWhenAsked) {
    const QString created = folder + u"\\GUIZRB.LOG"_s;
    const QString untouched = folder + u"\\OTHER.LOG"_s;
    auto& p = open();

    // An answer of 0 means an empty file was just created.
    EXPECT_EQ(measure(p, created, WhenAbsent::Create), std::optional<qint64>(0));
    EXPECT_TRUE(p.fileExists(created));
    EXPECT_EQ(hostBytes(created), QByteArray());

    EXPECT_EQ(measure(p, untouched, WhenAbsent::LeaveAbsent), std::nullopt);
    EXPECT_FALSE(p.fileExists(untouched));
    EXPECT_FALSE(QFileInfo::exists(host(untouched)));
}

TEST_F(TextFile, MeasuringAnExistingFileLeavesIt) {
    const QByteArray bytes = bytesOf({'a', 0xE0, '\r', '\n', 0xFF});
    workstation.builder().file(iniPath, bytes);
    auto& p = open();
    for (const auto whenAbsent : {WhenAbsent::Create, WhenAbsent::LeaveAbsent}) {
        // The answer is the size in bytes, and neither mode alters an existing file.
        EXPECT_EQ(measure(p, iniPath, whenAbsent), std::optional<qint64>(bytes.size()));
        EXPECT_EQ(hostBytes(iniPath), bytes);
    }
}

TEST_F(TextFile, MeasuringWhatCannotBeOpenedAnswersNothing) {
    auto& p = open();
    const QString inMissingFolder = u"C:\\NOWHERE\\X.INI"_s;
    // Create does not make missing folders, so the file cannot be created and no size comes back.
    EXPECT_EQ(measure(p, inMissingFolder, WhenAbsent::Create), std::nullopt);
    EXPECT_FALSE(p.folderExists(u"C:\\NOWHERE"_s));
    EXPECT_EQ(measure(p, folder, WhenAbsent::Create), std::nullopt); // a folder
    EXPECT_TRUE(p.folderExists(folder));
    EXPECT_EQ(measure(p, u"Q:\\X.INI"_s, WhenAbsent::Create), std::nullopt); // no such drive
}

TEST_F(TextFile, AppendingCreatesTheFileAndAddsLineByLine) {
    const QString log = folder + u"\\GUIZRB.LOG"_s;
    auto& p = open();
    ASSERT_TRUE(appendLine(p, log, u"01/02/2024 first"_s));
    EXPECT_EQ(hostBytes(log), "01/02/2024 first\r\n"_ba);
    ASSERT_TRUE(appendLine(p, log, u"גיבוי"_s));
    ASSERT_TRUE(appendLine(p, log, u""_s));
    EXPECT_EQ(hostBytes(log),
              "01/02/2024 first\r\n"_ba + bytesOf({0xE2, 0xE9, 0xE1, 0xE5, 0xE9}) + "\r\n\r\n"_ba);
    // Reading the log back gives the appended lines, with the Hebrew line decoded.
    EXPECT_EQ(readLines(p, log), std::optional<QStringList>({u"01/02/2024 first"_s, u"גיבוי"_s, u""_s}));
}

TEST_F(TextFile, AppendingKeepsWhatWasThereByteForByte) {
    const QByteArray old = bytesOf({0x81, 0xCA, 0xFF, '\n'}); // undefined bytes, a lone LF
    workstation.builder().file(iniPath, old);
    auto& p = open();
    // These bytes decode and encode back to themselves. The old content, including its lone LF, is
    // kept byte for byte rather than re-encoded or given a line end.
    ASSERT_TRUE(appendLine(p, iniPath, decodeAnsi(bytesOf({0x9F, 0xDB}))));
    EXPECT_EQ(hostBytes(iniPath), old + bytesOf({0x9F, 0xDB, '\r', '\n'}));
}

TEST_F(TextFile, AppendingWhereNoFileCanBeIsAFailure) {
    auto& p = open();
    // The folder is missing, so appending cannot create the file; the result is false and carries
    // an error text.
    const auto result = appendLine(p, u"C:\\NOWHERE\\X.LOG"_s, u"line"_s);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace
