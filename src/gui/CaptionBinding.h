#pragma once

#include "gui/ControlBinding.h"

namespace zorbiut::gui {

// A label (QLabel, plain text) or a frame (QGroupBox title): shows the
// control's caption. Any other widget bound to a control that has no widget
// type of its own gets the common properties only.
class CaptionBinding : public ControlBinding {
public:
    CaptionBinding(FormView& view, forms::Control& control, QWidget* widget);
    void refresh(forms::Property property) override;
};

} // namespace zorbiut::gui
