/*
 * Checks how HostPlatform maps Windows-style paths onto files under a temporary workstation
 * folder. It covers case-insensitive names, drives, shares and network drives, relative paths from
 * a current folder, names Windows cannot hold, and listing and deleting by pattern. Before each
 * test, SetUp builds one profile through the TempWorkstation builder and opens a platform on it.
 * Tests then write host files directly through writeHostFile and ws.hostPath and look at them
 * through the platform, or the other way round. Drive C appears on the host under drive_c, and the
 * share appears under share_server_share.
 */
#include "support/HostFiles.h"
#include "support/TempWorkstation.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::readHostFile;
using zorbiut::testing::TempWorkstation;
using zorbiut::testing::writeHostFile;

namespace {

// Fixture shared by most tests here; HostListing extends it, so any change to this profile also
// changes what the listing cases expect.
class HostPaths : public testing::Test {
protected:
    void SetUp() override {
        // Drive A is declared removable with an empty third argument, and Q maps to a share the
        // builder never declares; PlacesTheProfileLacksDoNotExist expects neither to resolve. The
        // first file creates the folder as ZrbGroup and the second names it ZRBGROUP;
        // NewNamesKeepTheSpellingGiven expects the host folder to stay ZrbGroup.
        ws.builder()
            .drive('C', DriveType::Fixed)
            .drive('A', DriveType::Removable, QString())
            .share(uR"(\\SERVER\SHARE)"_s)
            .networkDrive('P', uR"(\\SERVER\SHARE)"_s)
            .networkDrive('Q', uR"(\\OTHER\GONE)"_s)
            .file(uR"(C:\ZrbGroup\StartUp\StartUp.exe)"_s, "exe")
            .file(uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)"_s, "DISTRIB=P:\\GUI\\\r\n")
            .file(uR"(\\SERVER\SHARE\GUI\ZORBIVER.DAT)"_s, "version");
        // A fatal assertion in SetUp makes gtest skip the test body, so no test dereferences a
        // null platform.
        platform = ws.open();
        ASSERT_TRUE(platform);
    }

    TempWorkstation ws;
    std::unique_ptr<HostPlatform> platform;
};

// A trailing backslash on a folder and forward slashes as separators are both accepted, but a name
// only counts as the kind of entry it really is.
TEST_F(HostPaths, NamesMatchWhateverTheirCase) {
    EXPECT_TRUE(platform->folderExists(uR"(C:\ZRBGROUP\STARTUP)"_s));
    EXPECT_TRUE(platform->folderExists(uR"(c:\zrbgroup\startup\)"_s));
    EXPECT_TRUE(platform->fileExists(uR"(C:\zrbgroup\Startup\STARTUP.EXE)"_s));
    EXPECT_TRUE(platform->fileExists(u"c:/ZRBGROUP/guizorbi/hafaza.ini"_s));
    EXPECT_FALSE(platform->fileExists(uR"(C:\ZRBGROUP\GUIZORBI)"_s)) << "a folder is not a file";
    EXPECT_FALSE(platform->folderExists(uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)"_s)) << "a file is not a folder";
    EXPECT_EQ(platform->readFile(uR"(C:\ZRBGROUP\GUIZORBI\hafaza.ini)"_s),
              QByteArray("DISTRIB=P:\\GUI\\\r\n"));
}

// The host is case sensitive, so it can hold Mixed and MIXED side by side. The workstation sees
// one name for both, and an exact spelling picks its own folder.
TEST_F(HostPaths, AnExactSpellingWinsOverOthers) {
    writeHostFile(ws.hostPath(u"drive_c/Mixed/upper.txt"_s), "first");
    writeHostFile(ws.hostPath(u"drive_c/MIXED/upper.txt"_s), "second");
    EXPECT_EQ(platform->readFile(uR"(C:\Mixed\upper.txt)"_s), QByteArray("first"));
    EXPECT_EQ(platform->readFile(uR"(C:\MIXED\upper.txt)"_s), QByteArray("second"));
    // No exact spelling: one of them, always the same one.
    const auto either = platform->readFile(uR"(C:\mixed\UPPER.TXT)"_s);
    ASSERT_TRUE(either);
    // Reading twice and comparing checks that the choice among several spellings is repeatable,
    // not which one is chosen.
    EXPECT_EQ(platform->readFile(uR"(C:\mixed\UPPER.TXT)"_s), either);
}

// Existing components keep their host spelling (ZrbGroup), a new component keeps the spelling
// given at creation (NewFolder, Emu.ini), and later lookups in other cases reach it.
TEST_F(HostPaths, NewNamesKeepTheSpellingGiven) {
    ASSERT_TRUE(platform->createFolder(uR"(c:\zrbgroup\NewFolder)"_s));
    ASSERT_TRUE(platform->writeFile(uR"(C:\ZRBGROUP\newfolder\Emu.ini)"_s, "x"));
    EXPECT_TRUE(QFileInfo(ws.hostPath(u"drive_c/ZrbGroup/NewFolder/Emu.ini"_s)).isFile());
    EXPECT_EQ(platform->hostPath(uR"(C:\ZRBGROUP\NEWFOLDER\EMU.INI)"_s),
              ws.hostPath(u"drive_c/ZrbGroup/NewFolder/Emu.ini"_s));
}

// P: is a network drive onto the declared share, so the UNC path in either case and the drive
// letter all reach one host folder.
TEST_F(HostPaths, SharesAndNetworkDrivesReachTheSameFolder) {
    EXPECT_EQ(platform->readFile(uR"(\\SERVER\SHARE\GUI\ZORBIVER.DAT)"_s), QByteArray("version"));
    EXPECT_EQ(platform->readFile(uR"(\\server\share\gui\zorbiver.dat)"_s), QByteArray("version"));
    EXPECT_EQ(platform->readFile(uR"(P:\GUI\ZORBIVER.DAT)"_s), QByteArray("version"));
    EXPECT_TRUE(platform->folderExists(uR"(p:\)"_s));
}

// Each path lies on a drive or share the profile does not provide. Writing beneath it must fail
// too, so the platform never creates a missing root.
TEST_F(HostPaths, PlacesTheProfileLacksDoNotExist) {
    for (const auto& path : {uR"(E:\)"_s, uR"(E:\ZRBGROUP\GUIZORBI\ZORBIVER.DAT)"_s, uR"(A:\)"_s,
                             uR"(Q:\GUI)"_s, uR"(\\SERVER\OTHER\GUI)"_s, uR"(\\NOSERVER\SHARE)"_s}) {
        EXPECT_FALSE(platform->folderExists(path)) << path.toStdString();
        EXPECT_FALSE(platform->fileExists(path)) << path.toStdString();
        EXPECT_FALSE(platform->writeFile(path + u"\\x.txt"_s, "x")) << path.toStdString();
    }
    // hostPath answers an empty string, not a guessed location, when the drive cannot be resolved.
    EXPECT_TRUE(platform->hostPath(uR"(E:\X)"_s).isEmpty());
    EXPECT_TRUE(platform->hostPath(uR"(A:\X)"_s).isEmpty());
}

// The host may hold names that Windows cannot: they are not there for the
// workstation. The last name of a path loses its trailing dots and blanks,
// a name inside it a single final dot only, as on Windows.
TEST_F(HostPaths, NamesWindowsCannotHoldDoNotExist) {
    // The blank-only name gets no separator after it, so it is a file directly under drive_c.
    for (const char* name : {"a?b", "a*b", "a<b", "a>b", "a|b", "a\"b", "x:y", "   "})
        writeHostFile(ws.hostPath(u"drive_c/"_s + QString::fromUtf8(name)), "host only");
    for (const auto& path : {uR"(C:\a?b)"_s, uR"(C:\a*b)"_s, uR"(C:\a<b)"_s, uR"(C:\a>b)"_s, uR"(C:\a|b)"_s,
                             uR"(C:\a"b)"_s, uR"(C:\x:y)"_s, uR"(C:\   \)"_s}) {
        EXPECT_FALSE(platform->fileExists(path)) << path.toStdString();
        EXPECT_FALSE(platform->readFile(path)) << path.toStdString();
        EXPECT_FALSE(platform->writeFile(path, "x")) << path.toStdString();
    }
    // list is called here with only a pattern, so the default kind applies.
    EXPECT_EQ(platform->list(uR"(C:\a?b)"_s), QStringList()) << "nor are they listed";
    // Trailing dots and blanks go from the last name, and one final dot from each inner name:
    // HAFAZA.INI. plus a blank becomes HAFAZA.INI, and ZRBGROUP. becomes ZRBGROUP.
    EXPECT_TRUE(platform->fileExists(uR"(C:\ZRBGROUP.\GUIZORBI.\HAFAZA.INI. )"_s));
    EXPECT_TRUE(platform->folderExists(uR"(C:\ZRBGROUP.\GUIZORBI. )"_s));
    // ZRBGROUP.. only loses one dot, leaving ZRBGROUP., which does not exist.
    EXPECT_FALSE(platform->fileExists(uR"(C:\ZRBGROUP..\GUIZORBI\HAFAZA.INI)"_s)) << "only one dot goes";
    EXPECT_FALSE(platform->fileExists(uR"(C:\ZRBGROUP \GUIZORBI\HAFAZA.INI)"_s)) << "blanks stay inside";
    // Writing under a folder name with a trailing blank fails instead of creating that folder.
    EXPECT_FALSE(platform->writeFile(uR"(C:\ZRBGROUP\GUIZORBI \X.INI)"_s, "x"));
}

// secret.txt sits at the workstation root beside drive_c, outside every drive. A .. at a drive
// root stays at that root, so C:\..\secret.txt means C:\secret.txt, which does not exist.
TEST_F(HostPaths, DotDotNeverLeavesTheDrive) {
    writeHostFile(ws.hostPath(u"secret.txt"_s), "outside");
    EXPECT_FALSE(platform->fileExists(uR"(C:\..\secret.txt)"_s));
    EXPECT_FALSE(platform->fileExists(uR"(C:\ZRBGROUP\..\..\secret.txt)"_s));
    EXPECT_FALSE(platform->readFile(uR"(..\..\..\secret.txt)"_s));
    EXPECT_FALSE(platform->writeFile(uR"(C:\ZRBGROUP\..\..\secret.txt)"_s, "overwritten"));
    EXPECT_EQ(readHostFile(ws.hostPath(u"secret.txt"_s)), QByteArray("outside"));
    // Inside a drive, . and .. still resolve normally: GUIZORBI\..\STARTUP\.\STARTUP.EXE names the
    // existing StartUp.exe.
    EXPECT_TRUE(platform->fileExists(uR"(C:\ZRBGROUP\GUIZORBI\..\STARTUP\.\STARTUP.EXE)"_s));
}

TEST_F(HostPaths, RelativePathsStartAtTheProgramFolder) {
    // The starting folder is reported in this spelling, even though the host folder was created as
    // ZrbGroup.
    EXPECT_EQ(platform->currentFolder(), uR"(C:\ZRBGROUP\GUIZORBI)"_s);
    EXPECT_TRUE(platform->fileExists(u"HAFAZA.INI"_s));
    EXPECT_TRUE(platform->fileExists(uR"(..\StartUp\StartUp.exe)"_s));
    // A leading backslash without a drive letter starts at the root of the current folder's drive.
    EXPECT_TRUE(platform->folderExists(uR"(\ZRBGROUP)"_s));

    ASSERT_TRUE(platform->setCurrentFolder(uR"(..\STARTUP)"_s));
    EXPECT_EQ(platform->currentFolder(), uR"(C:\ZRBGROUP\STARTUP)"_s);
    EXPECT_TRUE(platform->fileExists(u"startup.exe"_s));
    EXPECT_FALSE(platform->fileExists(u"HAFAZA.INI"_s));

    // Both a missing folder and a file are refused as the new current folder.
    EXPECT_FALSE(platform->setCurrentFolder(uR"(C:\NOWHERE)"_s));
    EXPECT_FALSE(platform->setCurrentFolder(uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)"_s));
    EXPECT_EQ(platform->currentFolder(), uR"(C:\ZRBGROUP\STARTUP)"_s) << "a failed change keeps the folder";

    // A UNC folder can also be the current folder, and relative names then resolve on the share.
    ASSERT_TRUE(platform->setCurrentFolder(uR"(\\SERVER\SHARE\GUI)"_s));
    EXPECT_TRUE(platform->fileExists(u"ZORBIVER.DAT"_s));
}

// windowsPathOf is the reverse of hostPath and returns nullopt for host paths outside every drive
// and share. drive_c2 only shares a prefix with drive_c and is not matched. workstation.ini lies
// at the root outside the drives, and / lies outside the workstation.
TEST_F(HostPaths, HostPathsMapBackToWhatTheWorkstationCallsThem) {
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {ws.hostPath(u"drive_c"_s), uR"(C:\)"_s},
        {ws.hostPath(u"drive_c/"_s), uR"(C:\)"_s},
        {ws.hostPath(u"drive_c/ZrbGroup/StartUp/StartUp.exe"_s), uR"(C:\ZrbGroup\StartUp\StartUp.exe)"_s},
        {ws.hostPath(u"drive_c/ZrbGroup/./x/../StartUp"_s), uR"(C:\ZrbGroup\StartUp)"_s},
        {ws.hostPath(u"share_server_share/GUI"_s), uR"(P:\GUI)"_s},
        {ws.hostPath(u"drive_c2"_s), std::nullopt},
        {ws.hostPath(u"workstation.ini"_s), std::nullopt},
        {u"/"_s, std::nullopt},
    };
    for (const auto& [host, windows] : cases)
        EXPECT_EQ(platform->windowsPathOf(host), windows) << host.toStdString();
    // Round trip: host path to Windows path and back must give the same host path, for a drive
    // path and for a share.
    for (const auto& path : {uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)"_s, uR"(\\SERVER\SHARE\GUI)"_s})
        EXPECT_EQ(platform->hostPath(*platform->windowsPathOf(platform->hostPath(path))),
                  platform->hostPath(path));
}

// With no network drive onto the share, the same host folder maps back to its UNC name instead.
TEST(HostPathsWithoutNetworkDrive, MapSharesByTheirName) {
    TempWorkstation ws;
    ws.builder()
        .drive('C', DriveType::Fixed)
        .share(uR"(\\SERVER\SHARE)"_s)
        .folder(uR"(\\SERVER\SHARE\GUI)"_s);
    const auto platform = ws.open();
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->windowsPathOf(ws.hostPath(u"share_server_share/GUI"_s)), uR"(\\SERVER\SHARE\GUI)"_s);
}

// Adds C:\List with files in mixed case and two folders. Sub.ver is a folder whose name still ends
// in .ver, so the kind filter decides whether it is listed.
class HostListing : public HostPaths {
protected:
    void SetUp() override {
        HostPaths::SetUp();
        for (const auto& name : {u"b.ver"_s, u"A.VER"_s, u"c.Ver"_s, u"README"_s, u"x1.txt"_s, u"x22.txt"_s})
            writeHostFile(ws.hostPath(u"drive_c/List/"_s + name), "x");
        QDir().mkpath(ws.hostPath(u"drive_c/List/Sub.ver"_s));
        QDir().mkpath(ws.hostPath(u"drive_c/List/another"_s));
    }
};

// One listing query: a workstation pattern, which kinds of entry to include, and the names
// expected in order.
struct ListCase {
    const char16_t* pattern;
    Platform::ListKind kind;
    QStringList expected;
};

TEST_F(HostListing, MatchesPatternsAndSortsWithoutRegardToCase) {
    using Kind = Platform::ListKind;
    const std::vector<ListCase> cases{
        {uR"(C:\LIST\*.VER)", Kind::Files, {u"A.VER"_s, u"b.ver"_s, u"c.Ver"_s}},
        {uR"(c:\list\*.ver)", Kind::Both, {u"A.VER"_s, u"b.ver"_s, u"c.Ver"_s, u"Sub.ver"_s}},
        {uR"(C:\List\*.*)",
         Kind::Files,
         {u"A.VER"_s, u"b.ver"_s, u"c.Ver"_s, u"README"_s, u"x1.txt"_s, u"x22.txt"_s}},
        {uR"(C:\List\)",
         Kind::Files,
         {u"A.VER"_s, u"b.ver"_s, u"c.Ver"_s, u"README"_s, u"x1.txt"_s, u"x22.txt"_s}},
        {uR"(C:\List\*)", Kind::Folders, {u"another"_s, u"Sub.ver"_s}},
        {uR"(C:\List\x?.TXT)", Kind::Files, {u"x1.txt"_s}},
        {uR"(C:\List\readme)", Kind::Files, {u"README"_s}},
        {uR"(C:\List\*.)", Kind::Files, {u"README"_s}},
        {uR"(C:\List\*.)", Kind::Both, {u"another"_s, u"README"_s}},
        {uR"(C:\List\README.)", Kind::Files, {u"README"_s}},
        {uR"(C:\List\*.dat)", Kind::Files, {}},
        {uR"(C:\Missing\*.*)", Kind::Both, {}},
        {uR"(E:\*.*)", Kind::Both, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform->list(QString::fromUtf16(c.pattern), c.kind), c.expected)
            << QString::fromUtf16(c.pattern).toStdString();
}

// With no kind given, the three .ver files are listed but the folder Sub.ver is not.
TEST_F(HostListing, RelativePatternsListTheCurrentFolder) {
    ASSERT_TRUE(platform->setCurrentFolder(uR"(C:\List)"_s));
    EXPECT_EQ(platform->list(u"*.ver"_s), (QStringList{u"A.VER"_s, u"b.ver"_s, u"c.Ver"_s}));
}

// deleteFiles returns how many files it removed: of the three .ver files, c.Ver is read-only and
// stays, so the count is 2. Sub.ver is a folder and is also kept. No match gives 0.
TEST_F(HostListing, DeletesByPatternAndCountsWhatWent) {
    ASSERT_TRUE(platform->setReadOnly(uR"(C:\List\c.Ver)"_s, true));
    EXPECT_EQ(platform->deleteFiles(uR"(C:\LIST\*.VER)"_s), 2);
    EXPECT_EQ(platform->list(uR"(C:\List\*.*)"_s, Platform::ListKind::Both),
              (QStringList{u"another"_s, u"c.Ver"_s, u"README"_s, u"Sub.ver"_s, u"x1.txt"_s, u"x22.txt"_s}))
        << "folders and read-only files stay";
    EXPECT_EQ(platform->deleteFiles(uR"(C:\List\*.none)"_s), 0);
}

} // namespace
