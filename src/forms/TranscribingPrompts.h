/*
 * Wraps another Prompts so that each message, input, folder or file prompt is answered by the
 * inner prompts and then written, with its answer, to the transcript; the busy and progress calls
 * only pass through to the inner prompts.
 */
#pragma once

#include "forms/Prompts.h"
#include "forms/Transcript.h"

namespace zorbiut::forms {

// Passes every prompt on and writes it, with its answer, to the transcript.
class TranscribingPrompts : public Prompts {
public:
    // Both are held by reference, so the inner prompts and the transcript must outlive this
    // object.
    TranscribingPrompts(Prompts& inner, Transcript& transcript) : inner_(inner), transcript_(transcript) {}

    MessageAnswer message(const Message& message) override {
        // The inner prompts answer first and the line is written only once the answer is known, so
        // a prompt that throws leaves no line.
        const MessageAnswer answer = inner_.message(message);
        transcript_.message(message, answer);
        return answer;
    }
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& defaultText) override {
        auto answer = inner_.input(title, prompt, defaultText);
        transcript_.input(title, prompt, defaultText, answer);
        return answer;
    }
    std::optional<QString> browseFolder(const QString& prompt) override {
        auto answer = inner_.browseFolder(prompt);
        transcript_.browse(prompt, answer);
        return answer;
    }
    std::optional<QString> openFile(const QString& startFolder, const QString& filter) override {
        auto answer = inner_.openFile(startFolder, filter);
        // Only the start folder and the answer reach the transcript; the filter is not recorded.
        transcript_.openFile(startFolder, answer);
        return answer;
    }
    void setBusy(bool busy) override { inner_.setBusy(busy); }
    // Progress is shown, never recorded: the transcript stays as it was.
    void showProgress(const Progress& progress) override { inner_.showProgress(progress); }
    void endProgress() override { inner_.endProgress(); }

private:
    Prompts& inner_;
    Transcript& transcript_;
};

} // namespace zorbiut::forms
