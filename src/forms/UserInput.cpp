/*
 * Carries out a person's actions on controls as calls on the control and its form, so the script
 * runner and the Qt views fire the same events. Most actions first move the focus with
 * focusByMouse(), then change the control through its setters. Typing goes through pressKey(), or
 * pressEditKey() for a grid's open cell editor, which let the handlers see each key before it
 * edits the selection.
 */
#include "forms/UserInput.h"

#include "forms/Form.h"

namespace zorbiut::forms {

namespace {
// Only these kinds take the focus from a mouse action; every other kind leaves the focus where it
// was.
bool canHoldFocus(const Control& control) {
    switch (control.kind()) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::Grid:
    case ControlKind::DriveList:
        return true;
    default:
        return false;
    }
}
} // namespace

// Hidden is checked before disabled, so a control that is both reports only that it is not
// visible; an empty string means the control can be reached.
QString unreachableReason(const Control& control) {
    if (!control.isShown())
        return control.id() + QStringLiteral(" is not visible");
    if (!control.isEnabled())
        return control.id() + QStringLiteral(" is disabled");
    return {};
}

void focusByMouse(Control& control) {
    if (canHoldFocus(control))
        control.form().setFocus(&control);
}

void pressKey(Control& control, QChar key) {
    Form& form = control.form();
    // The key is tested for null after the form's handler, so a null key skips the control's
    // handler and the edit.
    if (form.onKeyPress)
        form.onKeyPress(control, key);
    if (!key.isNull() && control.onKeyPress)
        control.onKeyPress(key);
    if (key.isNull())
        return;
    // Only text boxes and combo boxes are edited by a key; other kinds stop once their handlers
    // have run.
    if (control.kind() != ControlKind::TextBox && control.kind() != ControlKind::ComboBox)
        return;
    if (key == u'\b') {
        // Backspace takes the selection, or else the character before the caret.
        if (control.selLength() == 0 && control.selStart() > 0)
            control.setSelection(control.selStart() - 1, 1);
        control.replaceSelection(QString());
        return;
    }
    control.replaceSelection(QString(key));
}

void editText(Control& control, int start, int removed, const QString& inserted, int caret) {
    if (control.form().onUserEdit)
        control.form().onUserEdit(control);
    // The form's handler runs before the text changes; the edited span is then selected, replaced,
    // and the selection collapsed at the given caret.
    control.setSelection(start, removed);
    control.replaceSelection(inserted);
    control.setSelection(caret, 0);
}

void typeText(Control& control, const QString& keys) {
    focusByMouse(control);
    // Selecting all of the text first makes the first typed key replace what was there.
    control.setSelection(0, int(control.text().size()));
    for (const QChar key : keys)
        pressKey(control, key);
}

void chooseEntry(Control& control, int index) {
    focusByMouse(control);
    control.setListIndex(index);
}

void setChecked(Control& control, int value) {
    focusByMouse(control);
    control.setValue(value);
}

void click(Control& control) {
    focusByMouse(control);
    switch (control.kind()) {
    case ControlKind::OptionButton:
        control.setValue(1);
        break;
    case ControlKind::CheckBox:
        // Any value but 1 becomes 1, so a greyed box (2) turns ticked.
        control.setValue(control.value() == 1 ? 0 : 1);
        break;
    default:
        control.fireClick();
    }
}

void enterCell(Control& grid, int row, int column) {
    focusByMouse(grid);
    grid.setCurrentCell(row, column);
    // A click on a cell whose editor is already open leaves that editor as it is.
    if (!grid.isEditing())
        grid.startEditing();
}

void pressEditKey(Control& grid, QChar key) {
    if (!grid.isEditing())
        return;
    if (grid.onKeyPressEdit)
        grid.onKeyPressEdit(grid.row(), grid.col(), key);
    // The editor is tested again because KeyPressEdit may have closed it.
    if (key.isNull() || !grid.isEditing())
        return;
    if (key == u'\b') {
        if (grid.editSelLength() == 0 && grid.editSelStart() > 0)
            grid.setEditSelection(grid.editSelStart() - 1, 1);
        grid.replaceEditSelection(QString());
        return;
    }
    grid.replaceEditSelection(QString(key));
}

bool tickCell(Control& grid, int row, int column, bool ticked) {
    focusByMouse(grid);
    grid.setCurrentCell(row, column);
    // The current cell has already moved, so it moves even when the tick is refused.
    if (!grid.isEditable() || grid.isFixedCell(row, column) || !grid.isCheckBoxColumn(column))
        return false;
    grid.setChecked(row, column, ticked);
    if (grid.onCellChanged)
        grid.onCellChanged(row, column);
    return true;
}

} // namespace zorbiut::forms
