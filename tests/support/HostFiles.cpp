/*
 * Reads and writes files directly on the host disk. Any failure throws std::runtime_error, so a
 * test stops at once instead of checking a flag.
 */
#include "support/HostFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace zorbiut::testing {

QByteArray readHostFile(const QString& hostPath) {
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + hostPath.toStdString());
    return file.readAll();
}

void writeHostFile(const QString& hostPath, const QByteArray& bytes) {
    // Parent folders are made first, so a test can write below a workstation path that does not
    // exist yet. A short write counts as a failure as well.
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    QFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + hostPath.toStdString());
}

} // namespace zorbiut::testing
