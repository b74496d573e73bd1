/*
 * Runs the program headless on a temporary workstation and turns its output into records that
 * tests search. run opens the workstation the first time, or reopens it after that, and gathers
 * the HeadlessRun's output lines. It calls the beforeStart hook and then the program's start on
 * the run's session, and parses each non-empty output line as a JSON object into AppRun. AppRun's
 * lookups filter those objects by their event field. The file helpers go through platform() on
 * each call, so they see what the last run left.
 */
#include "support/AppWorkstation.h"

#include "app/Program.h"
#include "forms/HeadlessRun.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

#include <QJsonDocument>

namespace zorbiut::testing {

// Returned in transcript order; the list is empty when no line has that event.
QList<QJsonObject> AppRun::events(const QString& event) const {
    QList<QJsonObject> found;
    for (const auto& line : lines)
        if (line.value(QStringLiteral("event")).toString() == event)
            found.append(line);
    return found;
}

QStringList AppRun::messageTexts() const {
    QStringList texts;
    for (const auto& message : messages())
        texts.append(message.value(QStringLiteral("text")).toString());
    return texts;
}

// Later dumps overwrite earlier ones, so the last one wins; a control never dumped gives an empty
// object.
QJsonObject AppRun::dumped(const QString& control) const {
    QJsonObject found;
    for (const auto& line : events(QStringLiteral("control")))
        if (line.value(QStringLiteral("name")).toString() == control)
            found = line;
    return found;
}

std::string AppRun::transcript() const {
    std::string text;
    for (const auto& line : lines)
        text += QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString() + "\n";
    return text;
}

void AppWorkstation::installOn(char letter) {
    // For example, 'C' gives C:\ZRBGROUP\GUIZORBI\.
    const QString drive = QString(QLatin1Char(letter)) + QStringLiteral(":\\ZRBGROUP\\GUIZORBI\\");
    builder()
        .user(QStringLiteral("IDP12345"))
        .today(QDate(2026, 12, 12))
        .now(QTime(14, 5, 9))
        .drive(letter, platform::DriveType::Fixed)
        .file(drive + QStringLiteral("ZORBIVER.DAT"), QByteArray(80, 'Z'));
}

platform::HostPlatform& AppWorkstation::platform() {
    // The first call writes the built workstation; later calls only reopen it, so builder changes
    // made afterwards are not written.
    if (!written_) {
        platform_ = workstation_.open();
        written_ = true;
    } else {
        platform_ = workstation_.reopen();
    }
    if (!platform_)
        throw std::runtime_error("the workstation did not open");
    return *platform_;
}

AppRun AppWorkstation::run(const QString& scriptText, const QString& commandLine) {
    platform::HostPlatform& host = platform();
    AppRun result;
    QByteArray output;
    // Output is appended as given and split on newlines once the run ends.
    forms::HeadlessRun headless(host, scriptText, [&output](const QByteArray& line) { output += line; });
    result.status = headless.run([this, &commandLine](forms::Session& session) {
        if (prepare_)
            prepare_(session);
        app::startProgram(session, commandLine);
    });
    // Filled only for an unattended command line; otherwise it stays empty.
    if (app::isUnattendedRun(commandLine))
        result.unattendedFailure = app::unattendedFailure(headless.session());
    for (const QByteArray& line : output.split('\n'))
        if (!line.isEmpty())
            result.lines.append(QJsonDocument::fromJson(line).object());
    return result;
}

bool AppWorkstation::exists(const QString& windowsPath) {
    // A missing file reads as empty bytes in bytes(); every helper reopens the platform first.
    return platform().fileExists(windowsPath);
}

QByteArray AppWorkstation::bytes(const QString& windowsPath) {
    return platform().readFile(windowsPath).value_or(QByteArray());
}

QString AppWorkstation::hostPath(const QString& windowsPath) {
    return platform().hostPath(windowsPath);
}

QByteArray ansiLines(const QStringList& lines) {
    // For example, {"A", "B"} becomes A, CR LF, B, CR LF, encoded as ANSI.
    return text::encodeAnsi(text::joinLines(lines));
}

} // namespace zorbiut::testing
