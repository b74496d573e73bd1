#pragma once

#include "archive/HostNameIndex.h"
#include "archive/RunReport.h"
#include "platform/Platform.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zorbiut::archive {

// The folder a run extracts into, and the guard that keeps every file and
// folder it makes below that folder on the host.
class TargetFolder {
public:
    TargetFolder(platform::Platform& platform, RunReport& report) : platform_(platform), report_(report) {}

    // Resolves (empty: the current folder) and creates the target folder.
    bool prepare(const QString& windowsFolder);

    const QString& windowsPath() const { return windows_; }
    const QString& hostPath() const { return host_; }
    // The Windows path of a file or folder below the target.
    QString below(const QStringList& parts) const;
    // The host path of the same, with the spelling of names already there.
    QString hostBelow(const QStringList& parts);
    // Tells the target of a host file or folder made below it.
    void made(const QString& hostPath);

    // Creates a host folder for an entry once the part of it that already
    // exists, followed through any links, is known to lie in the target.
    bool makeFolderFor(const QString& hostFolder, const QString& entryName);

    void refuse(const QString& entryName, const QString& reason);

    // The free space of the drive the target lies on; nullopt when the host cannot tell.
    std::optional<qint64> freeBytes() const;

private:
    platform::Platform& platform_;
    RunReport& report_;
    QString windows_;
    QString host_;
    QString canonicalHost_;
    HostNameIndex names_;
};

} // namespace zorbiut::archive
