#pragma once

#include "forms/Form.h"
#include "forms/Prompts.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <functional>

namespace zorbiut::forms {

class Session;
class JsonLine;

// The record of what the program showed, asked and started: JSON Lines,
// one object a line, each naming its event and the active window.
class Transcript {
public:
    using Sink = std::function<void(const QByteArray& line)>;
    explicit Transcript(Sink sink);

    // The session whose active window each line names.
    void setSession(const Session* session) { session_ = session; }

    void message(const Message& message, MessageAnswer answer);
    void input(const QString& title, const QString& prompt, const QString& defaultText,
               const std::optional<QString>& answer);
    void browse(const QString& prompt, const std::optional<QString>& answer);
    void openFile(const QString& start, const std::optional<QString>& answer);
    void programStarted(const QString& commandLine, platform::WindowStyle style, int error = 0);
    void keyboardLayout(const QString& layout);
    void windowOpened(const Form& form);
    void windowClosed(const Form& form);
    void dumpForm(const Form& form);
    void dumpControl(const Control& control);
    void programEnded(const Form* active);
    void scriptError(int line, const QString& text);
    void scriptEnded();

    // A platform observer that writes program starts and keyboard layouts here.
    platform::Platform::Observer platformObserver();

private:
    JsonLine line(const char* event, const Form* form) const;
    JsonLine lineForActive(const char* event) const;
    void write(const JsonLine& line);

    Sink sink_;
    const Session* session_ = nullptr;
};

QString iconName(MessageIcon icon);
QString buttonsName(MessageButtons buttons);
QString answerName(MessageAnswer answer);
QString windowStyleName(platform::WindowStyle style);

} // namespace zorbiut::forms
