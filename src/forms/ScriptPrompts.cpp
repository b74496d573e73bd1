/*
 * Answers each prompt by taking the next queued script answer and checking that it fits. A message
 * needs a button that its button set offers. An input box needs text or cancel. The folder and
 * file dialogs need an answer of their own kind or cancel. Any misfit throws ScriptError at the
 * answer's line. The title, the default text and the file filter play no part in the answer.
 */
#include "forms/ScriptPrompts.h"

#include "forms/Transcript.h"

namespace zorbiut::forms {

namespace {
// YesNo has no Cancel, so answering cancel to a yes/no message is a script error.
bool offers(MessageButtons buttons, MessageAnswer answer) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No || answer == MessageAnswer::Cancel;
    }
    return false;
}

// Text, folder and file answers map to no button, so they never fit a message.
std::optional<MessageAnswer> buttonOf(Answer::Kind kind) {
    switch (kind) {
    case Answer::Kind::Yes:
        return MessageAnswer::Yes;
    case Answer::Kind::No:
        return MessageAnswer::No;
    case Answer::Kind::Ok:
        return MessageAnswer::Ok;
    case Answer::Kind::Cancel:
        return MessageAnswer::Cancel;
    default:
        return std::nullopt;
    }
}
} // namespace

MessageAnswer ScriptPrompts::message(const Message& message) {
    const QString what = QStringLiteral("the message \"") + message.text + u'"';
    const Answer answer = script_.takeAnswer(what);
    const auto button = buttonOf(answer.kind);
    if (!button || !offers(message.buttons, *button))
        throw ScriptError(answer.line, QStringLiteral("the answer does not fit ") + what +
                                           QStringLiteral(" (") + buttonsName(message.buttons) + u')');
    return *button;
}

// Cancel returns nullopt. The default text is never returned; a bare "answer text" gives an empty
// string.
std::optional<QString> ScriptPrompts::input(const QString&, const QString& prompt, const QString&) {
    const QString what = QStringLiteral("the input box \"") + prompt + u'"';
    const Answer answer = script_.takeAnswer(what);
    if (answer.kind == Answer::Kind::Cancel)
        return std::nullopt;
    if (answer.kind != Answer::Kind::Text)
        throw ScriptError(answer.line, QStringLiteral("the answer does not fit ") + what);
    return answer.text;
}

// Shared by both dialogs. kind is the only answer kind that fits besides Cancel, and the path text
// is returned exactly as written, with no checks on it.
std::optional<QString> ScriptPrompts::pathAnswer(Answer::Kind kind, const QString& what) {
    const Answer answer = script_.takeAnswer(what);
    if (answer.kind == Answer::Kind::Cancel)
        return std::nullopt;
    if (answer.kind != kind)
        throw ScriptError(answer.line, QStringLiteral("the answer does not fit ") + what);
    return answer.text;
}

std::optional<QString> ScriptPrompts::browseFolder(const QString& prompt) {
    return pathAnswer(Answer::Kind::Folder, QStringLiteral("the folder browser \"") + prompt + u'"');
}

std::optional<QString> ScriptPrompts::openFile(const QString& startFolder, const QString&) {
    return pathAnswer(Answer::Kind::File, QStringLiteral("the file dialog at \"") + startFolder + u'"');
}

} // namespace zorbiut::forms
