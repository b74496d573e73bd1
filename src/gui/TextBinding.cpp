/*
 * Binds a form's text box to a QLineEdit. Edits typed by the user go back to the control only when
 * fromUser() holds, so changes the program writes are not echoed back. refresh copies the text,
 * the tool tip and the selection into the edit. After the text, the tool tip or the size changes,
 * the edit gets the whole text as its tip whenever that text is cut off.
 */
#include "gui/TextBinding.h"

#include "gui/FormView.h"
#include "gui/LineEditSync.h"

#include <QLineEdit>

namespace zorbiut::gui {

TextBinding::TextBinding(FormView& view, forms::Control& control, QLineEdit* edit)
    : ControlBinding(view, control, edit), edit_(edit) {
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (fromUser())
            takeLineEditText(view_, control_, *edit_, text);
    });
}

void TextBinding::refresh(forms::Property property) {
    if (!widget_)
        return;
    switch (property) {
    case forms::Property::Text:
        writeLineEdit(*edit_, control_);
        showWholeTextAsTip();
        break;
    case forms::Property::ToolTip:
        ControlBinding::refresh(property);
        showWholeTextAsTip();
        break;
    case forms::Property::Selection:
        writeLineEditSelection(*edit_, control_);
        break;
    default:
        ControlBinding::refresh(property);
    }
}

bool TextBinding::keyPressed(QKeyEvent* event) {
    return typeIntoLineEdit(view_, control_, *edit_, *event);
}

void TextBinding::resized() {
    showWholeTextAsTip();
}

void TextBinding::showWholeTextAsTip() {
    // A tool tip the control has of its own wins over the whole-text tip.
    if (!control_.toolTip().isEmpty())
        return;
    // The line edit keeps a margin of a few pixels inside its frame. A
    // password never shows in a tip.
    const QMargins margins = edit_->textMargins();
    // For example, a contents width of 200 with text margins of 2 on each side gives 200 - 2 - 2 -
    // 8 = 188 pixels of room.
    const int room = edit_->contentsRect().width() - margins.left() - margins.right() - 8;
    const bool cut = edit_->echoMode() == QLineEdit::Normal &&
                     edit_->fontMetrics().horizontalAdvance(edit_->text()) > room;
    const QString tip = cut ? edit_->text() : QString();
    // The tip is set only when it differs, which also clears it once the text fits again.
    if (edit_->toolTip() != tip)
        edit_->setToolTip(tip);
}

} // namespace zorbiut::gui
