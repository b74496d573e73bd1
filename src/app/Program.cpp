#include "app/Program.h"

#include "app/MainWindow.h"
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

} // namespace zorbiut::app
