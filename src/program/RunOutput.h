#pragma once

#include "forms/Prompts.h"
#include "forms/Session.h"
#include "forms/TranscribingPrompts.h"
#include "forms/Transcript.h"
#include "platform/Platform.h"

#include <QFile>
#include <QString>
#include <cstdio>

namespace zorbiut::program {

// One line on standard output or error, in the terminal's encoding.
void printLine(FILE* stream, const QString& text);

// Writes the transcript to the file given, or to standard output.
class TranscriptSink {
public:
    bool open(const QString& path, bool toStandardOutput);
    bool isOpen() const { return file_.isOpen(); }
    void write(const QByteArray& line);

private:
    QFile file_;
};

// The transcript of a run that a person (or nobody) answers: kept only when
// asked for, as an audit of what was shown and started.
class Audit {
public:
    Audit(TranscriptSink& sink, forms::Prompts& inner);

    forms::Prompts& prompts() { return enabled_ ? static_cast<forms::Prompts&>(transcribed_) : inner_; }
    void attach(forms::Session& session, platform::Platform& host);

private:
    forms::Prompts& inner_;
    forms::Transcript transcript_;
    forms::TranscribingPrompts transcribed_;
    bool enabled_;
};

} // namespace zorbiut::program
