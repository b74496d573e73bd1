#pragma once

#include <QByteArray>
#include <QString>

namespace zorbiut::testing {

// Direct host-file access for test assertions (the code under test goes
// through the platform layer).
QByteArray readHostFile(const QString& hostPath);
void writeHostFile(const QString& hostPath, const QByteArray& bytes);

} // namespace zorbiut::testing
