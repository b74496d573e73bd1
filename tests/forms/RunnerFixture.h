/*
 * Runs a headless script against ProbeForm on a throwaway workstation and gathers the results for
 * tests. minimalPlatform writes a profile with one user, a program folder C:\PROG and a fixed
 * drive C, then creates the c/PROG folder inside the temporary directory. runProbeScript gathers
 * every output line, parses each non-empty one as a JSON object into ScriptRun, and copies the
 * probe's log.
 */
#pragma once

#include "ProbeForms.h"
#include "forms/HeadlessRun.h"
#include "platform/HostPlatform.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zorbiut::testing {

// Runs a script against the probe window on a minimal workstation and keeps
// the transcript, line by line.
struct ScriptRun {
    int status = -1;
    QList<QJsonObject> lines;
    QStringList log;
    QByteArray raw; // the transcript as written

    // The lines of one event, in order.
    QList<QJsonObject> events(const QString& event) const {
        QList<QJsonObject> found;
        for (const auto& line : lines)
            if (line.value(QStringLiteral("event")).toString() == event)
                found.append(line);
        return found;
    }
    // Returns an empty object when no line was written, so a test can read fields without checking
    // the size first.
    QJsonObject last() const { return lines.isEmpty() ? QJsonObject() : lines.back(); }
};

inline std::unique_ptr<platform::HostPlatform> minimalPlatform(const QTemporaryDir& dir) {
    const QString profile = dir.filePath(QStringLiteral("ws.ini"));
    QFile file(profile);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[workstation]\nuser = TESTER\nprogram = C:\\PROG\n[drives]\nC = fixed, c\n");
    file.close();
    QDir(dir.path()).mkpath(QStringLiteral("c/PROG"));
    QString error;
    auto platform = platform::HostPlatform::open(profile, &error);
    EXPECT_TRUE(platform) << error.toStdString();
    return platform;
}

inline ScriptRun runProbeScript(const QString& scriptText) {
    QTemporaryDir dir;
    auto platform = minimalPlatform(dir);
    ScriptRun run;
    QByteArray output;
    // Output lines are appended as raw bytes and split on newlines only after the run ends.
    forms::HeadlessRun headless(*platform, scriptText, [&output](const QByteArray& line) { output += line; });
    ProbeForm* probe = nullptr;
    run.status = headless.run([&probe](forms::Session& session) {
        probe = &session.form<ProbeForm>();
        session.show(*probe);
    });
    // probe stays null if the setup callback never ran, and then the log stays empty.
    if (probe != nullptr)
        run.log = probe->log;
    run.raw = output;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // A line that is not valid JSON fails the test but is still appended, as an empty object.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        run.lines.append(document.object());
    }
    return run;
}

} // namespace zorbiut::testing
