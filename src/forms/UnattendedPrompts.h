#pragma once

#include "forms/Prompts.h"

#include <functional>

namespace zorbiut::forms {

// Prompts for a run that nobody watches: a message is acknowledged (OK), a
// question takes the answer that changes nothing (No, or Cancel), every other
// prompt is cancelled, and each is reported to the given sink so that nothing
// passes unseen.
class UnattendedPrompts : public Prompts {
public:
    using Report = std::function<void(const QString& line)>;
    explicit UnattendedPrompts(Report report) : report_(std::move(report)) {}

    MessageAnswer message(const Message& message) override {
        report(message.title + QStringLiteral(": ") + message.text);
        switch (message.buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        }
        return MessageAnswer::Cancel;
    }
    std::optional<QString> input(const QString& title, const QString& prompt, const QString&) override {
        report(title + QStringLiteral(": ") + prompt);
        return std::nullopt;
    }
    std::optional<QString> browseFolder(const QString& prompt) override {
        report(prompt);
        return std::nullopt;
    }
    std::optional<QString> openFile(const QString& startFolder, const QString&) override {
        report(startFolder);
        return std::nullopt;
    }
    void setBusy(bool) override {}

private:
    void report(const QString& line) const {
        if (report_)
            report_(line);
    }
    Report report_;
};

} // namespace zorbiut::forms
