#pragma once

#include <QString>
#include <QStringView>

namespace zorbiut::platform {

// Text from a file as a message shows it: control characters (a NUL would end
// the message where it is printed) stand escaped as \xNN.
QString withControlsEscaped(QStringView text);

} // namespace zorbiut::platform
