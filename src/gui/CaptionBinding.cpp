/*
 * Shows a control's caption, on a QLabel as plain text or on a QGroupBox as its title, and leaves
 * every other property to ControlBinding.
 */
#include "gui/CaptionBinding.h"

#include <QGroupBox>
#include <QLabel>

namespace zorbiut::gui {

CaptionBinding::CaptionBinding(FormView& view, forms::Control& control, QWidget* widget)
    : ControlBinding(view, control, widget) {
    // A caption is text as typed: "<" or "&" are characters, not markup.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setTextFormat(Qt::PlainText);
}

void CaptionBinding::refresh(forms::Property property) {
    if (!widget_)
        return;
    if (property != forms::Property::Caption) {
        ControlBinding::refresh(property);
        return;
    }
    // A widget that is neither label nor group box ignores the caption.
    if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setText(control_.caption());
    else if (auto* box = qobject_cast<QGroupBox*>(widget_))
        box->setTitle(control_.caption());
}

} // namespace zorbiut::gui
