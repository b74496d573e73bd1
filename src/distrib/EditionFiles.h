#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The line formats of the version program's files as this program reads them:
// ZORBIVER.DAT, the list of components and where each belongs, and the
// edition number stamped into LISTDLL.DAT and SCRINFO.DAT.
namespace zorbiut::distrib {

// A ZORBIVER.DAT shorter than this is no edition list (it counts as absent).
constexpr qint64 editionListMinimumSize = 80;
// A LISTDLL.DAT or SCRINFO.DAT shorter than this counts as absent.
constexpr qint64 editionStampMinimumSize = 100;

// One component line of ZORBIVER.DAT, upper-cased and split at every comma
// (no quoting; blanks belong to the fields).
struct ComponentEntry {
    QStringList fields;

    // An action word that has the component copied ("copy", "must" or "init"
    // anywhere in the first field) and a path to copy it to.
    bool isUsable() const;
    // Where the component is installed, e.g. C:\WINDOWS\SYSTEM\ZRBGRID.OCX.
    QString installedPath() const { return fields.value(1); }
};

// The entry of a component: the first line, comments ("*") and empty lines
// aside, that holds its name anywhere, case ignored. The lines are ZORBIVER.DAT
// decoded whole.
std::optional<ComponentEntry> findComponentEntry(const QStringList& lines, const QString& componentName);

// The edition number: the 8 characters at positions 65 to 72 of the first
// line (fewer when the line is shorter), as raw bytes of the file.
QByteArray editionNumberField(const QByteArray& file);
// True when the field holds nothing but blanks.
bool isBlankEditionNumber(const QByteArray& field);
// The file with the edition number field blanked in place: only bytes that
// belong to the first line and lie within positions 65 to 72 change.
QByteArray withBlankEditionNumber(QByteArray file);

} // namespace zorbiut::distrib
