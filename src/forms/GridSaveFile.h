#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>
#include <optional>

// Grid files saved by the client system's grid control, which this program
// only reads: the binary data layout of version 7, and the cells as tab- or
// comma-separated text in the 8-bit code page or in UTF-16. Anything else is
// refused, never guessed at.
namespace zorbiut::forms {

// The cells of a saved grid, rows and columns numbered from 0, row 0 the
// heading row. Rows keep the cells the file gave them: a cell beyond a
// row's end reads as empty text.
struct CellTable {
    QVector<QStringList> rows;

    int rowCount() const { return int(rows.size()); }
    QString cell(int row, int column) const;
    friend bool operator==(const CellTable&, const CellTable&) = default;
};

enum class GridSaveForm {
    Binary,     // the control's data layout ("FX", version 7)
    Tabs,       // tab-separated 8-bit text
    Commas,     // comma-separated 8-bit text with double-quote rules
    Utf16Tabs,  // the same as UTF-16 with its byte order mark
    Utf16Commas //
};

struct GridSave {
    GridSaveForm form;
    CellTable table;
};

// The table the bytes hold and the form they hold it in, or nullopt with the
// reason in *reason: what is wrong and where (byte offset or line).
std::optional<GridSave> decodeGridSave(const QByteArray& bytes, QString* reason);

// The table in the given form. Text forms give each row its own line; the
// binary form writes what the control writes, with a default font and
// widths. Used for the demo workstation and to build test files.
QByteArray encodeGridSave(const CellTable& table, GridSaveForm form);

// Reads the file whole through the platform. On failure *error names the
// file (its Windows path) and says why it was refused.
std::optional<CellTable> loadGridSave(const platform::Platform& platform, const QString& path,
                                      QString* error);

namespace detail {
std::optional<CellTable> decodeBinaryGrid(const QByteArray& bytes, QString* reason);
QByteArray encodeBinaryGrid(const CellTable& table);
std::optional<CellTable> decodeDelimitedGrid(const QString& text, QChar separator, QString* reason);
QString encodeDelimitedGrid(const CellTable& table, QChar separator);
} // namespace detail

} // namespace zorbiut::forms
