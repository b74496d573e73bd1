/*
 * Exercises the settings window's workstation tools through headless runs. The tools are restoring
 * backed-up system files listed in FileList.dat, the component check, starting the port program,
 * and a secure sign-in that takes the day's service code. SetUp installs drive C with HAFAZA.INI,
 * an Emu.ini with ZorbiAppIni = 1, a ZorbiApp.ini with [PORT] ACTIVE = TRUE, tlus.ini and an empty
 * system folder. press puts each script between opening the window and cancelling it. A unit test
 * pins the service-code format, and a fixture test makes two controls share a tab slot so the
 * component check fails.
 */
#include "settings/WorkstationTools.h"

#include "platform/SealedBytes.h"
#include "program/WholeProgram.h"
#include "support/AppWorkstation.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString client = u"C:\\ZRBGROUP\\"_s;
const QString backups = client + u"GuiZorbi\\BackupFiles\\"_s;
// Written when a restore runs through its list, even an empty one, and not when the folder or list
// is missing.
const QString marker = client + u"GuiZorbi\\RestDLL.flg"_s;
// Created empty in SetUp; tests add the current files that a restore overwrites.
const QString system = u"C:\\WINDOWS\\SYSTEM32\\"_s;
// The service code of the workstation's day, 12 December 2026.
const QString todaysCode = u"135295C"_s;

QString field(const QJsonObject& line, const char* key) {
    return line.value(QLatin1String(key)).toString();
}

// The client settings window's workstation tools, pressed headless.
class WorkstationTools : public ::testing::Test {
protected:
    void SetUp() override {
        ws.installOn('C');
        ws.builder()
            .file(client + u"GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP12345"_s, u"ZRBGROUP=C:\\"_s}))
            .file(client + u"startup\\Emu.ini"_s,
                  ansiLines({u"[Application]"_s, u"ZorbiAppIni"_s.leftJustified(26, u' ') + u"= 1"_s}))
            .file(client + u"ZorbiApp.ini"_s, ansiLines({u"[PORT]"_s, u"ACTIVE = TRUE"_s}))
            .file(client + u"tlus\\tlus.ini"_s, ansiLines({u"TRACE=0"_s}))
            .folder(system);
        ws.beforeStart([](forms::Session& session) { program::attachAllParts(session); });
    }
    AppRun press(const QString& steps) {
        // cmdBitul is appended so every run closes the window; steps must therefore end with a
        // newline.
        const AppRun run = ws.run(u"click CMD_EMU_INI\n"_s + steps + u"click cmdBitul\n"_s);
        EXPECT_EQ(run.status, 0) << run.transcript();
        return run;
    }

    AppWorkstation ws;
};

TEST_F(WorkstationTools, RestoreCopiesEachListedFileBackAndCountsWhatItRestored) {
    // The list holds a blank line and GONE.OCX, which has no backup. Only ZrbCrypt.dll has a
    // current copy, which the restore overwrites.
    ws.builder()
        .file(backups + u"FileList.dat"_s, ansiLines({system + u"ZrbCrypt.dll"_s, QString(),
                                                      system + u"MSCOMCTL.OCX"_s, system + u"GONE.OCX"_s}))
        .file(backups + u"ZrbCrypt.dll"_s, QByteArray("old crypt"))
        .file(backups + u"MSCOMCTL.OCX"_s, QByteArray("old controls"))
        .file(system + u"ZrbCrypt.dll"_s, QByteArray("new crypt"));
    // Refusing shows only the question and leaves the current file alone.
    const AppRun refused = press(u"click cmdRestoreDLL\nanswer no\n"_s);
    EXPECT_EQ(refused.messages().size(), 1);
    EXPECT_EQ(ws.bytes(system + u"ZrbCrypt.dll"_s), QByteArray("new crypt"));

    // Three messages: the yes/no question, the summary, then one naming GONE.OCX. The count is 2,
    // since the blank line is skipped and GONE.OCX fails.
    const AppRun run = press(u"click cmdRestoreDLL\nanswer yes\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.messages().size(), 3) << run.transcript();
    const QJsonObject question = run.messages()[0];
    EXPECT_EQ(field(question, "title"), u"שחזור קבצים"_s);
    EXPECT_EQ(field(question, "buttons"), u"yesno"_s);
    EXPECT_EQ(run.messageTexts()[1], u"שחזור הקבצים הסתיים\r\nשוחזרו 2 קבצים"_s);
    EXPECT_EQ(field(run.messages()[1], "icon"), u"none"_s);
    EXPECT_TRUE(run.messageTexts()[2].contains(system + u"GONE.OCX - "_s)) << run.transcript();
    EXPECT_EQ(ws.bytes(system + u"ZrbCrypt.dll"_s), QByteArray("old crypt"));
    EXPECT_EQ(ws.bytes(system + u"MSCOMCTL.OCX"_s), QByteArray("old controls"));
    EXPECT_TRUE(ws.exists(marker));
}

TEST_F(WorkstationTools, RestoreSaysWhatIsMissing) {
    // With no backup folder, the second message names the folder without its trailing backslash.
    const AppRun noFolder = press(u"click cmdRestoreDLL\nanswer yes\nanswer ok\n"_s);
    EXPECT_EQ(noFolder.messageTexts().value(1), u"הספרייה "_s + backups.chopped(1) + u" אינה קיימת"_s);
    ws.builder().folder(backups);
    // The builder writes the workstation once: the folder goes in through the platform.
    ws.platform().createFolder(backups);
    const AppRun noList = press(u"click cmdRestoreDLL\nanswer yes\nanswer ok\n"_s);
    EXPECT_EQ(noList.messageTexts().value(1), u"הקובץ "_s + backups + u"FileList.dat אינו קיים"_s);
    EXPECT_EQ(field(noList.messages().value(1), "title"), u"ספרייה לא קיימת"_s);
    // A missing list ends before the marker is written.
    EXPECT_FALSE(ws.exists(marker));

    // An empty list file counts as a finished restore of 0 files and writes the marker.
    ws.platform().writeFile(backups + u"FileList.dat"_s, {});
    const AppRun empty = press(u"click cmdRestoreDLL\nanswer yes\nanswer ok\n"_s);
    EXPECT_EQ(empty.messageTexts().value(1), u"שחזור הקבצים הסתיים\r\nשוחזרו 0 קבצים"_s);
    EXPECT_TRUE(ws.exists(marker));
}

TEST_F(WorkstationTools, TheComponentCheckPassesOnTheWindowsAsDesigned) {
    // Command2 is the component check; with no controls moved, it passes with one message.
    const AppRun run = press(u"click Command2\nanswer ok\n"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{u"הבדיקה הסתיימה בהצלחה"_s}) << run.transcript();
    EXPECT_EQ(field(run.messages()[0], "title"), u"בדיקת רכיבים"_s);
}

TEST_F(WorkstationTools, PortFixStartsItsProgramWhenItIsThere) {
    // Index 0 in ComboYesNo(15) shows the port button. Without the program, pressing it gives a
    // message with the expected path.
    const QString steps = u"click cmdZorbiApp(0)\nselect ComboYesNo(15) 0\nclick cmdPort\nanswer ok\n"_s;
    const AppRun missing = press(steps);
    EXPECT_EQ(missing.messageTexts(),
              QStringList{u"הקובץ להפעלה לא נמצא בנתיבו\r\n"_s + client + u"Port\\FreePort.exe"_s});
    ws.platform().createFolder(client + u"Port"_s);
    ws.platform().writeFile(client + u"Port\\FreePort.exe"_s, QByteArray("MZ"));
    // No answer is queued, because with the program present no message is expected.
    const AppRun run = press(u"click cmdZorbiApp(0)\nselect ComboYesNo(15) 0\nclick cmdPort\n"_s);
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    ASSERT_EQ(run.events(u"start"_s).size(), 1);
    // The program starts with the argument GUI in a normal window.
    EXPECT_EQ(field(run.events(u"start"_s)[0], "command"), client + u"Port\\FreePort.exe GUI"_s);
    EXPECT_EQ(field(run.events(u"start"_s)[0], "window"), u"normal"_s);
}

TEST_F(WorkstationTools, TheSecureSignInTakesTheDaysCode) {
    // The date written in decimal is refused; txtCRS keeps its off text and no sealed file is
    // written.
    const AppRun wrong = press(u"click cmdZorbiApp(0)\nclick cmdCRS\nanswer text 20261212\nanswer ok\n"
                               u"dump txtCRS\ndump cmdCRS\n"_s);
    EXPECT_EQ(wrong.messageTexts(), QStringList{u".סיסמה לא נכונה .יש להכניס סיסמה תקינה"_s});
    EXPECT_EQ(field(wrong.dumped(u"txtCRS"_s), "text"), u"הפעל>"_s);
    EXPECT_FALSE(ws.exists(client + u"ZSECURE.BIN"_s));

    // Lower case is accepted.
    const AppRun right = press(u"click cmdZorbiApp(0)\nclick cmdCRS\nanswer text "_s + todaysCode.toLower() +
                               u"\ndump txtCRS\ndump cmdCRS\n"_s);
    EXPECT_TRUE(right.messages().isEmpty()) << right.transcript();
    EXPECT_EQ(field(right.dumped(u"txtCRS"_s), "text"), u"מופעל"_s);
    EXPECT_FALSE(right.dumped(u"cmdCRS"_s).value(u"enabled"_s).toBool());
    // Sign-in writes IDP12345 followed by CR LF to ZSECURE.DAT and a sealed copy of the same bytes
    // to ZSECURE.BIN.
    EXPECT_EQ(ws.bytes(client + u"ZSECURE.DAT"_s), QByteArray("IDP12345\r\n"));
    QString error;
    EXPECT_EQ(platform::sealing::open("QAMTELVORISK", ws.bytes(client + u"ZSECURE.BIN"_s), &error),
              QByteArray("IDP12345\r\n"))
        << error.toStdString();

    // The next time the window opens, the sign-in shows as on.
    const AppRun reopened = press(u"dump cmdCRS\n"_s);
    EXPECT_FALSE(reopened.dumped(u"cmdCRS"_s).value(u"enabled"_s).toBool());
}

TEST_F(WorkstationTools, ACipherFailureLeavesTheSecureSignInOff) {
    // A folder at ZSECURE.BIN's path makes writing the sealed file fail.
    ws.builder().folder(client + u"ZSECURE.BIN"_s);
    const AppRun run = press(u"click cmdZorbiApp(0)\nclick cmdCRS\nanswer text "_s + todaysCode +
                             u"\nanswer ok\ndump txtCRS\ndump cmdCRS\n"_s);
    ASSERT_EQ(run.messages().size(), 1) << run.transcript();
    // The message starts with the label, the path and a colon; after it the sign-in stays off and
    // its button stays enabled.
    EXPECT_TRUE(run.messageTexts()[0].startsWith(u"EncryptFile_Chilkat :: "_s + client + u"ZSECURE.BIN: "_s))
        << run.transcript();
    EXPECT_EQ(field(run.messages()[0], "title"), u"Zsecure - תקלה הצפנה"_s);
    EXPECT_EQ(field(run.dumped(u"txtCRS"_s), "text"), u"הפעל>"_s);
    EXPECT_TRUE(run.dumped(u"cmdCRS"_s).value(u"enabled"_s).toBool());
}

// As a hexadecimal number, 135295C equals 20261212, the day written as year, month and day.
TEST(ServiceCode, IsTheDateReadAsAHexadecimalNumber) {
    const QDate day(2026, 12, 12);
    EXPECT_TRUE(settings::CheckServiceCode(u"135295C"_s, day));
    // Surrounding spaces, one leading zero and lower case are all accepted.
    EXPECT_TRUE(settings::CheckServiceCode(u" 0135295c "_s, day));
    // Rejected: empty text, the decimal date, the next value, 0x or &H prefixes, two leading zeros
    // and an inner space.
    for (const QString& wrong :
         {u""_s, u"20261212"_s, u"135295D"_s, u"0x135295C"_s, u"&H135295C"_s, u"00135295C"_s, u"1352 95C"_s})
        EXPECT_FALSE(settings::CheckServiceCode(wrong, day)) << wrong.toStdString();
}

} // namespace

#include "settings/Agdara.h"
#include "settings/SettingsFixture.h"

namespace {

// A field moved onto another's slot is told of, and the check fails.
TEST_F(SettingsFixture, TheComponentCheckFailsOnASharedSlot) {
    install();
    builder().file(emuPath, ansiLines({u"[Application]"_s}));
    start();
    settings::frmAgdara& window = settingsWindow();
    // Gives txtEmulName the same tab index as cmbEmulator.
    window.control(u"txtEmulName"_s).setTabIndex(window.control(u"cmbEmulator"_s).tabIndex());
    // Three Ok answers: one for each side of the pair, then one for the failure message.
    for (int message = 0; message < 3; ++message)
        prompts.answer(forms::MessageAnswer::Ok);
    settings::CheckControls(window);
    // The shared slot is reported twice, once from each control's side, before the failure
    // message.
    EXPECT_EQ(messageTexts(),
              (QStringList{u"Control1: cmbEmulator, Control2: txtEmulName"_s,
                           u"Control1: txtEmulName, Control2: cmbEmulator"_s, u"הבדיקה נכשלה"_s}));
    // The busy state is balanced again once the check ends.
    EXPECT_EQ(prompts.busyDepth, 0);
}

} // namespace
