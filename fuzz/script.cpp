// The script language, run against the demo workstation: a run ends with
// status 0, 1 or 2, every transcript line is one JSON object, and a script
// error names a line of the script.
#include "FuzzSupport.h"
#include "forms/HeadlessRun.h"
#include "program/WholeProgram.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace zorbiut;

// Static, so the demo workstation is written once per fuzzing process rather than once per input;
// each input then opens a host on it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchWorkstation workstation(
        [](const QString& folder, QString* error) { return program::writeDemoWorkstation(folder, error); });
    const QString script = QString::fromUtf8(fuzz::bytesOf(data, size));
    const auto host = workstation.open();
    QByteArray output;
    // Every line the run emits is appended to one buffer, which is split on "\n" below; empty
    // pieces, such as the one after a final newline, are skipped.
    forms::HeadlessRun run(*host, script, [&output](const QByteArray& line) { output += line; });
    // The program is started with an empty command line.
    const int status = run.run([](forms::Session& session) { program::start(session, QString()); });
    fuzz::require(status >= 0 && status <= 2, "a run ends with status 0, 1 or 2", QString::number(status));

    // A script with n newlines has n + 1 lines: "a\nb" counts 2 and an empty script counts 1, so a
    // reported line from 1 to scriptLines lies inside the script.
    const qsizetype scriptLines = script.count(u'\n') + 1;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        fuzz::require(error.error == QJsonParseError::NoError && document.isObject(),
                      "every transcript line is one JSON object", QString::fromUtf8(line));
        const QJsonObject event = document.object();
        // Only events whose "event" is "error" carry a line to check; toInt gives 0 for a missing
        // "line", which fails the check.
        if (event.value(u"event"_s).toString() == u"error") {
            const int at = event.value(u"line"_s).toInt();
            fuzz::require(at >= 1 && at <= scriptLines, "a script error names a line of the script",
                          QString::fromUtf8(line));
        }
    }
    return 0;
}
