#pragma once

class QWidget;

namespace zorbiut::forms {
class Form;
}

namespace zorbiut::gui {

// A plain view for a window that has no design of its own: one row per
// control in control order (a label beside the field that follows it), frames
// as group boxes holding their controls, and the buttons of each container
// together at its foot. Widgets carry the controls' names, so the view binds
// like a designed one. The widgets start empty; the binder fills them.
QWidget* buildGenericView(const forms::Form& form);

} // namespace zorbiut::gui
