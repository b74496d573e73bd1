/*
 * Binds a multi-line text control to a QPlainTextEdit. Each textChanged from an editable box sends
 * the whole text to the control through the view's call(). A refresh of the text or the selection
 * writes the model back into the box and moves the caret to the control's selection start,
 * scrolled into view.
 */
#include "gui/PlainTextBinding.h"

#include "gui/FormView.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace zorbiut::gui {

PlainTextBinding::PlainTextBinding(FormView& view, forms::Control& control, QPlainTextEdit* edit)
    : ControlBinding(view, control, edit), edit_(edit) {
    // Every line reads from the right in a right-to-left window, also one
    // that happens to begin with a date or a path.
    if (edit->layoutDirection() == Qt::RightToLeft) {
        QTextOption option = edit->document()->defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        option.setAlignment(Qt::AlignRight);
        edit->document()->setDefaultTextOption(option);
    }
    connect(edit, &QPlainTextEdit::textChanged, this, [this] {
        // A read-only box sends nothing to the model.
        if (fromUser() && !edit_->isReadOnly())
            view_.call([this] { control_.setText(edit_->toPlainText()); });
    });
}

void PlainTextBinding::refresh(forms::Property property) {
    if (!widget_)
        return;
    switch (property) {
    case forms::Property::Text:
        // setPlainText is skipped when the text is unchanged, since it would clear the undo
        // history and reset the cursor.
        if (edit_->toPlainText() != control_.text())
            edit_->setPlainText(control_.text());
        showCaret();
        break;
    case forms::Property::Selection:
        showCaret();
        break;
    default:
        ControlBinding::refresh(property);
    }
}

// Only the caret is shown; the control's selection length is not applied.
void PlainTextBinding::showCaret() {
    QTextCursor cursor = edit_->textCursor();
    const int length = int(edit_->toPlainText().size());
    // Clamped into the text: for example, a selStart of 500 on a 120-character text lands at 120,
    // and a negative value lands at 0.
    cursor.setPosition(std::clamp(control_.selStart(), 0, length));
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
}

} // namespace zorbiut::gui
