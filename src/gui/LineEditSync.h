#pragma once

#include "forms/Control.h"

class QKeyEvent;
class QLineEdit;

namespace zorbiut::gui {

class FormView;

// What text boxes and editable combos share: their line edit and the
// control's text, selection and caret.

// Shows the control's text and selection (caret) in the line edit.
void writeLineEdit(QLineEdit& edit, const forms::Control& control);
void writeLineEditSelection(QLineEdit& edit, const forms::Control& control);

// A typed key goes to the window and the control (which may change or
// swallow it) and then into the text; Qt's own handling of the key is
// swallowed and the line edit shows what the model made of it. Answers
// false for keys the line edit handles itself.
bool typeIntoLineEdit(FormView& view, forms::Control& control, QLineEdit& edit, const QKeyEvent& event);

// Any other edit (paste, cut, Delete, undo, drop, input method) is the
// person's edit of the control's text: the window hears of it, and Change
// fires once with the caret after the edit.
void takeLineEditText(FormView& view, forms::Control& control, QLineEdit& edit, const QString& text);

} // namespace zorbiut::gui
