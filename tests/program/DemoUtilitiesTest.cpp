/*
 * Presses the demo's workstation utilities in one headless session and checks the programs started
 * and the messages shown. It also checks TBL.DAT exists and the XTREE and TREE2 files are gone. A
 * second test changes the working folder to a terminal server user's folder and checks that the
 * program restarts there. It then starts the program with that folder as its command line to show
 * the user's installation is found. The fixture writes the demo once per test in SetUp and, unlike
 * DemoWorkstation, cannot rewrite it and does not record unattended failures.
 */
#include "distrib/DistribFixture.h"
#include "forms/HeadlessRun.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The workstation utilities on the demo workstation as --demo writes it:
// each one finds what it works on.
class DemoUtilities : public ::testing::Test {
protected:
    // The demo is written once per test into dir_, which lives as long as the fixture.
    void SetUp() override {
        QString error;
        profile_ = program::writeDemoWorkstation(dir_.path(), &error);
        ASSERT_FALSE(profile_.isEmpty()) << error.toStdString();
        host_ = platform::HostPlatform::open(profile_, &error);
        ASSERT_TRUE(host_) << error.toStdString();
    }

    // The run's output lines are parsed as JSON objects, and empty lines, such as the one after
    // the last newline, are skipped.
    AppRun runScript(const QString& script, const QString& commandLine = {}) {
        QByteArray output;
        forms::HeadlessRun headless(*host_, script, [&output](const QByteArray& line) { output += line; });
        AppRun result;
        result.status =
            headless.run([&commandLine](forms::Session& session) { program::start(session, commandLine); });
        for (const QByteArray& line : output.split('\n'))
            if (!line.isEmpty())
                result.lines.append(QJsonDocument::fromJson(line).object());
        return result;
    }

    platform::HostPlatform& host() { return *host_; }

private:
    // Declared before host_, so it is destroyed after host_, and the folder outlives the host
    // opened on it.
    QTemporaryDir dir_;
    QString profile_;
    std::unique_ptr<platform::HostPlatform> host_;
};

// One script presses every utility in order, and each modal answer is consumed by the click that
// raised its dialog.
TEST_F(DemoUtilities, EveryUtilityDoesItsWork) {
    const AppRun run = runScript(u"click CMD_DOS\n"
                                 u"click CMD_DOS_DISTRIB\n"
                                 u"click CMD_SET\n"
                                 u"click CMD_EXPLORER_DISTRIB\n"
                                 u"click CMD_EXPLORER_GUIZORBI\n"
                                 u"click CMD_EXPLORER_WINDOWS\n"
                                 u"click CMD_EXPLORER_ARDO\n"
                                 u"click CMD_FTP_TXT\n"
                                 u"click CMD_FTP_OLD\n"
                                 u"click CMD_HASHLAMAT_HATKANT_ARDO\nanswer ok\nanswer ok\nanswer ok\n"
                                 u"click CmdProblems\n"
                                 u"click cmdProcKill\nanswer ok\n"
                                 u"click Cmd_Tbl\nanswer ok\n"
                                 u"click CmdDelTree\nanswer ok\n"
                                 u"click cmdOpentxt(0)\n"
                                 u"click cmdOpentxt(1)\n"
                                 u"click cmdOpentxt(2)\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // Every start is checked for an error before its command line is collected in run order.
    QStringList started;
    for (const auto& start : run.events(u"start"_s)) {
        EXPECT_FALSE(start.contains(u"error"_s)) << run.transcript();
        started << textOf(start, "command");
    }
    // Both DOS buttons start the same batch file, and the three cmdOpentxt buttons open Explorer
    // on lower-case paths.
    EXPECT_EQ(started, (QStringList{
                           u"C:\\ZRBGROUP\\GUIZORBI\\TODOS.BAT"_s,
                           u"C:\\ZRBGROUP\\GUIZORBI\\TODOS.BAT"_s,
                           u"C:\\SETT.BAT"_s,
                           u"EXPLORER P:\\GUI\\DISTRIB"_s,
                           u"EXPLORER C:\\ZRBGROUP\\GUIZORBI"_s,
                           u"EXPLORER C:\\WINDOWS\\SYSTEM32"_s,
                           u"EXPLORER C:\\GUI\\RETRO"_s,
                           u"NOTEPAD.EXE C:\\ZRBGROUP\\GUIZORBI\\ZORBIFTP.HISTORY.TXT"_s,
                           u"NOTEPAD.EXE C:\\ZRBGROUP\\GUIZORBI\\ZORBIFTP.HISTORY.OLD"_s,
                           u"C:\\ZRBGROUP\\GUIZORBI\\ProcKill.exe Yes_PCSWS"_s,
                           u"C:\\ZRBGROUP\\GUIZORBI\\TBL\\TBL.EXE"_s,
                           u"EXPLORER c:\\gui\\retro\\"_s,
                           u"EXPLORER c:\\ardo2000\\rechivim\\"_s,
                           u"EXPLORER c:\\vatel\\reports\\"_s,
                       }));
    // The three answers to the Ardo install completion close its two copy messages and its
    // summary. Process kill, TBL and the tree delete each show one short message.
    EXPECT_EQ(
        run.messageTexts(),
        (QStringList{
            u"P:\\GUI\\DISTRIB\\LETTER.RTE\n\nהועתק בהצלחה אל\n\nC:\\ZRBGROUP\\GUIZORBI\\LETTER.RTF"_s,
            u"P:\\GUI\\DISTRIB\\ZCREATE.BAK\n\nהועתק בהצלחה אל\n\nC:\\ZRBGROUP\\GUIZORBI\\ZCREATE.INI"_s,
            u"הקבצים הדרושים להשלמת התקנת ארדו 2000 הועתקו בהצלחה"_s,
            u"הורץ"_s,
            u"בוצע"_s,
            u"נמחק"_s,
        }));
    EXPECT_TRUE(host().fileExists(u"C:\\ZRBGROUP\\GUIZORBI\\TBL\\TBL.DAT"_s));
    // The tree delete leaves no file matching either wildcard.
    EXPECT_TRUE(host().list(u"C:\\ZRBGROUP\\GUIZORBI\\XTREE*.*"_s).isEmpty());
    EXPECT_TRUE(host().list(u"C:\\ZRBGROUP\\GUIZORBI\\TREE2*.*"_s).isEmpty());
}

TEST_F(DemoUtilities, SwitchesToTheTerminalServerUsersFolderWhichThenOpens) {
    // The folder is typed into the text box and confirmed with yes.
    const AppRun run =
        runScript(u"set TXT_CURRENT_DIR C:\\ZRBTSR\\USER1\\\nclick Cmd_Change_Directory\nanswer yes\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    // The switch starts the terminal server copy of the program with the user's folder as its
    // argument.
    EXPECT_EQ(textOf(starts[0], "command"),
              u"C:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE C:\\ZRBTSR\\USER1"_s);
    EXPECT_FALSE(starts[0].contains(u"error"_s));
    // After starting the other copy, the running program quits exactly once.
    EXPECT_EQ(run.events(u"quit"_s).size(), 1);

    // The program started there finds the user's installation and its parameters.
    const AppRun other = runScript(u"dump CMB_SUGHAFAZA\n"_s, u"C:\\ZRBTSR\\USER1"_s);
    ASSERT_EQ(other.status, 0) << other.transcript();
    EXPECT_TRUE(other.messages().isEmpty()) << other.transcript();
    EXPECT_EQ(textOf(other.dumped(u"CMB_SUGHAFAZA"_s), "text"), u"3 - טרמינל סרוור"_s);
}

} // namespace
