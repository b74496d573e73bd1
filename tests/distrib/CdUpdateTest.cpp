/*
 * Covers the update run by StartDistrib. It asks a yes/no question, checks the required fields,
 * reads setup.bat from the update folder, rewrites it into C:\setup1.bat and starts that script.
 * In the rewrite, a line setting v from the first argument is dropped and lines holding
 * placeholders are upper-cased. %v% and %w% are filled in while %a% stays as %A%, and every line
 * ends in CR LF. Answering no, an empty field, a missing setup.bat or a read-only setup1.bat each
 * lead to no new script and no start.
 */
#include "DistribFixture.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The script written and started. Some tests create it first, to show that an older copy is
// neither replaced nor started when the update stops.
const QString workstationScript = u"C:\\setup1.bat"_s;
// Shown after every StartDistrib click, before any field is checked or any file written.
const QString question = u"? האם ברצונך לבצע עדכון"_s;

// An update CD in drive E, found at start-up.
void insertCd(AppWorkstation& ws, const QByteArray& setup) {
    ws.builder().cdrom('E').file(u"E:\\edcon\\setup.bat"_s, setup);
}

TEST(CdUpdate, RewritesTheMediumsScriptIntoSetup1AndStartsIt) {
    AppWorkstation ws;
    prepare(ws);
    // Line ends as the medium has them (LF alone, CR LF, a last line without
    // one), Hebrew, bytes the code page leaves undefined, and lines holding
    // two kinds of placeholder, of which only the first is filled in.
    QByteArray setup = "@echo off\r\nif not [%1]==[]  set v=%1\nrem ";
    setup += text::encodeAnsi(u"עדכון"_s) + char(0xFF) + "\r\n";
    setup += "xcopy %a%distrib\\*.* %v%:\\GUI\\DISTRIB\\ /s\r\ncopy %a%x.exe %w%:\\\r\necho Done";
    insertCd(ws, setup);
    ws.builder().file(workstationScript, "an older update\r\n");

    const AppRun run = ws.run(u"click StartDistrib\nanswer yes\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(messagesOf(run), (QList<Shown>{{u"הפצה"_s, question, u"none"_s, u"yesno"_s, false, true}}));
    // The v-setting line is gone. The xcopy and copy lines are upper-cased, with %v% as P and %w%
    // as C, and echo Done gains a final CR LF.
    QByteArray expected = "@echo off\r\nrem ";
    expected += text::encodeAnsi(u"עדכון"_s) + char(0xFF) + "\r\n";
    expected += "XCOPY %A%DISTRIB\\*.* P:\\GUI\\DISTRIB\\ /S\r\nCOPY %A%X.EXE C:\\\r\necho Done\r\n";
    EXPECT_EQ(ws.bytes(workstationScript), expected);
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    // Started once, with the script path in lower case and a normal window.
    EXPECT_EQ(textOf(starts[0], "command"), u"c:\\setup1.bat"_s);
    EXPECT_EQ(textOf(starts[0], "window"), u"normal"_s);
    // The medium itself is left as it was.
    EXPECT_EQ(ws.bytes(u"E:\\edcon\\setup.bat"_s), setup);
}

// With # as the distribution drive and a mapped network path, an upper-case %V% is also replaced,
// by the whole path, giving \\SERVER\SHARE\GUI.
TEST(CdUpdate, HashConventionPutsTheMappedNetworkPathInPlaceOfTheDrive) {
    AppWorkstation ws;
    prepare(ws, Parameters().withDistrib(u"#"_s, u"\\\\SERVER\\SHARE"_s));
    insertCd(ws, "copy %a%*.* %V%\\GUI\r\n");
    const AppRun run = ws.run(u"click StartDistrib\nanswer yes\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(ws.bytes(workstationScript), "COPY %A%*.* \\\\SERVER\\SHARE\\GUI\r\n");
    EXPECT_EQ(run.events(u"start"_s).size(), 1);
}

// Answering no leaves setup1.bat absent and starts nothing; the question is the only message.
TEST(CdUpdate, AnswerNoDoesNothing) {
    AppWorkstation ws;
    prepare(ws);
    insertCd(ws, "echo %v%\r\n");
    const AppRun run = ws.run(u"click StartDistrib\nanswer no\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(run.messages().size(), 1);
    EXPECT_FALSE(ws.exists(workstationScript));
    EXPECT_TRUE(run.events(u"start"_s).isEmpty());
}

// Blanking fields in turn shows the order of checks: program drive, then update folder, then
// distribution folder. A field of blanks counts as empty. Only the first failing field is
// reported, as the second message after the question.
TEST(CdUpdate, RequiredFieldsAreCheckedInOrderAndStopTheUpdate) {
    const struct {
        const char* what;
        QString script;
        QString message; // empty: every field is there
    } cases[] = {
        {"all empty", u"set TXT_ZRBGROUP \nset TXT_DiskDrive \nset TXT_DISTRIB \n"_s,
         u"עליך לספק את כונן זורבי פרו - 6"_s},
        {"blanks are empty", u"set TXT_ZRBGROUP    \n"_s, u"עליך לספק את כונן זורבי פרו - 6"_s},
        {"no update folder", u"set TXT_DiskDrive \nset TXT_DISTRIB \n"_s,
         u"עליך לספק את הנתיב בו נמצא העידכון - 6א"_s},
        {"no distribution folder", u"set TXT_DISTRIB \n"_s, u"עליך לספק את תיקיית ההפצה - 2"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        insertCd(ws, "echo %v%\r\n");
        const AppRun run = ws.run(c.script + u"click StartDistrib\nanswer yes\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        ASSERT_EQ(run.messages().size(), 2) << c.what << run.transcript();
        // The field message has no title and only an OK button.
        EXPECT_EQ(Shown::of(run.messages()[1]),
                  (Shown{QString(), c.message, u"none"_s, u"ok"_s, false, false}))
            << c.what;
        EXPECT_FALSE(ws.exists(workstationScript)) << c.what;
        EXPECT_TRUE(run.events(u"start"_s).isEmpty()) << c.what;
    }
}

TEST(CdUpdate, MissingSetupScriptIsNamedAndNothingStarts) {
    AppWorkstation ws;
    prepare(ws);
    ws.builder().folder(u"C:\\UPDATE"_s).file(workstationScript, "an older update\r\n");
    const AppRun run =
        ws.run(u"set TXT_DiskDrive C:\\UPDATE\\\nclick StartDistrib\nanswer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 2) << run.transcript();
    EXPECT_EQ(Shown::of(run.messages()[1]), (Shown{QString(), u" לא קיים C:\\UPDATE\\setup.bat הקובץ "_s,
                                                   u"none"_s, u"ok"_s, false, true}));
    EXPECT_EQ(ws.bytes(workstationScript), "an older update\r\n");
    EXPECT_TRUE(run.events(u"start"_s).isEmpty());
}

// A read-only setup1.bat cannot be rewritten, and the older copy is not started in its place.
TEST(CdUpdate, UnwritableTargetStartsNoOlderCopy) {
    AppWorkstation ws;
    prepare(ws);
    insertCd(ws, "echo %v%\r\n");
    ws.builder().file(workstationScript, "an older update\r\n");
    ws.platform().setReadOnly(workstationScript, true);
    const AppRun run = ws.run(u"click StartDistrib\nanswer yes\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(ws.bytes(workstationScript), "an older update\r\n");
    EXPECT_TRUE(run.events(u"start"_s).isEmpty()) << run.transcript();
}

// Command2 opens the folder browser. A chosen folder is lower-cased and given a final backslash
// unless it already ends in one, while cancel keeps the CD folder found at start-up.
TEST(CdUpdate, UpdateFolderChosenWithTheBrowserIsLowerCasedWithAFinalBackslash) {
    const struct {
        QString answer;
        QString shown;
    } cases[] = {
        {u"answer folder E:\\EdCon\\Update"_s, u"e:\\edcon\\update\\"_s},
        {u"answer folder F:\\"_s, u"f:\\"_s},
        {u"answer cancel"_s, u"E:\\edcon\\"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        insertCd(ws, "echo\r\n");
        const AppRun run = ws.run(u"click Command2\n"_s + c.answer + u"\ndump TXT_DiskDrive\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        const auto browsed = run.events(u"browse"_s);
        ASSERT_EQ(browsed.size(), 1);
        EXPECT_EQ(textOf(browsed[0], "prompt"), u"Choose Application directory: "_s);
        EXPECT_EQ(textOf(run.dumped(u"TXT_DiskDrive"_s), "text"), c.shown);
    }
}

} // namespace
