#pragma once

#include <QString>

class QApplication;

namespace zorbiut::gui {

// Sets what every window of the program shares: right-to-left layout, a font
// that has Hebrew letters, Hebrew texts in Qt's own dialogs, and an end that
// only the program decides (closing the last window does not quit by itself).
void configureApplication(QApplication& app);

// The first Hebrew family of our preference that the system has, or empty.
QString hebrewFontFamily();

} // namespace zorbiut::gui
