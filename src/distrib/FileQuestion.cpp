/*
 * Builds the description shown before each delete question: the name and last-modified time, then
 * the length in bytes. A time that cannot be read gives empty text, and a length that cannot be
 * read shows 0.
 */
#include "distrib/FileQuestion.h"

namespace zorbiut::distrib {

QString modifiedText(const platform::Platform& platform, const QString& path) {
    const auto modified = platform.lastModified(path);
    return modified ? modified->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString fileFacts(const platform::Platform& platform, const QString& folder, const QString& name) {
    const QString path = folder + name;
    return name + QStringLiteral("   ") + modifiedText(platform, path) + QStringLiteral("\n\n") +
           QStringLiteral("   ") + QString::number(platform.fileLength(path).value_or(0)) +
           QStringLiteral(" גודל הקובץ  ") + QStringLiteral("\n\n");
}

} // namespace zorbiut::distrib
