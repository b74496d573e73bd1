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

} // namespace zorbiut::gui
