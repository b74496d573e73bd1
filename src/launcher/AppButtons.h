#pragma once

#include <QPoint>

// The launcher buttons panel: ten buttons, one per launcher application, on
// a grid of three columns, and an order box under each place in which the
// technician types the place the button is to move to.
namespace zorbiut::launcher {

class frmAgdara2;

inline constexpr int launcherPlaces = 10;

// The top left corner of grid place 1..10, in twips.
QPoint gridPlace(int place);

// True when the ten order boxes hold the numbers 1 to 10 once each; shows
// what is wrong otherwise.
bool CheckOrder(frmAgdara2& window);
// Moves the buttons to the places typed in the order boxes and rewrites the
// program's order table.
void ArrangeButtons(frmAgdara2& window);
// Each button at its own place, as designed.
void placeButtonsAsDesigned(frmAgdara2& window);
// Slides the buttons panel up from the bottom of the screen into view.
void slideButtonsPanelIn(frmAgdara2& window);

void wireAppButtons(frmAgdara2& window);

} // namespace zorbiut::launcher
