#pragma once

#include <QSize>

class QWidget;

namespace zorbiut::gui {

// The windows were designed for a screen of 9600 x 7200 twips (640 x 480
// pixels) in an 8.25-point font, and grow with the real screen: the font by
// the same factor as the screen, the controls with their texts through the
// windows' layouts. Answers that factor for a screen of the given pixels.
double designScreenScale(QSize screen);

// Gives a window the font for the screen and the size its layout asks for,
// so that every caption shows in full. Where the window would not fit the
// screen at that font (it also counts the frames it hides until a command
// shows them over the others), the font goes down until it does. The size
// given is the window's own size from then on.
void fitToScreen(QWidget& window, QSize screen);

// After a part of the window was shown or hidden: the window takes its own
// size again, grown where the parts now shown need more room, so that a
// panel that was opened and closed leaves the window as it was.
void refitToScreen(QWidget& window, QSize screen);

} // namespace zorbiut::gui
