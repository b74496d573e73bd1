#pragma once

#include <QString>
#include <optional>

namespace zorbiut::forms {

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// How far a long piece of work has come: what it is doing now and the
// share done, in bytes or whatever unit the work counts.
struct Progress {
    QString title;
    QString text;
    qint64 done = 0;
    qint64 total = 0;
};

struct Message {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    bool rightToLeft = false; // right-to-left reading
    bool rightAligned = false;
};

// Everything that asks the user something. The GUI answers with Qt dialogs;
// the script runner from the script, writing each prompt to the transcript.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual MessageAnswer message(const Message& message) = 0;
    // nullopt when cancelled
    virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                         const QString& defaultText = {}) = 0;
    // A folder (Windows path, no final backslash as the system returns it), or nullopt.
    virtual std::optional<QString> browseFolder(const QString& prompt) = 0;
    // A file (Windows path), or nullopt.
    virtual std::optional<QString> openFile(const QString& startFolder, const QString& filter = {}) = 0;
    // The busy (hourglass) pointer; nests.
    virtual void setBusy(bool busy) = 0;
    // Long work says how far it has come. The GUI shows it in a window of
    // its own; a run without a display shows nothing and records nothing.
    virtual void showProgress(const Progress&) {}
    // The work is over: the progress window goes.
    virtual void endProgress() {}
};

// Ends the progress shown for a scope, however the work ends.
class ProgressScope {
public:
    explicit ProgressScope(Prompts& prompts) : prompts_(prompts) {}
    ~ProgressScope() { prompts_.endProgress(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    Prompts& prompts_;
};

// Shows the busy pointer for a scope.
class BusyPointer {
public:
    explicit BusyPointer(Prompts& prompts) : prompts_(prompts) { prompts_.setBusy(true); }
    ~BusyPointer() { prompts_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Prompts& prompts_;
};

} // namespace zorbiut::forms
