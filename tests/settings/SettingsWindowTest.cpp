/*
 * Drives the client settings window through headless script runs of the whole program. Each test
 * installs files on drive C, opens the window by clicking CMD_EMU_INI on the main window, runs its
 * steps, and checks the transcript's message boxes, control dumps and open and close events.
 * install writes HAFAZA.INI, a ZorbiApp.ini whose AutoConnect value comes from the fixture field,
 * tlus.ini and, unless told not to, a startup Emu.ini. Before each run, every program part is
 * attached. The tests cover loading, the exit and confirm prompts, fields that follow one another,
 * and a missing Emu.ini.
 */
#include "program/WholeProgram.h"
#include "support/AppWorkstation.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString client = u"C:\\ZRBGROUP\\"_s;

QString padded(const QString& key, const QString& value) {
    // Keys are padded to 26 characters before "= ". For example, Terminal (8 characters) gets 18
    // spaces, then "= 3270". The confirm test expects the written file to keep this layout.
    return key.leftJustified(26, u' ') + u"= " + value;
}

QString field(const QJsonObject& line, const char* key) {
    // A missing or non-string key gives an empty string.
    return line.value(QLatin1String(key)).toString();
}

// The client settings window opened from the main window, headless.
class SettingsWindow : public ::testing::Test {
protected:
    // autoConnect must be set before calling this, because it is copied into ZorbiApp.ini here.
    void install(const QString& user = u"IDP12345"_s, bool withEmu = true) {
        ws.installOn('C');
        ws.builder()
            .file(client + u"GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME="_s + user, u"ZRBGROUP=C:\\"_s}))
            .file(client + u"ZorbiApp.ini"_s, ansiLines({u"[PCOMM]"_s, u"AutoConnect = "_s + autoConnect,
                                                         QString(), u"[SECURE]"_s, u"ACTIVE = FALSE"_s}))
            .file(client + u"tlus\\tlus.ini"_s, ansiLines({u"TRACE=0"_s}));
        // Passing withEmu false leaves Emu.ini out, for the missing-file test.
        if (withEmu)
            ws.builder().file(client + u"startup\\Emu.ini"_s,
                              ansiLines({u"[Emulation]"_s, padded(u"Terminal"_s, u"3270"_s),
                                         padded(u"RevHeb"_s, u"False"_s), QString(), u"[Application]"_s,
                                         padded(u"ZorbiAppIni"_s, u"1"_s), QString()}));
        // Runs on each run's session before the program starts, so the script can reach the
        // commands of all parts.
        ws.beforeStart([](forms::Session& session) { program::attachAllParts(session); });
    }
    AppRun open(const QString& steps) {
        // Every script first opens the settings window from the main window. A nonzero status
        // prints the whole transcript.
        const AppRun run = ws.run(u"click CMD_EMU_INI\n"_s + steps);
        EXPECT_EQ(run.status, 0) << run.transcript();
        return run;
    }
    // Read back after a run and decoded from ANSI, for comparing the saved text.
    QString file(const QString& name) { return text::decodeAnsi(ws.bytes(client + name)); }

    AppWorkstation ws;
    QString autoConnect = u"FALSE"_s;
};

TEST_F(SettingsWindow, OpensModallyFromTheMainWindowAndLoadsAsksNothing) {
    // Set before install; the list dumped below shows index 0 for TRUE, while the default FALSE
    // shows index 1 in the next test.
    autoConnect = u"TRUE"_s;
    install();
    const AppRun run = open(u"dump ComboYesNo(0)\nclick cmdBitul\n"_s);
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    // Asserted first, so last() is never called on an empty list.
    ASSERT_FALSE(run.events(u"open"_s).isEmpty());
    EXPECT_EQ(field(run.events(u"open"_s).last(), "form"), u"frmAgdara"_s);
    EXPECT_EQ(run.dumped(u"ComboYesNo"_s).value(u"listIndex"_s).toInt(), 0);
    // Exactly one close, the one from cmdBitul; loading shows no message.
    EXPECT_EQ(run.events(u"close"_s).size(), 1);
}

TEST_F(SettingsWindow, RefusingAutoConnectPutsTheListBackAndAsksNothingMore) {
    install();
    // Choosing index 0 asks one question; answering no puts the list back to index 1 and asks
    // nothing more.
    const AppRun run = open(u"click cmdZorbiApp(0)\nselect ComboYesNo(0) 0\nanswer no\ndump ComboYesNo(0)\n"
                            u"click cmdExit\n"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{u"?האם אתה רוצה לבצע קישור אוטמטי"_s}) << run.transcript();
    EXPECT_EQ(run.dumped(u"ComboYesNo"_s).value(u"listIndex"_s).toInt(), 1);
}

TEST_F(SettingsWindow, RefusingHebrewReversalReturnsToNo) {
    install();
    // Selecting entry 1 asks for confirmation; answering no makes the text return to the no entry.
    const AppRun run = open(u"select cmbPcommRevHeb 1\nanswer no\ndump cmbPcommRevHeb\nclick cmdBitul\n"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{u"האם ברצונך לשנות ערך זה ל-כן"_s});
    EXPECT_EQ(field(run.dumped(u"cmbPcommRevHeb"_s), "text"), u"לא"_s);
}

TEST_F(SettingsWindow, ExitAsksOnlyAfterAFieldWasTouched) {
    install();
    // Each open is a fresh run on the same workstation. Exiting without touching anything asks
    // nothing.
    const AppRun untouched = open(u"click cmdExit\n"_s);
    EXPECT_TRUE(untouched.messages().isEmpty()) << untouched.transcript();
    // Merely focusing a field counts as touching it, so exit then asks whether to save.
    const AppRun focused = open(u"focus txtEmulName\nclick cmdExit\nanswer no\n"_s);
    EXPECT_EQ(focused.messageTexts(), QStringList{u"האם ברצונך לשמור את השינוים"_s});
    // A change on the cmdZorbiApp(0) panel also counts as a touch.
    const AppRun panelChange = open(u"click cmdZorbiApp(0)\nset Cms_Sess X\nclick cmdExit\nanswer no\n"_s);
    EXPECT_EQ(panelChange.messageTexts(), QStringList{u"האם ברצונך לשמור את השינוים"_s});
}

TEST_F(SettingsWindow, ThePlaceholderUserIsToldEachTimeTheLearningPathTakesTheFocus) {
    // HAFAZA.INI holds IDPX0001, while the workstation user stays IDP12345.
    install(u"IDPX0001"_s);
    // Focusing TXT_URL(7), leaving it and focusing it again shows the same message twice. Each
    // message ends with the id after CR LF.
    const AppRun run = open(u"click cmdZorbiApp(0)\nfocus TXT_URL(7)\nanswer ok\nleave TXT_URL(7)\n"
                            u"focus TXT_URL(7)\nanswer ok\nclick cmdBitul\n"_s);
    const QString text = u"נא להגדיר שם משתמש אמיתי במסך הקודם ולא\r\nIDPX0001"_s;
    EXPECT_EQ(run.messageTexts(), (QStringList{text, text})) << run.transcript();
}

TEST_F(SettingsWindow, ConfirmWritesBothFilesAndTheWindowStaysOpen) {
    install();
    // The changes are cmbTerminal index 1 and ComboYesNo(13) index 0. Confirming shows one
    // message, answered ok, before the dump.
    const AppRun run =
        open(u"select cmbTerminal 1\nclick cmdZorbiApp(0)\nselect ComboYesNo(13) 0\n"
             u"click cmdZorbiApp(1)\nclick cmdIshur\nanswer ok\ndump txtSystemPath\nclick cmdBitul\n"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{u".הקובץ עודכן"_s}) << run.transcript();
    // A dump after confirming returns something only because the window is still open.
    EXPECT_FALSE(run.dumped(u"txtSystemPath"_s).isEmpty()) << "still open after confirming";
    EXPECT_TRUE(file(u"startup\\Emu.ini"_s).contains(padded(u"Terminal"_s, u"5250"_s)));
    // Both files are rewritten: Emu.ini with Terminal 5250 and ZorbiApp.ini with [SECURE] ACTIVE =
    // TRUE, lines ending in CR LF.
    EXPECT_TRUE(file(u"ZorbiApp.ini"_s).contains(u"[SECURE]\r\nACTIVE = TRUE\r\n"_s));
}

TEST_F(SettingsWindow, WithoutEmuIniTheWindowSaysSoAndGoesAtTheFirstFocus) {
    install(u"IDP12345"_s, false);
    // With no Emu.ini, the first message is answered ok. The next focus closes the window, and the
    // dump then reports a control of form Phafprm.
    const AppRun run = open(u"answer ok\nfocus txtSystemPath\ndump TXT_USERNAME\n"_s);
    // The message ends with the full Emu.ini path after CR LF.
    EXPECT_EQ(run.messageTexts(), QStringList{u"לא נמצא קובץ\r\n"_s + client + u"startup\\Emu.ini"_s});
    EXPECT_EQ(run.events(u"close"_s).size(), 1) << run.transcript();
    EXPECT_EQ(field(run.dumped(u"TXT_USERNAME"_s), "form"), u"Phafprm"_s);
}

} // namespace

namespace {

TEST_F(SettingsWindow, FieldsFollowEachOther) {
    install();
    const AppRun run = open(u"select cmbReportsM18 1\ntype txtUser_Id 5\nleave txtUser_Id\ndump txtUser_Id\n"
                            u"select cmbEmuSql 0\ndump CMDEMU_SQL\n"
                            u"click cmdZorbiApp(0)\nselect ComboYesNo(1) 1\ndump ComboYesNo(5)\n"
                            u"select ComboYesNo(15) 0\ndump cmdPort\nclick cmdZorbiApp(1)\n"
                            u"click cmd1(0)\nanswer folder D:\\Zorbi\\New\ndump txtSystemPath\n"
                            u"click cmd1(3)\nanswer file C:\\ZORBI\\PCOMM\\ZORBI.WS\ndump txtSessionPath1\n"
                            u"click cmdBitul\n"_s);
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    // Typing 5 and leaving the field pads it to three digits, 005.
    EXPECT_EQ(field(run.dumped(u"txtUser_Id"_s), "text"), u"005"_s);
    EXPECT_FALSE(run.dumped(u"CMDEMU_SQL"_s).value(u"enabled"_s).toBool());
    // dumped is asked for the bare name ComboYesNo, and the last ComboYesNo dump in this script is
    // of index 5. It follows the choice made in ComboYesNo(1).
    EXPECT_EQ(run.dumped(u"ComboYesNo"_s).value(u"listIndex"_s).toInt(), 1)
        << "the maintenance entry follows CICS";
    // Choosing index 0 in ComboYesNo(15) shows the port button.
    EXPECT_TRUE(run.dumped(u"cmdPort"_s).value(u"visible"_s).toBool());
    // The chosen folder is stored lower-cased with a trailing backslash: D:\Zorbi\New becomes
    // d:\zorbi\new\.
    EXPECT_EQ(field(run.dumped(u"txtSystemPath"_s), "text"), u"d:\\zorbi\\new\\"_s);
    // A chosen file keeps its case and gets no backslash.
    EXPECT_EQ(field(run.dumped(u"txtSessionPath1"_s), "text"), u"C:\\ZORBI\\PCOMM\\ZORBI.WS"_s);
    const QJsonObject browse = run.events(u"openfile"_s).value(0);
    EXPECT_EQ(field(browse, "start"), u"C:\\ZRBGROUP\\GUIZORBI\\"_s)
        << "an empty field starts at the program's folder";
}

} // namespace
