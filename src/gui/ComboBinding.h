#pragma once

#include "gui/ControlBinding.h"

class QComboBox;

namespace zorbiut::gui {

// A combo box or drive list shown as a QComboBox. An editable one types like
// a text box; choosing an entry (mouse or arrow keys) is a list choice.
class ComboBinding : public ControlBinding {
public:
    ComboBinding(FormView& view, forms::Control& control, QComboBox* combo);
    void refresh(forms::Property property) override;

protected:
    bool keyPressed(QKeyEvent* event) override;
    void resized() override;

private:
    void writeItems();
    void writeChoice();
    void fitTextAcross();
    QComboBox* combo_;
};

} // namespace zorbiut::gui
