/*
 * A scripted forms::Prompts for unit tests. answer() and answerText() push replies onto one shared
 * FIFO. Each prompt method records what it was asked in messages or inputs, then pops the front
 * reply through take(). message() needs a MessageAnswer at the front, and input(), browseFolder()
 * and openFile() need a TextAnswer, so a test must queue replies in the exact order the code asks
 * for them. allAnswered() then shows that none were left over.
 */
#pragma once

#include "forms/Prompts.h"

#include <QStringList>
#include <deque>
#include <stdexcept>
#include <variant>
#include <vector>

namespace zorbiut::testing {

// Prompts answered in advance, for unit tests: each prompt takes the oldest
// queued answer of its kind and is remembered; a prompt with nothing queued
// fails the test by throwing.
class QueuedPrompts : public forms::Prompts {
public:
    void answer(forms::MessageAnswer a) { answers_.push_back(a); }
    // Queuing std::nullopt gives the text prompt an empty optional back unchanged.
    void answerText(std::optional<QString> text) { answers_.push_back(TextAnswer{std::move(text)}); }

    forms::MessageAnswer message(const forms::Message& m) override {
        messages.push_back(m);
        return take<forms::MessageAnswer>("message: " + m.text.toStdString());
    }
    std::optional<QString> input(const QString& title, const QString& prompt, const QString&) override {
        inputs.push_back(title + u'|' + prompt);
        return take<TextAnswer>("input: " + prompt.toStdString()).text;
    }
    std::optional<QString> browseFolder(const QString& prompt) override {
        inputs.push_back(prompt);
        return take<TextAnswer>("browse: " + prompt.toStdString()).text;
    }
    std::optional<QString> openFile(const QString& start, const QString&) override {
        inputs.push_back(start);
        return take<TextAnswer>("openfile: " + start.toStdString()).text;
    }
    // Each setBusy(true) adds one and each setBusy(false) takes one away, so balanced calls leave
    // busyDepth at zero.
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

    std::vector<forms::Message> messages;
    QStringList inputs;
    int busyDepth = 0;
    bool allAnswered() const { return answers_.empty(); }

private:
    struct TextAnswer {
        std::optional<QString> text;
    };
    // A front reply of the wrong kind is not skipped: it throws and leaves the queue as it was.
    template <typename T> T take(const std::string& what) {
        if (answers_.empty() || !std::holds_alternative<T>(answers_.front()))
            throw std::logic_error("no queued answer for " + what);
        T value = std::get<T>(answers_.front());
        answers_.pop_front();
        return value;
    }
    std::deque<std::variant<forms::MessageAnswer, TextAnswer>> answers_;
};

} // namespace zorbiut::testing
