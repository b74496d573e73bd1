/*
 * Checks the file operations of the workstation platform against the host folder that holds each
 * drive, with drive C held in the folder drive_c. The fixture gives C an Emu.ini, and emuOnHost()
 * reads its bytes straight from the host, so those checks do not rest on the platform's own reads.
 * The tests cover writing, appending, replacing through a temporary file, read-only files,
 * copying, folders and renaming. The last test pins the error number each failing operation
 * answers.
 */
#include "support/HostFiles.h"

#include "support/TempWorkstation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::readHostFile;
using zorbiut::testing::TempWorkstation;
using zorbiut::testing::writeHostFile;

namespace {

const QString emuIni = uR"(C:\ZRBGROUP\startup\Emu.ini)"_s;

class HostFiles : public testing::Test {
protected:
    void SetUp() override {
        ws.builder().drive('C', DriveType::Fixed).file(emuIni, "[InitParam]\r\nOld=1\r\n");
        platform = ws.open();
        ASSERT_TRUE(platform);
    }
    // This is the host path of emuIni: the letter C becomes drive_c and backslashes become
    // slashes.
    QByteArray emuOnHost() const { return readHostFile(ws.hostPath(u"drive_c/ZRBGROUP/startup/Emu.ini"_s)); }

    TempWorkstation ws;
    std::unique_ptr<HostPlatform> platform;
};

// A missing file has no length, and "one\r\n" plus "two\r\n" gives 10 bytes. Writing empty data
// truncates to 0, appending creates a missing file, and writing never creates a missing folder.
TEST_F(HostFiles, WritesAppendsAndMeasures) {
    const QString log = uR"(C:\ZRBGROUP\Zorbiut.log)"_s;
    EXPECT_FALSE(platform->fileLength(log));
    ASSERT_TRUE(platform->writeFile(log, "one\r\n"));
    ASSERT_TRUE(platform->appendFile(log, "two\r\n"));
    EXPECT_EQ(platform->readFile(log), QByteArray("one\r\ntwo\r\n"));
    EXPECT_EQ(platform->fileLength(log), 10);
    ASSERT_TRUE(platform->writeFile(log, QByteArray()));
    EXPECT_EQ(platform->fileLength(log), 0) << "writing truncates";
    ASSERT_TRUE(platform->appendFile(uR"(C:\ZRBGROUP\new.log)"_s, "x")) << "appending creates";
    EXPECT_TRUE(platform->lastModified(log));
    EXPECT_FALSE(platform->lastModified(uR"(C:\ZRBGROUP\none.log)"_s));
    EXPECT_FALSE(platform->writeFile(uR"(C:\NOFOLDER\x.log)"_s, "x"));
}

// A named temporary file is not left behind once it replaces Emu.ini, and without a name no extra
// file shows in the listing. Replacing a path that does not exist creates the file.
TEST_F(HostFiles, ReplacesThroughANamedFileBesideTheOld) {
    ASSERT_TRUE(platform->replaceFile(emuIni, "[InitParam]\r\nNew=2\r\n", u"EmuTEMP.ini"_s));
    EXPECT_EQ(emuOnHost(), QByteArray("[InitParam]\r\nNew=2\r\n"));
    EXPECT_FALSE(platform->fileExists(uR"(C:\ZRBGROUP\startup\EmuTEMP.ini)"_s))
        << "the temporary file became the file";
    ASSERT_TRUE(platform->replaceFile(emuIni, "third"));
    EXPECT_EQ(emuOnHost(), QByteArray("third"));
    EXPECT_EQ(platform->list(uR"(C:\ZRBGROUP\startup\*.*)"_s), QStringList{u"Emu.ini"_s});
    ASSERT_TRUE(platform->replaceFile(uR"(C:\ZRBGROUP\startup\Fresh.ini)"_s, "new file", u"t.tmp"_s));
    EXPECT_EQ(platform->readFile(uR"(C:\ZRBGROUP\startup\Fresh.ini)"_s), QByteArray("new file"));
}

// A folder made where EmuTEMP.ini would go blocks that temporary file, and Locked.ini is
// read-only. With these, plus a folder as target, a missing folder and the unconfigured drive E,
// each replacement fails with a reason and leaves the old bytes in place.
TEST_F(HostFiles, AFailedReplacementLeavesTheOldFileAlone) {
    QDir().mkpath(ws.hostPath(u"drive_c/ZRBGROUP/startup/EmuTEMP.ini"_s));
    writeHostFile(ws.hostPath(u"drive_c/ZRBGROUP/startup/Locked.ini"_s), "locked");
    ASSERT_TRUE(platform->setReadOnly(uR"(C:\ZRBGROUP\startup\Locked.ini)"_s, true));

    struct Case {
        QString path;
        QString tempName;
        QString hostFile;
        QByteArray before;
    };
    const std::vector<Case> cases{
        {emuIni, u"EmuTEMP.ini"_s, u"drive_c/ZRBGROUP/startup/Emu.ini"_s, "[InitParam]\r\nOld=1\r\n"},
        {uR"(C:\ZRBGROUP\startup\Locked.ini)"_s, {}, u"drive_c/ZRBGROUP/startup/Locked.ini"_s, "locked"},
        {uR"(C:\ZRBGROUP\startup\Locked.ini)"_s, u"t.tmp"_s, u"drive_c/ZRBGROUP/startup/Locked.ini"_s,
         "locked"},
        {uR"(C:\ZRBGROUP\startup)"_s, {}, {}, {}},
        {uR"(C:\NOFOLDER\Emu.ini)"_s, {}, {}, {}},
        {uR"(C:\NOFOLDER\Emu.ini)"_s, u"t.tmp"_s, {}, {}},
        {uR"(E:\Emu.ini)"_s, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const IoResult result = platform->replaceFile(c.path, "replaced", c.tempName);
        EXPECT_FALSE(result) << c.path.toStdString();
        EXPECT_FALSE(result.error.isEmpty()) << "the reason is told: " << c.path.toStdString();
        // Cases without a host file have nothing to compare, because their target never existed.
        if (!c.hostFile.isEmpty()) {
            EXPECT_EQ(readHostFile(ws.hostPath(c.hostFile)), c.before) << c.path.toStdString();
        }
    }
    // The blocking folder is still a folder, and the failed replacements made no NOFOLDER on the
    // host.
    EXPECT_TRUE(QFileInfo(ws.hostPath(u"drive_c/ZRBGROUP/startup/EmuTEMP.ini"_s)).isDir());
    EXPECT_FALSE(QFileInfo::exists(ws.hostPath(u"drive_c/NOFOLDER"_s)));
}

// Setting read-only clears the owner's write permission on the host file. Until it is cleared,
// writing, appending and deleting fail and the bytes stay. A missing file reads as not read-only
// and cannot be set.
TEST_F(HostFiles, ReadOnlyFilesRefuseChangesUntilCleared) {
    ASSERT_TRUE(platform->setReadOnly(emuIni, true));
    EXPECT_TRUE(platform->isReadOnly(emuIni));
    EXPECT_FALSE(QFile::permissions(ws.hostPath(u"drive_c/ZRBGROUP/startup/Emu.ini"_s)) &
                 QFileDevice::WriteOwner);
    EXPECT_FALSE(platform->writeFile(emuIni, "x"));
    EXPECT_FALSE(platform->appendFile(emuIni, "x"));
    EXPECT_FALSE(platform->deleteFile(emuIni));
    EXPECT_EQ(emuOnHost(), QByteArray("[InitParam]\r\nOld=1\r\n"));
    ASSERT_TRUE(platform->setReadOnly(emuIni, false));
    EXPECT_FALSE(platform->isReadOnly(emuIni));
    EXPECT_TRUE(platform->writeFile(emuIni, "x"));
    EXPECT_FALSE(platform->isReadOnly(uR"(C:\missing.txt)"_s));
    EXPECT_FALSE(platform->setReadOnly(uR"(C:\missing.txt)"_s, true));
}

// The older, longer copy is overwritten with exactly the source's bytes and takes the source's
// modification time, and the source path matches in any case. A missing source, a missing target
// folder, a file copied onto itself and a read-only target all fail without changing either file.
TEST_F(HostFiles, CopiesOverwritingAndKeepingTheTime) {
    const QString copy = uR"(C:\Backup\Emu.ini)"_s;
    ASSERT_TRUE(platform->createFolder(uR"(C:\Backup)"_s));
    ASSERT_TRUE(platform->writeFile(copy, "older and longer content"));
    QFile source(ws.hostPath(u"drive_c/ZRBGROUP/startup/Emu.ini"_s));
    ASSERT_TRUE(source.open(QIODevice::ReadWrite));
    // The time is set on the host file directly, so only the platform's copy can carry it over to
    // the target.
    const QDateTime stamp(QDate(2020, 5, 6), QTime(7, 8, 10));
    ASSERT_TRUE(source.setFileTime(stamp, QFileDevice::FileModificationTime));
    source.close();

    ASSERT_TRUE(platform->copyFile(uR"(c:\zrbgroup\STARTUP\emu.ini)"_s, copy));
    EXPECT_EQ(platform->readFile(copy), QByteArray("[InitParam]\r\nOld=1\r\n"));
    EXPECT_EQ(platform->lastModified(copy), stamp);

    EXPECT_FALSE(platform->copyFile(uR"(C:\none.ini)"_s, copy));
    EXPECT_FALSE(platform->copyFile(emuIni, uR"(C:\NOFOLDER\Emu.ini)"_s));
    EXPECT_FALSE(platform->copyFile(emuIni, emuIni));
    EXPECT_EQ(emuOnHost(), QByteArray("[InitParam]\r\nOld=1\r\n"));
    ASSERT_TRUE(platform->setReadOnly(copy, true));
    ASSERT_TRUE(platform->writeFile(emuIni, "changed"));
    EXPECT_FALSE(platform->copyFile(emuIni, copy)) << "a read-only target is not overwritten";
    EXPECT_EQ(platform->readFile(copy), QByteArray("[InitParam]\r\nOld=1\r\n"));
}

// Folders are created one level at a time and matched in any case. A folder holding a file cannot
// be removed until the file goes, a file is no folder, and the drive root cannot be removed.
TEST_F(HostFiles, FoldersComeAndGo) {
    EXPECT_TRUE(platform->createFolder(uR"(C:\ZRBGROUP\DISTRIB)"_s));
    EXPECT_FALSE(platform->createFolder(uR"(C:\zrbgroup\distrib)"_s)) << "already there";
    EXPECT_FALSE(platform->createFolder(uR"(C:\A\B\C)"_s)) << "one level at a time";
    ASSERT_TRUE(platform->writeFile(uR"(C:\ZRBGROUP\DISTRIB\x.txt)"_s, "x"));
    EXPECT_FALSE(platform->removeFolder(uR"(C:\ZRBGROUP\DISTRIB)"_s)) << "not empty";
    ASSERT_TRUE(platform->deleteFile(uR"(C:\ZRBGROUP\DISTRIB\X.TXT)"_s));
    EXPECT_FALSE(platform->deleteFile(uR"(C:\ZRBGROUP\DISTRIB\X.TXT)"_s));
    EXPECT_TRUE(platform->removeFolder(uR"(C:\ZRBGROUP\distrib)"_s));
    EXPECT_FALSE(platform->folderExists(uR"(C:\ZRBGROUP\DISTRIB)"_s));
    EXPECT_FALSE(platform->removeFolder(uR"(C:\ZRBGROUP\startup\Emu.ini)"_s)) << "a file is no folder";
    EXPECT_FALSE(platform->removeFolder(uR"(C:\)"_s));
    EXPECT_TRUE(QFileInfo(ws.hostPath(u"drive_c"_s)).isDir());
}

// Renaming never overwrites another file. A change of case alone still renames and shows in the
// listing, a folder moves with its contents, and a missing source or missing target folder fails.
TEST_F(HostFiles, RenamesButNeverOntoAnotherFile) {
    ASSERT_TRUE(platform->writeFile(uR"(C:\ZRBGROUP\DISTRIB.txt)"_s, "d"));
    EXPECT_FALSE(platform->rename(uR"(C:\ZRBGROUP\DISTRIB.txt)"_s, emuIni));
    EXPECT_EQ(emuOnHost(), QByteArray("[InitParam]\r\nOld=1\r\n"));
    ASSERT_TRUE(platform->rename(uR"(C:\ZRBGROUP\distrib.TXT)"_s, uR"(C:\ZRBGROUP\DISTRIB.OLD)"_s));
    EXPECT_EQ(platform->list(uR"(C:\ZRBGROUP\*.*)"_s), QStringList{u"DISTRIB.OLD"_s});
    ASSERT_TRUE(platform->rename(uR"(C:\ZRBGROUP\DISTRIB.OLD)"_s, uR"(C:\ZRBGROUP\Distrib.Old)"_s));
    EXPECT_EQ(platform->list(uR"(C:\ZRBGROUP\*.*)"_s), QStringList{u"Distrib.Old"_s});
    ASSERT_TRUE(platform->rename(uR"(C:\ZRBGROUP\startup)"_s, uR"(C:\ZRBGROUP\STARTUP.BAK)"_s));
    EXPECT_TRUE(platform->fileExists(uR"(C:\ZRBGROUP\STARTUP.BAK\EMU.INI)"_s));
    EXPECT_FALSE(platform->rename(uR"(C:\ZRBGROUP\none)"_s, uR"(C:\ZRBGROUP\some)"_s));
    EXPECT_FALSE(platform->rename(uR"(C:\ZRBGROUP\Distrib.Old)"_s, uR"(C:\NOFOLDER\x)"_s));
}

} // namespace

namespace {

// Each failure answers a fixed number. 2 means the named file, folder to remove, registry value or
// registry key is missing, and 3 means a folder in the path is missing. 5 means a folder was given
// where a file is meant, and 183 means the name already exists. 32 means copying onto itself, 123
// means a wildcard, 145 means a folder still holds files, and 267 means a file was taken as a
// folder.
TEST(HostFileErrors, AnswerTheSystemsErrorNumbers) {
    TempWorkstation ws;
    ws.builder()
        .drive('C', DriveType::Fixed)
        .file(uR"(C:\W\bar.dll)"_s, "BAR")
        .file(uR"(C:\W\other.dll)"_s, "O")
        .file(uR"(C:\W\Sub\inner.txt)"_s, "inner");
    auto platform = ws.open();
    ASSERT_TRUE(platform);
    struct Case {
        const char* what;
        // Each operation takes the base Platform interface, so the cases use only what that
        // interface offers.
        std::function<IoResult(Platform&)> operation;
        int code;
    };
    const Case cases[] = {
        {"copy, missing source", [](Platform& p) { return p.copyFile(uR"(C:\W\none)"_s, uR"(C:\W\x)"_s); },
         2},
        {"copy, source in a missing folder",
         [](Platform& p) { return p.copyFile(uR"(C:\NOPE\none)"_s, uR"(C:\W\x)"_s); }, 3},
        {"copy into a missing folder",
         [](Platform& p) { return p.copyFile(uR"(C:\W\bar.dll)"_s, uR"(C:\NOPE\x)"_s); }, 3},
        {"copy onto a folder", [](Platform& p) { return p.copyFile(uR"(C:\W\bar.dll)"_s, uR"(C:\W\Sub)"_s); },
         5},
        {"copy onto itself",
         [](Platform& p) { return p.copyFile(uR"(C:\W\bar.dll)"_s, uR"(C:\W\BAR.DLL)"_s); }, 32},
        {"rename, missing", [](Platform& p) { return p.rename(uR"(C:\W\none)"_s, uR"(C:\W\x)"_s); }, 2},
        {"rename onto another file",
         [](Platform& p) { return p.rename(uR"(C:\W\bar.dll)"_s, uR"(C:\W\other.dll)"_s); }, 183},
        {"rename into a missing folder",
         [](Platform& p) { return p.rename(uR"(C:\W\bar.dll)"_s, uR"(C:\NOPE\x)"_s); }, 3},
        {"delete, missing", [](Platform& p) { return p.deleteFile(uR"(C:\W\none)"_s); }, 2},
        {"delete in a missing folder", [](Platform& p) { return p.deleteFile(uR"(C:\NOPE\none)"_s); }, 3},
        {"delete a folder", [](Platform& p) { return p.deleteFile(uR"(C:\W\Sub)"_s); }, 5},
        {"delete a wildcard", [](Platform& p) { return p.deleteFile(uR"(C:\W\*.dll)"_s); }, 123},
        {"create an existing folder", [](Platform& p) { return p.createFolder(uR"(C:\W\SUB)"_s); }, 183},
        {"create over a file", [](Platform& p) { return p.createFolder(uR"(C:\W\bar.dll)"_s); }, 183},
        {"create in a missing folder", [](Platform& p) { return p.createFolder(uR"(C:\NOPE\X)"_s); }, 3},
        {"remove a folder that holds files", [](Platform& p) { return p.removeFolder(uR"(C:\W\Sub)"_s); },
         145},
        {"remove a missing folder", [](Platform& p) { return p.removeFolder(uR"(C:\W\None)"_s); }, 2},
        {"remove a file as a folder", [](Platform& p) { return p.removeFolder(uR"(C:\W\bar.dll)"_s); }, 267},
        {"write in a missing folder", [](Platform& p) { return p.writeFile(uR"(C:\NOPE\x)"_s, "x"); }, 3},
        {"write onto a folder", [](Platform& p) { return p.writeFile(uR"(C:\W\Sub)"_s, "x"); }, 5},
        {"delete a missing registry value",
         [](Platform& p) { return p.deleteRegistryValue(uR"(HKEY_CURRENT_USER\Software\X)"_s, u"v"_s); }, 2},
        {"delete a missing registry key",
         [](Platform& p) { return p.deleteRegistryKey(uR"(HKEY_CURRENT_USER\Software\X)"_s); }, 2},
    };
    for (const auto& c : cases) {
        const IoResult result = c.operation(*platform);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.code, c.code) << c.what;
        EXPECT_FALSE(result.error.isEmpty()) << c.what;
    }
    // None of the failing operations altered bar.dll, though several named it as source or target.
    EXPECT_EQ(platform->readFile(uR"(C:\W\bar.dll)"_s), QByteArray("BAR")) << "nothing was touched";
}

} // namespace
