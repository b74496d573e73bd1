/*
 * Unit tests of three unzip parts: LineEndConverter fed in pieces, isNewer against zip times, and
 * HostNameIndex finding names case-insensitively in a host folder.
 */
#include "archive/EntryStream.h"
#include "archive/HostNameIndex.h"
#include "archive/OverwritePolicy.h"
#include "support/HostFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::archive;

namespace {

TEST(LineEndConverter, ConvertsLoneLineFeedsAcrossPieces) {
    LineEndConverter converter;
    QByteArray out;
    for (const QByteArray& piece :
         {QByteArray("a\r"), QByteArray("\nb\n"), QByteArray("\n"), QByteArray("c\r")})
        out += converter.convert(piece);
    // The CR ending "a\r" meets the LF that opens the next piece and stays one CRLF. The lone LFs
    // become CRLF, and the final CR passes through untouched.
    EXPECT_EQ(out, QByteArray("a\r\nb\r\n\r\nc\r"));
}

TEST(IsNewer, AllowsForTheTwoSecondGrainOfZipTimes) {
    const QDateTime entry = QDateTime::fromSecsSinceEpoch(1710063000);
    struct Row {
        int fileOffsetSeconds;
        bool newer;
    };
    // A file 2 or 3 seconds older than the entry counts as older; a file with the same time or a
    // later one does not.
    for (const Row row : {Row{-3, true}, Row{-2, true}, Row{0, false}, Row{1, false}, Row{2, false}})
        EXPECT_EQ(isNewer(entry, entry.addSecs(row.fileOffsetSeconds)), row.newer) << row.fileOffsetSeconds;
}

TEST(HostNameIndex, FindsNamesAsWindowsDoesAndLearnsNewOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    zorbiut::testing::writeHostFile(dir.filePath(u"Readme.TXT"_s), "x");
    zorbiut::testing::writeHostFile(dir.filePath(u"readme.txt"_s), "y");
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Sub"_s));
    HostNameIndex index;
    EXPECT_EQ(index.spellingIn(dir.path(), u"readme.txt"_s), u"readme.txt"_s) << "the exact spelling wins";
    // The host folder holds both spellings. "Readme.TXT" sorts first because 'R' is below 'r'.
    EXPECT_EQ(index.spellingIn(dir.path(), u"README.TXT"_s), u"Readme.TXT"_s)
        << "else the first in name order";
    EXPECT_EQ(index.spellingIn(dir.path(), u"SUB"_s), u"Sub"_s);
    EXPECT_EQ(index.spellingIn(dir.path(), u"New.txt"_s), u"New.txt"_s);
    zorbiut::testing::writeHostFile(dir.filePath(u"New.txt"_s), "z");
    // added tells the index about a file written after its first look at the folder.
    index.added(dir.path(), u"New.txt"_s);
    EXPECT_EQ(index.spellingIn(dir.path(), u"NEW.TXT"_s), u"New.txt"_s);
}

} // namespace
