#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zorbiut {

// The program's own options (all first, all beginning with "--") and the
// command-line text the windows see (the rest, joined by single blanks).
struct Options {
    QString workstation;
    QString script;
    QString transcript;
    QString demoFolder;
    bool help = false;
    bool version = false;
    QString commandLine;
};

// nullopt with the reason in error for an unknown option or a missing value.
std::optional<Options> parseOptions(const QStringList& arguments, QString* error);

QString usageText();

} // namespace zorbiut
