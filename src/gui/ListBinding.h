#pragma once

#include "gui/ControlBinding.h"

class QListWidget;

namespace zorbiut::gui {

// A list box shown as a QListWidget; a row chosen by the person is a list choice.
class ListBinding : public ControlBinding {
public:
    ListBinding(FormView& view, forms::Control& control, QListWidget* list);
    void refresh(forms::Property property) override;

protected:
    void resized() override;

private:
    void fitItemsAcross();
    QListWidget* list_;
};

} // namespace zorbiut::gui
