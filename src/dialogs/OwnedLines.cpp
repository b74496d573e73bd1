/*
 * Rewrites a settings file so that a window replaces only its own lines and keeps every other line
 * it finds there; prefixedLines supplies the common test.
 */
#include "dialogs/OwnedLines.h"

#include "dialogs/FileFailure.h"
#include "text/TextFile.h"

namespace zorbiut::dialogs {

platform::IoResult rewriteKeepingOthers(platform::Platform& platform, const QString& path,
                                        const QStringList& ownLines, const LineOwnership& isOwn) {
    QStringList lines = ownLines;
    // Without an ownership test the old file is never read, so the window's lines replace it
    // whole.
    if (isOwn && isPresent(platform, path)) {
        const auto old = text::readLines(platform, path);
        // Returning before the write keeps an unreadable file untouched.
        if (!old)
            return platform::IoResult::failure(whyUnreadable(platform, path));
        for (qsizetype i = 0; i < old->size(); ++i)
            if (!isOwn(i, old->at(i)))
                lines << old->at(i);
    }
    return text::writeLines(platform, path, lines);
}

LineOwnership prefixedLines(const QStringList& prefixes) {
    return [prefixes](qsizetype, const QString& line) {
        for (const QString& prefix : prefixes)
            if (line.startsWith(prefix, Qt::CaseInsensitive))
                return true;
        return false;
    };
}

} // namespace zorbiut::dialogs
