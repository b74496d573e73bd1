/*
 * Resolves the target folder to a host path and builds host paths for entry parts, reusing the
 * spellings already on disk. Folders are created only after the canonical path of their nearest
 * existing ancestor is found to lie inside the canonical target. prepare must run first, because
 * it sets the paths the other methods rely on. Created names are fed into the name index so later
 * spellings see them.
 */
#include "archive/TargetFolder.h"

#include "archive/ArchiveResult.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

namespace {

QString withoutTrailingBackslash(QString path) {
    // Keeps roots as they are: "C:\" and "\\" stay whole, while "C:\Data\\" becomes "C:\Data".
    while (path.size() > 1 && path.endsWith(u'\\') && !path.endsWith(u":\\"_s) && path != u"\\\\"_s)
        path.chop(1);
    return path;
}

bool liesWithin(const QString& canonical, const QString& canonicalRoot) {
    // The appended slash keeps "/target2" from counting as inside "/target"; an empty canonical
    // path, one that could not be resolved, is outside.
    return !canonical.isEmpty() && (canonical == canonicalRoot || canonical.startsWith(canonicalRoot + u'/'));
}

} // namespace

bool TargetFolder::prepare(const QString& windowsFolder) {
    windows_ = withoutTrailingBackslash(windowsFolder.isEmpty() ? platform_.currentFolder() : windowsFolder);
    host_ = platform_.hostPath(windows_);
    if (host_.isEmpty()) {
        report_.say(u"error:  cannot reach the target folder "_s + windows_);
        report_.fail(UnzipResult::BadArguments);
        return false;
    }
    if (!QDir().mkpath(host_)) {
        report_.say(u"error:  cannot create the target folder "_s + windows_);
        report_.fail(UnzipResult::WriteFailed);
        return false;
    }
    host_ = QDir::cleanPath(host_);
    // Computed after mkpath, since canonicalFilePath is empty for a path that does not exist.
    canonicalHost_ = QFileInfo(host_).canonicalFilePath();
    return true;
}

QString TargetFolder::below(const QStringList& parts) const {
    const QString tail = parts.join(u'\\');
    // windows_ still ends in a backslash only for a root such as "C:\", which needs no second one.
    return windows_.endsWith(u'\\') ? QString(windows_ + tail) : QString(windows_ + u'\\' + tail);
}

QString TargetFolder::hostBelow(const QStringList& parts) {
    QString host = host_;
    for (const QString& part : parts)
        host += u'/' + names_.spellingIn(host, part);
    return host;
}

void TargetFolder::made(const QString& hostPath) {
    // Paths outside the target are ignored, and the target's own name is never indexed.
    if (!hostPath.startsWith(host_ + u'/'))
        return;
    QString folder = host_;
    for (const QString& name : hostPath.mid(host_.size() + 1).split(u'/', Qt::SkipEmptyParts)) {
        names_.added(folder, name);
        folder += u'/' + name;
    }
}

bool TargetFolder::makeFolderFor(const QString& hostFolder, const QString& entryName) {
    QString existing = hostFolder;
    // Walks up to the nearest existing ancestor, since only existing paths can be canonicalized;
    // it stops at the root.
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    // Checking the resolved ancestor catches a link inside the target that points elsewhere,
    // before mkpath would follow it.
    if (!liesWithin(QFileInfo(existing).canonicalFilePath(), canonicalHost_)) {
        refuse(entryName, u"its folder lies elsewhere"_s);
        return false;
    }
    if (!QDir().mkpath(hostFolder)) {
        report_.say(u"error:  cannot create the folder for "_s + entryName);
        report_.fail(UnzipResult::WriteFailed);
        return false;
    }
    made(hostFolder);
    return true;
}

void TargetFolder::refuse(const QString& entryName, const QString& reason) {
    report_.say(u"error:  refused "_s + entryName + u" ("_s + reason +
                u"): it would land outside the target folder"_s);
    report_.fail(UnzipResult::EntryError);
}

std::optional<qint64> TargetFolder::freeBytes() const {
    const QStorageInfo storage(host_);
    if (!storage.isValid() || storage.bytesAvailable() < 0)
        return std::nullopt;
    return storage.bytesAvailable();
}

} // namespace zorbiut::archive
