/*
 * Tests how HostPlatform::open reads a workstation profile, an INI-like text with the sections
 * workstation, printers, fonts, drives and shares. It covers which keys set which facts, the
 * defaults for what is left out, how host folders are resolved, and how each fault is reported as
 * the profile's host path, a colon, a line number and a message. The registry file, beside the
 * profile or named by the registry key, is read at open time as well.
 */
#include "platform/WorkstationProfile.h"

#include "support/HostFiles.h"
#include "support/TempWorkstation.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::TempWorkstation;
using zorbiut::testing::writeHostFile;

namespace {

// Overwrites ws.ini on each call, so one TempWorkstation can serve many cases; on failure the
// message goes to error.
std::unique_ptr<HostPlatform> openProfile(const TempWorkstation& ws, const QByteArray& text, QString* error) {
    writeHostFile(ws.hostPath(u"ws.ini"_s), text);
    return HostPlatform::open(ws.hostPath(u"ws.ini"_s), error);
}

TEST(WorkstationProfile, TellsTheFactsOfTheMachine) {
    TempWorkstation ws;
    QString error;
    // The text starts with a UTF-8 byte-order mark, mixes the case of keys, and puts spaces around
    // = and ; comments after values. In the printers section a line holding = is kept whole, while
    // its comment is dropped.
    const auto platform = openProfile(ws,
                                      "\xEF\xBB\xBF[workstation]\r\n"
                                      "user = IDP12345                 ; logged-on user\r\n"
                                      "Domain=ZRB\r\n"
                                      "system = C:\\WINNT\\SYSTEM32\r\n"
                                      "platform = 1\r\n"
                                      "program = D:\\ZRBGROUP\\GUIZORBI\r\n"
                                      "today = 2026-12-12\r\n"
                                      "now = 14:05:09\r\n"
                                      "screen = 15360 x 11520\r\n"
                                      "[printers]\r\n"
                                      "HP LaserJet 4000   ; the first\r\n"
                                      "\\\\PRINTSRV\\Kyocera = 2\r\n"
                                      "[fonts]\r\n"
                                      "Arial\r\n"
                                      "David\r\n",
                                      &error);
    ASSERT_TRUE(platform) << error.toStdString();
    EXPECT_EQ(platform->userName(), u"IDP12345"_s);
    EXPECT_EQ(platform->environmentVariable(u"USERDOMAIN"_s), u"ZRB"_s);
    // Environment variable names match without regard to case, and the user key supplies USERNAME.
    EXPECT_EQ(platform->environmentVariable(u"UserName"_s), u"IDP12345"_s);
    EXPECT_FALSE(platform->environmentVariable(u"PATH"_s))
        << "the host's environment is not the workstation's";
    EXPECT_EQ(platform->systemFolder(), uR"(C:\WINNT\SYSTEM32)"_s);
    EXPECT_EQ(platform->platformId(), 1);
    EXPECT_EQ(platform->programFolder(), uR"(D:\ZRBGROUP\GUIZORBI)"_s);
    // The current folder starts out as the program folder.
    EXPECT_EQ(platform->currentFolder(), uR"(D:\ZRBGROUP\GUIZORBI)"_s);
    EXPECT_EQ(platform->now(), QDateTime(QDate(2026, 12, 12), QTime(14, 5, 9)));
    EXPECT_EQ(platform->screenTwips(), QSize(15360, 11520));
    EXPECT_EQ(platform->printers(), (QStringList{u"HP LaserJet 4000"_s, uR"(\\PRINTSRV\Kyocera = 2)"_s}));
    EXPECT_EQ(platform->fonts(), (QStringList{u"Arial"_s, u"David"_s}));
    // A profile without a drives section has no drives.
    EXPECT_TRUE(platform->driveRoots().isEmpty());
}

// An empty profile is valid. It has no user or domain, system folder C:\WINDOWS\SYSTEM32, platform
// 2, program folder C:\ZRBGROUP\GUIZORBI, a 9600 by 7200 twip screen, and the real clock cut to
// whole seconds.
TEST(WorkstationProfile, FillsWhatItDoesNotSay) {
    TempWorkstation ws;
    QString error;
    const auto platform = openProfile(ws, "", &error);
    ASSERT_TRUE(platform) << error.toStdString();
    EXPECT_FALSE(platform->userName());
    EXPECT_FALSE(platform->environmentVariable(u"USERDOMAIN"_s));
    EXPECT_EQ(platform->systemFolder(), uR"(C:\WINDOWS\SYSTEM32)"_s);
    EXPECT_EQ(platform->platformId(), 2);
    EXPECT_EQ(platform->programFolder(), uR"(C:\ZRBGROUP\GUIZORBI)"_s);
    EXPECT_EQ(platform->screenTwips(), QSize(9600, 7200));
    EXPECT_TRUE(platform->printers().isEmpty());
    EXPECT_TRUE(platform->fonts().isEmpty());
    // Starting one second early leaves room for the dropped milliseconds when now() is compared
    // against the host clock.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime now = platform->now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTime());
    EXPECT_EQ(now.time().msec(), 0) << "the clock has whole seconds";
    ASSERT_TRUE(platform->saveSetting(u"App"_s, u"Sec"_s, u"Key"_s, u"v"_s));
    // Saving a setting writes registry.reg in the same folder as the profile.
    EXPECT_TRUE(QFile::exists(ws.hostPath(u"registry.reg"_s))) << "the registry lives beside the profile";
}

// A profile that fixes only the date stands at midnight of that day; one that fixes only the time
// keeps that time of day.
TEST(WorkstationProfile, AFixedDateAloneStandsAtMidnight) {
    TempWorkstation ws;
    QString error;
    auto platform = openProfile(ws, "[workstation]\ntoday = 2024-02-29\n", &error);
    ASSERT_TRUE(platform) << error.toStdString();
    EXPECT_EQ(platform->now(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    platform = openProfile(ws, "[workstation]\nnow = 23:59:58\n", &error);
    ASSERT_TRUE(platform) << error.toStdString();
    EXPECT_EQ(platform->now().time(), QTime(23, 59, 58));
}

// Relative host folders, for drives and for the registry file, resolve against the profile's
// folder, conf here, so ../disks/c reaches a sibling folder. Absolute ones are used as given, and
// X.TXT finds x.txt.
TEST(WorkstationProfile, HostFoldersAreTakenFromTheProfilesFolder) {
    TempWorkstation ws;
    writeHostFile(ws.hostPath(u"disks/c/x.txt"_s), "relative");
    writeHostFile(ws.hostPath(u"elsewhere/d/y.txt"_s), "absolute");
    writeHostFile(ws.hostPath(u"conf/regs/my.reg"_s),
                  "Windows Registry Editor Version 5.00\n[HKCU\\A]\n\"v\"=\"1\"\n");
    const QByteArray text =
        "[workstation]\nregistry = regs/my.reg\n[drives]\nC = fixed, ../disks/c\nD = cdrom, " +
        ws.hostPath(u"elsewhere/d"_s).toUtf8() + "\n";
    writeHostFile(ws.hostPath(u"conf/ws.ini"_s), text);
    QString error;
    const auto platform = HostPlatform::open(ws.hostPath(u"conf/ws.ini"_s), &error);
    ASSERT_TRUE(platform) << error.toStdString();
    EXPECT_EQ(platform->readFile(uR"(C:\X.TXT)"_s), QByteArray("relative"));
    EXPECT_EQ(platform->readFile(uR"(D:\Y.TXT)"_s), QByteArray("absolute"));
    EXPECT_EQ(platform->registryValue(uR"(HKEY_CURRENT_USER\A)"_s, u"v"_s), RegistryValue(u"1"_s));
}

TEST(WorkstationProfile, AFaultNamesTheFileAndTheLine) {
    // Each case expects the exact message after the host path. Lines count from 1, including blank
    // and comment lines. Drive letters and share names compare without regard to case, and share
    // names also ignore a trailing separator or blank. Control bytes in keys and values are shown
    // as \x escapes.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"[workstation]\nuser = a\n\n[drives]\nC = fixed, c\nA = floppy\n",
         u":6: unknown drive type 'floppy'"_s},
        {"user = a\n", u":1: 'user = a' stands outside any section"_s},
        {"; comment\n[workstations]\n", u":2: unknown section [workstations]"_s},
        {"[workstation]\nusr = a\n", u":2: unknown key 'usr'"_s},
        {"[workstation]\nuser\n", u":2: expected 'key = value', found 'user'"_s},
        {"[workstation]\nplatform = NT\n", u":2: platform id 'NT' is not a number 0, 1 or 2"_s},
        {"[workstation]\ntoday = 12/12/2026\n", u":2: date '12/12/2026' is not YYYY-MM-DD"_s},
        {"[workstation]\nnow = 25:00:00\n", u":2: time '25:00:00' is not HH:MM:SS"_s},
        {"[workstation]\nscreen = big\n", u":2: screen size 'big' is not WIDTHxHEIGHT in twips"_s},
        {"[workstation]\nregistry =\n", u":2: the registry file is not named"_s},
        {"[drives]\nCD = cdrom\n", u":2: 'CD' is not a drive letter"_s},
        {"[drives]\nc = fixed\nC = fixed\n", u":3: drive C is listed twice"_s},
        {"[drives]\nP = network\n", u":2: network drive P needs a share such as \\\\SERVER\\SHARE"_s},
        {"[drives]\nP = network, P:\\GUI\n",
         u":2: network drive P needs a share such as \\\\SERVER\\SHARE"_s},
        {"[shares]\nSERVER = x\n", u":2: 'SERVER' is not a share such as \\\\SERVER\\SHARE"_s},
        {"[shares]\n\\\\S\\X =   ; nothing\n", u":2: share \\\\S\\X needs a host folder"_s},
        {"[shares]\n\\\\S\\X = a\n\\\\s\\x\\ = b\n", u":3: share \\\\s\\x is listed twice"_s},
        {"[shares]\n\\\\S\\X = a\n\\\\s\\x / = b\n", u":3: share \\\\s\\x is listed twice"_s},
        {"[workstation]\nplatform = 99\n", u":2: platform id '99' is not a number 0, 1 or 2"_s},
        {QByteArray("[workstation]\nus\0er = a\x01\n", 25), u":2: unknown key 'us\\x00er'"_s},
        {QByteArray("[workstation]\ntoday = \x1b[2J\0\n", 28),
         u":2: date '\\x1b[2J\\x00' is not YYYY-MM-DD"_s},
    };
    // One workstation serves every case, because openProfile rewrites ws.ini each time.
    TempWorkstation ws;
    for (const auto& [text, message] : cases) {
        QString error;
        EXPECT_FALSE(openProfile(ws, text, &error)) << text.toStdString();
        EXPECT_EQ(error, ws.hostPath(u"ws.ini"_s) + message) << text.toStdString();
    }
}

// A FIFO or a device where the profile or the registry file should be is no
// file: start-up says so instead of waiting for a writer that never comes.
TEST(WorkstationProfile, OnlyRegularFilesAreRead) {
    TempWorkstation ws;
    ws.builder().drive('C', DriveType::Fixed);
    // A valid workstation is written first, so the kind of registry file is the sole cause of the
    // failure.
    ASSERT_FALSE(ws.builder().write().isEmpty());
    const QString registry = ws.hostPath(u"registry.reg"_s);
    QFile::remove(registry);
    // If the pipe cannot be made, the test stops rather than check a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(registry).constData(), 0600), 0);
    QString error;
    EXPECT_FALSE(HostPlatform::open(ws.profilePath(), &error));
    EXPECT_EQ(error, registry + u": not a regular file"_s);

    const QString fifoProfile = ws.hostPath(u"fifo.ini"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoProfile).constData(), 0600), 0);
    EXPECT_FALSE(HostPlatform::open(fifoProfile, &error));
    EXPECT_EQ(error, fifoProfile + u": not a regular file"_s);
    // /dev/zero is a character device and is refused the same way.
    EXPECT_FALSE(HostPlatform::open(u"/dev/zero"_s, &error));
    EXPECT_EQ(error, u"/dev/zero: not a regular file"_s);
}

// The reason after the path comes from the host, so only the path and colon are compared.
TEST(WorkstationProfile, AMissingProfileSaysWhy) {
    TempWorkstation ws;
    QString error;
    EXPECT_FALSE(HostPlatform::open(ws.hostPath(u"none.ini"_s), &error));
    EXPECT_TRUE(error.startsWith(ws.hostPath(u"none.ini"_s) + u": "_s)) << error.toStdString();
}

} // namespace
