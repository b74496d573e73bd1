#pragma once

#include "forms/Prompts.h"
#include "forms/Script.h"

namespace zorbiut::forms {

// Prompts answered from the script's queued answers. An answer of the wrong
// kind for the prompt is a script error, so a test never passes by accident.
class ScriptPrompts : public Prompts {
public:
    explicit ScriptPrompts(Script& script) : script_(script) {}

    MessageAnswer message(const Message& message) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& defaultText) override;
    std::optional<QString> browseFolder(const QString& prompt) override;
    std::optional<QString> openFile(const QString& startFolder, const QString& filter) override;
    void setBusy(bool busy) override { busyDepth_ += busy ? 1 : -1; }
    int busyDepth() const { return busyDepth_; }

private:
    std::optional<QString> pathAnswer(Answer::Kind kind, const QString& what);

    Script& script_;
    int busyDepth_ = 0;
};

} // namespace zorbiut::forms
