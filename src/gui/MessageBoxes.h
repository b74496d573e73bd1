#pragma once

#include "forms/Prompts.h"

#include <QMessageBox>
#include <memory>

namespace zorbiut::gui {

// The button captions the Hebrew system shows in its message boxes.
QString buttonCaption(forms::MessageAnswer answer);

// A message box as the windows ask for it: title, text (plain, never markup),
// icon, buttons with Hebrew captions, the first button the default, reading
// order and alignment from the message's flags.
std::unique_ptr<QMessageBox> buildMessageBox(const forms::Message& message, QWidget* parent);

// The answer for the button the box was closed with; a box closed without a
// button (Escape, title bar) answers as its cancelling button would.
forms::MessageAnswer answerOf(const QMessageBox& box, forms::MessageButtons buttons);

// The window a prompt belongs to: the topmost modal window, else the active one.
QWidget* promptParent();

} // namespace zorbiut::gui
