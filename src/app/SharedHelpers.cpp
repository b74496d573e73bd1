/*
 * Small stateless helpers over the platform and prompt interfaces. Each one turns a missing or
 * unusable answer into an empty string, so callers test for emptiness rather than for errors.
 */
#include "app/SharedHelpers.h"

namespace zorbiut::app {

QString GetWindowsUserName(const platform::Platform& platform) {
    const auto name = platform.userName();
    // The system is asked with a 20-character buffer that also holds the final NUL.
    constexpr int bufferSize = 20;
    if (!name || name->size() >= bufferSize)
        return {};
    // Only the text before the first NUL counts, as a C buffer would read it.
    return name->section(QChar(u'\0'), 0, 0).toUpper();
}

QString FindFileOnCdDrive(const platform::Platform& platform, const QString& relativePath) {
    for (const QString& root : platform.driveRoots()) {
        if (platform.driveType(root) == platform::DriveType::CdRom &&
            platform.fileExists(root + relativePath))
            return root;
    }
    return {};
}

QString BrowseForFolder(forms::Prompts& prompts, const QString& prompt) {
    const auto folder = prompts.browseFolder(prompt);
    if (!folder)
        return {};
    return folder->section(QChar(u'\0'), 0, 0);
}

QString ReadRegistryValue(const platform::Platform& platform, const QString& key, const QString& name) {
    const auto value = platform.registryValue(key, name);
    if (!value)
        return {};
    // Text values lose a single trailing NUL. Any other value is printed as a decimal number.
    if (const auto* text = std::get_if<QString>(&*value)) {
        QString result = *text;
        if (result.endsWith(QChar(u'\0')))
            result.chop(1);
        return result;
    }
    return QString::number(std::get<quint32>(*value));
}

QString GetWindowsVersionName(const platform::Platform& platform) {
    // Each platform id other than 0, 1 or 2 gives an empty name.
    switch (platform.platformId()) {
    case 0:
        return QStringLiteral("Windows 32s");
    case 1:
        return QStringLiteral("Windows 95/98");
    case 2:
        return QStringLiteral("Windows NT");
    default:
        return {};
    }
}

QString GetSystemFolder(const platform::Platform& platform) {
    // Only the first 254 characters are kept. Blanks are trimmed again once the NULs are removed,
    // since a NUL can hide trailing blanks from the first trim.
    QString folder = platform.systemFolder().left(254).trimmed();
    folder.remove(QChar(u'\0'));
    return folder.trimmed();
}

} // namespace zorbiut::app
