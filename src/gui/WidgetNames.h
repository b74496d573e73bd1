#pragma once

#include <QString>
#include <optional>

namespace zorbiut::forms {
class Control;
}

namespace zorbiut::gui {

// The object name of a control's widget: the control's name, or for a member
// of a control array the name, an underscore and the index (ComboYesNo_15).
QString widgetNameOf(const QString& name, std::optional<int> index);
QString widgetNameOf(const forms::Control& control);

} // namespace zorbiut::gui
