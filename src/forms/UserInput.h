#pragma once

#include "forms/Control.h"

namespace zorbiut::forms {

// What a person does to a control, turned into the window's events in the
// order the original toolkit fires them. The script runner and the Qt views
// both go through here.

// Why the person cannot reach the control (hidden, disabled), or empty.
QString unreachableReason(const Control& control);

// Clicking or typing into a control that can hold the focus moves it there.
void focusByMouse(Control& control);
// One key at the caret: the window sees it first, then the control; unless
// one of them swallows it, it replaces the selection and Change fires.
// A backspace ('\b') removes the selection or the character before the caret.
void pressKey(Control& control, QChar key);
// An edit that is no typed key (paste, cut, delete, undo, drop): the window
// hears of it, then `removed` characters from `start` give way to `inserted`
// and Change fires once, with the caret where the edit left it.
void editText(Control& control, int start, int removed, const QString& inserted, int caret);
// Selects the whole text, then types the keys one by one.
void typeText(Control& control, const QString& keys);
// A list entry chosen with the mouse.
void chooseEntry(Control& control, int index);
// A check box ticked (1) or cleared (0) with the mouse.
void setChecked(Control& control, int value);
// A click: an option button is chosen, a check box toggles, anything else
// fires its Click.
void click(Control& control);

// Grids. A click on a cell makes it the current cell; on an editable grid it
// opens the editor there (a check-box or heading cell has none).
void enterCell(Control& grid, int row, int column);
// One key into the open cell editor: the grid's KeyPressEdit sees it first and
// may change or swallow it; a backspace removes the selection or the
// character before the caret.
void pressEditKey(Control& grid, QChar key);
// A check-box cell ticked or cleared with the mouse; false when the grid is
// read-only or the cell holds no check box.
bool tickCell(Control& grid, int row, int column, bool ticked);

} // namespace zorbiut::forms
