#pragma once

#include <QStringList>

class QWidget;

namespace zorbiut::testing {

// The texts of a window that do not show in full where they stand: a label
// or frame title cut or wrapped, a button's caption wider than the button, a
// list or combo entry wider than its list. Each as "widget: text". Only
// what is shown counts.
QStringList captionsThatDoNotFit(const QWidget& window);

} // namespace zorbiut::testing
