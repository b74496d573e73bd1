#pragma once

#include "archive/ZipCollector.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace zorbiut::archive {

struct ZipWriteRequest {
    QString archive;     // Windows path
    QString archiveHost; // the host file behind it
    QList<ZipItem> items;
    // Add to the existing archive, replacing only entries whose file is newer;
    // otherwise the archive is made anew from the items.
    bool updating = false;
    // Encrypt every file entry (AES-256) with this password.
    std::optional<QByteArray> password;
};

// Writes the archive with libzip. Files are streamed from disk when the
// archive is closed, and the archive replaces the old one only when it has
// been written whole. Answers a ZipResult code; lines go to print.
int writeZipArchive(const platform::Platform& platform, const ZipWriteRequest& request,
                    const std::function<void(const QString& line)>& print);

} // namespace zorbiut::archive
