/*
 * Checks the console buttons: CMD_DOS, CMD_DOS_DISTRIB and CMD_SET each write a batch script and
 * start it. expectWrittenAndStarted runs any preparatory steps, clicks the button and then
 * requires no message, the exact script bytes, and one start event naming the script and its
 * window state. The cases vary the TXT_ZRBGROUP or TXT_DISTRIB field, the command line and the
 * NEWTREE.DAT marker, which change the drive and folder lines of the script. The last test makes
 * the script read-only and expects a message naming it and no start.
 */
#include "DistribFixture.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Both console scripts are written here, under the client folder of the installation that prepare
// puts on C.
const QString todos = u"C:\\ZRBGROUP\\GUIZORBI\\TODOS.BAT"_s;

// Each expected value is the whole byte content, with CRLF line ends, that the script file must
// hold after the click.
struct ScriptCase {
    const char* what;
    // Steps are prepended to the click, so each of their lines must end in a newline.
    QString steps; // before the click
    QString commandLine;
    QString script; // where the script is written and started from
    QByteArray bytes;
};

// The ASSERTs return from this helper only, so the calling loop goes on to the next case after a
// failure.
void expectWrittenAndStarted(AppWorkstation& ws, const ScriptCase& c, const QString& button,
                             const QString& window) {
    const AppRun run = ws.run(c.steps + u"click "_s + button + u"\n"_s, c.commandLine);
    ASSERT_EQ(run.status, 0) << c.what << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << c.what << run.transcript();
    EXPECT_EQ(ws.bytes(c.script), c.bytes) << c.what;
    const auto starts = run.events(u"start"_s);
    // Exactly one start is required before starts[0] is read.
    ASSERT_EQ(starts.size(), 1) << c.what << run.transcript();
    EXPECT_EQ(textOf(starts[0], "command"), c.script) << c.what;
    EXPECT_EQ(textOf(starts[0], "window"), window) << c.what;
}

TEST(ConsoleScripts, ClientFolderConsoleChangesToTheDriveWhenTheFieldNamesOne) {
    // With no field set, the installation on C gives "C:". "E:  " is trimmed and needs no
    // backslash. A UNC path gives no drive line, only the CD. An installation path on the command
    // line moves both the script and its folder to D.
    const ScriptCase cases[] = {
        {"drive path", {}, {}, todos, "C:\r\nCD\\ZRBGROUP\\GUIZORBI\r\nCOMMAND.COM\r\n"},
        {"drive field without its backslash, with blanks",
         u"set TXT_ZRBGROUP   E:  \n"_s,
         {},
         todos,
         "E:\r\nCD\\ZRBGROUP\\GUIZORBI\r\nCOMMAND.COM\r\n"},
        {"path without a drive letter",
         u"set TXT_ZRBGROUP \\\\SERVER\\SHARE\\\n"_s,
         {},
         todos,
         "CD\\ZRBGROUP\\GUIZORBI\r\nCOMMAND.COM\r\n"},
        {"installation given on the command line",
         {},
         u"D:\\ZRBTSR\\USER1"_s,
         u"D:\\ZRBTSR\\USER1\\GUIZORBI\\TODOS.BAT"_s,
         "D:\r\nCD\\ZRBTSR\\USER1\\GUIZORBI\r\nCOMMAND.COM\r\n"},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        // Drive D and its folder are made for every case, so the command-line case has somewhere
        // to write.
        ws.builder().drive('D', platform::DriveType::Fixed).folder(u"D:\\ZRBTSR\\USER1\\GUIZORBI"_s);
        // An older script is replaced whole.
        ws.builder().file(c.script, "an older script with a much longer line than the new one\r\nEXIT\r\n");
        expectWrittenAndStarted(ws, c, u"CMD_DOS"_s, u"maximized"_s);
    }
}

TEST(ConsoleScripts, DistributionConsoleChangesToThePackageFolder) {
    // The Hebrew folder name reaches the file as ANSI code-page bytes, so its expected value is
    // built from encodeAnsi and not from UTF-8.
    QByteArray hebrew = "P:\r\nCD\\\r\nCD P:\\";
    hebrew += text::encodeAnsi(u"הפצה"_s) + "\\DISTRIB\r\nCOMMAND.COM\r\n";
    const ScriptCase cases[] = {
        {"drive path", {}, {}, todos, "P:\r\nCD\\\r\nCD P:\\GUI\\DISTRIB\r\nCOMMAND.COM\r\n"},
        {"folder without its backslash",
         u"set TXT_DISTRIB P:\\GUI\n"_s,
         {},
         todos,
         "P:\r\nCD\\\r\nCD P:\\GUI\\DISTRIB\r\nCOMMAND.COM\r\n"},
        {"network path under the # convention",
         u"set TXT_DISTRIB #\nset Txt_Map \\\\SERVER\\SHARE\n"_s,
         {},
         todos,
         "CD \\\\SERVER\\SHARE\\DISTRIB\r\nCOMMAND.COM\r\n"},
        {"Hebrew folder name, in the ANSI code page", u"set TXT_DISTRIB P:\\הפצה\\\n"_s, {}, todos, hebrew},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        expectWrittenAndStarted(ws, c, u"CMD_DOS_DISTRIB"_s, u"maximized"_s);
    }
}

TEST(ConsoleScripts, DistributionConsoleUsesTheNewTreeLayoutsPackageFolder) {
    AppWorkstation ws;
    prepare(ws);
    // A NEWTREE.DAT in the client folder switches the package folder from DISTRIB to NEWDLPIR.
    ws.builder().file(clientFolder + u"NEWTREE.DAT"_s, "12345");
    expectWrittenAndStarted(
        ws, {"new tree", {}, {}, todos, "P:\r\nCD\\\r\nCD P:\\GUI\\NEWDLPIR\r\nCOMMAND.COM\r\n"},
        u"CMD_DOS_DISTRIB"_s, u"maximized"_s);
}

TEST(ConsoleScripts, EnvironmentScriptOnTheInstallationDrive) {
    // The environment script always goes to SETT.BAT at the root of the installation drive, and it
    // opens in a normal window rather than a maximized one.
    const ScriptCase cases[] = {
        {"drive path", {}, {}, u"C:\\SETT.BAT"_s, "@Echo off\r\nSET\r\n"},
        {"drive field without its backslash",
         u"set TXT_ZRBGROUP C:\n"_s,
         {},
         u"C:\\SETT.BAT"_s,
         "@Echo off\r\nSET\r\n"},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        expectWrittenAndStarted(ws, c, u"CMD_SET"_s, u"normal"_s);
    }
}

// A script that cannot be written is never started: an older copy would do
// something else than the technician asked for.
TEST(ConsoleScripts, UnwritableScriptIsNamedAndNotStarted) {
    const struct {
        QString button;
        QString script;
    } cases[] = {
        {u"CMD_DOS"_s, todos},
        {u"CMD_DOS_DISTRIB"_s, todos},
        {u"CMD_SET"_s, u"C:\\SETT.BAT"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        // An older copy that is read-only makes the write fail while keeping its content, which
        // the check on that file confirms afterwards.
        ws.builder().file(c.script, "an older script\r\n");
        ws.platform().setReadOnly(c.script, true);
        // "answer ok" dismisses the exclamation message so that the run can end.
        const AppRun run = ws.run(u"click "_s + c.button + u"\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        ASSERT_EQ(run.messages().size(), 1) << run.transcript();
        const Shown shown = Shown::of(run.messages()[0]);
        EXPECT_EQ(shown.icon, u"exclamation"_s);
        EXPECT_TRUE(shown.text.startsWith(u"לא ניתן לכתוב את הקובץ\n"_s + c.script + u"\n\n"_s))
            << shown.text.toStdString();
        // Something must follow the fixed prefix and path, so the message has to give a reason
        // after the blank line.
        EXPECT_GT(shown.text.size(), (u"לא ניתן לכתוב את הקובץ\n"_s + c.script + u"\n\n"_s).size());
        EXPECT_EQ(ws.bytes(c.script), "an older script\r\n");
        EXPECT_TRUE(run.events(u"start"_s).isEmpty()) << run.transcript();
    }
}

} // namespace
