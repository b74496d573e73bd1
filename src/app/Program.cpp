#include "app/Program.h"

#include "app/MainWindow.h"
#include "app/MainWindowCommands.h"
#include "app/ProgramValues.h"

namespace zorbiut::app {

bool isUnattendedRun(const QString& commandLine) {
    return commandLine.trimmed().toUpper().startsWith(u"JAVA;");
}

void startProgram(forms::Session& session, const QString& commandLine) {
    session.shared<ProgramValues>().commandLine = commandLine;
    Phafprm& main = session.form<Phafprm>();
    session.show(main);
}

std::optional<QString> unattendedFailure(forms::Session& session) {
    const UnattendedOutcome& outcome = session.shared<UnattendedOutcome>();
    if (outcome.done)
        return std::nullopt;
    // A run that ended before anyone recorded an outcome did not do its work either.
    return outcome.failure.isEmpty() ? QStringLiteral("the unattended run ended before its work was done")
                                     : outcome.failure;
}

} // namespace zorbiut::app
