/*
 * Checks how script steps split off their trailing text, and how the transcript is written. The
 * parameterised cases run a one- or two-step script and compare the last log entry with what the
 * control or prompt received. The text is taken as the rest of the line after one separating
 * blank, whether lines end in LF or CR LF. Two more tests look at the transcript lines for folder
 * and file prompts, and at the raw bytes written for control characters.
 */
#include "RunnerFixture.h"

#include <gtest/gtest.h>

using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

QString field(const QJsonObject& line, const char* key) {
    return line.value(QLatin1String(key)).toString();
}

// A script and what the window received last, as its log records it.
struct TextCase {
    const char* name;
    const char16_t* script;
    const char16_t* received;
};

std::string caseName(const ::testing::TestParamInfo<TextCase>& testCase) {
    std::string name = testCase.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class TrailingTexts : public ::testing::TestWithParam<TextCase> {};

// The log's last entry is what the last step delivered, so a mishandled blank or CR shows up
// directly.
TEST_P(TrailingTexts, AreTheRestOfTheLineAfterTheSingleBlankTakenExactly) {
    const TextCase& c = GetParam();
    const ScriptRun run = runProbeScript(QString::fromUtf16(c.script));
    ASSERT_EQ(run.status, 0) << field(run.last(), "message").toStdString();
    ASSERT_FALSE(run.log.isEmpty());
    EXPECT_EQ(run.log.last(), QString::fromUtf16(c.received));
}

// With "set txtName  a  b  ", the one blank after the name is dropped and " a  b  " stays. "answer
// text" followed by three blanks yields two. "type txtName a " puts the caret at 2 after typing
// "a" and a blank. A CR before the LF is removed, but a blank before it is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrailingTexts,
    ::testing::Values(
        TextCase{"set keeps inner and trailing blanks", u"set txtName  a  b  \n", u"change: a  b  @0"},
        TextCase{"set with nothing after the name empties", u"set txtName x\nset txtName\n", u"change:@0"},
        TextCase{"set with one blank after the name empties", u"set txtName x\nset txtName \n", u"change:@0"},
        TextCase{"type keeps a trailing blank", u"type txtName a \n", u"change:a @2"},
        TextCase{"CR LF lines keep trailing blanks", u"set txtName a \r\n", u"change:a @0"},
        TextCase{"CR LF comments and blank lines are skipped", u"# note\r\n  \r\n\r\nset txtName b\r\n",
                 u"change:b@0"},
        TextCase{"Hebrew text", u"set txtName שלום  עולם\n", u"change:שלום  עולם@0"},
        TextCase{"empty input answer", u"click cmdInput\nanswer text\n", u"input:"},
        TextCase{"input answer of blanks", u"click cmdInput\nanswer text   \n", u"input:  "},
        TextCase{"input answer on CR LF lines", u"click cmdInput\r\nanswer text  z \r\n", u"input: z "},
        TextCase{"folder with blanks", u"click cmdBrowse\nanswer folder C:\\My Docs \n",
                 u"folder:C:\\My Docs "},
        TextCase{"cancelled folder", u"click cmdBrowse\nanswer cancel\n", u"folder:<cancel>"},
        TextCase{"empty file", u"click cmdFile\nanswer file \n", u"file:"},
        TextCase{"cancelled file", u"answer cancel\nclick cmdFile\n", u"file:<cancel>"},
        TextCase{"cell text with blanks", u"cell grdCells 0 1  x y \n", u"cell:0,1: x y "},
        TextCase{"empty cell", u"cell grdCells 1 1\n", u"cell:1,1:"},
        TextCase{"ticked cell", u"tick grdCells 1 0 1\n", u"cell:1,0:1"}),
    caseName);

// A folder prompt records its prompt text and a file prompt its start folder. Both record the
// answer, or null when it was cancelled.
TEST(Transcript, PathPromptsNameTheirPromptAndStartAndAnswerNullWhenCancelled) {
    const ScriptRun run =
        runProbeScript(u"click cmdBrowse\nanswer folder C:\\A B\nclick cmdBrowse\nanswer cancel\n"
                       "click cmdFile\nanswer file C:\\PROG\\x.txt\nclick cmdFile\nanswer cancel\n"_s);
    ASSERT_EQ(run.status, 0) << field(run.last(), "message").toStdString();
    const auto browsed = run.events(u"browse"_s);
    ASSERT_EQ(browsed.size(), 2);
    EXPECT_EQ(field(browsed[0], "form"), u"Probe"_s);
    EXPECT_EQ(field(browsed[0], "prompt"), u"בחר תיקייה"_s);
    EXPECT_EQ(field(browsed[0], "answer"), u"C:\\A B"_s);
    EXPECT_TRUE(browsed[1].value("answer"_L1).isNull());
    const auto opened = run.events(u"openfile"_s);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(field(opened[0], "start"), u"C:\\PROG"_s);
    EXPECT_EQ(field(opened[0], "answer"), u"C:\\PROG\\x.txt"_s);
    EXPECT_TRUE(opened[1].value("answer"_L1).isNull());
}

// The text is a Hebrew letter, every code point from 0 to 0x1F except LF, then a quote, a
// backslash and another letter. This covers each control character a single script line can carry.
TEST(Transcript, EscapesEveryControlCharacterAndWritesUtf8) {
    QString text = u"א"_s;
    for (char16_t c = 0; c < 0x20; ++c)
        if (c != u'\n')
            text += QChar(c);
    text += u"\"\\ב"_s;
    const ScriptRun run =
        runProbeScript(u"set txtName "_s + text + u"\ndump txtName\nanswer yes\nclick cmdAsk\n"_s);
    ASSERT_EQ(run.status, 0) << field(run.last(), "message").toStdString();

    // One line an object: the only bytes below a blank are the line ends.
    for (const char byte : run.raw)
        EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 || byte == '\n') << int(byte);
    EXPECT_TRUE(run.raw.contains(u"להמשיך?\\r\\nכן"_s.toUtf8())) << "a CR LF in a text is written as \\r\\n";
    EXPECT_TRUE(run.raw.contains(R"(\u0000\u0001)")) << run.raw.toStdString();
    EXPECT_TRUE(run.raw.contains(R"(\t\u000b\u000c\r)")) << run.raw.toStdString();

    const auto dumps = run.events(u"control"_s);
    ASSERT_EQ(dumps.size(), 1);
    // Reading the dump back must give the exact text that was set, so escaping loses nothing.
    EXPECT_EQ(field(dumps[0], "text"), text) << "the text comes back unchanged";
}

} // namespace
