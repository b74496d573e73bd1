/*
 * Keeps a QLineEdit and a form control in step in both directions. The write functions copy the
 * control's text and selection into the edit. typeIntoLineEdit and takeLineEditText send the
 * person's keys or edits to the model through the view's call(), then write back what the model
 * made of them. The write-back runs inside an ApplyingModel scope, and only when call() answers
 * true.
 */
#include "gui/LineEditSync.h"

#include "forms/UserInput.h"
#include "gui/ControlBinding.h"
#include "gui/FormView.h"

#include <QLineEdit>
#include <algorithm>

namespace zorbiut::gui {

// A selection length of 0 means a plain caret at selStart.
void writeLineEditSelection(QLineEdit& edit, const forms::Control& control) {
    if (control.selLength() > 0)
        edit.setSelection(control.selStart(), control.selLength());
    else
        edit.setCursorPosition(control.selStart());
}

void writeLineEdit(QLineEdit& edit, const forms::Control& control) {
    // setText is skipped when the text is unchanged, since it would reset the edit's caret,
    // selection and undo history.
    if (edit.text() != control.text())
        edit.setText(control.text());
    writeLineEditSelection(edit, control);
}

namespace {
// The model's selection is taken from the edit before the key, so that the key replaces what the
// person selected.
void readSelection(const QLineEdit& edit, forms::Control& control) {
    if (edit.hasSelectedText())
        control.setSelection(edit.selectionStart(), int(edit.selectedText().size()));
    else
        control.setSelection(edit.cursorPosition(), 0);
}
} // namespace

bool typeIntoLineEdit(FormView& view, forms::Control& control, QLineEdit& edit, const QKeyEvent& event) {
    const std::optional<QChar> key = typedKey(event);
    if (!key || edit.isReadOnly())
        return false;
    const bool alive = view.call([&control, &edit, key] {
        readSelection(edit, control);
        forms::pressKey(control, *key);
    });
    if (alive) {
        const FormView::ApplyingModel applying(view);
        writeLineEdit(edit, control);
    }
    // Answers true even when the model swallowed the key, so Qt never inserts it on its own.
    return true;
}

void takeLineEditText(FormView& view, forms::Control& control, QLineEdit& edit, const QString& text) {
    // The edit replaced what lies between the old and the new text's common
    // beginning and end: replacing just that leaves the caret where the edit
    // left it when Change fires.
    const QString& old = control.text();
    // Example: old "abcd", new "abXd" gives prefix 2 and suffix 1, so start is 2, removed is 1 and
    // inserted is "X". The suffix is bounded by shorter minus prefix so the two never overlap: old
    // "aa", new "aaa" gives prefix 2, suffix 0 and inserted "a".
    const qsizetype shorter = std::min(old.size(), text.size());
    qsizetype prefix = 0;
    while (prefix < shorter && old[prefix] == text[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    const int start = int(prefix);
    const int removed = int(old.size() - prefix - suffix);
    const QString inserted = text.mid(prefix, text.size() - prefix - suffix);
    const int caret = edit.cursorPosition();
    const bool alive = view.call([&control, start, removed, &inserted, caret] {
        forms::editText(control, start, removed, inserted, caret);
    });
    if (alive) {
        const FormView::ApplyingModel applying(view);
        writeLineEdit(edit, control);
    }
}

} // namespace zorbiut::gui
