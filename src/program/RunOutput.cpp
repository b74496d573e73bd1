/*
 * Opens the place the transcript goes and links the transcript into a session only when that place
 * opened. Audit then hands out either the transcribing prompts or the plain inner ones, depending
 * on whether the sink was open when the Audit was built.
 */
#include "program/RunOutput.h"

namespace zorbiut::program {

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

bool TranscriptSink::open(const QString& path, bool toStandardOutput) {
    // An empty path without standard output returns true but leaves the sink closed, so an Audit
    // built on it stays disabled.
    if (path.isEmpty()) {
        if (toStandardOutput)
            return file_.open(stdout, QIODevice::WriteOnly);
        return true;
    }
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void TranscriptSink::write(const QByteArray& line) {
    file_.write(line);
    // Flushing after each line puts every line in the file as soon as it is written.
    file_.flush();
}

// enabled_ is read from the sink only here, so the sink must be opened before the Audit is
// constructed.
Audit::Audit(TranscriptSink& sink, forms::Prompts& inner)
    : inner_(inner), transcript_([&sink](const QByteArray& line) { sink.write(line); }),
      transcribed_(inner, transcript_), enabled_(sink.isOpen()) {}

void Audit::attach(forms::Session& session, platform::Platform& host) {
    if (!enabled_)
        return;
    transcript_.setSession(&session);
    session.setTranscript(&transcript_);
    host.setObserver(transcript_.platformObserver());
}

} // namespace zorbiut::program
