#pragma once

#include "gui/ControlBinding.h"

class QAbstractButton;

namespace zorbiut::gui {

// A command button, check box or option button. A click goes to the model,
// which decides the value (an option button's group is the model's, not
// Qt's); the widget then shows the model's value.
class ButtonBinding : public ControlBinding {
public:
    ButtonBinding(FormView& view, forms::Control& control, QAbstractButton* button);
    void refresh(forms::Property property) override;

private:
    void writeValue();
    QAbstractButton* button_;
};

} // namespace zorbiut::gui
