#pragma once

#include "forms/Script.h"
#include "forms/Session.h"
#include "forms/Transcript.h"

#include <functional>

namespace zorbiut::forms {

// Drives the windows from a script, with no display: each step acts on the
// active window; a modal window shown by a step takes the following steps
// until it unloads.
class ScriptRunner : public Presenter {
public:
    ScriptRunner(Session& session, Script& script, Transcript& transcript);

    // Starts the program (start loads and shows its first window) and runs
    // the script. Answers the exit status: 0, or 2 for a script error.
    int run(const std::function<void()>& start);

    void formShown(Form&) override {}
    void formUnloaded(Form&) override {}
    void runModal(Form& form) override;

private:
    struct ScriptFinished {};
    void runNextStep();
    void execute(const Step& step);
    Form& activeForm(const Step& step) const;
    Control& controlOf(const Step& step, const QString& word) const;
    Control& reachable(const Step& step, const QString& word) const;
    static int number(const Step& step, const QString& word);

    Session& session_;
    Script& script_;
    Transcript& transcript_;
    int modalDepth_ = 0;
};

} // namespace zorbiut::forms
