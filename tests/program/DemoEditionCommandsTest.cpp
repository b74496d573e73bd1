/*
 * Runs each edition command of the demo workstation through a headless script, one case at a time,
 * and checks what it does. Each case starts from a freshly written demo. It compares the command
 * lines the run started, in order, with the expected list, and requires that none of those starts
 * reported an error. When a case names a first message, the first message box the run showed must
 * carry exactly that text.
 */
#include "DemoFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Each edition command does its real work on the demo workstation: what a
// newcomer sees pressing it.
TEST_F(DemoWorkstation, EditionCommandsWorkOnTheDemo) {
    // One table row per command. The script clicks the button and answers each dialog it raises in
    // turn. An empty starts list demands that nothing at all was started.
    const struct {
        const char* what;
        QString script;
        QStringList starts;   // command lines, each started without error
        QString firstMessage; // empty: no message
    } cases[] = {
        {"backup", u"click CMD_BKUP_CURRENT_VERSION\n"_s, {u"C:\\ZRBGROUP\\GUIZORBI\\FileTran.Bat"_s}, {}},
        {"restore of the previous edition",
         u"click CMD_OLD_VERSION\nanswer yes\nanswer yes\n"_s,
         {u"C:\\ZRBGROUP\\GUIZORBI\\FileTran.Bat"_s},
         u"האם למחוק את קבצי מהדורה נוכחית"_s},
        {"component copy and registration",
         u"focus CMB_COPY_DLL\nselect CMB_COPY_DLL 0\nclick CMD_COPY_DLL\nanswer ok\n"_s,
         {u"C:\\ZRBGROUP\\GUIZORBI\\Zorbiver.Exe COPY_AND_REGISTER,P:\\GUI\\DISTRIB\\ZRBCHART.OCX,"
          u"C:\\WINDOWS\\SYSTEM32\\ZRBCHART.OCX"_s,
          u"REGSVR32.EXE C:\\WINDOWS\\SYSTEM32\\ZRBCHART.OCX"_s},
         u"ההעתקה בוצעה בהצלחה\r\nC:\\WINDOWS\\SYSTEM32\\ZRBCHART.OCX\r\n\r\nכדי להשלים את רישום הקובץ לחץ על אישור"_s},
        {"package files", u"click CMD_ERASE_PRTDSK\nanswer no\nanswer no\nanswer ok\n"_s, {}, {}},
        {"repeated distribution", u"click CMD_RENAME_DISTRIB_OLD\nanswer ok\n"_s, {}, u"בוצע"_s},
        {"edition numbers",
         u"click CMD_ERASE_VERSION\nanswer ok\nanswer ok\n"_s,
         {},
         u"SCRINFO.DAT\n\nנמחק מספר המהדורה  E2026.11"_s},
        {"edition markers", u"click CMD_SHOW_VERSIONS\nanswer no\nanswer no\nanswer ok\n"_s, {}, {}},
        {"version program files",
         u"click CMD_COPY_ZORBIVER\nanswer ok\n"_s,
         {},
         u"ZORBIVER קבצי \r\nהועתקו מתיקיית ההפצה\r\nP:\\GUI\\DISTRIB\\\r\nאל ספריית העבודה\r\n"
         u"C:\\ZRBGROUP\\GUIZORBI\\"_s},
        {"log in Notepad",
         u"click CMD_NOTE_PAD\n"_s,
         {u"NOTEPAD.EXE C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.LOG"_s},
         {}},
        {"log here", u"click CMD_VIEW_ZORBIVERLOG\nclick cmdClose\n"_s, {}, {}},
        {"version program", u"click Command3\n"_s, {u"C:\\ZRBGROUP\\GUIZORBI\\Zorbiver.Exe"_s}, {}},
        {"PrintNow", u"click CMD_PRINT_NOW\n"_s, {u"C:\\ZrbGroup\\GuiZorbi\\PrintNow.exe"_s}, {}},
        {"DLLs", u"click CMD_ERASE_ALL_DLLS\nanswer ok\n"_s, {}, u"נמחק"_s},
    };
    for (const auto& c : cases) {
        // Several commands delete, copy or rename files, so each case gets a new demo folder and
        // host rather than the state the previous case left behind.
        writeDemo();
        const AppRun run = runScript(c.script);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        QStringList started;
        // Collects every start event in the order the run emitted them. The list comparison below
        // therefore fails on a missing, extra or reordered command.
        for (const auto& start : run.events(u"start"_s)) {
            started.append(textOf(start, "command"));
            EXPECT_FALSE(start.contains(u"error"_s)) << c.what;
        }
        EXPECT_EQ(started, c.starts) << c.what;
        const QStringList texts = run.messageTexts();
        // Cases without an expected message skip the message check entirely, so extra message
        // boxes in those cases go unchecked.
        if (c.firstMessage.isEmpty())
            continue;
        ASSERT_FALSE(texts.isEmpty()) << c.what << run.transcript();
        EXPECT_EQ(texts.first(), c.firstMessage) << c.what;
    }
}

} // namespace
