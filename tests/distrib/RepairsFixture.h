#pragma once

#include "DistribFixture.h"
#include "app/Program.h"
#include "distrib/Repairs.h"
#include "forms/HeadlessRun.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

// Workstations for the repairs: the maintenance workstation with the repair
// commands attached, and a run during which the registry cannot be written.
namespace zorbiut::testing {

inline void prepareRepairs(AppWorkstation& ws, const Parameters& p = {}) {
    prepare(ws, p);
    ws.beforeStart([](forms::Session& session) { distrib::attachRepairs(session); });
}

// Runs the program while a folder stands where the registry file is written,
// so that every change to the registry fails (as it would for a user without
// the right to change it); the registry file is put back afterwards.
inline AppRun runWithRegistryLocked(AppWorkstation& ws, const QString& script,
                                    const QString& commandLine = {}) {
    platform::HostPlatform& host = ws.platform();
    const QString registry = ws.builder().folderPath() + QStringLiteral("/registry.reg");
    QFile file(registry);
    const QByteArray saved = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    EXPECT_TRUE(QFile::remove(registry));
    EXPECT_TRUE(QDir().mkpath(registry + QStringLiteral("/locked")));

    QByteArray output;
    AppRun result;
    forms::HeadlessRun headless(host, script, [&output](const QByteArray& line) { output += line; });
    result.status = headless.run([&commandLine](forms::Session& session) {
        distrib::attachRepairs(session);
        app::startProgram(session, commandLine);
    });
    if (app::isUnattendedRun(commandLine))
        result.unattendedFailure = app::unattendedFailure(headless.session());
    for (const QByteArray& line : output.split('\n'))
        if (!line.isEmpty())
            result.lines.append(QJsonDocument::fromJson(line).object());

    EXPECT_TRUE(QDir(registry).removeRecursively());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(saved) == saved.size());
    return result;
}

} // namespace zorbiut::testing
