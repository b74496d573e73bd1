#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QString>

namespace zorbiut::platform {

// Host-file writing that never leaves a file half-written: the new bytes go
// to a file beside the old one, are flushed to disk and then renamed over it.
// On failure the old file is as it was and the result carries the reason.
IoResult replaceHostFile(const QString& hostPath, const QByteArray& bytes);
// The same through a named file beside it (which is overwritten if present).
IoResult replaceHostFileVia(const QString& hostPath, const QString& tempHostPath, const QByteArray& bytes);

// The system's words for an errno value.
QString systemReason(int errorNumber);

} // namespace zorbiut::platform
