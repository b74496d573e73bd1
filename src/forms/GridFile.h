#pragma once

#include "forms/Control.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <optional>

// A whole grid kept in a file of our own: its shape, heading rows and
// columns, every cell's text and hidden value and every row's hidden value.
// The layout is UTF-8 text, one line per row, so that any text survives:
//
//   ZORBIUT GRID 1
//   SHAPE <rows> <cols> <fixed rows> <fixed cols>
//   ROW <row value> <text> <value> <text> <value> ...   (one per row, tab separated)
//   END
//
// with backslash, tab, CR and LF inside a field written as \\ \t \r \n.
namespace zorbiut::forms {

// A grid as it stands in the file, before it replaces a control's cells.
struct GridContents {
    int fixedRows = 0;
    int fixedCols = 0;
    int cols = 0;
    QVector<QStringList> texts;
    QVector<QStringList> cellValues;
    QStringList rowValues;
};

GridContents contentsOf(const Control& grid);
void applyContents(Control& grid, const GridContents& contents);

QByteArray encodeGrid(const GridContents& contents);
// nullopt with the reason (naming the line) when the bytes are not a whole,
// sound grid file of a version this program reads.
std::optional<GridContents> decodeGrid(const QByteArray& bytes, QString* reason);

// Writes the grid beside the file and renames it over, so that a failure
// leaves the old file as it was.
platform::IoResult saveGrid(platform::Platform& platform, const Control& grid, const QString& path);
// The grid is changed only when the whole file reads back sound.
platform::IoResult loadGrid(const platform::Platform& platform, Control& grid, const QString& path);

} // namespace zorbiut::forms
