#include "platform/HostFile.h"
#include "platform/HostPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <functional>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

// The entry of a folder that answers to a name: the exact spelling when it
// is there, else the first (in name order) that matches without regard to case.
std::optional<QString> findEntry(const QString& folder, const QString& name) {
    if (QFileInfo::exists(folder + u'/' + name))
        return name;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const auto& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return std::nullopt;
}

} // namespace

std::optional<WindowsPath> HostPlatform::windowsPath(const QString& path) const {
    return WindowsPath::parse(path, current_);
}

QString HostPlatform::hostRoot(const QString& root) const {
    if (root.size() == 2) {
        const auto drive = profile_.drives.constFind(root.at(0).toUpper());
        if (drive == profile_.drives.cend())
            return {};
        if (drive->type != DriveType::Network)
            return drive->folder;
        // A network drive is its share (or a folder below it).
        const auto remote = WindowsPath::parse(drive->share);
        return remote && !remote->onDrive() ? resolve(*remote) : QString();
    }
    const ProfileShare* share = profile_.findShare(root);
    return share ? share->folder : QString();
}

QString HostPlatform::resolve(const WindowsPath& path) const {
    // A name holding a wildcard is a pattern, never a file or folder.
    for (const auto& name : path.names)
        if (name.contains(u'*') || name.contains(u'?'))
            return {};
    QString host = hostRoot(path.root);
    if (host.isEmpty())
        return {};
    bool found = QFileInfo(host).isDir();
    for (const auto& name : path.names) {
        const auto entry = found ? findEntry(host, name) : std::nullopt;
        found = entry.has_value();
        host += u'/' + entry.value_or(name);
    }
    return host;
}

QString HostPlatform::resolve(const QString& path) const {
    const auto parsed = windowsPath(path);
    return parsed ? resolve(*parsed) : QString();
}

QString HostPlatform::hostPath(const QString& path) const {
    return resolve(path);
}

QString HostPlatform::currentFolder() const {
    return current_ ? current_->toString() : QString();
}

IoResult HostPlatform::setCurrentFolder(const QString& path) {
    const auto parsed = windowsPath(path);
    if (!parsed || !QFileInfo(resolve(*parsed)).isDir())
        return IoResult::failure(systemReason(ENOENT));
    current_ = parsed;
    return IoResult::success();
}

} // namespace zorbiut::platform

namespace zorbiut::platform {

namespace {

// The names of a host path below a host folder, or none when it lies elsewhere.
std::optional<QStringList> namesBelow(const QString& folder, const QString& path) {
    if (folder.isEmpty() || path.isEmpty())
        return std::nullopt;
    if (path == folder)
        return QStringList();
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!path.startsWith(prefix))
        return std::nullopt;
    return path.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
}

} // namespace

std::optional<QString> HostPlatform::windowsPathOf(const QString& hostPath) const {
    QStringList roots; // drives in letter order, then shares
    for (const auto& drive : profile_.drives)
        roots << QString(drive.letter) + u':';
    for (const auto& share : profile_.shares)
        roots << share.name;
    // Plain paths first; real paths catch a folder reached through a link.
    for (const bool real : {false, true}) {
        const auto form = [real](const QString& path) {
            return real ? QFileInfo(path).canonicalFilePath()
                        : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        };
        const QString wanted = form(hostPath);
        std::optional<WindowsPath> best;
        qsizetype bestLength = -1;
        for (const auto& root : roots) {
            const QString rootHost = hostRoot(root);
            const QString folder = rootHost.isEmpty() ? QString() : form(rootHost);
            if (folder.size() <= bestLength)
                continue;
            if (const auto names = namesBelow(folder, wanted)) {
                best = WindowsPath{root, *names};
                bestLength = folder.size();
            }
        }
        if (best)
            return best->toString();
    }
    return std::nullopt;
}

} // namespace zorbiut::platform
