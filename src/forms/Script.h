#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <stdexcept>

namespace zorbiut::forms {

// A script error: the run stops with status 2. Deliberately not a
// std::exception, so that a window's own error handling never swallows it.
class ScriptError {
public:
    ScriptError(int line, QString message) : line_(line), message_(std::move(message)) {}
    int line() const { return line_; }
    const QString& message() const { return message_; }

private:
    int line_;
    QString message_;
};

// One step of a script: its first word, the rest of the line after the
// single blank that ends it (taken exactly), and where it stands.
struct Step {
    int line = 0;
    QString verb;
    QString rest;
};

// A queued reply for the next prompt.
struct Answer {
    enum class Kind { Yes, No, Ok, Cancel, Text, Folder, File };
    Kind kind;
    QString text;
    int line = 0;
};

// The steps of a script and the answers queued for prompts.
class Script {
public:
    explicit Script(const QString& text);

    bool atEnd() const { return next_ >= steps_.size(); }
    const Step& peek() const { return steps_[next_]; }
    Step take() { return steps_[next_++]; }
    // The line of the last step taken (0 before the first).
    int currentLine() const { return current_; }
    void setCurrentLine(int line) { current_ = line; }

    // The oldest queued answer; when none is queued and the next step is an
    // answer, that step is taken. Throws ScriptError when there is none.
    Answer takeAnswer(const QString& prompt);
    void queueAnswer(const Step& step);
    // An answer queued that no prompt took: the line it stands on.
    std::optional<int> unusedAnswer() const;

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
    int current_ = 0;
    std::deque<Answer> answers_;
};

// Splits "NAME" or "NAME(INDEX)".
std::pair<QString, std::optional<int>> parseControlName(const QString& word);

} // namespace zorbiut::forms
