/*
 * Unit tests for the edition file helpers. findComponentEntry finds the line that names a
 * component in a file list and splits it into upper-cased comma fields. The edition-number helpers
 * read, test and blank the eight-character field at offset 64 of a stamp file's first line. All
 * inputs are built in memory, with no workstation.
 */
#include "distrib/EditionFiles.h"

#include <gtest/gtest.h>

using namespace zorbiut::distrib;
using namespace Qt::StringLiterals;

namespace {

// Taken together, the cases fix the rules. Lines starting with "*" are skipped. The name matches
// case-insensitively anywhere in a line, and the first matching line wins, so "GRID.OCX" is found
// inside "OLDGRID.OCX". Fields are upper-cased but keep their blanks. An entry is usable only with
// at least two fields and a first field holding COPY, MUST or INIT.
TEST(EditionFiles, ComponentEntryRules) {
    const struct {
        const char* what;
        QStringList lines;
        QString name;
        std::optional<QStringList> fields; // nullopt: no entry
        bool usable;
    } cases[] = {
        {"comment never matches",
         {u"*COPY,C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX"_s},
         u"ZRBGRID.OCX"_s,
         std::nullopt,
         false},
        {"comment skipped, next line taken",
         {u"* ZRBGRID.OCX is no longer shipped"_s, u""_s, u"Copy,C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX,1.2"_s},
         u"ZRBGRID.OCX"_s,
         QStringList{u"COPY"_s, u"C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX"_s, u"1.2"_s},
         true},
        {"lower-case name matches upper-case line",
         {u"COPY,C:\\ZRBGROUP\\GUIZORBI\\ZRBCRYPT.DLL"_s},
         u"zrbcrypt.dll"_s,
         QStringList{u"COPY"_s, u"C:\\ZRBGROUP\\GUIZORBI\\ZRBCRYPT.DLL"_s},
         true},
        {"tail of a longer name on an earlier line wins",
         {u"COPY,C:\\WINDOWS\\SYSTEM\\OLDGRID.OCX"_s, u"COPY,C:\\WINDOWS\\SYSTEM\\GRID.OCX"_s},
         u"GRID.OCX"_s,
         QStringList{u"COPY"_s, u"C:\\WINDOWS\\SYSTEM\\OLDGRID.OCX"_s},
         true},
        {"register is no action word",
         {u"register,C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX"_s},
         u"ZRBGRID.OCX"_s,
         QStringList{u"REGISTER"_s, u"C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX"_s},
         false},
        {"must and init anywhere in the first field",
         {u"MUST INIT,C:\\WINDOWS\\SYSTEM\\A.DLL"_s},
         u"A.DLL"_s,
         QStringList{u"MUST INIT"_s, u"C:\\WINDOWS\\SYSTEM\\A.DLL"_s},
         true},
        {"init", {u"preinit,A.DLL"_s}, u"A.DLL"_s, QStringList{u"PREINIT"_s, u"A.DLL"_s}, true},
        {"one field", {u"COPY ZRBGRID.OCX"_s}, u"ZRBGRID.OCX"_s, QStringList{u"COPY ZRBGRID.OCX"_s}, false},
        {"blanks stay in the fields",
         {u" copy , C:\\X\\A.OCX "_s},
         u"A.OCX"_s,
         QStringList{u" COPY "_s, u" C:\\X\\A.OCX "_s},
         true},
        {"the name anywhere, not only in the path",
         {u"A.OCX,COPY"_s},
         u"A.OCX"_s,
         QStringList{u"A.OCX"_s, u"COPY"_s},
         false},
        {"not listed", {u"COPY,C:\\WINDOWS\\SYSTEM\\A.OCX"_s}, u"B.OCX"_s, std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto entry = findComponentEntry(c.lines, c.name);
        ASSERT_EQ(entry.has_value(), c.fields.has_value()) << c.what;
        // A case without an entry has nothing more to check.
        if (!entry)
            continue;
        EXPECT_EQ(entry->fields, *c.fields) << c.what;
        EXPECT_EQ(entry->isUsable(), c.usable) << c.what;
        // installedPath is the second field. value(1) gives an empty string for a one-field entry,
        // which is what the helper must return too.
        EXPECT_EQ(entry->installedPath(), c.fields->value(1)) << c.what;
    }
}

// A stamp file's first line: 64 characters, the field, and a tail.
QByteArray stamped(const QByteArray& field, const QByteArray& rest = "  LISTDLL TAIL OF THE LINE") {
    // The first line is 64 'x' characters, then the field at 0-based offsets 64 to 71, then the
    // tail and CRLF. A second line of 40 'y' characters lets the tests see that nothing past the
    // first line is touched.
    return QByteArray(64, 'x') + field + rest + "\r\n" + QByteArray(40, 'y') + "\r\n";
}

TEST(EditionFiles, EditionNumberFieldIsPositions65To72OfTheFirstLine) {
    EXPECT_EQ(editionNumberField(stamped("20261201")), "20261201");
    // Blanks around digits do not make the field blank; only an all-blank field does.
    EXPECT_FALSE(isBlankEditionNumber(editionNumberField(stamped("  2026  "))));
    EXPECT_TRUE(isBlankEditionNumber(editionNumberField(stamped("        "))));
    // A first line that ends inside the field holds only part of it.
    EXPECT_EQ(editionNumberField(QByteArray(64, 'x') + "2026\r\n" + QByteArray(40, 'y')), "2026");
    // The first line has only 60 characters, so the field never starts and counts as blank. The
    // 'y' bytes of the second line are not read as the field.
    EXPECT_TRUE(isBlankEditionNumber(editionNumberField(QByteArray(60, 'x') + "\r\n" + QByteArray(60, 'y'))));
}

TEST(EditionFiles, BlankingChangesNoOtherByte) {
    // Every byte value outside the field, also those the code page leaves undefined.
    QByteArray file = stamped("E2026.11");
    // Appends every byte value from 0 to 255, so a helper that decoded and re-encoded the file
    // would change some of them.
    for (int value = 0; value < 256; ++value)
        file.append(char(value));
    const QByteArray blanked = withBlankEditionNumber(file);
    ASSERT_EQ(blanked.size(), file.size());
    for (qsizetype i = 0; i < file.size(); ++i) {
        // Offsets 64 to 71 must become spaces; every other byte, including the appended ones, must
        // stay as it was.
        if (i >= 64 && i < 72)
            EXPECT_EQ(blanked.at(i), ' ') << i;
        else
            EXPECT_EQ(blanked.at(i), file.at(i)) << i;
    }
    // A short first line keeps its line end and the next line.
    const QByteArray shortLine = QByteArray(64, 'x') + "2026\r\n" + QByteArray(40, 'y');
    // When the field is cut short by the line end, only the four bytes before CR become spaces.
    // The CRLF and the next line stay unchanged, and the size is kept.
    EXPECT_EQ(withBlankEditionNumber(shortLine), QByteArray(64, 'x') + "    \r\n" + QByteArray(40, 'y'));
}

} // namespace
