#pragma once

#include <QString>
#include <optional>

// Numbers in the files are read the way the system reads them: a leading
// number and whatever follows ("0 - לקוח" reads as 0), or a whole text that
// must be a number.
namespace zorbiut::settings {

// The number at the start of the text after blanks; 0 when there is none.
double leadingNumber(const QString& text);
// The number the whole text (blanks around it allowed) stands for, or nullopt.
std::optional<double> wholeNumber(const QString& text);

} // namespace zorbiut::settings
