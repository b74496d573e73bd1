#pragma once

#include "forms/Session.h"
#include "support/TempWorkstation.h"

#include <QJsonObject>
#include <QList>
#include <gtest/gtest.h>
#include <optional>

namespace zorbiut::testing {

// What one headless run left behind: its exit status and transcript.
struct AppRun {
    int status = -1;
    QList<QJsonObject> lines;
    // For an unattended run: why it could not do its work, or nothing when it did.
    std::optional<QString> unattendedFailure;

    QList<QJsonObject> events(const QString& event) const;
    QList<QJsonObject> messages() const { return events(QStringLiteral("message")); }
    // The text of each message box, in order.
    QStringList messageTexts() const;
    QJsonObject last() const { return lines.isEmpty() ? QJsonObject() : lines.back(); }
    // The state of one control as the last "dump CONTROL" of it wrote it.
    QJsonObject dumped(const QString& control) const;
    // The whole transcript, for failure messages.
    std::string transcript() const;
};

// A workstation in a temporary folder on which the program is started
// headless, driven by a script, as many times as a test likes. Build the
// workstation completely before the first run: that writes it.
class AppWorkstation {
public:
    platform::WorkstationBuilder& builder() { return workstation_.builder(); }
    // A fixed drive holding an installation under X:\ZRBGROUP\GUIZORBI (its
    // ZORBIVER.DAT long enough to be found), a fixed clock and user IDP12345.
    void installOn(char letter);

    // Starts the program with the command line and runs the script.
    AppRun run(const QString& script, const QString& commandLine = {});

    // Called on each run's session before the program starts: where a test
    // attaches the commands of other parts of the program.
    void beforeStart(std::function<void(forms::Session&)> prepare) { prepare_ = std::move(prepare); }

    // The files as the program left them, by Windows path.
    bool exists(const QString& windowsPath);
    QByteArray bytes(const QString& windowsPath);
    QString hostPath(const QString& windowsPath);
    platform::HostPlatform& platform();

private:
    TempWorkstation workstation_;
    std::unique_ptr<platform::HostPlatform> platform_;
    bool written_ = false;
    std::function<void(forms::Session&)> prepare_;
};

// Lines joined with CR LF after each, as ANSI bytes.
QByteArray ansiLines(const QStringList& lines);

} // namespace zorbiut::testing
