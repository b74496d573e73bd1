#pragma once

#include <QString>

namespace zorbiut::app {
class Phafprm;
}

namespace zorbiut::distrib {

// What a housekeeping command knows of a failed file operation.
struct CommandError {
    QString messageText; // what failed, e.g. "ZORBIVER.EXE not copied"
    int number = 0;      // the system's error number
    QString text;        // the system's words for it
};

// One exclamation box, titled for the whole maintenance program: the message,
// then "Error = ", the number and the words.
void showErrorReport(app::Phafprm& main, const CommandError& error);

} // namespace zorbiut::distrib
