#include "app/MainWindow.h"
#include "text/TextFile.h"

namespace zorbiut::app {

namespace {
QString logPath(const platform::Platform& platform) {
    return platform.programFolder() + QStringLiteral("\\Zorbiut.log");
}
} // namespace

// The log records the unattended run only; each line is opened, appended and
// closed, so that it is on disk as soon as this returns. Failures are
// swallowed: the run goes on as if the line had been written.
void Phafprm::writeLog(const QString& message) {
    if (!unattended)
        return;
    const QString time = platform().now().time().toString(QStringLiteral("HH:mm:ss"));
    text::appendLine(platform(), logPath(platform()), time + QStringLiteral(" - ") + message);
}

void Phafprm::truncateLog() {
    platform().writeFile(logPath(platform()), {});
}

} // namespace zorbiut::app
