/*
 * Tests reading and writing grid save files in their binary form and four text forms.
 * encodeGridSave writes a CellTable in a chosen form; decodeGridSave detects the form and returns
 * the table, or nothing plus a reason. loadGridSave reads a file through the platform and puts the
 * path before any error. The tests round-trip a sample table, feed text as other programs write
 * it, and cut or damage binary files to check that every refusal carries a reason.
 */
#include "forms/GridSaveFile.h"

#include "support/TempWorkstation.h"
#include "text/CodePage.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zorbiut::forms {
namespace {

// A dictionary as the client system keeps it: a heading row, a heading
// column, Hebrew texts and empty cells.
const CellTable dictionary{{
    {u""_s, u"ארוע"_s, u"תאור"_s, u"קבוצה"_s},
    {u"1"_s, u"278"_s, u"סעיף, משני"_s, u"30"_s},
    {u"2"_s, u"047"_s, u""_s, u"40"_s},
}};

// Lets a caller skip the reason while decodeGridSave always gets a valid pointer to write into.
std::optional<GridSave> decoded(const QByteArray& bytes, QString* reason = nullptr) {
    QString ignored;
    return decodeGridSave(bytes, reason != nullptr ? reason : &ignored);
}

// Fails the test if the bytes decode or if the refusal gives no reason, then returns that reason
// so the caller can check its wording.
QString refusal(const QByteArray& bytes) {
    QString reason;
    const auto save = decodeGridSave(bytes, &reason);
    EXPECT_FALSE(save.has_value()) << "read a file that should be refused";
    EXPECT_FALSE(reason.isEmpty());
    return reason;
}

TEST(GridSaveFile, EveryFormReadsBackTheTableItHolds) {
    for (const GridSaveForm form : {GridSaveForm::Binary, GridSaveForm::Tabs, GridSaveForm::Commas,
                                    GridSaveForm::Utf16Tabs, GridSaveForm::Utf16Commas}) {
        QString reason;
        const auto save = decoded(encodeGridSave(dictionary, form), &reason);
        ASSERT_TRUE(save.has_value()) << int(form) << ": " << reason.toStdString();
        EXPECT_EQ(save->form, form);
        EXPECT_EQ(save->table, dictionary) << int(form);
    }
}

TEST(GridSaveFile, TextFormsAsOtherProgramsWriteThem) {
    // Mixed line ends, a quoted cell with a line break, a comma and a quote,
    // and rows of different lengths.
    const auto commas = decoded(text::encodeAnsi(u"a,\"b\r\nc, \"\"d\"\"\"\nshort\re,f,g,"_s));
    ASSERT_TRUE(commas.has_value());
    EXPECT_EQ(commas->form, GridSaveForm::Commas);
    EXPECT_EQ(
        commas->table.rows,
        (QVector<QStringList>{{u"a"_s, u"b\r\nc, \"d\""_s}, {u"short"_s}, {u"e"_s, u"f"_s, u"g"_s, u""_s}}));
    // cell returns an empty string both for a column past a short row and for a row past the
    // table, instead of failing.
    EXPECT_EQ(commas->table.cell(1, 3), QString());
    EXPECT_EQ(commas->table.cell(9, 0), QString());

    // With tabs a double quote and a comma are plain text.
    const auto tabs = decoded(text::encodeAnsi(u"x\t\"y,z\r\n\t\r\n"_s));
    ASSERT_TRUE(tabs.has_value());
    EXPECT_EQ(tabs->table.rows, (QVector<QStringList>{{u"x"_s, u"\"y,z"_s}, {u""_s, u""_s}}));
}

TEST(GridSaveFile, CheckBoxCellsReadAsTheirText) {
    QByteArray bytes = encodeGridSave(CellTable{{{u"a"_s, u"b"_s}}}, GridSaveForm::Binary);
    // Finds the two cells by their NUL-terminated texts and puts 0x01 before a and 0x02 before b;
    // cellA + 3 allows for the first insertion. Decoding must drop both bytes and return the plain
    // texts.
    const qsizetype cellA = bytes.indexOf(QByteArrayView("a\0b\0", 4));
    ASSERT_GT(cellA, 0);
    bytes.insert(cellA, '\x01');
    bytes.insert(cellA + 3, '\x02');
    const auto save = decoded(bytes);
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->table.rows, (QVector<QStringList>{{u"a"_s, u"b"_s}}));
    // A text that itself begins with such a byte survives a write.
    const CellTable odd{{{u"\x01x"_s}}};
    EXPECT_EQ(decoded(encodeGridSave(odd, GridSaveForm::Binary))->table, odd);
}

TEST(GridSaveFile, EveryCutOfABinaryFileIsRefused) {
    const QByteArray whole = encodeGridSave(dictionary, GridSaveForm::Binary);
    // Runs from two bytes up to one short of the whole, so every proper prefix of at least two
    // bytes must be refused, and so must one extra trailing NUL.
    for (qsizetype size = 2; size < whole.size(); ++size)
        EXPECT_FALSE(decoded(whole.left(size)).has_value()) << "cut at " << size;
    EXPECT_TRUE(refusal(whole + '\0').contains(u"bytes after the record that closes the grid"_s));
}

TEST(GridSaveFile, BinaryHeadersThatCannotBeRightAreRefused) {
    const QByteArray whole = encodeGridSave(dictionary, GridSaveForm::Binary);
    // Overwrites a little-endian 32-bit value at an offset in the encoded header and leaves the
    // rest as written; the offsets follow the encoder's binary layout.
    const auto with32 = [&whole](qsizetype offset, qint32 value) {
        QByteArray bytes = whole;
        qToLittleEndian<qint32>(value, bytes.data() + offset);
        return bytes;
    };
    EXPECT_TRUE(refusal(with32(0x04, 8)).contains(u"version 8"_s));
    EXPECT_TRUE(refusal(with32(0x84, -1)).contains(u"negative"_s));
    EXPECT_TRUE(refusal(with32(0x84, 0x7FFFFFFF)).contains(u"more than a file of"_s));
    EXPECT_TRUE(refusal(with32(0x88, 0x10000000)).contains(u"more than a file of"_s));
    QByteArray farColumns = whole;
    qToLittleEndian<quint16>(0xFFFF, farColumns.data() + 2);
    EXPECT_TRUE(refusal(farColumns).contains(u"outside the file"_s));
    QByteArray format = whole;
    format[8] = 0;
    EXPECT_TRUE(refusal(format).contains(u"format"_s));
}

TEST(GridSaveFile, WhatIsNoGridTextIsRefused) {
    EXPECT_EQ(refusal(QByteArray()), u"the file is empty"_s);
    EXPECT_TRUE(refusal(QByteArray("a,\"b\r\nc")).contains(u"line 1: a quoted cell that never ends"_s));
    EXPECT_TRUE(refusal(QByteArray("a\r\n\"b\"c,d")).contains(u"line 2: text after the closing"_s));
    EXPECT_TRUE(refusal(QByteArray("a\tb\0c", 5)).contains(u"NUL"_s));
    // These last two inputs must be refused with a reason, not read as text of some form.
    EXPECT_TRUE(refusal(QByteArray("\xFF\xFE\x00\xD8", 4)).contains(u"UTF-16"_s));
    EXPECT_TRUE(refusal(QByteArray("\xD0\xCF\x11\xE0 workbook")).contains(u"does not read"_s));
}

TEST(GridSaveFile, ALoadThatFailsNamesTheFileAsTheWorkstationSeesIt) {
    testing::TempWorkstation ws;
    ws.builder()
        .drive('C', platform::DriveType::Fixed)
        .file(u"C:\\ZRBGROUP\\GuiZorbi\\ml1234.grd"_s, QByteArray("FX\x07"))
        .file(u"C:\\ZRBGROUP\\GuiZorbi\\ml1234.vsf"_s, encodeGridSave(dictionary, GridSaveForm::Utf16Tabs));
    // The .grd file holds three bytes that match no form, ml9.grd does not exist, and the .vsf
    // file holds a UTF-16 tab save of the sample table.
    const auto host = ws.open();
    QString error;
    EXPECT_FALSE(loadGridSave(*host, u"C:\\ZRBGROUP\\GuiZorbi\\ml1234.grd"_s, &error));
    EXPECT_TRUE(error.startsWith(u"C:\\ZRBGROUP\\GuiZorbi\\ml1234.grd: Invalid file format: "_s))
        << error.toStdString();
    EXPECT_FALSE(loadGridSave(*host, u"C:\\ZRBGROUP\\GuiZorbi\\ml9.grd"_s, &error));
    // A missing file gives a fixed message after the path, while a format error puts its detail
    // after "Invalid file format: ".
    EXPECT_EQ(error, u"C:\\ZRBGROUP\\GuiZorbi\\ml9.grd: the file cannot be read"_s);
    EXPECT_EQ(loadGridSave(*host, u"C:\\ZRBGROUP\\GuiZorbi\\ml1234.vsf"_s, &error), dictionary);
}

} // namespace
} // namespace zorbiut::forms
