/*
 * Splits a command line into a program and its argument, then matches that program by its
 * upper-cased file name; split fills both fields, while programName, namesPath and runs look only
 * at program.
 */
#include "platform/ProgramCommand.h"

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

QString unquoted(const QString& text) {
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

ProgramCommand ProgramCommand::split(const QString& commandLine) {
    const QString line = commandLine.trimmed();
    qsizetype end = 0;
    ProgramCommand command;
    if (line.startsWith(u'"')) {
        // An unclosed quote makes the rest of the line the program: "\"C:\A B" gives program C:\A
        // B and no argument.
        end = line.indexOf(u'"', 1);
        if (end < 0)
            end = line.size();
        command.program = line.mid(1, end - 1);
        // Steps past the closing quote, held at the line's size when there was none.
        end = std::min(end + 1, line.size());
    } else {
        end = line.indexOf(u' ');
        if (end < 0)
            end = line.size();
        command.program = line.left(end);
    }
    command.argument = unquoted(line.mid(end).trimmed());
    return command;
}

QString ProgramCommand::programName() const {
    // With neither separator, lastIndexOf gives -1 and mid(0) keeps the whole text.
    const qsizetype slash = std::max(program.lastIndexOf(u'\\'), program.lastIndexOf(u'/'));
    return program.mid(slash + 1).toUpper();
}

bool ProgramCommand::namesPath() const {
    return program.contains(u'\\') || program.contains(u'/') || program.contains(u':');
}

bool ProgramCommand::runs(QStringView name) const {
    const QString own = programName();
    // name is compared as given, so only an upper-case name matches: runs(u"NOTEPAD") matches
    // NOTEPAD.EXE.
    return own == name || own == name.toString() + u".EXE"_s;
}

} // namespace zorbiut::platform
