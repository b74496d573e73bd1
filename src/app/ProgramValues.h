#pragma once

#include <QString>

namespace zorbiut::app {

// The few values the whole program shares, set at start-up by the main window.
struct ProgramValues {
    // The program's command-line text, as the windows see it.
    QString commandLine;
    // Installation root folder name: "ZRBGROUP\", "NEWDLPIR\" for the special
    // users, or the command-line path; always ends in "\".
    QString rootFolderName = QStringLiteral("ZRBGROUP\\");
    // A command-line path of 3 or more characters was given.
    bool pathArgument = false;
    // NEWTREE.DAT is present.
    bool newTreeLayout = false;
    // "DISTRIB", or "NEWDLPIR" in the new tree layout; no final "\".
    QString packageFolderName = QStringLiteral("DISTRIB");
};

} // namespace zorbiut::app
