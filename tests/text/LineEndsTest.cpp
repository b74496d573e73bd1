/*
 * Pins splitLines and joinLines from text/TextFile.h. Splitting ends a line at CR LF, at a lone LF
 * or at a lone CR, keeps blanks, and drops only a single final line end. Joining puts CR LF after
 * every line, including the last, so splitting joined lines gives the same list back.
 */
#include "text/TextFile.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zorbiut::text;

namespace {

TEST(SplitLines, EveryKindOfLineEndEndsALine) {
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {u""_s, {}},
        {u"a"_s, {u"a"_s}},
        {u"a\r\n"_s, {u"a"_s}},
        {u"a\n"_s, {u"a"_s}},
        {u"a\r"_s, {u"a"_s}},
        {u"\r\n"_s, {u""_s}},
        {u"\n"_s, {u""_s}},
        {u"\r"_s, {u""_s}},
        {u"a\r\nb"_s, {u"a"_s, u"b"_s}},
        {u"a\r\nb\r\n"_s, {u"a"_s, u"b"_s}},
        {u"a\r\n\r\nb"_s, {u"a"_s, u""_s, u"b"_s}},
        {u"a\nb\rc\r\nd"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {u"a\r\rb"_s, {u"a"_s, u""_s, u"b"_s}},   // two lone CRs
        {u"a\n\rb"_s, {u"a"_s, u""_s, u"b"_s}},   // LF CR is two line ends
        {u"a\r\r\nb"_s, {u"a"_s, u""_s, u"b"_s}}, // lone CR, then CR LF
        {u"a\r\n\r\n"_s, {u"a"_s, u""_s}},        // only the very last line end is dropped
        {u"\r\n\r\n\r\n"_s, {u""_s, u""_s, u""_s}},
        {u" key = value \t\r\n"_s, {u" key = value \t"_s}}, // blanks belong to the line
        {u"[ראשי]\r\nשם=ערך\r\n"_s, {u"[ראשי]"_s, u"שם=ערך"_s}},
    };
    // CR and LF are shown as \r and \n in the failure message, where they would otherwise be
    // invisible.
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines)
            << qPrintable(QString(c.text).replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s));
}

TEST(JoinLines, EveryLineGetsCrLf) {
    EXPECT_EQ(joinLines({}), u""_s);
    EXPECT_EQ(joinLines({u""_s}), u"\r\n"_s);
    EXPECT_EQ(joinLines({u"a"_s, u""_s, u"b"_s}), u"a\r\n\r\nb\r\n"_s);
}

// Because joinLines always ends with CR LF and splitLines drops exactly one final end, trailing
// empty lines survive. For example, {"", ""} joins to "\r\n\r\n" and splits back into two empty
// lines.
TEST(JoinLines, SplittingTheJoinedTextGivesTheLinesBack) {
    const QList<QStringList> cases = {
        {u"a"_s},
        {u""_s, u""_s},
        {u"[SECTION]"_s, u"Key = value"_s, u""_s},
        {u"  indented"_s, u"trailing  "_s, u"עברית"_s},
    };
    for (const auto& lines : cases)
        EXPECT_EQ(splitLines(joinLines(lines)), lines) << qPrintable(lines.join(u'|'));
}

TEST(SplitLines, LongTextSplitsIntoAllItsLines) {
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QString::number(i) + (i % 3 == 0 ? u"\r\n"_s : i % 3 == 1 ? u"\n"_s : u"\r"_s);
    const QStringList lines = splitLines(text);
    ASSERT_EQ(lines.size(), 100000);
    EXPECT_EQ(lines.first(), u"0"_s);
    EXPECT_EQ(lines.at(54321), u"54321"_s);
    EXPECT_EQ(lines.last(), u"99999"_s);
}

} // namespace
