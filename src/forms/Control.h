#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace zorbiut::forms {

class Form;

enum class ControlKind {
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Label,
    Frame,
    Grid,
    Timer,
    DriveList,
};

// The word the transcript uses for a kind: "text", "combo", "list", ...
QString kindName(ControlKind kind);

// What changed on a control, so that a view can refresh just that.
enum class Property {
    Text,
    Caption,
    Items,
    ListIndex,
    Value,
    Visible,
    Enabled,
    ToolTip,
    Color,
    Geometry,
    Timer,
    Cells,
    Selection,
    CurrentCell,
    Editing
};

// One control of a window, with the properties and events the windows' logic
// uses. Events follow the original toolkit: setting a text fires Change (when
// the text really changes), setting a list index fires Click, setting a check
// box's value fires Click, setting an option button fires Click and clears
// the other options of its container.
class Control {
public:
    Control(Form& form, ControlKind kind, QString name, std::optional<int> index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const QString& name() const { return name_; }
    std::optional<int> index() const { return index_; }
    // "cmdOpen(0)", or the plain name outside a control array.
    QString id() const;

    // --- text (text boxes, combos) and caption (labels, buttons, frames, boxes)
    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);
    // Puts text in place of the selection, leaves the caret after it and fires
    // Change: what a typed key does.
    void replaceSelection(const QString& inserted);

    // --- lists (combo boxes, list boxes, drive lists)
    const QStringList& items() const { return items_; }
    int listCount() const { return int(items_.size()); }
    void addItem(const QString& item, int data = 0);
    void removeItem(int index);
    void clearItems();
    int itemData(int index) const;
    void setItemData(int index, int data);
    int listIndex() const { return listIndex_; }
    // -1 clears the choice. A combo box's text follows the chosen entry.
    void setListIndex(int index);

    // --- check boxes (0 unchecked, 1 checked, 2 grey) and option buttons (0/1)
    int value() const { return value_; }
    void setValue(int value);

    // --- appearance and state
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // Shown on screen: itself visible and every containing frame visible.
    bool isShown() const;
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int tabIndex) { tabIndex_ = tabIndex; }
    const QString& toolTip() const { return toolTip_; }
    void setToolTip(const QString& toolTip);
    // Background colour as 0xRRGGBB; nullopt for the system default.
    std::optional<unsigned> color() const { return color_; }
    void setColor(std::optional<unsigned> color);
    // The frame that contains this control (empty: the window itself).
    const QString& container() const { return container_; }
    void setContainer(const QString& frameName) { container_ = frameName; }

    // --- position and size in twips; font size in points
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setGeometry(int left, int top, int width, int height);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }

    // --- timers: enabled with an interval above 0 means running
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool isTimerRunning() const { return kind_ == ControlKind::Timer && enabled_ && interval_ > 0; }

    // --- grids: rows and columns numbered from 0; every row holds cols() texts.
    // A check-box cell holds "1" (ticked) or "0"; a view shows it as a box.
    int rows() const { return int(cells_.size()); }
    int cols() const { return cols_; }
    // Shrinking drops the cells outside the new shape; growing adds empty ones.
    void setRows(int rows);
    void setCols(int cols);
    // The rows become the cells; the shape follows (the widest row gives the columns).
    void setCells(QVector<QStringList> cells);
    const QVector<QStringList>& cells() const { return cells_; }
    // Adds a row below the last, its cells filled from the texts.
    void addRow(const QStringList& texts);
    QString cell(int row, int column) const;
    // Setting a cell outside the shape widens the grid to hold it.
    void setCell(int row, int column, const QString& text);
    // Heading rows and columns at the top and the left: never edited.
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);
    bool isFixedCell(int row, int column) const { return row < fixedRows_ || column < fixedCols_; }
    // A value kept with a cell or a row besides what the grid shows.
    QString cellData(int row, int column) const;
    void setCellData(int row, int column, const QString& value);
    QString rowData(int row) const;
    void setRowData(int row, const QString& value);
    // Column width in twips; 0 leaves it to the view.
    int colWidth(int column) const { return colWidths_.value(column); }
    void setColWidth(int column, int twips);
    bool isCheckBoxColumn(int column) const { return checkBoxColumns_.contains(column); }
    void setCheckBoxColumn(int column, bool checkBoxes);
    bool isChecked(int row, int column) const { return cell(row, column) == u"1"; }
    void setChecked(int row, int column, bool checked);
    // The current cell; moving it fires RowColChange.
    int row() const { return row_; }
    int col() const { return col_; }
    void setCurrentCell(int row, int column);
    bool isEditable() const { return editable_; }
    // Making the grid read-only ends an edit in progress, keeping what was typed.
    void setEditable(bool editable);
    // The editor over the current cell, opened with the cell's text wholly
    // selected; typed keys go to editText() until the edit is finished.
    bool isEditing() const { return editing_; }
    void startEditing();
    const QString& editText() const { return editText_; }
    int editSelStart() const { return editSelStart_; }
    int editSelLength() const { return editSelLength_; }
    // Puts text in place of the editor's selection, leaving the caret after it.
    void replaceEditSelection(const QString& inserted);
    void setEditSelection(int start, int length);
    // The edited text goes into the cell and CellChanged fires.
    void finishEditing();

    // --- events, set by the window's logic
    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(QChar& key)> onKeyPress; // set key to QChar() to swallow it
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void()> onMouseMove;
    std::function<void()> onTimer;
    // Grids: the current cell moved; a key typed into the cell editor (set key
    // to QChar() to swallow it); an edit changed a cell's text.
    std::function<void(int row, int column)> onRowColChange;
    std::function<void(int row, int column, QChar& key)> onKeyPressEdit;
    std::function<void(int row, int column)> onCellChanged;

    // Fires Click as the toolkit does for a click that sets no property.
    void fireClick();

    // A view listens here to keep its widget in step.
    std::function<void(const Control&, Property)> observer;

private:
    // Widens and lengthens the grid so that the cell exists; false for a negative place.
    bool growToHold(int row, int column);
    void notify(Property property) const;
    void dropStaleChoice();
    static void fire(const std::function<void()>& handler);

    Form& form_;
    ControlKind kind_;
    QString name_;
    std::optional<int> index_;
    QString text_;
    QString caption_;
    int selStart_ = 0;
    int selLength_ = 0;
    QStringList items_;
    QVector<int> itemData_;
    int listIndex_ = -1;
    int value_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    QString tag_;
    int tabIndex_ = 0;
    QString toolTip_;
    std::optional<unsigned> color_;
    QString container_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    double fontSize_ = 8.25;
    int interval_ = 0;
    QVector<QStringList> cells_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    QVector<QStringList> cellData_;
    QStringList rowData_;
    QVector<int> checkBoxColumns_;
    QVector<int> colWidths_;
    int row_ = 0;
    int col_ = 0;
    bool editable_ = false;
    bool editing_ = false;
    QString editText_;
    int editSelStart_ = 0;
    int editSelLength_ = 0;
};

} // namespace zorbiut::forms
