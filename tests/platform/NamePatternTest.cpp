/*
 * Checks NamePattern wildcard matching against a table of pattern and name pairs, each run as its
 * own parameterized case. Also checks the order that sortNames gives names which differ only in
 * case.
 */
#include "platform/NamePattern.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zorbiut::platform::NamePattern;

namespace {

// One row of the table: pattern, name, and whether they should match.
struct PatternCase {
    const char16_t* pattern;
    const char16_t* name;
    bool matches;
};

class NamePatternMatch : public testing::TestWithParam<PatternCase> {};

TEST_P(NamePatternMatch, MatchesAsTheSystemDoes) {
    const auto& c = GetParam();
    EXPECT_EQ(NamePattern(QString::fromUtf16(c.pattern)).matches(QString::fromUtf16(c.name)), c.matches)
        << QString::fromUtf16(c.pattern).toStdString() << " vs " << QString::fromUtf16(c.name).toStdString();
}

// Only * and ? are wildcards, and characters such as +, ( and [ match themselves. Matching ignores
// case, also for Hebrew letters. *.* also matches a name without a dot, and a pattern ending in a
// dot matches only names without a further extension, so *.B. accepts a.b but not a.b.c.
INSTANTIATE_TEST_SUITE_P(
    Patterns, NamePatternMatch,
    testing::Values(PatternCase{u"*.*", u"HAFAZA.INI", true}, PatternCase{u"*.*", u"README", true},
                    PatternCase{u"*.*", u".hidden", true}, PatternCase{u"*", u"a.b.c", true},
                    PatternCase{u"*.VER", u"zorbi.ver", true}, PatternCase{u"*.VER", u"zorbi.verx", false},
                    PatternCase{u"*.VER", u"VER", false}, PatternCase{u"ZORBIVER.*", u"ZORBIVER", true},
                    PatternCase{u"ZORBIVER.*", u"zorbiver.dat", true},
                    PatternCase{u"ZORBIVER.*", u"ZORBIVERX", false}, PatternCase{u"?.TXT", u"a.txt", true},
                    PatternCase{u"?.TXT", u".txt", false}, PatternCase{u"?.TXT", u"ab.txt", false},
                    PatternCase{u"A?C", u"abc", true}, PatternCase{u"a+b(1).txt", u"A+B(1).TXT", true},
                    PatternCase{u"a+b(1).txt", u"aab1.txt", false}, PatternCase{u"[ab].txt", u"a.txt", false},
                    PatternCase{u"[ab].txt", u"[AB].TXT", true}, PatternCase{u"קובץ*", u"קובץ1.txt", true},
                    PatternCase{u"EXACT.INI", u"exact.ini", true}, PatternCase{u"*.", u"README", true},
                    PatternCase{u"*.", u"HAFAZA.INI", false}, PatternCase{u"README.", u"readme", true},
                    PatternCase{u"A.B.", u"a.b", true}, PatternCase{u"*.B.", u"a.b.c", false},
                    PatternCase{u"*.B.", u"a.b", true}));

// b.txt precedes B.TXT in the input but follows it in the result, so names equal without regard to
// case come out with the upper-case spelling first.
TEST(NameOrder, IgnoresCaseAndKeepsTiesStable) {
    QStringList names{u"b.txt"_s, u"A.txt"_s, u"a.txt"_s, u"C.TXT"_s, u"B.TXT"_s};
    zorbiut::platform::sortNames(names);
    EXPECT_EQ(names, (QStringList{u"A.txt"_s, u"a.txt"_s, u"B.TXT"_s, u"b.txt"_s, u"C.TXT"_s}));
}

} // namespace
