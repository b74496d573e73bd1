/*
 * Tests WindowsPath::parse, which turns drive and UNC path text into a root and a list of names,
 * resolving relative forms against an optional current folder. It also tests toString, which
 * writes the normalized form back. A table pairs each input with its expected output, where
 * nullptr means the parse must fail.
 */
#include "platform/WindowsPath.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zorbiut::platform::WindowsPath;

namespace {

struct PathCase {
    const char16_t* path;
    const char16_t* expected; // nullptr: no path
};

class WindowsPathParse : public testing::TestWithParam<PathCase> {};

// Every case resolves against C:\ZRBGROUP\GUIZORBI, so bare names, \WINDOWS, C: and C:TRN take
// their drive or folder from it, while E:TRN, on another drive, starts at E's root.
TEST_P(WindowsPathParse, ResolvesAgainstCurrentFolder) {
    const auto current = WindowsPath::parse(uR"(C:\ZRBGROUP\GUIZORBI)"_s);
    ASSERT_TRUE(current);
    const auto parsed = WindowsPath::parse(QString::fromUtf16(GetParam().path), current);
    if (!GetParam().expected) {
        // The streamed message is built only when the assertion fails, that is when parsed holds a
        // value, so dereferencing it there is sound.
        EXPECT_FALSE(parsed) << parsed->toString().toStdString();
        return;
    }
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->toString(), QString::fromUtf16(GetParam().expected));
}

// The drive letter is upper-cased, slashes become backslashes, doubled separators collapse, and a
// trailing separator is dropped except at a drive root. Trailing dots and spaces are trimmed from
// the final name. Inside a path, one trailing dot is dropped, but a name ending in a dot and a
// space, in two dots, or in a space is refused. Climbing above the root, the characters < > : " |,
// a tab, a leading space and a bare server all fail, while ? and * pass through.
INSTANTIATE_TEST_SUITE_P(
    Paths, WindowsPathParse,
    testing::Values(
        PathCase{uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)", uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)"},
        PathCase{uR"(d:\x\)", uR"(D:\x)"}, PathCase{u"C:/a/b", uR"(C:\a\b)"},
        PathCase{uR"(C:\a\\b)", uR"(C:\a\b)"}, PathCase{u"C:", uR"(C:\ZRBGROUP\GUIZORBI)"},
        PathCase{uR"(C:\)", uR"(C:\)"}, PathCase{u"HAFAZA.INI", uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)"},
        PathCase{uR"(TRN\x.txt)", uR"(C:\ZRBGROUP\GUIZORBI\TRN\x.txt)"},
        PathCase{uR"(..\STARTUP)", uR"(C:\ZRBGROUP\STARTUP)"},
        PathCase{uR"(.\a)", uR"(C:\ZRBGROUP\GUIZORBI\a)"}, PathCase{uR"(\WINDOWS)", uR"(C:\WINDOWS)"},
        PathCase{u"C:TRN", uR"(C:\ZRBGROUP\GUIZORBI\TRN)"}, PathCase{u"E:TRN", uR"(E:\TRN)"},
        PathCase{uR"(\\SERVER\SHARE\GUI\)", uR"(\\SERVER\SHARE\GUI)"},
        PathCase{u"//server/share/a", uR"(\\server\share\a)"},
        PathCase{uR"(\\SERVER\SHARE)", uR"(\\SERVER\SHARE)"}, PathCase{uR"(C:\a\..\..\x)", nullptr},
        PathCase{uR"(C:\..)", nullptr}, PathCase{uR"(..\..\..)", nullptr},
        PathCase{uR"(\\SERVER\SHARE\..\OTHER)", nullptr},
        PathCase{uR"(C:\ZRBGROUP\HAFAZA.INI  )", uR"(C:\ZRBGROUP\HAFAZA.INI)"},
        PathCase{uR"(C:\a. \b.)", nullptr}, PathCase{uR"(C:\a\b. .)", uR"(C:\a\b)"},
        PathCase{uR"(C:\a\ )", uR"(C:\a)"}, PathCase{uR"(C:\GUI.\X)", uR"(C:\GUI\X)"},
        PathCase{uR"(C:\GUI. \)", nullptr}, PathCase{uR"(C:\GUI.\)", uR"(C:\GUI)"},
        PathCase{uR"(C:\GUI..\X)", nullptr}, PathCase{uR"(C:\GUI \X)", nullptr},
        PathCase{uR"(C:\a\...\b)", nullptr}, PathCase{uR"(C:\a\...)", uR"(C:\a)"},
        PathCase{uR"(C:\   \X)", nullptr}, PathCase{uR"(C:\a\ \)", nullptr}, PathCase{uR"(C:\a<b)", nullptr},
        PathCase{uR"(C:\a>b)", nullptr}, PathCase{uR"(C:\x:y)", nullptr}, PathCase{uR"(C:\"q")", nullptr},
        PathCase{uR"(C:\a|b)", nullptr}, PathCase{uR"(C:\a?\*.INI)", uR"(C:\a?\*.INI)"},
        PathCase{u"C:\\a\tb", nullptr}, PathCase{uR"( C:\a)", nullptr}, PathCase{uR"(\\SERVER)", nullptr},
        PathCase{u"", nullptr}, PathCase{u"   ", nullptr}));

// Parsing the formatted text again must give the same root and names, including names that end in
// dots or spaces, a bare drive and a share root.
TEST(WindowsPath, AFormattedPathParsesAsItself) {
    for (const char16_t* text :
         {uR"(C:\a.\b\c..)", uR"(\\S\SH\x.\y )", uR"(C:\ a\ b)", u"c:", uR"(\\S\SH\)"}) {
        const auto parsed = WindowsPath::parse(QString::fromUtf16(text));
        ASSERT_TRUE(parsed) << QString::fromUtf16(text).toStdString();
        const auto again = WindowsPath::parse(parsed->toString());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->root, parsed->root);
        EXPECT_EQ(again->names, parsed->names);
    }
}

// Without a current folder, a relative name or a root-relative path has nothing to resolve against
// and yields no path.
TEST(WindowsPath, RelativePathWithoutCurrentFolderIsNothing) {
    EXPECT_FALSE(WindowsPath::parse(u"HAFAZA.INI"_s));
    EXPECT_FALSE(WindowsPath::parse(uR"(\WINDOWS)"_s));
}

// parent drops the last name, and the drive root has none. driveLetter comes back in upper case.
TEST(WindowsPath, KnowsItsDriveAndParent) {
    const auto path = WindowsPath::parse(uR"(c:\a\b)"_s);
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->onDrive());
    EXPECT_EQ(path->driveLetter(), u'C');
    EXPECT_EQ(path->parent()->toString(), uR"(C:\a)"_s);
    EXPECT_EQ(path->parent()->parent()->toString(), uR"(C:\)"_s);
    EXPECT_FALSE(path->parent()->parent()->parent());
}

} // namespace
