/*
 * Binds a Qt button to a command button, check box or option button. A user's click is handed to
 * forms::click(), and when view_.call() reports success the widget is rewritten from the model's
 * value while an ApplyingModel guard is held, so the widget's own signals during that write are
 * not taken as user input.
 */
#include "gui/ButtonBinding.h"

#include "forms/UserInput.h"
#include "gui/FormView.h"

#include <QCheckBox>
#include <QPushButton>

namespace zorbiut::gui {

using forms::ControlKind;
using forms::Property;

ButtonBinding::ButtonBinding(FormView& view, forms::Control& control, QAbstractButton* button)
    : ControlBinding(view, control, button), button_(button) {
    // Qt's exclusive grouping is off so that only the model decides which option button is chosen.
    button->setAutoExclusive(false);
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        // Enter in a field does not press a button the window did not make the default.
        push->setAutoDefault(false);
        push->setDefault(false);
    }
    // Command buttons stay uncheckable, so writeValue() leaves them untouched.
    if (control.kind() == ControlKind::CheckBox || control.kind() == ControlKind::OptionButton)
        button->setCheckable(true);
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (!fromUser())
            return;
        if (view_.call([this] { forms::click(control_); })) {
            const FormView::ApplyingModel applying(view_);
            writeValue();
        }
    });
}

void ButtonBinding::writeValue() {
    if (!button_->isCheckable())
        return;
    auto* check = qobject_cast<QCheckBox*>(button_);
    if (check != nullptr && control_.kind() == ControlKind::CheckBox) {
        const int value = control_.value();
        // Tristate is switched on the first time the value 2 appears and is never switched off
        // here.
        if (value == 2)
            check->setTristate(true);
        check->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        return;
    }
    // An option button, or a check box not shown as a QCheckBox, is checked for any nonzero value.
    button_->setChecked(control_.value() != 0);
}

void ButtonBinding::refresh(Property property) {
    if (!widget_)
        return;
    switch (property) {
    case Property::Caption:
        button_->setText(control_.caption());
        break;
    case Property::Value:
        writeValue();
        break;
    default:
        ControlBinding::refresh(property);
    }
}

} // namespace zorbiut::gui
