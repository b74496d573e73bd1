/*
 * Tests WorkstationBuilder through TempWorkstation. The builder collects drives, shares, files,
 * printers, fonts, registry values and settings; write lays them out under a host folder together
 * with a profile; and the HostPlatform opened from it must report the same facts. The second test
 * feeds in builder calls that cannot be written and expects write to return an empty result along
 * with a message.
 */
#include "support/HostFiles.h"
#include "support/TempWorkstation.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::readHostFile;
using zorbiut::testing::TempWorkstation;

namespace {

TEST(WorkstationBuilder, BuildsWhatThePlatformThenSees) {
    TempWorkstation ws;
    const QDateTime midnight(QDate(2025, 1, 31), QTime(0, 0));
    // user is called twice and the later call wins. Drive P maps to the share, so the folder given
    // under P: lands in the share's host folder.
    ws.builder()
        .user(u"IDP12345"_s)
        .domain(u"ZRB"_s)
        .today(QDate(2026, 12, 12))
        .now(QTime(14, 5, 9))
        .screen(QSize(12000, 9000))
        .drive('C', DriveType::Fixed)
        .cdrom('D')
        .share(uR"(\\SERVER\SHARE)"_s)
        .networkDrive('P', uR"(\\SERVER\SHARE)"_s)
        .file(uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)"_s, "USERNAME=IDP12345\r\n")
        .file(uR"(C:\ZrbGroup\StartUp\StartUp.exe)"_s, "exe", midnight)
        .file(uR"(D:\edcon\setup.bat)"_s, "@echo off\r\n")
        .folder(uR"(P:\GUI\DISTRIB)"_s)
        .printer(u"HP LaserJet 4000"_s)
        .font(u"Arial"_s)
        .registryValue(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\JavaSoft)"_s, u"CurrentVersion"_s, u"1.4"_s)
        .setting(uR"(ZRBGroup\Applications)"_s, u"ZorbiUT"_s, u"RegDrive"_s, uR"(C:\)"_s)
        .user(u"IDP54321"_s);
    const auto platform = ws.open();
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->userName(), u"IDP54321"_s) << "the last word counts";
    EXPECT_EQ(platform->environmentVariable(u"USERDOMAIN"_s), u"ZRB"_s);
    EXPECT_EQ(platform->now(), QDateTime(QDate(2026, 12, 12), QTime(14, 5, 9)));
    EXPECT_EQ(platform->screenTwips(), QSize(12000, 9000));
    // Drive entries are lower-case letters with a colon, and a network drive adds its share in
    // brackets.
    EXPECT_EQ(platform->driveListEntries(), (QStringList{u"c:"_s, u"d:"_s, uR"(p: [\\SERVER\SHARE])"_s}));
    EXPECT_EQ(readHostFile(ws.hostPath(u"drive_c/ZRBGROUP/GUIZORBI/HAFAZA.INI"_s)),
              QByteArray("USERNAME=IDP12345\r\n"));
    // Files are found without regard to case and keep the modification time given to the builder.
    EXPECT_EQ(platform->lastModified(uR"(C:\ZRBGROUP\STARTUP\STARTUP.EXE)"_s), midnight);
    EXPECT_TRUE(platform->fileExists(uR"(D:\EDCON\SETUP.BAT)"_s));
    EXPECT_TRUE(QFileInfo(ws.hostPath(u"share_server_share/GUI/DISTRIB"_s)).isDir());
    EXPECT_EQ(platform->printers(), QStringList{u"HP LaserJet 4000"_s});
    EXPECT_EQ(platform->fonts(), QStringList{u"Arial"_s});
    EXPECT_EQ(platform->registryValue(uR"(HKLM\SOFTWARE\JavaSoft)"_s, u"CurrentVersion"_s),
              RegistryValue(u"1.4"_s));
    EXPECT_EQ(platform->setting(uR"(ZRBGroup\Applications)"_s, u"ZorbiUT"_s, u"RegDrive"_s), uR"(C:\)"_s);
}

TEST(WorkstationBuilder, RefusesWhatItCannotBuild) {
    // Each fault describes something write must refuse: a file on a drive never declared, a
    // relative file path, a printer name holding a semicolon, and a user name that spans two
    // lines.
    const std::vector<std::function<void(WorkstationBuilder&)>> faults{
        [](WorkstationBuilder& b) { b.file(uR"(E:\x.txt)"_s, "x"); },
        [](WorkstationBuilder& b) { b.file(u"relative.txt"_s, "x"); },
        [](WorkstationBuilder& b) { b.printer(u"a;b"_s); },
        [](WorkstationBuilder& b) { b.user(u"two\nlines"_s); },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        // A fresh workstation for each case keeps one fault from leaking into the next.
        TempWorkstation ws;
        ws.builder().drive('C', DriveType::Fixed);
        faults[i](ws.builder());
        QString error;
        EXPECT_TRUE(ws.builder().write(&error).isEmpty()) << "case " << i;
        EXPECT_FALSE(error.isEmpty()) << "case " << i;
    }
}

} // namespace
