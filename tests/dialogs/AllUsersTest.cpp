/*
 * Drives the all-users settings window, reached through the client settings window, with scripted
 * steps, and checks its grid, its confirm button and the AllUsers.ini it edits. Each test builds a
 * fresh workstation with install and usually adds a terminal user tree with installTerminalUser.
 * It then runs steps through inSettings, with a command line naming the user folder the program
 * starts in. For a user folder such as D:\ZRBTSR\TECH01, the file edited is
 * ZRBGROUP\Startup\AllUsers.ini under that folder's parent. The dumped grid, the messages and the
 * file bytes are then compared with values built by grid and ansiLines.
 */
#include "DialogsFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Placed ahead of the steps that need the window, so everything after it runs inside the all-users
// window.
const QString openAllUsers = u"click cmdAllUsers\n"_s;

// Builds the expected dumped grid: a header row of two captions, then one two-cell row per key and
// value in the given order, so a comparison also checks row order.
QJsonArray grid(const QList<std::pair<QString, QString>>& rows) {
    QJsonArray cells{QJsonArray{u"תאור"_s, u"הערך"_s}};
    for (const auto& [key, value] : rows)
        cells.append(QJsonArray{key, value});
    return cells;
}

// The command line points at C:\ZRBGROUP and no terminal user tree is installed, yet the window
// still opens, with no rows and confirm hidden. The two cmdBitul clicks close this window and then
// the settings window.
TEST(AllUsersSettings, NoTerminalServerShowsAnEmptyGridAndNoConfirm) {
    AppWorkstation ws;
    install(ws);
    const AppRun run =
        inSettings(ws, openAllUsers + u"dump\nclick cmdBitul\nclick cmdBitul\n"_s, u"C:\\ZRBGROUP"_s);
    EXPECT_EQ(openedWindows(run).last(), u"AllUsers"_s) << run.transcript();
    EXPECT_TRUE(cellsOf(run, u"Vs"_s).isEmpty());
    EXPECT_FALSE(run.dumped(u"cmdIshur"_s).value(u"visible"_s).toBool());
}

// Without a command line the button itself is hidden, so the dump is taken in the settings window
// and a single cmdBitul ends the run.
TEST(AllUsersSettings, TheButtonIsHiddenWithoutAnInstallationPath) {
    AppWorkstation ws;
    install(ws);
    const AppRun run = inSettings(ws, u"dump cmdAllUsers\nclick cmdBitul\n"_s);
    EXPECT_FALSE(run.dumped(u"cmdAllUsers"_s).value(u"visible"_s).toBool());
}

// Only the five grid keys inside [Global] change. The two keys absent from the file are added
// after MifalName, the last [Global] line, before [Printers]. Port=LPT1 under [Printers] and the
// comment stay as they are.
TEST(AllUsersSettings, TheFiveKeysAreEditedInTheServersFileAndTheRestIsUntouched) {
    AppWorkstation ws;
    install(ws);
    installTerminalUser(ws, u"D:\\ZRBTSR\\TECH01\\"_s);
    // Registers D as a fixed drive so that paths on it, given through the lower-case command line,
    // can be reached.
    ws.builder().drive('D', platform::DriveType::Fixed);
    const QString file = u"D:\\ZRBTSR\\ZRBGROUP\\Startup\\AllUsers.ini"_s;
    ws.builder().file(file, ansiLines({u"; kept as it is"_s, u"[Global]"_s, u"SessionLimit = 40"_s,
                                       u"Port=8080"_s, u"JavaUrl = http://portal/java"_s,
                                       u"MifalName=זורבי"_s, u"[Printers]"_s, u"Port=LPT1"_s}));
    // Row 1 of Vs is Port and row 2 is JavaUrl, with row 0 the header. Typing '9090  ' and blanks
    // gives 9090 and an empty JavaUrl, so trailing blanks are trimmed. answer ok dismisses the
    // saved message, and one cmdBitul is then enough to close the settings window.
    const AppRun run = inSettings(ws,
                                  openAllUsers + u"dump Vs\ncell Vs 1 1 9090  \ncell Vs 2 1   \ndump Vs\n"
                                                 u"click cmdIshur\nanswer ok\nclick cmdBitul\n"_s,
                                  u"d:\\zrbtsr\\tech01"_s);
    // The dumped values are the edited ones, so this is the dump taken after the cell steps.
    // MifalName is read from the file, NatAddress is empty and FixJavaFile shows TRUE although the
    // file has neither key.
    EXPECT_EQ(cellsOf(run, u"Vs"_s), grid({{u"Port"_s, u"9090"_s},
                                           {u"JavaUrl"_s, u""_s},
                                           {u"MifalName"_s, u"זורבי"_s},
                                           {u"NatAddress"_s, u""_s},
                                           {u"FixJavaFile"_s, u"TRUE"_s}}))
        << run.transcript();
    // Exactly one message is expected: the save confirmation with the maintenance title, and the
    // full file path after a CR LF.
    ASSERT_EQ(run.messages().size(), 1);
    EXPECT_EQ(run.messages()[0].value(u"title"_s).toString(), u"תחזוקה"_s);
    EXPECT_EQ(run.messageTexts()[0], u"הנתונים נשמרו בקובץ\r\n"_s + file);
    // Compared as decoded std::string so a mismatch prints readable text. The rewritten keys lose
    // the blanks around '=', while SessionLimit keeps its own.
    EXPECT_EQ(
        text::decodeAnsi(bytesOf(ws, file)).toStdString(),
        text::decodeAnsi(ansiLines({u"; kept as it is"_s, u"[Global]"_s, u"SessionLimit = 40"_s,
                                    u"Port=9090"_s, u"JavaUrl="_s, u"MifalName=זורבי"_s, u"NatAddress="_s,
                                    u"FixJavaFile=TRUE"_s, u"[Printers]"_s, u"Port=LPT1"_s}))
            .toStdString());
}

// On a UNC installation the Startup folder exists on the share but AllUsers.ini does not, so the
// grid shows only defaults and confirming creates the file.
TEST(AllUsersSettings, OnANetworkInstallationAMissingFileIsCreated) {
    AppWorkstation ws;
    install(ws);
    ws.builder().share(u"\\\\TSR1\\APPS"_s).folder(u"\\\\TSR1\\APPS\\ZRBTSR\\ZRBGROUP\\Startup"_s);
    installTerminalUser(ws, u"\\\\TSR1\\APPS\\ZRBTSR\\TECH01\\"_s);
    const QString file = u"\\\\TSR1\\APPS\\ZRBTSR\\ZRBGROUP\\Startup\\AllUsers.ini"_s;
    const AppRun run =
        inSettings(ws, openAllUsers + u"dump Vs\nclick cmdIshur\nanswer ok\nclick cmdBitul\n"_s,
                   u"\\\\TSR1\\APPS\\ZRBTSR\\TECH01"_s);
    EXPECT_EQ(cellsOf(run, u"Vs"_s), grid({{u"Port"_s, u""_s},
                                           {u"JavaUrl"_s, u""_s},
                                           {u"MifalName"_s, u""_s},
                                           {u"NatAddress"_s, u""_s},
                                           {u"FixJavaFile"_s, u"TRUE"_s}}))
        << run.transcript();
    EXPECT_EQ(run.messageTexts(), QStringList{u"הנתונים נשמרו בקובץ\r\n"_s + file});
    // A created file holds just the [Global] header and the five keys in grid order, with
    // FixJavaFile set to TRUE.
    EXPECT_EQ(bytesOf(ws, file), ansiLines({u"[Global]"_s, u"Port="_s, u"JavaUrl="_s, u"MifalName="_s,
                                            u"NatAddress="_s, u"FixJavaFile=TRUE"_s}));
}

// Compared with the successful run, an extra cmdBitul is needed, because after the failure message
// the all-users window stays open.
TEST(AllUsersSettings, AFileThatCannotBeWrittenIsNamedAndNotReportedSaved) {
    AppWorkstation ws;
    install(ws);
    installTerminalUser(ws, u"C:\\ZRBTSR\\TECH01\\"_s);
    const QString file = u"C:\\ZRBTSR\\ZRBGROUP\\Startup\\AllUsers.ini"_s;
    ws.builder().file(file, ansiLines({u"[Global]"_s, u"Port=8080"_s}));
    // The assertion makes sure the file really became read-only before the save is attempted.
    ASSERT_TRUE(ws.platform().setReadOnly(file, true));
    const AppRun run = inSettings(
        ws, openAllUsers + u"cell Vs 1 1 9090\nclick cmdIshur\nanswer ok\nclick cmdBitul\nclick cmdBitul\n"_s,
        u"C:\\ZRBTSR\\TECH01"_s);
    ASSERT_EQ(run.messageTexts().size(), 1) << run.transcript();
    // Checked with startsWith because text may follow the path; the message must name the file and
    // must not be the saved message.
    EXPECT_TRUE(run.messageTexts()[0].startsWith(u"לא ניתן לכתוב את הקובץ\n"_s + file));
    // The file keeps its original bytes, with Port still 8080.
    EXPECT_EQ(bytesOf(ws, file), ansiLines({u"[Global]"_s, u"Port=8080"_s}));
}

} // namespace
