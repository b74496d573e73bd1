/*
 * Checks that archive entries cannot be written outside the extract target. safeEntryPath is first
 * tested directly on a table of names. Whole unzip runs then check hostile names, a link to a
 * folder outside the target, and a link standing where a file is written.
 */
#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"
#include "archive/EntryPath.h"
#include "support/HostFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using zorbiut::archive::safeEntryPath;
namespace UnzipResult = zorbiut::archive::UnzipResult;

namespace zorbiut::testing {
namespace {

TEST(EntryPath, AcceptsOrdinaryNamesAndRefusesEveryWayOut) {
    struct Row {
        QString name;
        QStringList parts; // empty: refused
        bool folder;
    };
    // Both kinds of separator split a name, and "." and empty parts are dropped. Names that merely
    // contain dots pass, and < > ? become '_'. Names with a ".." part, a leading separator, a
    // drive, a colon, dots followed by a space, or no text at all are refused.
    const Row rows[] = {
        {u"a.txt"_s, {u"a.txt"_s}, false},
        {u"sub/a.txt"_s, {u"sub"_s, u"a.txt"_s}, false},
        {u"sub\\a.txt"_s, {u"sub"_s, u"a.txt"_s}, false},
        {u"./sub//a.txt"_s, {u"sub"_s, u"a.txt"_s}, false},
        {u"sub/"_s, {u"sub"_s}, true},
        {u"..a/b..txt"_s, {u"..a"_s, u"b..txt"_s}, false},
        {u"a<b>?.txt"_s, {u"a_b__.txt"_s}, false},
        {u"../evil.txt"_s, {}, false},
        {u"..\\evil.txt"_s, {}, false},
        {u"sub/../../evil.txt"_s, {}, false},
        {u"sub/.."_s, {}, false},
        {u"... /evil.txt"_s, {}, false},
        {u"/abs.txt"_s, {}, false},
        {u"\\abs.txt"_s, {}, false},
        {u"C:\\x.txt"_s, {}, false},
        {u"C:x.txt"_s, {}, false},
        {u"a.txt:stream"_s, {}, false},
        {QString(), {}, false},
    };
    for (const Row& row : rows) {
        const auto path = safeEntryPath(row.name, false);
        EXPECT_EQ(path.parts, row.parts) << row.name.toStdString();
        EXPECT_EQ(path.refused(), row.parts.isEmpty()) << row.name.toStdString();
        // isFolder is checked only for accepted names.
        if (!path.refused()) {
            EXPECT_EQ(path.isFolder, row.folder) << row.name.toStdString();
        }
    }
    // With the second argument true, spaces become underscores in every part.
    EXPECT_EQ(safeEntryPath(u"my dir/a b.txt"_s, true).parts, (QStringList{u"my_dir"_s, u"a_b.txt"_s}));
}

using UnzipSafety = ArchiveTest;

TEST_F(UnzipSafety, RefusesEntriesThatWouldLandOutsideTheTarget) {
    const QString hostile[] = {u"../zorbiut-evil1.txt"_s, u"/zorbiut-evil2.txt"_s, u"C:\\zorbiut-evil3.txt"_s,
                               u"..\\zorbiut-evil4.txt"_s, u"OK/../../zorbiut-evil5.txt"_s};
    // Both honor settings are tried, since a hostile name must be refused even when folders in
    // names are dropped.
    for (const int honor : {1, 0}) {
        for (const QString& name : hostile) {
            // P:\GUI is cleared each round so extracted() sees only the files of that round.
            QDir(host(u"P:\\GUI"_s)).removeRecursively();
            makeArchive({{name, "evil"}, {u"GOOD.TXT"_s, "good"}});
            unzipper->setHonorDirectories(honor);
            EXPECT_EQ(unzip(), UnzipResult::EntryError) << name.toStdString();
            const QString message = unzipper->lastMessage();
            EXPECT_TRUE(message.contains(u"refused "_s + name)) << message.toStdString();
            EXPECT_EQ(extracted(), QStringList{u"GOOD.TXT"_s}) << name.toStdString() << " honor " << honor;
        }
    }
    // nothing anywhere in the workstation or beside it but what belongs there
    for (const QString& file : hostFilesBelow(ws.folder()))
        EXPECT_FALSE(file.contains(u"zorbiut-evil"_s)) << file.toStdString();
    // The folder beside the workstation is checked too, since that is where a "../" name would
    // land.
    for (const QString& file : QDir(ws.folder() + u"/.."_s).entryList(QDir::Files))
        EXPECT_FALSE(file.startsWith(u"zorbiut-evil"_s)) << file.toStdString();
}

TEST_F(UnzipSafety, DoesNotFollowALinkOutOfTheTarget) {
    const QString outside = ws.hostPath(u"outside"_s);
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(host(targetPath)));
    // LINK inside the target points to a folder outside it, so writing LINK/ESCAPED.TXT through it
    // would put the file outside.
    ASSERT_TRUE(QFile::link(outside, host(targetPath) + u"/LINK"_s));
    makeArchive({{u"LINK/ESCAPED.TXT"_s, "evil"}, {u"GOOD.TXT"_s, "good"}});
    EXPECT_EQ(unzip(), UnzipResult::EntryError);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"refused LINK/ESCAPED.TXT"_s))
        << unzipper->lastMessage().toStdString();
    EXPECT_TRUE(hostFilesBelow(outside).isEmpty());
    EXPECT_EQ(targetFile(u"GOOD.TXT"_s), QByteArray("good"));
}

TEST_F(UnzipSafety, ReplacesALinkInsteadOfWritingThroughIt) {
    const QString victim = ws.hostPath(u"victim.txt"_s);
    writeHostFile(victim, "precious");
    ASSERT_TRUE(QDir().mkpath(host(targetPath)));
    // A.TXT in the target is a link to victim.txt; the run must replace the link with a plain file
    // so victim.txt keeps its content.
    ASSERT_TRUE(QFile::link(victim, host(targetPath) + u"/A.TXT"_s));
    makeArchive({{u"A.TXT"_s, "from the archive"}});
    EXPECT_EQ(unzip(), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    EXPECT_EQ(readHostFile(victim), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo(host(targetPath) + u"/A.TXT"_s).isSymLink());
    EXPECT_EQ(targetFile(u"A.TXT"_s), QByteArray("from the archive"));
}

} // namespace
} // namespace zorbiut::testing
