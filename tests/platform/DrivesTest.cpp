/*
 * Checks how the workstation platform reports drives and connects network drives to shares. The
 * fixture builds drives of every type plus two shares, maps P onto one and puts a marker file on
 * the other, then opens the platform. ws.reopen() opens a second platform on the same profile to
 * show what a change leaves for the next start. The profile tests write the profile by hand to
 * show that connecting and disconnecting touch only the drive lines.
 */
#include "support/HostFiles.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::readHostFile;
using zorbiut::testing::TempWorkstation;
using zorbiut::testing::writeHostFile;

namespace {

class Drives : public testing::Test {
protected:
    void SetUp() override {
        // E is added before D, so the letter order in the listings comes from sorting, not from
        // the order given here.
        ws.builder()
            .drive('C', DriveType::Fixed)
            .cdrom('E')
            .cdrom('D')
            .drive('A', DriveType::Removable, QString())
            .drive('R', DriveType::RamDisk)
            .drive('U', DriveType::Unknown, QString())
            .share(uR"(\\SERVER\SHARE)"_s)
            .share(uR"(\\SERVER\GUI)"_s)
            .networkDrive('P', uR"(\\SERVER\SHARE)"_s)
            .file(uR"(\\SERVER\GUI\marker.txt)"_s, "gui share");
        platform = ws.open();
        ASSERT_TRUE(platform);
    }

    TempWorkstation ws;
    std::unique_ptr<HostPlatform> platform;
};

// Letters match in either case, and "C:" needs no backslash. Letters not configured, a path below
// a root and the empty string all answer NoRootFolder.
TEST_F(Drives, AnswerTheirTypes) {
    const std::vector<std::pair<QString, DriveType>> cases{
        {u"A:\\"_s, DriveType::Removable},    {u"C:\\"_s, DriveType::Fixed},
        {u"c:\\"_s, DriveType::Fixed},        {u"C:"_s, DriveType::Fixed},
        {u"D:\\"_s, DriveType::CdRom},        {u"E:\\"_s, DriveType::CdRom},
        {u"P:\\"_s, DriveType::Network},      {u"R:\\"_s, DriveType::RamDisk},
        {u"U:\\"_s, DriveType::Unknown},      {u"F:\\"_s, DriveType::NoRootFolder},
        {u"Z:\\"_s, DriveType::NoRootFolder}, {u"C:\\X"_s, DriveType::NoRootFolder},
        {QString(), DriveType::NoRootFolder},
    };
    for (const auto& [root, type] : cases)
        EXPECT_EQ(platform->driveType(root), type) << root.toStdString();
}

// Entries are lower-case letters with a colon, and a network drive adds its remote path in
// brackets as it was stored.
TEST_F(Drives, ListInLetterOrder) {
    EXPECT_EQ(platform->driveRoots(),
              (QStringList{u"A:\\"_s, u"C:\\"_s, u"D:\\"_s, u"E:\\"_s, u"P:\\"_s, u"R:\\"_s, u"U:\\"_s}));
    EXPECT_EQ(platform->driveListEntries(), (QStringList{u"a:"_s, u"c:"_s, u"d:"_s, u"e:"_s,
                                                         uR"(p: [\\SERVER\SHARE])"_s, u"r:"_s, u"u:"_s}));
}

// 85 comes back for a letter already in use, whether network or local. 67 comes back for a remote
// that is no known share or not a UNC path at all. A known share matches in any case, keeps the
// given spelling in the listing, refuses a second connection and survives a reopen.
TEST_F(Drives, ConnectingAnswersAndIsRemembered) {
    EXPECT_EQ(platform->connectDrive(uR"(\\SERVER\SHARE)"_s, u"1"_s, u"P:"_s), 85) << "P is connected";
    EXPECT_EQ(platform->connectDrive(uR"(\\SERVER\GUI)"_s, u"1"_s, u"c:"_s), 85) << "C is a local disk";
    EXPECT_EQ(platform->connectDrive(uR"(\\SERVER\NOPE)"_s, u"1"_s, u"G:"_s), 67);
    EXPECT_EQ(platform->connectDrive(u"nothing"_s, u"1"_s, u"G:"_s), 67);
    EXPECT_EQ(platform->driveType(u"G:\\"_s), DriveType::NoRootFolder);

    EXPECT_EQ(platform->connectDrive(uR"(\\server\gui)"_s, u"1"_s, u"g:"_s), 0);
    EXPECT_EQ(platform->driveType(u"G:\\"_s), DriveType::Network);
    EXPECT_TRUE(platform->driveListEntries().contains(uR"(g: [\\server\gui])"_s));
    // Reading through G reaches the marker file on the GUI share, with both the letter and the
    // file name matched in any case.
    EXPECT_EQ(platform->readFile(uR"(G:\MARKER.TXT)"_s), QByteArray("gui share"));
    EXPECT_EQ(platform->connectDrive(uR"(\\SERVER\GUI)"_s, u"1"_s, u"G:"_s), 85);

    const auto nextStart = ws.reopen();
    ASSERT_TRUE(nextStart);
    EXPECT_EQ(nextStart->driveType(u"G:\\"_s), DriveType::Network);
    EXPECT_EQ(nextStart->driveListEntries(), platform->driveListEntries());
    EXPECT_EQ(nextStart->readFile(uR"(G:\MARKER.TXT)"_s), QByteArray("gui share"));
}

// The share is written into the profile as text; text that would read back
// as something else is no share.
TEST_F(Drives, ConnectingRefusesTextTheProfileCannotHold) {
    // The profile bytes are captured first, to show that the refused attempts write nothing.
    const QByteArray profileBefore = readHostFile(ws.profilePath());
    // Line breaks, a semicolon, a tab and NUL are each refused with 67 and leave the profile
    // unchanged, so the reopened profile still names the same user. A space inside the remote is
    // accepted.
    for (const QString& remote :
         {u"\\\\SERVER\\GUI\nuser = INTRUDER"_s, u"\\\\SERVER\\GUI\\X\n[workstation]"_s,
          u"\\\\SERVER\\GUI\\X;cut"_s, u"\\\\SERVER\\GUI\\A\rB"_s, u"\\\\SERVER\\GUI\\A\tB"_s,
          QString(u"\\\\SERVER\\GUI\\A"_s + QChar(0))}) {
        EXPECT_EQ(platform->connectDrive(remote, QString(), u"G:"_s), 67) << remote.toStdString();
        EXPECT_EQ(platform->driveType(u"G:\\"_s), DriveType::NoRootFolder);
    }
    EXPECT_EQ(readHostFile(ws.profilePath()), profileBefore);
    const auto nextStart = ws.reopen();
    ASSERT_TRUE(nextStart);
    EXPECT_EQ(nextStart->userName(), platform->userName());

    EXPECT_EQ(platform->connectDrive(u"\\\\SERVER\\GUI\\SUB FOLDER"_s, QString(), u"G:"_s), 0);
    EXPECT_TRUE(platform->driveListEntries().contains(u"g: [\\\\SERVER\\GUI\\SUB FOLDER]"_s));
}

// Local and unconfigured letters answer 2250. A network letter, matched in any case, is removed
// only once, after which its files are out of reach and a reopen no longer has it.
TEST_F(Drives, DisconnectingOnlyTakesNetworkDrives) {
    EXPECT_EQ(platform->disconnectDrive(u"C:"_s, true), 2250);
    EXPECT_EQ(platform->disconnectDrive(u"F:"_s, true), 2250);
    EXPECT_EQ(platform->disconnectDrive(u"p:"_s, true), 0);
    EXPECT_EQ(platform->driveType(u"P:\\"_s), DriveType::NoRootFolder);
    EXPECT_EQ(platform->disconnectDrive(u"P:"_s, true), 2250);
    EXPECT_FALSE(platform->fileExists(uR"(P:\marker.txt)"_s));

    const auto nextStart = ws.reopen();
    ASSERT_TRUE(nextStart);
    EXPECT_EQ(nextStart->driveType(u"P:\\"_s), DriveType::NoRootFolder);
    EXPECT_EQ(nextStart->driveType(u"C:\\"_s), DriveType::Fixed);
}

// Connecting G adds its line at the end of the [drives] section, before the blank line, and leaves
// comments and spacing elsewhere byte for byte. Disconnecting removes just that line. P is the
// section's last line, so removing and re-adding it gives back the original bytes.
TEST(DriveProfile, WritingBackKeepsTheRestOfTheProfile) {
    TempWorkstation ws;
    const QByteArray profile = "; the test workstation\r\n"
                               "[workstation]\r\n"
                               "user = IDP12345   ; the user\r\n"
                               "\r\n"
                               "[drives]\r\n"
                               "C = fixed, c   ; system disk\r\n"
                               "P = network, \\\\SERVER\\SHARE\r\n"
                               "\r\n"
                               "[shares]\r\n"
                               "\\\\SERVER\\SHARE = share\r\n"
                               "\\\\SERVER\\GUI = gui\r\n";
    writeHostFile(ws.hostPath(u"ws.ini"_s), profile);
    QString error;
    auto platform = HostPlatform::open(ws.hostPath(u"ws.ini"_s), &error);
    ASSERT_TRUE(platform) << error.toStdString();

    ASSERT_EQ(platform->connectDrive(uR"(\\SERVER\GUI)"_s, QString(), u"G:"_s), 0);
    EXPECT_EQ(readHostFile(ws.hostPath(u"ws.ini"_s)), QByteArray("; the test workstation\r\n"
                                                                 "[workstation]\r\n"
                                                                 "user = IDP12345   ; the user\r\n"
                                                                 "\r\n"
                                                                 "[drives]\r\n"
                                                                 "C = fixed, c   ; system disk\r\n"
                                                                 "P = network, \\\\SERVER\\SHARE\r\n"
                                                                 "G = network, \\\\SERVER\\GUI\r\n"
                                                                 "\r\n"
                                                                 "[shares]\r\n"
                                                                 "\\\\SERVER\\SHARE = share\r\n"
                                                                 "\\\\SERVER\\GUI = gui\r\n"));
    ASSERT_EQ(platform->disconnectDrive(u"G:"_s, true), 0);
    EXPECT_EQ(readHostFile(ws.hostPath(u"ws.ini"_s)), profile);
    ASSERT_EQ(platform->disconnectDrive(u"P:"_s, true), 0);
    ASSERT_EQ(platform->connectDrive(uR"(\\SERVER\SHARE)"_s, QString(), u"P:"_s), 0);
    EXPECT_EQ(readHostFile(ws.hostPath(u"ws.ini"_s)), profile);
}

// A profile with no [drives] section gets one appended after a blank line, written with the file's
// own LF line ends. The reopened platform lists the new drive.
TEST(DriveProfile, AProfileWithoutDrivesGainsTheSection) {
    TempWorkstation ws;
    writeHostFile(ws.hostPath(u"ws.ini"_s), "[shares]\n\\\\S\\X = x\n");
    QString error;
    auto platform = HostPlatform::open(ws.hostPath(u"ws.ini"_s), &error);
    ASSERT_TRUE(platform) << error.toStdString();
    ASSERT_EQ(platform->connectDrive(uR"(\\S\X)"_s, QString(), u"X:"_s), 0);
    EXPECT_EQ(readHostFile(ws.hostPath(u"ws.ini"_s)),
              QByteArray("[shares]\n\\\\S\\X = x\n\n[drives]\nX = network, \\\\S\\X\n"));
    QString reopenError;
    auto again = HostPlatform::open(ws.hostPath(u"ws.ini"_s), &reopenError);
    ASSERT_TRUE(again) << reopenError.toStdString();
    EXPECT_EQ(again->driveListEntries(), QStringList{uR"(x: [\\S\X])"_s});
}

} // namespace
