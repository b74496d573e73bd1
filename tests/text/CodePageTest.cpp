/*
 * Checks the Ansi and Oem codecs from text/CodePage.h. A parameterized suite runs the same
 * properties on both codecs. All 256 bytes must decode to 256 distinct characters and encode back
 * unchanged, ASCII must map to itself, and every character outside the table must become exactly
 * one '?'. Table-driven tests then pin single character–byte pairs in both directions for each
 * page, along with the Ansi bytes that have no letter, reversed Hebrew phrases for Oem, and a
 * large buffer.
 */
#include "text/CodePage.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::Literals::StringLiterals;
using namespace zorbiut::text;

namespace {

// Index i holds byte value i, so the result is 256 bytes from 0 through 255.
QByteArray allByteValues() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    return bytes;
}

QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

QString reversed(QString text) {
    std::reverse(text.begin(), text.end());
    return text;
}

// Pairs a display name with one code page's decode and encode, so each TEST_P body runs once per
// page.
struct Codec {
    const char* name;
    std::function<QString(const QByteArray&)> decode;
    std::function<QByteArray(const QString&)> encode;
};

// Names the code page in test output instead of dumping the functions' bytes.
void PrintTo(const Codec& codec, std::ostream* out) {
    *out << codec.name;
}

class EveryCodePage : public ::testing::TestWithParam<Codec> {};

TEST_P(EveryCodePage, EveryByteValueComesBackUnchanged) {
    const QByteArray bytes = allByteValues();
    const QString text = GetParam().decode(bytes);
    // Exactly 256 characters means each byte became one UTF-16 unit: none was dropped or widened
    // into a pair.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(GetParam().encode(text), bytes);
}

TEST_P(EveryCodePage, NoTwoBytesDecodeToTheSameCharacter) {
    const QString text = GetParam().decode(allByteValues());
    // The set drops duplicates, so a size below 256 means two bytes share a character and encoding
    // could not tell them apart.
    QSet<QChar> distinct(text.begin(), text.end());
    EXPECT_EQ(distinct.size(), 256);
}

TEST_P(EveryCodePage, AsciiPassesThroughAsIs) {
    QByteArray ascii;
    for (int value = 0; value < 0x80; ++value)
        ascii.append(char(value));
    const QString text = GetParam().decode(ascii);
    // Each of the first 128 byte values must decode to the code point with the same number.
    for (int value = 0; value < 0x80; ++value)
        EXPECT_EQ(text.at(value).unicode(), value);
    EXPECT_EQ(GetParam().encode(QString::fromLatin1(ascii)), ascii);
}

TEST_P(EveryCodePage, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    // U+1F600 lies above U+FFFF, so QString stores it as two code units; the case below still
    // expects a single '?' for the whole pair.
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    const struct {
        QString text;
        QByteArray expected;
    } cases[] = {
        {u"a\u00E9b"_s, "a?b"_ba},                   // e acute: in neither table
        {u"\u4E2D\u6587"_s, "??"_ba},                // Chinese
        {u"x"_s + emoji + u"y"_s, "x?y"_ba},         // a surrogate pair is one character
        {u"x"_s + QChar(0xD83D) + u"y"_s, "x?y"_ba}, // a lone high surrogate
        {u"x"_s + QChar(0xDE00) + u"y"_s, "x?y"_ba}, // a lone low surrogate
        {QString(QChar(0xD83D)), "?"_ba},            // a high surrogate at the very end
        {u"\u0416"_s, "?"_ba},                       // Cyrillic
        {u"\uFFFD"_s, "?"_ba},                       // the replacement character
    };
    // The input text is printed on failure, so the failing case can be identified.
    for (const auto& c : cases)
        EXPECT_EQ(GetParam().encode(c.text), c.expected) << qPrintable(c.text);
}

// The generator names each instance by Codec::name, for example
// Text/EveryCodePage.EveryByteValueComesBackUnchanged/Oem.
INSTANTIATE_TEST_SUITE_P(Text, EveryCodePage,
                         ::testing::Values(Codec{"Ansi", decodeAnsi, encodeAnsi},
                                           Codec{"Oem", decodeOem, encodeOem}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(AnsiCodePage, CharactersMapToTheirBytesBothWays) {
    const struct {
        char16_t character;
        int byte;
    } cases[] = {
        {u'\u05D0', 0xE0}, // alef
        {u'\u05D1', 0xE1}, // bet
        {u'\u05DA', 0xEA}, // final kaf
        {u'\u05DD', 0xED}, // final mem
        {u'\u05E9', 0xF9}, // shin
        {u'\u05EA', 0xFA}, // tav
        {u'\u20AA', 0xA4}, // new shekel sign
        {u'\u20AC', 0x80}, // euro sign
        {u'\u00D7', 0xAA}, // multiplication sign
        {u'\u00F7', 0xBA}, // division sign
        {u'\u05B0', 0xC0}, // sheva
        {u'\u05BA', 0xCA}, // holam haser for vav
        {u'\u05C3', 0xD3}, // sof pasuq
        {u'\u05F4', 0xD8}, // gershayim
        {u'\u200E', 0xFD}, // left-to-right mark
        {u'\u200F', 0xFE}, // right-to-left mark
        {u'\u2014', 0x97}, // em dash
        {u'\u00A0', 0xA0}, // no-break space
    };
    // Each pair is checked in both directions, so a byte that decodes correctly but encodes
    // through another table entry still fails.
    for (const auto& c : cases) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(decodeAnsi(byte), QString(QChar(c.character))) << std::hex << c.byte;
        EXPECT_EQ(encodeAnsi(QString(QChar(c.character))), byte) << std::hex << c.byte;
    }
}

TEST(AnsiCodePage, HebrewTextEncodesLetterByLetter) {
    EXPECT_EQ(encodeAnsi(u"שלום 2000"_s), bytesOf({0xF9, 0xEC, 0xE5, 0xED, ' ', '2', '0', '0', '0'}));
    EXPECT_EQ(decodeAnsi(bytesOf({0xE0, 0xE1, 0xE2, 0xE3})), u"אבגד"_s);
}

// These bytes have no letter of their own. Each one decodes to a character of its own, either its
// own value or a private-use code point, so encoding can still bring the original byte back.
TEST(AnsiCodePage, BytesWithoutACharacterTakeTheSystemsOwn) {
    const struct {
        int byte;
        char16_t character;
    } cases[] = {
        {0x81, 0x0081}, {0x8A, 0x008A}, {0x8C, 0x008C}, {0x90, 0x0090}, {0x9A, 0x009A}, {0x9F, 0x009F},
        {0xD9, 0xF88D}, {0xDF, 0xF893}, {0xFB, 0xF894}, {0xFC, 0xF895}, {0xFF, 0xF896},
    };
    for (const auto& c : cases) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(decodeAnsi(byte), QString(QChar(c.character))) << std::hex << c.byte;
        EXPECT_EQ(encodeAnsi(QString(QChar(c.character))), byte) << std::hex << c.byte;
    }
    // The neighbours of those private-use characters are foreign like any other.
    EXPECT_EQ(encodeAnsi(u"\uF88C\uF897\u0080"_s), "???"_ba);
}

// 4096 copies of all 256 values give 1,048,576 bytes, so the round trip must keep both the length
// and the order of a large buffer.
TEST(AnsiCodePage, LargeTextTravelsWhole) {
    QByteArray bytes;
    const QByteArray all = allByteValues();
    for (int i = 0; i < 4096; ++i)
        bytes.append(all);
    EXPECT_EQ(encodeAnsi(decodeAnsi(bytes)), bytes);
}

TEST(OemCodePage, LettersAlefToTavAreBytes80To9A) {
    // Offsets 0 to 26 run from U+05D0 to U+05EA and from byte 0x80 to 0x9A, covering all 27
    // letters, final forms included.
    for (int offset = 0; offset < 27; ++offset) {
        const QString letter(QChar(0x05D0 + offset));
        const QByteArray byte(1, char(0x80 + offset));
        EXPECT_EQ(encodeOem(letter), byte) << offset;
        EXPECT_EQ(decodeOem(byte), letter) << offset;
    }
}

// Each phrase is reversed before encoding, so the expected bytes list its letters from last to
// first. The first phrase ends in U+05D4, which gives the leading 0x84.
TEST(OemCodePage, ReversedConsolePhrasesGiveTheBatchFileBytes) {
    EXPECT_EQ(encodeOem(reversed(u"התיקיה"_s)), bytesOf({0x84, 0x89, 0x97, 0x89, 0x9A, 0x84}));
    EXPECT_EQ(encodeOem(reversed(u"הועתקה אל התיקיה "_s)),
              bytesOf({0x20, 0x84, 0x89, 0x97, 0x89, 0x9A, 0x84, 0x20, 0x8C, 0x80, 0x20, 0x84, 0x97, 0x9A,
                       0x92, 0x85, 0x84}));
    EXPECT_EQ(encodeOem(reversed(u"שחזור מהדורת התוכנה הקודמת הסתיים"_s)),
              bytesOf({0x8D, 0x89, 0x89, 0x9A, 0x91, 0x84, 0x20, 0x9A, 0x8E, 0x83, 0x85,
                       0x97, 0x84, 0x20, 0x84, 0x90, 0x8B, 0x85, 0x9A, 0x84, 0x20, 0x9A,
                       0x98, 0x85, 0x83, 0x84, 0x8E, 0x20, 0x98, 0x85, 0x86, 0x87, 0x99}));
}

// The Hebrew letters take only 0x80 through 0x9A. From 0x9B upward, each case here is checked in
// both directions.
TEST(OemCodePage, UpperHalfBeyondTheLettersIsTheDosTable) {
    const struct {
        char16_t character;
        int byte;
    } cases[] = {
        {u'\u00A2', 0x9B}, {u'\u20A7', 0x9E}, {u'\u0192', 0x9F}, {u'\u00E1', 0xA0}, {u'\u2591', 0xB0},
        {u'\u2502', 0xB3}, {u'\u2554', 0xC9}, {u'\u2550', 0xCD}, {u'\u2580', 0xDF}, {u'\u03B1', 0xE0},
        {u'\u00DF', 0xE1}, {u'\u221E', 0xEC}, {u'\u00B0', 0xF8}, {u'\u25A0', 0xFE}, {u'\u00A0', 0xFF},
    };
    for (const auto& c : cases) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(decodeOem(byte), QString(QChar(c.character))) << std::hex << c.byte;
        EXPECT_EQ(encodeOem(QString(QChar(c.character))), byte) << std::hex << c.byte;
    }
    // Windows-only characters have no place in the console's code page.
    EXPECT_EQ(encodeOem(u"\u20AC\u20AA"_s), "??"_ba);
}

} // namespace
