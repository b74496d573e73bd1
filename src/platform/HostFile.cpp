/*
 * Host file helpers on POSIX calls. A file is replaced by writing a hidden temporary beside it and
 * renaming that over it. errno values are mapped to Windows error codes, a file system can be
 * flushed, leftover temporaries are recognised, and regular files are read whole.
 * HostFileReplacement carries the descriptor and temporary path from open through write to commit,
 * and any failure, like its destructor, discards the temporary, so the target keeps its old
 * contents unless commit's rename succeeds.
 */
#include "platform/HostFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

// Temporaries are named "." + file name + this mark + six characters from mkostemp;
// isReplacementLeftover tests for exactly that shape, the mark being 13 characters.
const QString leftoverMark = u".zorbiut-new-"_s;

// Permission bits a new file gets: what the process's file mask allows.
mode_t newFileMode() {
    static const mode_t mode = [] {
        // The mask can only be read by setting it, so it is set to 0 and put straight back; this
        // runs once, so later mask changes are not seen. With mask 022 new files get 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

bool writeAll(int descriptor, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes is a failure too, or the loop could spin; errno may then not describe
        // it, which callers cover with EIO.
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// A read-only file is not replaced, as the system refuses to; a folder in
// its place cannot be.
std::optional<int> refusal(const QString& hostPath) {
    const QFileInfo info(hostPath);
    if (info.isDir())
        return EISDIR;
    // Only the owner's write bit is checked, and a symbolic link is not checked at all.
    if (info.exists() && !info.isSymLink() && !(info.permissions() & QFileDevice::WriteOwner))
        return EACCES;
    return std::nullopt;
}

} // namespace

QString systemReason(int errorNumber) {
    return qt_error_string(errorNumber);
}

int windowsError(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return 2; // file not found
    case ENOTDIR:
        return 3; // path not found
    case EACCES:
    case EPERM:
    case EISDIR:
    case EBUSY:
        return 5; // access denied
    case EEXIST:
        return 183; // already exists
    case ENOTEMPTY:
        return 145; // folder not empty
    case ENOSPC:
        return 112; // disk full
    case EINVAL:
        return 87; // invalid parameter
    default:
        return 0;
    }
}

HostFileReplacement::HostFileReplacement(QString hostPath) : hostPath_(std::move(hostPath)) {}

HostFileReplacement::~HostFileReplacement() {
    discard();
}

bool HostFileReplacement::fail(int errorNumber) {
    error_ = systemReason(errorNumber);
    discard();
    return false;
}

// Can run any number of times: descriptor and temporary path are reset, so a second call closes
// and unlinks nothing.
void HostFileReplacement::discard() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!tempPath_.isEmpty())
        ::unlink(tempPath_.constData());
    tempPath_.clear();
}

bool HostFileReplacement::open() {
    if (const auto refused = refusal(hostPath_))
        return fail(*refused);
    const QFileInfo target(hostPath_);
    tempPath_ =
        QFile::encodeName(target.absolutePath() + u"/."_s + target.fileName() + leftoverMark + u"XXXXXX"_s);
    // mkostemp fills the XXXXXX of tempPath_ in place, so tempPath_ then holds the real name to
    // unlink or rename.
    descriptor_ = ::mkostemp(tempPath_.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        // Cleared before fail so discard does not unlink a file under the unfilled template name.
        tempPath_.clear();
        return fail(errno);
    }
    // The new file keeps the old one's permissions, or takes a new file's.
    struct stat old {};
    const bool replacesFile =
        ::stat(QFile::encodeName(hostPath_).constData(), &old) == 0 && S_ISREG(old.st_mode);
    // A regular target's mode masked with 07777 keeps its permission, setuid, setgid and sticky
    // bits; a missing or non-regular target gets the mask-derived mode.
    if (::fchmod(descriptor_, replacesFile ? (old.st_mode & 07777) : newFileMode()) != 0)
        return fail(errno);
    return true;
}

bool HostFileReplacement::write(QByteArrayView bytes) {
    if (descriptor_ < 0)
        return fail(EBADF);
    if (!writeAll(descriptor_, bytes))
        return fail(errno ? errno : EIO);
    return true;
}

bool HostFileReplacement::commit(Durability durability) {
    if (descriptor_ < 0)
        return fail(EBADF);
    if (durability == Durability::Now && ::fsync(descriptor_) != 0)
        return fail(errno);
    const int closed = ::close(descriptor_);
    // Forgotten before the result is checked so discard never closes it a second time.
    descriptor_ = -1;
    if (closed != 0)
        return fail(errno);
    if (std::rename(tempPath_.constData(), QFile::encodeName(hostPath_).constData()) != 0)
        return fail(errno);
    // With the path cleared, discard no longer unlinks, since the name now belongs to the target.
    tempPath_.clear();
    return true;
}

IoResult flushHostFileSystem(const QString& hostFolder) {
    const int folder = ::open(QFile::encodeName(hostFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return IoResult::failure(windowsError(errno), systemReason(errno));
    // syncfs flushes the whole file system holding the folder; errno is kept before close can
    // change it.
    const bool flushed = ::syncfs(folder) == 0;
    const int error = errno;
    ::close(folder);
    if (!flushed)
        return IoResult::failure(windowsError(error), systemReason(error));
    return IoResult::success();
}

bool isReplacementLeftover(const QString& fileName) {
    const qsizetype mark = fileName.lastIndexOf(leftoverMark);
    return fileName.startsWith(u'.') && mark > 0 && fileName.size() == mark + leftoverMark.size() + 6;
}

IoResult replaceHostFile(const QString& hostPath, const QByteArray& bytes) {
    HostFileReplacement file(hostPath);
    if (!file.open() || !file.write(bytes) || !file.commit())
        return IoResult::failure(file.error());
    return IoResult::success();
}

IoResult replaceHostFileVia(const QString& hostPath, const QString& tempHostPath, const QByteArray& bytes) {
    if (const auto refused = refusal(hostPath))
        return IoResult::failure(systemReason(*refused));
    const QByteArray temp = QFile::encodeName(tempHostPath);
    // Here the caller names the temporary, an existing one is truncated and reused, the
    // mask-derived mode is always used and the data is always synced.
    const int descriptor = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, newFileMode());
    if (descriptor < 0)
        return IoResult::failure(systemReason(errno));
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    if (::close(descriptor) != 0 || !written) {
        // When the writes succeeded the failure was close's, so errno holds its reason; 0 becomes
        // EIO.
        const int reason = written ? errno : writeError;
        ::unlink(temp.constData());
        return IoResult::failure(systemReason(reason ? reason : EIO));
    }
    if (std::rename(temp.constData(), QFile::encodeName(hostPath).constData()) != 0) {
        const QString reason = systemReason(errno);
        ::unlink(temp.constData());
        return IoResult::failure(reason);
    }
    return IoResult::success();
}

// *missing is set true only for ENOENT, and an empty path counts as missing; other failures fill
// *reason alone.
std::optional<QByteArray> readRegularHostFile(const QString& hostPath, QString* reason, bool* missing) {
    if (missing)
        *missing = false;
    const auto failed = [&](int errorNumber) -> std::optional<QByteArray> {
        if (reason)
            *reason = systemReason(errorNumber);
        if (missing)
            *missing = errorNumber == ENOENT;
        return std::nullopt;
    };
    if (hostPath.isEmpty())
        return failed(ENOENT);
    // Opened without waiting: opening a FIFO for reading would wait for a writer.
    const int descriptor = ::open(QFile::encodeName(hostPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return failed(errno);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        const int errorNumber = errno;
        ::close(descriptor);
        return failed(errorNumber);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(descriptor);
        if (S_ISDIR(info.st_mode))
            return failed(EISDIR);
        if (reason)
            *reason = u"not a regular file"_s;
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qsizetype filled = 0;
    for (;;) {
        // Reading runs until read returns 0, growing a full buffer. A 100 KiB file fills its 100
        // KiB buffer, which doubles to 200 KiB for the final read of 0, then is cut back; an empty
        // file starts at 64 KiB.
        if (filled == bytes.size()) // the file grew while we read it
            bytes.resize(std::max<qsizetype>(2 * bytes.size(), 64 * 1024));
        const ssize_t got = ::read(descriptor, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int errorNumber = errno;
            ::close(descriptor);
            return failed(errorNumber);
        }
        if (got == 0)
            break;
        filled += got;
    }
    ::close(descriptor);
    bytes.truncate(filled);
    return bytes;
}

} // namespace zorbiut::platform
