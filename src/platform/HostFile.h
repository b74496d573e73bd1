#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zorbiut::platform {

// Host-file writing that never leaves a file half-written: the new bytes go
// to a file beside the old one, are flushed to disk and then renamed over it.
// On failure the old file is as it was and the result carries the reason in
// the system's words, never a host path (the windows show it).
IoResult replaceHostFile(const QString& hostPath, const QByteArray& bytes);
// The same through a named file beside it (which is overwritten if present).
IoResult replaceHostFileVia(const QString& hostPath, const QString& tempHostPath, const QByteArray& bytes);

// The file that a replacement is written to before it takes the old file's
// place. It is hidden and carries a mark of its own, so that one left behind
// by a crash is never listed or taken for data; it goes when the object does
// unless committed. Committing replaces whatever stands at the path (a
// link included: the link goes, what it points to stays).
class HostFileReplacement {
public:
    explicit HostFileReplacement(QString hostPath);
    ~HostFileReplacement();
    HostFileReplacement(const HostFileReplacement&) = delete;
    HostFileReplacement& operator=(const HostFileReplacement&) = delete;

    // When the new file must be on the disk: at once (a settings file), or
    // with the rest of a batch at flushHostFileSystem (the files of a package,
    // where one flush per file costs more than the extraction itself).
    enum class Durability { Now, WithBatch };

    bool open();
    bool write(QByteArrayView bytes);
    bool commit(Durability durability = Durability::Now);
    // The system's reason for the last failure.
    const QString& error() const { return error_; }

private:
    bool fail(int errorNumber);
    void discard();

    QString hostPath_;
    QByteArray tempPath_;
    int descriptor_ = -1;
    QString error_;
};

// Puts on the disk everything written on the file system that holds the
// host folder: the end of a batch of replacements committed WithBatch.
IoResult flushHostFileSystem(const QString& hostFolder);

// True for the name of a replacement file left behind by a crash.
bool isReplacementLeftover(const QString& fileName);

// Reads a host file whole. Only a regular file is read: a FIFO or a device
// in a file's place would block or never end. nullopt with the reason when
// it cannot be read; *missing tells a file that is not there at all.
std::optional<QByteArray> readRegularHostFile(const QString& hostPath, QString* reason,
                                              bool* missing = nullptr);

// The system's words for an errno value.
QString systemReason(int errorNumber);
// The Windows error number that stands for an errno value (2 for ENOENT, 5 for
// EACCES, ...); 0 for one that has no counterpart.
int windowsError(int errorNumber);

} // namespace zorbiut::platform
