#include "platform/HostFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

QString systemReason(int errorNumber) {
    return qt_error_string(errorNumber);
}

IoResult replaceHostFile(const QString& hostPath, const QByteArray& bytes) {
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly))
        return IoResult::failure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return IoResult::failure(reason);
    }
    if (!file.commit())
        return IoResult::failure(file.errorString());
    return IoResult::success();
}

IoResult replaceHostFileVia(const QString& hostPath, const QString& tempHostPath, const QByteArray& bytes) {
    QFile temp(tempHostPath);
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return IoResult::failure(temp.errorString());
    const bool written = temp.write(bytes) == bytes.size() && temp.flush();
    const bool synced = written && ::fsync(temp.handle()) == 0;
    const QString reason = !written ? temp.errorString() : !synced ? systemReason(errno) : QString();
    temp.close();
    if (!written || !synced) {
        QFile::remove(tempHostPath);
        return IoResult::failure(reason);
    }
    if (std::rename(QFile::encodeName(tempHostPath).constData(), QFile::encodeName(hostPath).constData()) !=
        0) {
        const QString renameReason = systemReason(errno);
        QFile::remove(tempHostPath);
        return IoResult::failure(renameReason);
    }
    return IoResult::success();
}

} // namespace zorbiut::platform
