/*
 * Keeps a grid control and a QTableWidget in step. The table's own editing is switched off, and an
 * edit exists only while the model is Editing: writeEditor then opens a persistent line editor on
 * the model's current cell. The keys typed there are filtered here and passed to
 * forms::pressEditKey. Clicks, current-cell moves and check box toggles go to the model through
 * view_.call and are ignored while the model is being applied. Model changes come back through
 * refresh, which writes the cells, the current cell or the editor.
 */
#include "gui/GridBinding.h"

#include "forms/UserInput.h"
#include "gui/FormView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace zorbiut::gui {

using forms::Property;

namespace {
// Model column widths are in twips. For example, 1500 twips becomes a 100-pixel column.
constexpr int twipsPerPixel = 15;
}

GridBinding::GridBinding(FormView& view, forms::Control& control, QTableWidget* table)
    : ControlBinding(view, control, table), table_(table) {
    // Mouse and key events are delivered to the viewport, so it is watched as well as the table.
    watch(table->viewport());
    // Editing opens only when writeEditor acts on the model's Editing state.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { currentCellMoved(row, column); });
    connect(table, &QTableWidget::cellClicked, this, &GridBinding::cellClicked);
    connect(table, &QTableWidget::itemChanged, this, &GridBinding::boxToggled);
}

// Cells are created on demand, so every cell in range has an item to carry flags, text and check
// state.
QTableWidgetItem* GridBinding::itemAt(int row, int column) {
    QTableWidgetItem* item = table_->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        table_->setItem(row, column, item);
    }
    return item;
}

// Updates the cells in place rather than rebuilding the table, because this
// can run while Qt is still inside a signal of one of its items.
void GridBinding::writeCells() {
    // The table is resized only when the model's size differs, so existing items are kept.
    if (table_->rowCount() != control_.rows())
        table_->setRowCount(control_.rows());
    if (table_->columnCount() != control_.cols())
        table_->setColumnCount(control_.cols());
    const QBrush headingBrush = table_->palette().button();
    // A width of zero or less leaves the column at its current width.
    for (int column = 0; column < control_.cols(); ++column)
        if (const int twips = control_.colWidth(column); twips > 0)
            table_->setColumnWidth(column, twips / twipsPerPixel);
    for (int row = 0; row < control_.rows(); ++row) {
        for (int column = 0; column < control_.cols(); ++column) {
            QTableWidgetItem* item = itemAt(row, column);
            const bool heading = control_.isFixedCell(row, column);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // A non-heading cell in a check box column shows a check state and no text. The person
            // can tick it only when the grid is editable. Heading cells in such a column are
            // written as text.
            if (control_.isCheckBoxColumn(column) && !heading) {
                if (control_.isEditable())
                    flags |= Qt::ItemIsUserCheckable;
                item->setFlags(flags);
                item->setCheckState(control_.isChecked(row, column) ? Qt::Checked : Qt::Unchecked);
                if (!item->text().isEmpty())
                    item->setText(QString());
            } else {
                item->setFlags(flags);
                // A cell whose column is no longer a check box column loses its stale check state.
                if (item->data(Qt::CheckStateRole).isValid())
                    item->setData(Qt::CheckStateRole, QVariant());
                const QString text = control_.cell(row, column);
                if (item->text() != text)
                    item->setText(text);
            }
            // Heading cells take the palette's button brush; other cells go back to the default
            // background.
            item->setBackground(heading ? headingBrush : QBrush());
        }
    }
}

void GridBinding::writeCurrentCell() {
    // A model position beyond the table's size is not applied.
    if (control_.row() < table_->rowCount() && control_.col() < table_->columnCount())
        table_->setCurrentCell(control_.row(), control_.col());
}

QLineEdit* GridBinding::lineEditor() const {
    return qobject_cast<QLineEdit*>(editor_.data());
}

void GridBinding::closeEditor() {
    // The editor's old cell may be gone after the rows or columns shrank, so it is closed only
    // when still in range. The remembered position is reset either way.
    if (editorRow_ >= 0 && editorRow_ < table_->rowCount() && editorColumn_ < table_->columnCount())
        table_->closePersistentEditor(table_->item(editorRow_, editorColumn_));
    editor_ = nullptr;
    editorRow_ = -1;
    editorColumn_ = -1;
}

void GridBinding::writeEditor() {
    if (!control_.isEditing()) {
        closeEditor();
        return;
    }
    const int row = control_.row();
    const int column = control_.col();
    // A new editor is opened only when none is open or the current cell moved. Otherwise the open
    // editor's text and selection are updated in place.
    if (editor_ == nullptr || row != editorRow_ || column != editorColumn_) {
        closeEditor();
        QTableWidgetItem* item = itemAt(row, column);
        table_->openPersistentEditor(item);
        editorRow_ = row;
        editorColumn_ = column;
        auto* opened = qobject_cast<QLineEdit*>(table_->indexWidget(table_->indexFromItem(item)));
        // If the delegate's editor is not a QLineEdit, the cell is remembered but no text is
        // written to it and its keys are not filtered here.
        if (opened == nullptr)
            return;
        editor_ = opened;
        // The filter sends this editor's keys and focus loss to eventFilter and editorKey.
        opened->installEventFilter(this);
        opened->setFocus(Qt::OtherFocusReason);
    }
    QLineEdit* editor = lineEditor();
    if (editor == nullptr)
        return;
    editor->setText(control_.editText());
    // The model's selection start doubles as the cursor position when nothing is selected.
    if (control_.editSelLength() > 0)
        editor->setSelection(control_.editSelStart(), control_.editSelLength());
    else
        editor->setCursorPosition(control_.editSelStart());
}

void GridBinding::currentCellMoved(int row, int column) {
    // Negative values, as when the table's current cell is cleared, are ignored.
    if (!fromUser() || row < 0 || column < 0)
        return;
    view_.call([this, row, column] { control_.setCurrentCell(row, column); });
}

void GridBinding::cellClicked(int row, int column) {
    if (!fromUser())
        return;
    view_.call([this, row, column] {
        // Clicks in check box columns do not enter the cell; their ticks arrive through
        // boxToggled.
        if (!control_.isCheckBoxColumn(column))
            forms::enterCell(control_, row, column);
    });
}

void GridBinding::boxToggled(QTableWidgetItem* item) {
    // itemChanged also fires for text and flag changes, so only check box cells whose state
    // differs from the model's go on.
    if (!fromUser() || item == nullptr || !control_.isCheckBoxColumn(item->column()))
        return;
    const int row = item->row();
    const int column = item->column();
    const bool ticked = item->checkState() == Qt::Checked;
    if (ticked == control_.isChecked(row, column))
        return;
    bool taken = false;
    // When the model refuses the tick and the view is still attached, the cells are written again
    // so the box returns to the model's state. A detached view is left untouched.
    if (view_.call([&] { taken = forms::tickCell(control_, row, column, ticked); }) && !taken) {
        const FormView::ApplyingModel applying(view_);
        writeCells();
    }
}

// Typing on a grid whose editor is closed opens it, as the first key of an
// edit replaces the cell's text.
bool GridBinding::keyPressed(QKeyEvent* event) {
    const std::optional<QChar> key = typedKey(*event);
    // Keys that are not typed characters, such as arrows, go to the table, which then moves its
    // current cell through currentCellMoved.
    if (!key || !control_.isEditable())
        return false;
    view_.call([this, key] {
        control_.startEditing();
        forms::pressEditKey(control_, *key);
    });
    return true;
}

bool GridBinding::editorKey(QKeyEvent* event) {
    // Return, Enter, Tab and Escape all finish the edit, Escape included, and give the focus back
    // to the table.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Escape:
        view_.call([this] { control_.finishEditing(); });
        table_->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        break;
    }
    const std::optional<QChar> key = typedKey(*event);
    if (!key)
        return false;
    view_.call([this, key] {
        if (QLineEdit* editor = lineEditor()) {
            // The model's edit selection is first set from what the editor shows, so the key acts
            // on the same selection or cursor position the person sees.
            const int start = editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
            control_.setEditSelection(start, int(editor->selectedText().size()));
        }
        forms::pressEditKey(control_, *key);
    });
    return true;
}

bool GridBinding::eventFilter(QObject* watched, QEvent* event) {
    // Only the open line editor's events are handled here; everything else goes to the base
    // filter.
    if (editor_.isNull() || watched != editor_.data())
        return ControlBinding::eventFilter(watched, event);
    // Editor events raised while the model is being applied, such as the focus moves from opening
    // or closing the editor, pass untouched.
    if (!fromUser())
        return false;
    if (event->type() == QEvent::KeyPress)
        return editorKey(static_cast<QKeyEvent*>(event));
    // Focus leaving the editor ends the edit. The focus loss from the model closing the editor
    // happens while applying and is skipped above.
    if (event->type() == QEvent::FocusOut && control_.isEditing())
        view_.call([this] { control_.finishEditing(); });
    return false;
}

void GridBinding::refresh(Property property) {
    if (!widget_)
        return;
    switch (property) {
    case Property::Cells:
        writeCells();
        break;
    case Property::CurrentCell:
        writeCurrentCell();
        break;
    case Property::Editing:
        // Cells are written first so the table already has the current cell's row and column when
        // the editor opens on it.
        writeCells();
        writeEditor();
        break;
    default:
        ControlBinding::refresh(property);
    }
}

} // namespace zorbiut::gui
