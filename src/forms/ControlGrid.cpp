// The grid part of a control: texts, hidden values, check boxes, the current
// cell and its editor.
#include "forms/Control.h"

#include <algorithm>

namespace zorbiut::forms {

namespace {
// Pads with empty strings or truncates, so the row ends with exactly the given number of columns.
void resizeRow(QStringList& row, int columns) {
    while (row.size() < columns)
        row.append(QString());
    if (row.size() > columns)
        row.resize(columns);
}

// Each row's own size is checked, so a row shorter than cols_ still reads safely.
bool inside(const QVector<QStringList>& rows, int row, int column) {
    return row >= 0 && row < rows.size() && column >= 0 && column < rows[row].size();
}
} // namespace

void Control::setRows(int rows) {
    rows = std::max(rows, 0);
    // An edit on a row about to be dropped is finished while the row still exists. Its text
    // reaches the cell and onCellChanged fires first.
    if (editing_ && row_ >= rows)
        finishEditing();
    cells_.resize(rows);
    cellData_.resize(rows);
    for (int row = 0; row < rows; ++row) {
        resizeRow(cells_[row], cols_);
        resizeRow(cellData_[row], cols_);
    }
    rowData_.resize(rows);
    // The current row moves onto the last remaining row, or 0 when empty. For example, shrinking
    // from 5 rows to 3 moves row 4 to row 2. RowColChange does not fire.
    row_ = std::min(row_, std::max(rows - 1, 0));
    notify(Property::Cells);
}

void Control::setCols(int cols) {
    cols_ = std::max(cols, 0);
    // The side tables are first brought to the row count, because setCells has just cleared them.
    cellData_.resize(cells_.size());
    rowData_.resize(cells_.size());
    for (int row = 0; row < cells_.size(); ++row) {
        resizeRow(cells_[row], cols_);
        resizeRow(cellData_[row], cols_);
    }
    // Check-box columns beyond the new width are forgotten.
    checkBoxColumns_.removeIf([this](int column) { return column >= cols_; });
    col_ = std::min(col_, std::max(cols_ - 1, 0));
    notify(Property::Cells);
}

void Control::setCells(QVector<QStringList> cells) {
    int columns = 0;
    for (const QStringList& row : cells)
        columns = std::max(columns, int(row.size()));
    cells_ = std::move(cells);
    cellData_.clear();
    rowData_.clear();
    cols_ = -1; // forces setCols to pad every row
    // Columns are set before rows. For example, {{"a"},{"b","c"}} gives 2 columns and pads the
    // first row to {"a",""}. setRows then clamps the current row.
    setCols(columns);
    setRows(int(cells_.size()));
}

void Control::addRow(const QStringList& texts) {
    const int row = rows();
    // A row wider than the grid widens every row first. A shorter row leaves its remaining cells
    // empty.
    if (texts.size() > cols_)
        setCols(int(texts.size()));
    setRows(row + 1);
    for (int column = 0; column < texts.size(); ++column)
        cells_[row][column] = texts[column];
    notify(Property::Cells);
}

bool Control::growToHold(int row, int column) {
    // A negative place is refused, so setCell and setCellData silently ignore it.
    if (row < 0 || column < 0)
        return false;
    // Columns grow before rows, so newly added rows are padded to the new width.
    if (column >= cols_)
        setCols(column + 1);
    if (row >= rows())
        setRows(row + 1);
    return true;
}

QString Control::cell(int row, int column) const {
    return inside(cells_, row, column) ? cells_[row][column] : QString();
}

void Control::setCell(int row, int column, const QString& text) {
    if (!growToHold(row, column))
        return;
    cells_[row][column] = text;
    notify(Property::Cells);
}

void Control::setFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    notify(Property::Cells);
}

void Control::setFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    notify(Property::Cells);
}

QString Control::cellData(int row, int column) const {
    return inside(cellData_, row, column) ? cellData_[row][column] : QString();
}

void Control::setCellData(int row, int column, const QString& value) {
    if (!growToHold(row, column))
        return;
    cellData_[row][column] = value;
}

QString Control::rowData(int row) const {
    return row >= 0 && row < rowData_.size() ? rowData_[row] : QString();
}

void Control::setRowData(int row, const QString& value) {
    if (row < 0)
        return;
    if (row >= rows())
        setRows(row + 1);
    rowData_[row] = value;
}

void Control::setColWidth(int column, int twips) {
    if (column < 0)
        return;
    if (column >= colWidths_.size())
        colWidths_.resize(column + 1);
    // A negative width is stored as 0. Columns skipped when the list grows get width 0, which
    // leaves them to the view.
    colWidths_[column] = std::max(twips, 0);
    notify(Property::Cells);
}

void Control::setCheckBoxColumn(int column, bool checkBoxes) {
    if (column < 0 || checkBoxes == isCheckBoxColumn(column))
        return;
    if (checkBoxes)
        checkBoxColumns_.append(column);
    else
        checkBoxColumns_.removeAll(column);
    notify(Property::Cells);
}

void Control::setChecked(int row, int column, bool checked) {
    // Writing through setCell lets the grid grow to hold the cell.
    setCell(row, column, checked ? QStringLiteral("1") : QStringLiteral("0"));
}

void Control::setCurrentCell(int row, int column) {
    if (row == row_ && column == col_)
        return;
    // The edit is finished at the old cell before moving, so its text lands there. The new place
    // is not range-checked.
    if (editing_)
        finishEditing();
    row_ = row;
    col_ = column;
    notify(Property::CurrentCell);
    if (onRowColChange)
        onRowColChange(row, column);
}

void Control::setEditable(bool editable) {
    if (editable == editable_)
        return;
    if (!editable && editing_)
        finishEditing();
    editable_ = editable;
    notify(Property::Editing);
}

void Control::startEditing() {
    // The editor opens only on an editable grid's existing, non-heading, non-check-box cell.
    // Otherwise nothing happens.
    if (!editable_ || isFixedCell(row_, col_) || row_ >= rows() || col_ >= cols_ || isCheckBoxColumn(col_))
        return;
    editing_ = true;
    editText_ = cell(row_, col_);
    editSelStart_ = 0;
    editSelLength_ = int(editText_.size());
    notify(Property::Editing);
}

void Control::setEditSelection(int start, int length) {
    const int size = int(editText_.size());
    editSelStart_ = std::clamp(start, 0, size);
    // Only clamps the editor selection, the same way as setSelection; the observer is not
    // notified.
    editSelLength_ = std::clamp(length, 0, size - editSelStart_);
}

void Control::replaceEditSelection(const QString& inserted) {
    // With "abc", start 1, length 1 and "XY" inserted, the text becomes "aXYc" and the caret moves
    // to 3.
    editText_.replace(editSelStart_, editSelLength_, inserted);
    editSelStart_ += int(inserted.size());
    editSelLength_ = 0;
    notify(Property::Editing);
}

void Control::finishEditing() {
    if (!editing_)
        return;
    // editing_ is cleared first, so a call back into finishEditing from the handler returns at
    // once.
    editing_ = false;
    const int row = row_;
    const int column = col_;
    // The place is copied and bounds-checked before writing. onCellChanged fires even when the
    // text is unchanged.
    if (inside(cells_, row, column))
        cells_[row][column] = editText_;
    editText_.clear();
    notify(Property::Editing);
    notify(Property::Cells);
    if (onCellChanged)
        onCellChanged(row, column);
}

} // namespace zorbiut::forms
