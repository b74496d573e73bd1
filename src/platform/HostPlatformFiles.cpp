/*
 * Carries out the Platform's file operations on host files: each Windows path is resolved to a
 * host path, checked as the system would check it, and the outcome returned as an IoResult holding
 * a Windows error number and the system's reason. Errors from errno or std::error_code pass
 * through windowsError and systemReason, while failures seen only through QFile carry Qt's error
 * text. Replacing and copying go through replaceHostFile, so a failed write keeps the old
 * contents; writeFile and appendFile write in place through QFile. Listing leaves out names that
 * are not Windows names and replacement files left behind by a crash.
 */
#include "platform/HostFile.h"
#include "platform/HostPlatform.h"
#include "platform/NamePattern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

// Setting read-only clears all four write bits; clearing it sets only the owner and user bits, so
// group and other stay as they were.
constexpr auto writePermissions =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// ENOENT becomes 2 and EACCES 5 through windowsError, with the system's words beside the number.
IoResult failure(int errorNumber) {
    return IoResult::failure(windowsError(errorNumber), systemReason(errorNumber));
}

// The system's error numbers that have no errno of their own.
constexpr int pathNotFound = 3;
constexpr int accessDenied = 5;
constexpr int sharingViolation = 32;
constexpr int invalidName = 123;
constexpr int notAFolder = 267;

IoResult outcome(const std::error_code& error) {
    if (!error)
        return IoResult::success();
    // Only the generic and system categories hold errno values; any other category gets 0 rather
    // than a wrong number.
    const int code = error.category() == std::generic_category() || error.category() == std::system_category()
                         ? windowsError(error.value())
                         : 0;
    return IoResult::failure(code, QString::fromStdString(error.message()));
}

std::filesystem::path fsPath(const QString& hostPath) {
    // encodeName gives the name in the host's 8-bit encoding, the spelling std::filesystem needs
    // for the same file that QFile sees.
    return std::filesystem::path(QFile::encodeName(hostPath).toStdString());
}

// Read-only follows the owner's write permission. The system refuses to
// write, replace or delete a read-only file, whoever asks; so do we, also
// when the host would let its superuser through.
bool hostReadOnly(const QString& hostPath) {
    // A missing file is never read-only.
    return QFileInfo::exists(hostPath) && !(QFile::permissions(hostPath) & QFileDevice::WriteOwner);
}

// Why a file cannot be written at this host path, if it cannot.
std::optional<IoResult> unwritable(const QString& hostPath) {
    // An empty host path means the Windows path did not resolve, which is reported as not found.
    if (hostPath.isEmpty())
        return failure(ENOENT);
    const QFileInfo info(hostPath);
    if (info.isDir())
        return failure(EISDIR);
    // A FIFO or a device in a file's place would block or swallow the bytes.
    if (info.exists() && !info.isFile())
        return IoResult::failure(u"not a regular file"_s);
    // Checked after the folder and regular-file tests, so a folder is reported as EISDIR whatever
    // its permissions.
    if (hostReadOnly(hostPath))
        return failure(EACCES);
    return std::nullopt;
}

IoResult writeWithMode(const QString& hostPath, const QByteArray& bytes, QIODevice::OpenMode mode) {
    if (auto refusal = unwritable(hostPath))
        return *refusal;
    QFile file(hostPath);
    if (!file.open(mode))
        return IoResult::failure(file.errorString());
    // A short write and a failed flush both count as failure.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return IoResult::failure(file.errorString());
    return IoResult::success();
}

} // namespace

bool HostPlatform::folderAboveExists(const QString& path) const {
    const auto parsed = windowsPath(path);
    // A path that does not parse, or that has no folder above it, counts as having no such folder.
    const auto folder = parsed ? parsed->parent() : std::nullopt;
    return folder && QFileInfo(resolve(*folder)).isDir();
}

IoResult HostPlatform::notFound(const QString& path) const {
    // A wildcard or another character no name may hold makes the name invalid
    // rather than missing.
    const auto parsed = windowsPath(path);
    // Only the last name is checked: "C:\DATA\A?.TXT" answers invalid name (123), while a wildcard
    // in a folder name falls through to not found.
    if (parsed && !parsed->names.isEmpty() &&
        std::any_of(parsed->names.last().begin(), parsed->names.last().end(),
                    [](QChar c) { return u"<>:\"|?*"_s.contains(c); }))
        return IoResult::failure(invalidName, systemReason(EINVAL));
    // Worked: "C:\DATA\X.TXT" with DATA present answers 2; with DATA missing it answers 3.
    return IoResult::failure(folderAboveExists(path) ? 2 : pathNotFound, systemReason(ENOENT));
}

bool HostPlatform::fileExists(const QString& path) const {
    return QFileInfo(resolve(path)).isFile();
}

bool HostPlatform::folderExists(const QString& path) const {
    return QFileInfo(resolve(path)).isDir();
}

std::optional<qint64> HostPlatform::fileLength(const QString& path) const {
    const QFileInfo info(resolve(path));
    return info.isFile() ? std::optional(info.size()) : std::nullopt;
}

std::optional<QDateTime> HostPlatform::lastModified(const QString& path) const {
    const QString host = resolve(path);
    const QFileInfo info(host);
    // A file and a folder both have a time.
    return !host.isEmpty() && info.exists() ? std::optional(info.lastModified()) : std::nullopt;
}

bool HostPlatform::isReadOnly(const QString& path) const {
    const QString host = resolve(path);
    return !host.isEmpty() && hostReadOnly(host);
}

IoResult HostPlatform::setReadOnly(const QString& path, bool readOnly) {
    const QString host = resolve(path);
    if (host.isEmpty() || !QFileInfo::exists(host))
        return failure(ENOENT);
    const auto permissions = QFile::permissions(host);
    // Worked: with rw-r--r--, read-only gives r--r--r--; clearing it again gives rw-r--r--.
    const auto wanted = readOnly ? permissions & ~writePermissions
                                 : permissions | QFileDevice::WriteOwner | QFileDevice::WriteUser;
    QFile file(host);
    if (!file.setPermissions(wanted))
        return IoResult::failure(file.errorString());
    return IoResult::success();
}

std::optional<QByteArray> HostPlatform::readFile(const QString& path) const {
    // With no reason asked for, a failure shows only as nullopt.
    return readRegularHostFile(resolve(path), nullptr);
}

IoResult HostPlatform::writeFile(const QString& path, const QByteArray& bytes) {
    // The folder is checked first, so a missing folder answers path not found (3) rather than the
    // file's not found.
    if (!folderAboveExists(path))
        return IoResult::failure(pathNotFound, systemReason(ENOENT));
    return writeWithMode(resolve(path), bytes, QIODevice::WriteOnly | QIODevice::Truncate);
}

IoResult HostPlatform::appendFile(const QString& path, const QByteArray& bytes) {
    if (!folderAboveExists(path))
        return IoResult::failure(pathNotFound, systemReason(ENOENT));
    return writeWithMode(resolve(path), bytes, QIODevice::WriteOnly | QIODevice::Append);
}

IoResult HostPlatform::replaceFile(const QString& path, const QByteArray& bytes, const QString& tempName) {
    const auto target = windowsPath(path);
    // An unparsable path leaves the host path empty, which unwritable refuses as ENOENT.
    const QString host = target ? resolve(*target) : QString();
    if (auto refusal = unwritable(host))
        return *refusal;
    if (tempName.isEmpty())
        return replaceHostFile(host, bytes);
    // The temporary file lies beside the target unless its name says otherwise.
    const auto temp = target->parent() ? WindowsPath::parse(tempName, target->parent()) : std::nullopt;
    const QString tempHost = temp ? resolve(*temp) : QString();
    if (tempHost.isEmpty())
        return failure(ENOENT);
    // A temporary name that resolves to the target itself falls back to the ordinary hidden
    // replacement file.
    if (tempHost == host)
        return replaceHostFile(host, bytes);
    return replaceHostFileVia(host, tempHost, bytes);
}

IoResult HostPlatform::copyFile(const QString& from, const QString& to) {
    const QString source = resolve(from);
    const QFileInfo sourceInfo(source);
    if (source.isEmpty() || !sourceInfo.isFile())
        return sourceInfo.isDir() ? IoResult::failure(accessDenied, systemReason(EISDIR)) : notFound(from);
    if (!folderAboveExists(to))
        return IoResult::failure(pathNotFound, systemReason(ENOENT));
    const QString target = resolve(to);
    if (auto refusal = unwritable(target))
        return *refusal;
    // The source is open for reading while the copy opens the target: the same
    // file cannot be both.
    if (QFileInfo(target).exists() && QFileInfo(target).canonicalFilePath() == sourceInfo.canonicalFilePath())
        return IoResult::failure(sharingViolation, systemReason(EBUSY));
    QString reason;
    const auto bytes = readRegularHostFile(source, &reason);
    if (!bytes)
        return IoResult::failure(reason);
    // The target is replaced whole, so a failed copy leaves a file already at the target
    // unchanged.
    if (auto written = replaceHostFile(target, *bytes); !written)
        return written;
    // A copy keeps the original's time and attributes, as the system's copy does.
    QFile output(target);
    output.setPermissions(sourceInfo.permissions());
    // setFileTime works only on an open file, hence the read-only open; the copy counts as done
    // whatever these two steps return.
    if (output.open(QIODevice::ReadOnly))
        output.setFileTime(sourceInfo.lastModified(), QFileDevice::FileModificationTime);
    return IoResult::success();
}

IoResult HostPlatform::deleteFile(const QString& path) {
    const QString host = resolve(path);
    // A folder answers EISDIR before the not-found check can treat it as a missing file.
    if (!host.isEmpty() && QFileInfo(host).isDir())
        return failure(EISDIR);
    if (host.isEmpty() || !QFileInfo(host).isFile())
        return notFound(path);
    if (hostReadOnly(host))
        return failure(EACCES);
    QFile file(host);
    if (!file.remove())
        return IoResult::failure(file.errorString());
    return IoResult::success();
}

int HostPlatform::deleteFiles(const QString& pattern) {
    // Parsed the same way as in list, so each listed name is rebuilt as a full path under the same
    // folder; only deletions that succeed are counted, and a read-only file is passed over.
    const auto parts = PathPattern::parse(pattern, current_);
    if (!parts)
        return 0;
    int deleted = 0;
    for (const auto& name : list(pattern, ListKind::Files))
        if (deleteFile(parts->folder.child(name).toString()))
            ++deleted;
    return deleted;
}

IoResult HostPlatform::createFolder(const QString& path) {
    const QString host = resolve(path);
    // A missing folder above answers path not found (3), before an existing name can answer
    // EEXIST.
    if (host.isEmpty() || !folderAboveExists(path))
        return IoResult::failure(pathNotFound, systemReason(ENOENT));
    // Any file or folder already at the name answers EEXIST.
    if (QFileInfo::exists(host))
        return failure(EEXIST);
    std::error_code error;
    std::filesystem::create_directory(fsPath(host), error);
    return outcome(error);
}

IoResult HostPlatform::removeFolder(const QString& path) {
    const auto parsed = windowsPath(path);
    if (parsed && parsed->names.isEmpty())
        return failure(EBUSY); // a drive or share root stays
    const QString host = parsed ? resolve(*parsed) : QString();
    if (host.isEmpty() || !QFileInfo::exists(host))
        return notFound(path);
    if (!QFileInfo(host).isDir())
        return IoResult::failure(notAFolder, systemReason(ENOTDIR));
    std::error_code error;
    // std::filesystem::remove removes only an empty folder; for a folder that still holds entries
    // the error comes back through outcome.
    std::filesystem::remove(fsPath(host), error);
    return outcome(error);
}

IoResult HostPlatform::rename(const QString& from, const QString& to) {
    const auto origin = windowsPath(from);
    // A root has no folder above it, so it can never be renamed and answers not found.
    const QString source = origin && origin->parent() ? resolve(*origin) : QString();
    const auto target = windowsPath(to);
    if (source.isEmpty() || !QFileInfo::exists(source))
        return notFound(from);
    if (!target || !target->parent())
        return IoResult::failure(pathNotFound, systemReason(ENOENT));
    // The new name takes the spelling given, also when only its case changes.
    const QString targetFolder = resolve(*target->parent());
    if (targetFolder.isEmpty() || !QFileInfo(targetFolder).isDir())
        return IoResult::failure(pathNotFound, systemReason(ENOENT));
    // The last name is joined as typed, not in its host spelling, so renaming "a.txt" to "A.TXT"
    // on a case-sensitive host changes the case.
    const QString targetHost = targetFolder + u'/' + target->names.last();
    const QString existing = resolve(*target);
    // A name that resolves to the source itself, as in a change of case only, is not a clash; any
    // other existing name answers EEXIST.
    if (QFileInfo::exists(existing) &&
        QFileInfo(existing).canonicalFilePath() != QFileInfo(source).canonicalFilePath())
        return failure(EEXIST);
    std::error_code error;
    std::filesystem::rename(fsPath(source), fsPath(targetHost), error);
    return outcome(error);
}

QStringList HostPlatform::list(const QString& pattern, ListKind kind) const {
    const auto parts = PathPattern::parse(pattern, current_);
    if (!parts)
        return {};
    const QString& namePattern = parts->names;
    const QString folder = resolve(parts->folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    // Hidden and System let names that start with a dot be listed too.
    QDir::Filters filters = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (kind != ListKind::Folders)
        filters |= QDir::Files;
    if (kind != ListKind::Files)
        filters |= QDir::Dirs;
    const NamePattern matcher(namePattern);
    QStringList names;
    for (const auto& name : QDir(folder).entryList(filters, QDir::Unsorted))
        if (matcher.matches(name) && isWindowsName(name) && !isReplacementLeftover(name))
            names.append(name);
    // entryList was asked for no order, so sortNames alone gives the order of the list.
    sortNames(names);
    return names;
}

} // namespace zorbiut::platform
