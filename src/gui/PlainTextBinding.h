#pragma once

#include "gui/ControlBinding.h"

class QPlainTextEdit;

namespace zorbiut::gui {

// A multi-line text box: the control's text, with the caret where the model
// puts it and scrolled into view there (a log opened at its last line).
class PlainTextBinding : public ControlBinding {
public:
    PlainTextBinding(FormView& view, forms::Control& control, QPlainTextEdit* edit);
    void refresh(forms::Property property) override;

private:
    void showCaret();

    QPlainTextEdit* edit_;
};

} // namespace zorbiut::gui
