#pragma once

#include <QString>

// Reading and writing ZorbiApp.ini through the fields of the settings
// window's panel.
namespace zorbiut::settings {

class frmAgdara;

// Fills the panel's fields from the file, or with the defaults when there is none.
void LoadAppSettings(frmAgdara& settings);
// Rewrites the whole file from the fields; false (and the user told) when it
// could not be written.
bool SaveAppSettings(frmAgdara& settings);

// The text written for a list position: the position's element of the "#"
// separated list when there is one, else "TRUE" for position 0 and "FALSE"
// for any other (also none).
QString ComboValueText(int position, const QString& valueList);
// The headers that end a section early, whatever key is expected next.
bool IsKnownSectionHeader(const QString& line);

} // namespace zorbiut::settings
