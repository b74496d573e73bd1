/*
 * Turns a raw archive entry name into folder and file parts that stay under the target folder.
 * Names that are empty, absolute, contain a colon or step up a folder are refused, and characters
 * that are unsafe in Windows names are rewritten. Parts are gathered character by character and
 * checked as each separator, or the end of the name, closes one.
 */
#include "archive/EntryPath.h"

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

namespace {

bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

// Windows drops trailing dots and blanks from a name, so ".. " or "..." would
// walk up a folder there just as ".." does.
bool stepsUp(const QString& part) {
    qsizetype end = part.size();
    while (end > 0 && (part[end - 1] == u'.' || part[end - 1] == u' '))
        --end;
    // Any part made only of dots and blanks counts as a parent step, except "." itself, so "..",
    // ". ." and "..." are all refused while "." is dropped later as the current folder.
    return end == 0 && part != u"."_s;
}

QString harmlessName(QString part, bool spaceToUnderscore) {
    for (QChar& c : part) {
        // Control characters below 0x20 and any of <>"|?* become underscores; colons and slashes
        // never reach here because the caller refuses or splits on them.
        const bool forbidden = c.unicode() < 0x20 || u"<>\"|?*"_s.contains(c);
        if (forbidden || (spaceToUnderscore && c == u' '))
            c = u'_';
    }
    return part;
}

} // namespace

EntryPath safeEntryPath(const QString& entryName, bool spaceToUnderscore) {
    EntryPath path;
    if (entryName.isEmpty()) {
        path.refusal = u"empty name"_s;
        return path;
    }
    if (isSeparator(entryName.front())) {
        path.refusal = u"absolute path"_s;
        return path;
    }
    if (entryName.contains(u':')) {
        path.refusal = u"drive or stream name"_s;
        return path;
    }
    path.isFolder = isSeparator(entryName.back());
    QString part;
    // Closes the current part: empty parts (as in "a//b") and "." are skipped, and a parent step
    // refuses the whole name.
    const auto takePart = [&]() -> bool {
        if (!part.isEmpty() && stepsUp(part)) {
            path.refusal = u"reference to a parent folder"_s;
            return false;
        }
        if (!part.isEmpty() && part != u"."_s)
            path.parts.append(harmlessName(part, spaceToUnderscore));
        part.clear();
        return true;
    };
    for (const QChar c : entryName) {
        if (!isSeparator(c)) {
            part.append(c);
        } else if (!takePart()) {
            // A refused name carries no parts, so a caller cannot use a partial path.
            path.parts.clear();
            return path;
        }
    }
    if (!takePart()) {
        path.parts.clear();
        return path;
    }
    // "./" is a folder with no parts (the target itself) and is allowed, while "." alone leaves
    // nothing to write and is refused.
    if (path.parts.isEmpty() && !path.isFolder)
        path.refusal = u"empty name"_s;
    return path;
}

} // namespace zorbiut::archive
