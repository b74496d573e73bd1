/*
 * Opens the client settings side windows on the demo and confirms them without editing. It then
 * checks that every settings file is byte-for-byte as before and that the actuarial setup's batch
 * and letters folder exist. A second test runs as a terminal server user and saves one edited cell
 * of the AllUsers settings grid, then checks the written file.
 */
#include "DemoFixture.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The side windows of the client settings window, confirmed on the demo
// workstation without a change: each rewrites its files as they were.
TEST_F(DemoWorkstation, TheSideWindowsConfirmWhatTheDemoHolds) {
    const QString client = u"C:\\ZRBGROUP\\GUIZORBI\\"_s;
    const QStringList files{u"Sql.ini"_s,  u"MIFALIM.DAT"_s,  u"ACTUPREF.0012"_s, u"ACTUPREF.0047"_s,
                            u"ACTU.INI"_s, u"BKUPACTU.INI"_s, u"UPLOAD.INI"_s};
    QList<QByteArray> before;
    // "<missing>" stands in for an absent file, so a file that is created or deleted also shows up
    // as a mismatch.
    for (const QString& file : files)
        before << host().readFile(client + file).value_or("<missing>");
    // Each side window is confirmed in turn, and only the actuarial one raises a message, answered
    // with ok.
    const AppRun run = runScript(u"click CMD_EMU_INI\nclick CMDEMU_SQL\nclick CMD_ISHUR\n"
                                 u"click Cmd_Actu\nclick Cmd_Ishur\nanswer ok\nclick cmdBitul\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(run.messageTexts(), QStringList{u"ההגדרות נשמרו"_s});
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_EQ(host().readFile(client + files[i]).value_or("<missing>"), before[i])
            << files[i].toStdString();
    EXPECT_TRUE(host().fileExists(client + u"ACTUARIA.BAT"_s));
    EXPECT_TRUE(host().folderExists(client + u"ACTU\\0047\\LETTERS"_s));
}

TEST_F(DemoWorkstation, TheTerminalServerUserReachesTheAllUsersSettings) {
    const QString file = u"C:\\ZRBTSR\\ZRBGROUP\\Startup\\AllUsers.ini"_s;
    // The command line names the user's folder under C:\ZRBTSR, which opens the program as that
    // terminal server user and makes cmdAllUsers reach the shared AllUsers.ini.
    const AppRun run = runScript(u"click CMD_EMU_INI\nclick cmdAllUsers\ncell Vs 1 1 9090\nclick cmdIshur\n"
                                 u"answer ok\nclick cmdBitul\n"_s,
                                 u"C:\\ZRBTSR\\USER1"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(run.messageTexts(), QStringList{u"הנתונים נשמרו בקובץ\r\n"_s + file});
    const QString written = text::decodeAnsi(host().readFile(file).value_or(QByteArray()));
    EXPECT_TRUE(written.contains(u"Port=9090\r\n"_s)) << written.toStdString();
    EXPECT_TRUE(written.contains(u"FixJavaFile=TRUE\r\n"_s)) << written.toStdString();
    // SessionLimit is not in the grid, so its presence shows the save merges into the existing
    // file rather than rewriting only the grid's keys.
    EXPECT_TRUE(written.contains(u"SessionLimit=40\r\n"_s)) << "a key the window does not show is kept";
}

} // namespace
