#pragma once

#include <QString>
#include <optional>

namespace zorbiut::forms {

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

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
