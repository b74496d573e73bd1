#pragma once

#include <QString>

namespace zorbiut::platform {

// A command line taken apart as the system starts it: the program (quoted or
// up to the first blank) and the rest, its argument.
struct ProgramCommand {
    QString program;
    QString argument;

    static ProgramCommand split(const QString& commandLine);
    // The program's file name without folder, upper-cased: "NOTEPAD.EXE".
    QString programName() const;
    // True when the program is given as a path (a folder or a drive in it), not
    // as a bare name to be looked for on the search path.
    bool namesPath() const;
    // True when the program is one of the names, with or without ".EXE".
    bool runs(QStringView name) const;
};

} // namespace zorbiut::platform
