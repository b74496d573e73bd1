#pragma once

#include <QString>

namespace zorbiut::gui {

// Turns the windows' file filter ("Text (*.txt)|*.txt|All|*.*", description
// and patterns in pairs, patterns separated by ';') into Qt's form
// ("Text (*.txt);;All (*.*)"). A filter without '|' is taken as Qt's already.
QString toQtFileFilter(const QString& filter);

} // namespace zorbiut::gui
