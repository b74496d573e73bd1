#pragma once

#include "gui/ControlBinding.h"

class QLineEdit;

namespace zorbiut::gui {

// A text box shown as a line edit.
class TextBinding : public ControlBinding {
public:
    TextBinding(FormView& view, forms::Control& control, QLineEdit* edit);
    void refresh(forms::Property property) override;

protected:
    bool keyPressed(QKeyEvent* event) override;

private:
    QLineEdit* edit_;
};

} // namespace zorbiut::gui
