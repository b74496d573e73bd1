/*
 * Builds a widget's object name from a control's name, plus an underscore and the index for array
 * members.
 */
#include "gui/WidgetNames.h"

#include "forms/Control.h"

namespace zorbiut::gui {

QString widgetNameOf(const QString& name, std::optional<int> index) {
    return index ? name + u'_' + QString::number(*index) : name;
}

QString widgetNameOf(const forms::Control& control) {
    return widgetNameOf(control.name(), control.index());
}

} // namespace zorbiut::gui
