/*
 * Turns the windows' message requests into QMessageBox objects and maps the answer back. A
 * message's button set expands into an ordered list of answers. Each answer becomes a standard Qt
 * button with its own caption; the first is the default, and the set's cancelling answer is the
 * Escape button. answerOf walks the same list to match the clicked button, and promptParent picks
 * the window that a prompt is shown over.
 */
#include "gui/MessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace zorbiut::gui {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    // None, and any value outside the enumeration, fall through to no icon.
    return QMessageBox::NoIcon;
}

std::vector<MessageAnswer> answersOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return {MessageAnswer::Ok};
    case MessageButtons::OkCancel:
        return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    }
    // A value outside the enumeration gets a lone Ok button, so the list is never empty.
    return {MessageAnswer::Ok};
}

QMessageBox::StandardButton standardButton(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    }
    // Any other value maps to Ok.
    return QMessageBox::Ok;
}

// What Escape or the title bar means for each set of buttons.
MessageAnswer cancellingAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    // OkCancel and YesNoCancel cancel with Cancel. YesNo has no Cancel and answers No, and a lone
    // Ok answers Ok. So each cancelling answer is always one of the set's own buttons.
    return MessageAnswer::Cancel;
}

} // namespace

QString buttonCaption(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QStringLiteral("אישור");
    case MessageAnswer::Cancel:
        return QStringLiteral("ביטול");
    case MessageAnswer::Yes:
        return QStringLiteral("כן");
    case MessageAnswer::No:
        return QStringLiteral("לא");
    }
    // A value outside the enumeration gets an empty caption.
    return {};
}

std::unique_ptr<QMessageBox> buildMessageBox(const forms::Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(message.title);
    box->setTextFormat(Qt::PlainText);
    box->setText(message.text);
    box->setIcon(qtIcon(message.icon));
    box->setLayoutDirection(message.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    const std::vector<MessageAnswer> answers = answersOf(message.buttons);
    for (const MessageAnswer answer : answers) {
        // The standard button keeps Qt's role for it; only its text is replaced.
        QPushButton* button = box->addButton(standardButton(answer));
        button->setText(buttonCaption(answer));
    }
    // answersOf never returns an empty list, so front() always exists.
    box->setDefaultButton(standardButton(answers.front()));
    // The cancelling answer is always among the added buttons, so button() finds it here.
    box->setEscapeButton(box->button(standardButton(cancellingAnswer(message.buttons))));

    // Alignment is physical: right means the right edge whatever the reading order.
    const bool right = message.rightAligned || message.rightToLeft;
    // The label is found by Qt's internal object name; when it is not found, the alignment stays
    // as Qt set it.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    return box;
}

MessageAnswer answerOf(const QMessageBox& box, MessageButtons buttons) {
    const QAbstractButton* clicked = box.clickedButton();
    for (const MessageAnswer answer : answersOf(buttons)) {
        // clickedButton() is nullptr when the box closed without a button, so the loop matches
        // nothing and the cancelling answer is used.
        if (clicked != nullptr && clicked == box.button(standardButton(answer)))
            return answer;
    }
    return cancellingAnswer(buttons);
}

QWidget* promptParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // With neither a modal nor an active window this is nullptr, and the prompt then has no parent
    // window.
    return QApplication::activeWindow();
}

} // namespace zorbiut::gui
