#pragma once

#include "archive/ZipNames.h"
#include "platform/Platform.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zorbiut::archive {

struct ZipItem {
    QString windowsPath;
    QString hostPath;
    QString entryName; // "/" between names; a folder's ends in "/"
    bool folder = false;
};

struct ZipCollection {
    QList<ZipItem> items;
    QStringList unmatched; // listed names that matched nothing
};

struct ZipCollectOptions {
    bool recurseFolders = false;
    // Hidden and system files (on this host: names beginning with a dot) found
    // through a wildcard or a folder are taken only when asked for.
    bool includeSystemFiles = false;
    QString archiveHostPath; // never zipped into itself
};

// Expands the listed names (files, folders, or wildcards in the last name)
// into the files and folders to zip, each once, in a stable order.
ZipCollection collectZipItems(const platform::Platform& platform, const ZipNames& names,
                              const QStringList& listed, const ZipCollectOptions& options);

} // namespace zorbiut::archive
