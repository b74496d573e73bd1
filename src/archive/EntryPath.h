#pragma once

#include <QString>
#include <QStringList>

namespace zorbiut::archive {

// Where an archive entry may be written, relative to the target folder.
struct EntryPath {
    QStringList parts;     // folder names and the file name, all harmless
    bool isFolder = false; // the entry stands for a folder
    QString refusal;       // why the entry may not be written; empty when it may

    bool refused() const { return !refusal.isEmpty(); }
};

// Splits an entry name on either slash. A name that could land outside the
// target folder (absolute, drive-qualified, with a ".." step, or with a colon
// that Windows would read as a drive or a stream) is refused; characters that
// Windows forbids in names become underscores, as do blanks when asked.
EntryPath safeEntryPath(const QString& entryName, bool spaceToUnderscore);

} // namespace zorbiut::archive
