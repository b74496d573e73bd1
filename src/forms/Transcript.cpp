/*
 * Turns prompts, program starts, keyboard layouts, window opens and closes, control dumps and
 * script outcomes into JSON lines handed to the sink. Each public method builds a JsonLine through
 * line() or lineForActive(), which put in the event name and, when a window is known, its name
 * under "form", then hands it to write(). lineForActive() asks the session set with setSession()
 * for its active window at the moment of writing, so a line names whichever window is topmost
 * then. The name functions map enum values to the lowercase words used in the lines.
 */
#include "forms/Transcript.h"

#include "forms/JsonLine.h"
#include "forms/Session.h"

namespace zorbiut::forms {

QString iconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QStringLiteral("none");
    case MessageIcon::Information:
        return QStringLiteral("information");
    case MessageIcon::Question:
        return QStringLiteral("question");
    case MessageIcon::Exclamation:
        return QStringLiteral("exclamation");
    case MessageIcon::Critical:
        return QStringLiteral("critical");
    }
    // Every enumerator has its case; the empty string is reached only for a value outside the
    // enum, and the same holds for the other name functions.
    return {};
}

QString buttonsName(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QStringLiteral("ok");
    case MessageButtons::OkCancel:
        return QStringLiteral("okcancel");
    case MessageButtons::YesNo:
        return QStringLiteral("yesno");
    case MessageButtons::YesNoCancel:
        return QStringLiteral("yesnocancel");
    }
    return {};
}

QString answerName(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QStringLiteral("ok");
    case MessageAnswer::Cancel:
        return QStringLiteral("cancel");
    case MessageAnswer::Yes:
        return QStringLiteral("yes");
    case MessageAnswer::No:
        return QStringLiteral("no");
    }
    return {};
}

QString windowStyleName(platform::WindowStyle style) {
    switch (style) {
    case platform::WindowStyle::Normal:
        return QStringLiteral("normal");
    case platform::WindowStyle::NormalNoFocus:
        return QStringLiteral("normal-nofocus");
    case platform::WindowStyle::Minimized:
        return QStringLiteral("minimized");
    case platform::WindowStyle::Maximized:
        return QStringLiteral("maximized");
    }
    return {};
}

// An empty sink is allowed; write() then drops every line.
Transcript::Transcript(Sink sink) : sink_(std::move(sink)) {}

// With a null form the line gets no "form" key at all, rather than a null one.
JsonLine Transcript::line(const char* event, const Form* form) const {
    JsonLine json(QString::fromLatin1(event));
    if (form != nullptr)
        json.add("form", form->name());
    return json;
}

JsonLine Transcript::lineForActive(const char* event) const {
    // Without a session the line names no window, and a null active window has the same effect.
    return line(event, session_ != nullptr ? session_->activeForm() : nullptr);
}

// finish() is called only when there is a sink to take the bytes.
void Transcript::write(const JsonLine& json) {
    if (sink_)
        sink_(json.finish());
}

void Transcript::message(const Message& message, MessageAnswer answer) {
    write(lineForActive("message")
              .add("title", message.title)
              .add("text", message.text)
              .add("icon", iconName(message.icon))
              .add("buttons", buttonsName(message.buttons))
              .add("rtl", message.rightToLeft)
              .add("right", message.rightAligned)
              .add("answer", answerName(answer)));
}

void Transcript::input(const QString& title, const QString& prompt, const QString& defaultText,
                       const std::optional<QString>& answer) {
    write(lineForActive("input")
              .add("title", title)
              .add("prompt", prompt)
              .add("default", defaultText)
              .add("answer", answer));
}

void Transcript::browse(const QString& prompt, const std::optional<QString>& answer) {
    write(lineForActive("browse").add("prompt", prompt).add("answer", answer));
}

void Transcript::openFile(const QString& start, const std::optional<QString>& answer) {
    write(lineForActive("openfile").add("start", start).add("answer", answer));
}

// The "error" key appears only for a nonzero error, so a start that succeeded has none.
void Transcript::programStarted(const QString& commandLine, platform::WindowStyle style, int error) {
    JsonLine start = lineForActive("start");
    start.add("command", commandLine).add("window", windowStyleName(style));
    if (error != 0)
        start.add("error", error);
    write(start);
}

void Transcript::keyboardLayout(const QString& layout) {
    write(lineForActive("keyboard").add("layout", layout));
}

void Transcript::windowOpened(const Form& form) {
    write(line("open", &form));
}

void Transcript::windowClosed(const Form& form) {
    write(line("close", &form));
}

// A form is dumped in the same shape as a control: its own name as "name", a null index and the
// kind "form".
void Transcript::dumpForm(const Form& form) {
    write(line("control", &form)
              .add("name", form.name())
              .addNull("index")
              .add("kind", "form")
              .add("caption", form.caption()));
}

void Transcript::dumpControl(const Control& control) {
    JsonLine json = line("control", &control.form());
    json.add("name", control.name())
        .add("index", control.index())
        .add("kind", kindName(control.kind()))
        .add("text", control.text())
        .add("items", control.items())
        .add("listIndex", control.listIndex())
        .add("value", control.value())
        .add("visible", control.isVisible())
        .add("enabled", control.isEnabled())
        .add("focused", control.form().focused() == &control)
        .add("caption", control.caption())
        .add("tooltip", control.toolTip());
    // The colour is written as '#' and six hex digits, zero-padded on the left: 0xFF gives
    // "#0000ff".
    if (control.color())
        json.add("color", QStringLiteral("#%1").arg(*control.color(), 6, 16, QLatin1Char('0')));
    else
        json.addNull("color");
    json.add("left", control.left())
        .add("top", control.top())
        .add("width", control.width())
        .add("height", control.height());
    // "interval" and "cells" are written only for timers and grids; lines for other kinds have no
    // such keys.
    if (control.kind() == ControlKind::Timer)
        json.add("interval", control.interval());
    if (control.kind() == ControlKind::Grid)
        json.add("cells", control.cells());
    write(json);
}

// The window is passed in rather than read from the session, so the caller decides which window
// the quit line names, or none with a null pointer.
void Transcript::programEnded(const Form* active) {
    write(line("quit", active));
}

void Transcript::scriptError(int lineNumber, const QString& text) {
    write(lineForActive("error").add("line", lineNumber).add("message", text));
}

void Transcript::scriptEnded() {
    write(lineForActive("end"));
}

// Both lambdas capture this, so the observer must not be called once this Transcript is destroyed.
platform::Platform::Observer Transcript::platformObserver() {
    platform::Platform::Observer observer;
    observer.programStarted = [this](const QString& commandLine, platform::WindowStyle style, int error) {
        programStarted(commandLine, style, error);
    };
    observer.keyboardLayoutActivated = [this](const QString& layout) { keyboardLayout(layout); };
    return observer;
}

} // namespace zorbiut::forms
