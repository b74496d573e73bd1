#pragma once

#include "gui/ControlBinding.h"

class QLineEdit;

namespace zorbiut::gui {

// A text box shown as a line edit. A field narrower than its text (a path,
// an address) shows the whole text as its tool tip, unless the window gave
// it a tool tip of its own.
class TextBinding : public ControlBinding {
public:
    TextBinding(FormView& view, forms::Control& control, QLineEdit* edit);
    void refresh(forms::Property property) override;

protected:
    bool keyPressed(QKeyEvent* event) override;
    void resized() override;

private:
    void showWholeTextAsTip();
    QLineEdit* edit_;
};

} // namespace zorbiut::gui
