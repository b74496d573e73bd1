/*
 * Tests the grid control: its shape and hidden values, cell editing with its events, check-box
 * columns, and saving and loading through the grid file format. GridForm logs every row-column
 * move and cell change. GridFixture builds a temporary workstation with drive C, plus a session
 * with queued prompts and that form, so each fixture test starts from a fresh grid. The decode
 * tests work on bytes alone and list damaged files with the wording each refusal must contain.
 */
#include "forms/Form.h"
#include "forms/GridFile.h"
#include "forms/Session.h"
#include "forms/UserInput.h"
#include "support/QueuedPrompts.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zorbiut::forms {
namespace {

// Records grid events as move:row,column and changed:row,column:text, in the order they fire.
class GridForm : public Form {
public:
    explicit GridForm(Session& session) : Form(session, u"frmGrid"_s), grid(add(ControlKind::Grid, u"Vs"_s)) {
        grid.onRowColChange = [this](int row, int column) {
            log.append(u"move:%1,%2"_s.arg(row).arg(column));
        };
        grid.onCellChanged = [this](int row, int column) {
            // Reads the cell when the event fires, so the log shows the value the cell holds once
            // the edit is committed.
            log.append(u"changed:%1,%2:"_s.arg(row).arg(column) + grid.cell(row, column));
        };
    }
    Control& grid;
    QStringList log;
};

// Members initialise in declaration order: ws, then host, then session, then form. Reordering them
// would build the session or form on a workstation not yet opened.
struct GridFixture : ::testing::Test {
    static std::unique_ptr<platform::Platform> openWithDriveC(testing::TempWorkstation& ws) {
        ws.builder().drive('C', platform::DriveType::Fixed);
        return ws.open();
    }
    testing::TempWorkstation ws;
    std::unique_ptr<platform::Platform> host = openWithDriveC(ws);
    testing::QueuedPrompts prompts;
    Session session{*host, prompts};
    GridForm& form = session.form<GridForm>();
    Control& grid = form.grid;
};

TEST_F(GridFixture, ShapeKeepsCellsInsideItAndValuesWithThem) {
    grid.setCols(3);
    grid.setRows(2);
    grid.setCell(1, 2, u"x"_s);
    grid.setCellData(1, 2, u"hidden"_s);
    grid.setRowData(1, u"row value"_s);
    // addRow pads a short row to the column count, so row 2 gets an empty third cell.
    grid.addRow({u"a"_s, u"b"_s});
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cells()[2], (QStringList{u"a"_s, u"b"_s, u""_s}));
    grid.setCols(2);
    EXPECT_EQ(grid.cell(1, 2), QString());
    EXPECT_EQ(grid.cellData(1, 2), QString());
    EXPECT_EQ(grid.rowData(1), u"row value"_s);
    grid.setRows(1);
    grid.setRows(3);
    EXPECT_EQ(grid.rowData(1), QString()) << "a row dropped and added again starts empty";
    EXPECT_EQ(grid.cell(-1, 0), QString());
    EXPECT_EQ(grid.cellData(7, 7), QString());
}

TEST_F(GridFixture, EnteringACellMovesThenEditsOnlyWhereEditingIsAllowed) {
    grid.setCells({{u"h0"_s, u"h1"_s}, {u"r1"_s, u"old"_s}, {u"r2"_s, u"0"_s}});
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // Column 1 is set as no check-box column, so whether it edits depends only on the editable
    // flag and the fixed headings.
    grid.setCheckBoxColumn(1, false);
    enterCell(grid, 1, 1);
    EXPECT_FALSE(grid.isEditing()) << "a read-only grid opens no editor";
    grid.setEditable(true);
    enterCell(grid, 0, 1);
    EXPECT_FALSE(grid.isEditing()) << "headings are never edited";
    enterCell(grid, 1, 1);
    ASSERT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editText(), u"old"_s);
    EXPECT_EQ(grid.editSelLength(), 3) << "the editor opens with the text wholly selected";
    // Typing replaces the wholly selected text with new, then backspace removes the last
    // character, leaving ne in the editor until the move to row 2 commits it.
    for (const QChar key : u"new"_s)
        pressEditKey(grid, key);
    pressEditKey(grid, u'\b');
    EXPECT_EQ(grid.cell(1, 1), u"old"_s) << "the cell changes when the edit ends";
    enterCell(grid, 2, 1);
    EXPECT_EQ(grid.cell(1, 1), u"ne"_s);
    // Each enterCell logs a move even when no editor opens. The change is logged only on commit,
    // between the move into row 1 and the move to row 2.
    const QStringList expected{u"move:1,1"_s, u"move:0,1"_s, u"move:1,1"_s, u"changed:1,1:ne"_s,
                               u"move:2,1"_s};
    EXPECT_EQ(form.log, expected);
}

TEST_F(GridFixture, KeyPressEditCanReplaceOrSwallowTheKey) {
    grid.setCells({{u"a"_s}});
    grid.setEditable(true);
    grid.onKeyPressEdit = [this](int row, int column, QChar& key) {
        form.log.append(u"key:%1,%2:"_s.arg(row).arg(column) + key);
        // Clearing the key swallows it, and any other key becomes an asterisk, so p, x, q leave
        // two asterisks.
        key = key == u'x' ? QChar() : QChar(u'*');
    };
    enterCell(grid, 0, 0);
    grid.startEditing();
    for (const QChar key : u"pxq"_s)
        pressEditKey(grid, key);
    EXPECT_EQ(grid.editText(), u"**"_s);
    // setEditSelection(1, 0) puts the caret after the first asterisk with nothing selected, so the
    // replaced r is inserted there and the caret ends at 2.
    grid.setEditSelection(1, 0);
    pressEditKey(grid, u'r');
    EXPECT_EQ(grid.editText(), u"***"_s);
    EXPECT_EQ(grid.editSelStart(), 2);
}

TEST_F(GridFixture, CheckBoxCellsTickOnlyOnAnEditableGrid) {
    grid.setCells({{u"name"_s, u"0"_s}});
    grid.setCheckBoxColumn(1, true);
    EXPECT_FALSE(tickCell(grid, 0, 1, true));
    grid.setEditable(true);
    EXPECT_FALSE(tickCell(grid, 0, 0, true)) << "a text cell holds no box";
    EXPECT_TRUE(tickCell(grid, 0, 1, true));
    EXPECT_TRUE(grid.isChecked(0, 1));
    enterCell(grid, 0, 1);
    EXPECT_FALSE(grid.isEditing()) << "a box is ticked, never typed into";
}

TEST_F(GridFixture, SavedGridLoadsBackWithTextsValuesAndShape) {
    // The texts hold a tab, a backslash, CRLF and Hebrew, and the cell data holds a literal
    // backslash-t. The file must keep them apart, so the backslash-t never reads back as a tab.
    grid.setCells({{u""_s, u"נתון"_s, u"הערה"_s},
                   {u"1"_s, u"tab\there \\ back"_s, u"line\r\nbreak"_s},
                   {u"2"_s, u"**********"_s, u""_s}});
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setCellData(2, 1, u"סוד \\t not an escape"_s);
    grid.setRowData(1, u"preference\tline"_s);
    const QString path = u"C:\\GRID\\saved.dat"_s;
    ASSERT_TRUE(host->createFolder(u"C:\\GRID"_s));
    ASSERT_TRUE(saveGrid(*host, grid, path));

    // The second grid starts with a stale cell and value; loading must replace both, not merge
    // them.
    Control& other = form.add(ControlKind::Grid, u"Other"_s);
    other.setCells({{u"stale"_s}});
    other.setCellData(0, 0, u"stale value"_s);
    ASSERT_TRUE(loadGrid(*host, other, path));
    EXPECT_EQ(other.cells(), grid.cells());
    EXPECT_EQ(other.fixedRows(), 1);
    EXPECT_EQ(other.fixedCols(), 1);
    EXPECT_EQ(other.cellData(2, 1), u"סוד \\t not an escape"_s);
    EXPECT_EQ(other.cellData(0, 0), QString());
    EXPECT_EQ(other.rowData(1), u"preference\tline"_s);
}

TEST(GridFileDecode, EmptyGridsRoundTrip) {
    // Three empty shapes: all defaults, three columns with no rows, and two empty rows with row
    // values. Each must decode to the same columns, texts and row values.
    for (const GridContents& contents : {GridContents{}, GridContents{0, 0, 3, {}, {}, {}},
                                         GridContents{0, 0, 0, {{}, {}}, {{}, {}}, {u""_s, u"r"_s}}}) {
        QString reason;
        const auto decoded = decodeGrid(encodeGrid(contents), &reason);
        ASSERT_TRUE(decoded) << reason.toStdString();
        EXPECT_EQ(decoded->cols, contents.cols);
        EXPECT_EQ(decoded->texts, contents.texts);
        EXPECT_EQ(decoded->rowValues, contents.rowValues);
    }
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
    const char* reason;
};

TEST(GridFileDecode, DamagedFilesAreRefusedWithTheirReason) {
    // A well-formed file decodes first, so each damaged case below fails because of its own change
    // alone.
    const QByteArray sound = "ZORBIUT GRID 1\r\nSHAPE\t1\t1\t0\t0\r\nROW\t\ta\tb\r\nEND\r\n";
    ASSERT_TRUE(decodeGrid(sound, nullptr));
    const DamagedCase cases[] = {
        {"empty", "", "the file is empty"},
        {"truncated mid-line", sound.left(sound.size() - 3), "ends in the middle of a line"},
        {"truncated before END", sound.left(sound.indexOf("END")), "lines where its shape needs 4"},
        {"another layout", "[Section]\r\nkey=value\r\n", "line 1: not a grid file"},
        {"later version", "ZORBIUT GRID 2\r\nSHAPE\t0\t0\t0\t0\r\nEND\r\n", "version 2 is not one"},
        {"control characters in the version", QByteArray("ZORBIUT GRID 1\0\x1b\r\nEND\r\n", 23),
         "line 1: version 1\\x00\\x1b is not one"},
        {"no shape", "ZORBIUT GRID 1\r\n", "no shape line"},
        {"bad shape", "ZORBIUT GRID 1\r\nSHAPE\t-1\t1\t0\t0\r\nEND\r\n", "line 2: not a shape line"},
        {"headings beyond the grid", "ZORBIUT GRID 1\r\nSHAPE\t0\t0\t1\t0\r\nEND\r\n", "more heading rows"},
        {"huge shape", "ZORBIUT GRID 1\r\nSHAPE\t2000000000\t2000000000\t0\t0\r\nEND\r\n", "lines where"},
        {"short row", "ZORBIUT GRID 1\r\nSHAPE\t1\t2\t0\t0\r\nROW\t\ta\tb\r\nEND\r\n",
         "line 3: not a row of 2 columns"},
        {"broken escape", "ZORBIUT GRID 1\r\nSHAPE\t1\t1\t0\t0\r\nROW\t\ta\\x\tb\r\nEND\r\n",
         "line 3: a broken escape"},
        {"bytes outside UTF-8", "ZORBIUT GRID 1\r\nSHAPE\t1\t1\t0\t0\r\nROW\t\t\xF9\xE5\tb\r\nEND\r\n",
         "not UTF-8"},
        {"no END", "ZORBIUT GRID 1\r\nSHAPE\t0\t0\t0\t0\r\nFIN\r\n", "line 3: no END line"},
    };
    for (const DamagedCase& damaged : cases) {
        QString reason;
        EXPECT_FALSE(decodeGrid(damaged.bytes, &reason)) << damaged.name;
        EXPECT_TRUE(reason.contains(QString::fromUtf8(damaged.reason)))
            << damaged.name << ": " << reason.toStdString();
    }
}

TEST_F(GridFixture, ADamagedFileLeavesTheGridAsItWas) {
    grid.setCells({{u"kept"_s}});
    // The file has a sound header and shape but no row or END line. Loading must fail and leave
    // the grid holding its old cell.
    ASSERT_TRUE(host->writeFile(u"C:\\bad.dat"_s, "ZORBIUT GRID 1\r\nSHAPE\t1\t1\t0\t0\r\n"));
    const platform::IoResult result = loadGrid(*host, grid, u"C:\\bad.dat"_s);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.startsWith(u"damaged grid file"_s)) << result.error.toStdString();
    EXPECT_EQ(grid.cell(0, 0), u"kept"_s);
    // A missing file also fails; its wording is not checked here.
    EXPECT_FALSE(loadGrid(*host, grid, u"C:\\missing.dat"_s));
}

} // namespace
} // namespace zorbiut::forms
