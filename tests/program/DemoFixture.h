/*
 * Gives each test a demo workstation in its own temporary folder, written the way --demo writes
 * it, plus a host platform opened on its profile. runScript plays a headless script against that
 * host by starting the program with an optional command line. It collects each JSON line the run
 * prints into an AppRun and records the unattended failure for unattended command lines. A test
 * may call writeDemo again to start over, and host() then refers to the new workstation.
 */
#pragma once

#include "app/Program.h"
#include "distrib/DistribFixture.h"
#include "forms/HeadlessRun.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"

#include <QJsonDocument>
#include <QTemporaryDir>

namespace zorbiut::testing {

// The demo workstation as --demo writes it, and a technician's session on it.
class DemoWorkstation : public ::testing::Test {
protected:
    void SetUp() override { writeDemo(); }

    // A new demo workstation in a folder of its own, as a fresh --demo writes it.
    void writeDemo() {
        // The old host is released before the unique_ptr swap deletes the temporary folder its
        // profile lives in.
        host_.reset();
        dir_ = std::make_unique<QTemporaryDir>();
        QString error;
        profile_ = program::writeDemoWorkstation(dir_->path(), &error);
        // An empty profile path means writing failed, and error holds the reason.
        ASSERT_FALSE(profile_.isEmpty()) << error.toStdString();
        host_ = platform::HostPlatform::open(profile_, &error);
        ASSERT_TRUE(host_) << error.toStdString();
    }

    // The script drives the forms, and an empty command line starts the program as a plain
    // interactive run.
    AppRun runScript(const QString& script, const QString& commandLine = {}) {
        QByteArray output;
        forms::HeadlessRun headless(*host_, script, [&output](const QByteArray& line) { output += line; });
        AppRun result;
        result.status =
            headless.run([&commandLine](forms::Session& session) { program::start(session, commandLine); });
        // The unattended outcome is read from the session after the run ends and is filled in only
        // for command lines the app counts as unattended.
        if (app::isUnattendedRun(commandLine))
            result.unattendedFailure = app::unattendedFailure(headless.session());
        // Output is newline-separated JSON, one object per line. Empty fragments, such as the one
        // after a trailing newline, are dropped.
        for (const QByteArray& line : output.split('\n'))
            if (!line.isEmpty())
                result.lines.append(QJsonDocument::fromJson(line).object());
        return result;
    }

    platform::HostPlatform& host() { return *host_; }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString profile_;
    std::unique_ptr<platform::HostPlatform> host_;
};

} // namespace zorbiut::testing
