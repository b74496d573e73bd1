/*
 * Drives the probe form through small text scripts and checks what the runner reports back. Each
 * test passes a script to runProbeScript and reads the result: the exit status, the form's own log
 * of what it received, and the transcript lines grouped by event. The plain tests cover typing,
 * clicks, message and input boxes, a modal child window, dumps, timers and the ways a run ends.
 * The parameterised suite checks that each faulty script stops with status 2 on an error line that
 * names the step's line and the cause.
 */
#include "RunnerFixture.h"
#include "forms/UserInput.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Reads one transcript field as text; a missing key or a value that is not a string gives an empty
// string, so a failed comparison shows "" rather than crashing.
QString field(const QJsonObject& line, const char* key) {
    return line.value(QLatin1String(key)).toString();
}

// "a#b" is typed one key at a time. The form sees each key first. Only keys it lets through reach
// the control and then fire a change. The number after "@" is the caret, so it goes 1 and then 2,
// while the earlier set leaves it at 0.
TEST(ScriptRunner, TypedKeysReachTheFormFirstThenChangeFiresWithTheCaretAfterEachKey) {
    const ScriptRun run = runProbeScript(u"set txtName old\ntype txtName a#b\n"_s);
    ASSERT_EQ(run.status, 0);
    const QStringList expected = {
        u"change:old@0"_s,      u"got:txtName"_s, u"formkey:txtName:a"_s, u"key:a"_s, u"change:a@1"_s,
        u"formkey:txtName:#"_s, // swallowed by the form: the control never sees it
        u"formkey:txtName:b"_s, u"key:b"_s,       u"change:ab@2"_s,
    };
    EXPECT_EQ(run.log, expected);
}

// The second "check chkFlag 1" asks for the value the box already has, so it logs nothing. The
// click that follows toggles the box back to 0, which gives exactly one "flag:1" and then
// "flag:0".
TEST(ScriptRunner, ListChecksAndOptionsFireClickAsTheToolkitDoes) {
    const ScriptRun run = runProbeScript(
        u"select cmbKind 1\ncheck chkFlag 1\ncheck chkFlag 1\nclick chkFlag\nclick optA\nclick optB\n"
        "click cmdArr(1)\ndump optA\ndump cmbKind\n"_s);
    ASSERT_EQ(run.status, 0) << field(run.last(), "message").toStdString();
    const QStringList expected = {u"kind:1"_s, u"flag:1"_s, u"flag:0"_s, u"optA"_s, u"optB"_s, u"arr:1"_s};
    EXPECT_EQ(run.log, expected);
    // Only the two named dumps write control lines, optA first and then cmbKind.
    const auto dumps = run.events(u"control"_s);
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_EQ(dumps[0].value("value"_L1).toInt(), 0) << "choosing optB clears optA in the same frame";
    EXPECT_EQ(field(dumps[1], "text"), u"שניים"_s);
    EXPECT_EQ(dumps[1].value("listIndex"_L1).toInt(), 1);
    EXPECT_FALSE(dumps[1].value("focused"_L1).toBool()) << "the focus followed the later clicks";
}

// The first prompt takes the "no" queued before it. The second click finds nothing queued, waits,
// and takes the "yes" on the next line. The log records what each click got back.
TEST(ScriptRunner, MessageBoxesTakeTheAnswerQueuedBeforeOrJustAfterAndAreTranscribed) {
    const ScriptRun run = runProbeScript(u"answer no\nclick cmdAsk\nclick cmdAsk\nanswer yes\n"_s);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.log, (QStringList{u"asked:3"_s, u"asked:2"_s}));
    const auto messages = run.events(u"message"_s);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(field(messages[0], "form"), u"Probe"_s);
    EXPECT_EQ(field(messages[0], "title"), u"שאלה"_s);
    // The CR LF inside the message text reaches the transcript unchanged.
    EXPECT_EQ(field(messages[0], "text"), u"להמשיך?\r\nכן או לא"_s);
    EXPECT_EQ(field(messages[0], "icon"), u"question"_s);
    EXPECT_EQ(field(messages[0], "buttons"), u"yesno"_s);
    EXPECT_TRUE(messages[0].value("rtl"_L1).toBool());
    EXPECT_TRUE(messages[0].value("right"_L1).toBool());
    EXPECT_EQ(field(messages[0], "answer"), u"no"_s);
    EXPECT_EQ(field(messages[1], "answer"), u"yes"_s);
}

// The answer text is everything after the single blank that follows "text", so " two  blanks "
// keeps its leading, inner and trailing blanks. A cancel shows as "<cancel>" in the log and as a
// JSON null in the transcript.
TEST(ScriptRunner, InputBoxAnswersKeepTheirBlanksAndCancelGivesNull) {
    const ScriptRun run =
        runProbeScript(u"click cmdInput\nanswer text  two  blanks \nclick cmdInput\nanswer cancel\n"_s);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.log, (QStringList{u"input: two  blanks "_s, u"input:<cancel>"_s}));
    const auto inputs = run.events(u"input"_s);
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(field(inputs[0], "prompt"), u"שם?"_s);
    EXPECT_EQ(field(inputs[0], "default"), u"ברירת מחדל"_s);
    EXPECT_TRUE(inputs[1].value("answer"_L1).isNull());
}

// The script closes the child twice, but the transcript holds one close line and the log one
// "child unloaded". Until the child unloads, the steps act on it. The click on cmdArr(0) runs only
// after the modal call on Probe has returned.
TEST(ScriptRunner, ModalWindowTakesTheStepsUntilItUnloads) {
    const ScriptRun run = runProbeScript(
        u"click cmdOpen\ntype txtChild stay\nclose\ndump txtChild\nset txtChild go\nclose\nclick cmdArr(0)\n"_s);
    ASSERT_EQ(run.status, 0) << field(run.last(), "message").toStdString();
    EXPECT_TRUE(run.log.contains(u"query:0"_s));
    EXPECT_EQ(run.log.filter(u"child unloaded"_s).size(), 1);
    EXPECT_EQ(run.log.last(), u"arr:0"_s);
    EXPECT_LT(run.log.indexOf(u"modal returned"_s), run.log.indexOf(u"arr:0"_s));

    // Reduces every transcript line to "event:form" so that the whole order of windows can be
    // compared at once.
    QStringList sequence;
    for (const auto& line : run.lines)
        sequence.append(field(line, "event") + u':' + field(line, "form"));
    const QStringList expected = {u"open:Probe"_s, u"open:Child"_s, u"control:Child"_s, u"close:Child"_s,
                                  u"end:Probe"_s};
    EXPECT_EQ(sequence, expected);
}

// A dump with no name writes the window first and then its controls. That makes 18 entries here:
// entry 0 is the form, entry 12 the timer, entry 14 cmdArr(1) and entry 15 the 2×2 grid. A control
// outside an array has a null index.
TEST(ScriptRunner, DumpWritesTheWindowAndEveryControl) {
    const ScriptRun run = runProbeScript(u"dump\n"_s);
    ASSERT_EQ(run.status, 0);
    const auto dumps = run.events(u"control"_s);
    ASSERT_EQ(dumps.size(), 18);
    EXPECT_EQ(field(dumps[0], "kind"), u"form"_s);
    EXPECT_EQ(field(dumps[0], "caption"), u"בדיקה"_s);
    EXPECT_EQ(field(dumps[1], "name"), u"txtName"_s);
    EXPECT_TRUE(dumps[1].value("index"_L1).isNull());
    const QJsonObject timer = dumps[12];
    EXPECT_EQ(field(timer, "kind"), u"timer"_s);
    EXPECT_EQ(timer.value("interval"_L1).toInt(), 500);
    EXPECT_EQ(dumps[14].value("index"_L1).toInt(), 1);
    EXPECT_EQ(field(dumps[14], "name"), u"cmdArr"_s);
    const QJsonObject grid = dumps[15];
    EXPECT_EQ(field(grid, "kind"), u"grid"_s);
    EXPECT_EQ(grid.value("cells"_L1).toArray(),
              (QJsonArray{QJsonArray{u"א"_s, u"ב"_s}, QJsonArray{u"0"_s, u""_s}}));
    // Skips entry 0, the form itself. Interval and cells appear only for their own kinds, and
    // every control carries the shared keys.
    for (const auto& dump : dumps.mid(1)) {
        EXPECT_EQ(dump.contains("interval"_L1), field(dump, "kind") == u"timer"_s)
            << field(dump, "name").toStdString();
        EXPECT_EQ(dump.contains("cells"_L1), field(dump, "kind") == u"grid"_s)
            << field(dump, "name").toStdString();
        for (const char* key : {"text", "items", "listIndex", "value", "visible", "enabled", "focused",
                                "caption", "tooltip", "color", "left", "top", "width", "height"})
            EXPECT_TRUE(dump.contains(QLatin1String(key))) << key;
    }
}

// The script's timer step is what makes the timer fire: one step gives one tick.
TEST(ScriptRunner, TimersFireOnlyWhenTheScriptLetsThemAndWhileRunning) {
    const ScriptRun run = runProbeScript(u"timer tmrPing\n"_s);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.log, (QStringList{u"tick"_s}));
}

// After the quit click, the last two transcript lines are quit and then end.
TEST(ScriptRunner, EndingTheProgramWritesQuitThenEnd) {
    const ScriptRun run = runProbeScript(u"click cmdQuit\n"_s);
    ASSERT_EQ(run.status, 0);
    ASSERT_GE(run.lines.size(), 2);
    EXPECT_EQ(field(run.lines[run.lines.size() - 2], "event"), u"quit"_s);
    EXPECT_EQ(field(run.last(), "event"), u"end"_s);
}

TEST(ScriptRunner, ClosingTheMainWindowEndsTheProgram) {
    const ScriptRun run = runProbeScript(u"close\n"_s);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.events(u"close"_s).size(), 1);
    EXPECT_EQ(run.events(u"quit"_s).size(), 1);
}

// One faulty script, with the 1-based line the error must name and a piece of its message. Comment
// lines and blank lines still count toward the line number.
struct ErrorCase {
    const char* name;
    const char* script;
    int line;
    const char* message;
};

// Test names in GoogleTest may hold only letters, digits and underscores, so every other character
// becomes "_". For example, "unknown control" becomes "unknown_control".
std::string caseName(const ::testing::TestParamInfo<ErrorCase>& testCase) {
    std::string name = testCase.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

// Status 2 marks a script error. The error must be the last transcript line.
TEST_P(ScriptErrors, StopTheRunWithStatusTwoAndNameTheLine) {
    const ErrorCase& c = GetParam();
    const ScriptRun run = runProbeScript(QString::fromUtf8(c.script));
    EXPECT_EQ(run.status, 2);
    const QJsonObject last = run.last();
    EXPECT_EQ(field(last, "event"), u"error"_s);
    EXPECT_EQ(last.value("line"_L1).toInt(), c.line);
    EXPECT_TRUE(field(last, "message").contains(QString::fromUtf8(c.message)))
        << field(last, "message").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(
        ErrorCase{"unknown control", "click cmdNothing\n", 1, "has no control cmdNothing"},
        ErrorCase{"unknown index", "click cmdArr(7)\n", 1, "has no control cmdArr(7)"},
        ErrorCase{"unknown step", "# comment\n\nwiggle txtName\n", 3, "unknown step"},
        ErrorCase{"prompt with nothing queued", "click cmdAsk\nclick cmdArr(0)\n", 2, "no answer queued"},
        ErrorCase{"prompt at the end of the script", "click cmdAsk\n", 1, "no answer queued"},
        ErrorCase{"answer of the wrong kind", "answer ok\nclick cmdAsk\n", 1, "does not fit"},
        ErrorCase{"text for a message box", "click cmdAsk\nanswer text yes\n", 2, "does not fit"},
        ErrorCase{"button for an input box", "click cmdInput\nanswer yes\n", 2, "does not fit"},
        ErrorCase{"steps after the end", "click cmdQuit\nclick cmdAsk\n", 2, "steps left"},
        ErrorCase{"disabled control", "click cmdOff\n", 1, "disabled"},
        ErrorCase{"timer not running", "timer tmrPing\ntimer tmrPing\n", 2, "not running"},
        ErrorCase{"entry out of range", "select cmbKind 5\n", 1, "no entry"},
        ErrorCase{"not a number", "select cmbKind x\n", 1, "not a number"},
        ErrorCase{"bad answer", "answer maybe\n", 1, "unknown answer"},
        ErrorCase{"answer no prompt took", "answer yes\nclick cmdArr(0)\n", 1, "no prompt took this answer"},
        ErrorCase{"one answer too many", "click cmdAsk\nanswer yes\nanswer no\n", 3,
                  "no prompt took this answer"},
        ErrorCase{"answer left when the program ends", "answer ok\nclick cmdQuit\n", 1,
                  "no prompt took this answer"},
        ErrorCase{"unknown step on its own", "wiggle\n", 1, "unknown step: wiggle"},
        ErrorCase{"check on a button", "check cmdAsk 1\n", 1, "not a check box"},
        ErrorCase{"cell of a text box", "cell txtName 0 0 x\n", 1, "not a grid"},
        ErrorCase{"tick of a check box", "tick chkFlag 0 0 1\n", 1, "not a grid"},
        ErrorCase{"cell before the first row", "cell grdCells -1 0 x\n", 1, "has no cell -1 0"},
        ErrorCase{"tick before the first column", "tick grdCells 0 -1 1\n", 1, "has no cell 0 -1"},
        ErrorCase{"cell past the last row", "cell grdCells 2 0 x\n", 1, "has no cell 2 0"},
        ErrorCase{"cell holding a check box", "cell grdCells 1 0 x\n", 1, "grdCells cell 1 0 is read-only"},
        ErrorCase{"tick of a text cell", "tick grdCells 1 1 1\n", 1, "grdCells cell 1 1 cannot be ticked"},
        ErrorCase{"file for a folder browser", "click cmdBrowse\nanswer file C:\\x\n", 2, "does not fit"},
        ErrorCase{"folder for a file dialog", "click cmdFile\nanswer folder C:\\\n", 2, "does not fit"},
        ErrorCase{"text for a folder browser", "answer text C:\\\nclick cmdBrowse\n", 1, "does not fit"}),
    caseName);

} // namespace
