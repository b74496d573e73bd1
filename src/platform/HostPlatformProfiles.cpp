/*
 * Reads and edits profile (INI) files held as host files. Reading parses the whole file with
 * profile_text and falls back to the caller's default. Writing a key and deleting a section both
 * go through rewriteProfileFile. That method checks the folder and the target, reads the old
 * bytes, applies an edit from profile_text, and replaces the file only when the bytes changed.
 * Failures carry the Windows-style code together with a host errno reason.
 */
#include "platform/HostFile.h"
#include "platform/HostPlatform.h"
#include "platform/ProfileText.h"

#include <QFileInfo>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

constexpr int pathNotFound = 3;
constexpr int accessDenied = 5;
constexpr int invalidParameter = 87;

bool breaksLines(const QByteArray& text) {
    return text.contains('\n') || text.contains('\r');
}

} // namespace

QByteArray HostPlatform::profileString(const QString& file, const QByteArray& section, const QByteArray& key,
                                       const QByteArray& defaultValue, int bufferSize) const {
    // A buffer of zero or fewer bytes has no room for any text, so the answer is empty.
    if (bufferSize <= 0)
        return {};
    const auto bytes = readFile(file);
    // A missing or unreadable file reads the same as a missing key.
    auto found = bytes ? profile_text::value(*bytes, section, key) : std::nullopt;
    QByteArray answer = found ? *found : defaultValue;
    // Only the default loses trailing spaces and tabs: a default of "X \t" answers "X", while a
    // value found in the file is kept as profile_text gave it.
    if (!found)
        while (!answer.isEmpty() && (answer.endsWith(' ') || answer.endsWith('\t')))
            answer.chop(1);
    // With bufferSize 5, a value of ABCDEF answers ABCD; with bufferSize 1 the answer is empty.
    return answer.left(bufferSize - 1);
}

IoResult HostPlatform::writeProfileString(const QString& file, const QByteArray& section,
                                          const QByteArray& key, const std::optional<QByteArray>& value) {
    // A line end inside a name or a value would write lines of its own into
    // the file, keys the caller never set.
    if (breaksLines(section) || breaksLines(key) || (value && breaksLines(*value)))
        return IoResult::failure(invalidParameter, systemReason(EINVAL));
    // A value of nullopt removes the key rather than writing it.
    return rewriteProfileFile(
        file, [&](const QByteArray& old) { return profile_text::withValue(old, section, key, value); });
}

IoResult HostPlatform::deleteProfileSection(const QString& file, const QByteArray& section) {
    return rewriteProfileFile(
        file, [&](const QByteArray& old) { return profile_text::withoutSection(old, section); });
}

// The checks run in order: parent folder, target not a folder, old contents readable. Only after
// all of them is edit called.
IoResult HostPlatform::rewriteProfileFile(const QString& file,
                                          const std::function<QByteArray(const QByteArray&)>& edit) {
    const auto target = windowsPath(file);
    const auto folder = target ? target->parent() : std::nullopt;
    // A path that windowsPath cannot take, or one with no parent, also counts as path not found.
    if (!folder || !QFileInfo(resolve(*folder)).isDir())
        return IoResult::failure(pathNotFound, systemReason(ENOENT));
    const QString host = resolve(*target);
    if (QFileInfo(host).isDir())
        return IoResult::failure(accessDenied, systemReason(EISDIR));
    const auto old = readFile(file);
    // A file that exists but cannot be read is refused, since rewriting it from empty text would
    // throw away its lines.
    if (!old && QFileInfo::exists(host))
        return IoResult::failure(accessDenied, systemReason(EACCES));
    const QByteArray edited = edit(old.value_or(QByteArray()));
    // Nothing to change (a key removed that was not there) leaves the file alone, or absent.
    if (old ? edited == *old : edited.isEmpty())
        return IoResult::success();
    // Per replaceFile's contract, a failed write leaves the old file as it was.
    return replaceFile(target->toString(), edited);
}

} // namespace zorbiut::platform
