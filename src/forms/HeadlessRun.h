#pragma once

#include "forms/Script.h"
#include "forms/ScriptPrompts.h"
#include "forms/ScriptRunner.h"
#include "forms/Session.h"
#include "forms/TranscribingPrompts.h"
#include "forms/Transcript.h"

namespace zorbiut::forms {

// A run without a display, wired together: the script answers the prompts,
// and the transcript records them, every window change and program start.
class HeadlessRun {
public:
    HeadlessRun(platform::Platform& platform, const QString& scriptText, Transcript::Sink sink);
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    Session& session() { return session_; }
    // Starts the program and runs the script; answers the exit status.
    int run(const std::function<void(Session&)>& start);

private:
    Transcript transcript_;
    Script script_;
    ScriptPrompts answers_;
    TranscribingPrompts prompts_;
    Session session_;
    ScriptRunner runner_;
};

} // namespace zorbiut::forms
