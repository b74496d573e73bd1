/*
 * Builds the members in their declaration order, which follows their dependencies, then links
 * transcript and session both ways and makes the transcript the platform's observer.
 */
#include "forms/HeadlessRun.h"

namespace zorbiut::forms {

HeadlessRun::HeadlessRun(platform::Platform& platform, const QString& scriptText, Transcript::Sink sink)
    : transcript_(std::move(sink)), script_(scriptText), answers_(script_), prompts_(answers_, transcript_),
      session_(platform, prompts_), runner_(session_, script_, transcript_) {
    transcript_.setSession(&session_);
    session_.setTranscript(&transcript_);
    platform.setObserver(transcript_.platformObserver());
}

// The start callback gets the session; the runner drives everything after it.
int HeadlessRun::run(const std::function<void(Session&)>& start) {
    return runner_.run([this, &start] { start(session_); });
}

} // namespace zorbiut::forms
