/*
 * Decides file by file whether extraction may write, combining the newer and freshen options, the
 * remembered all or none answers, and the replace callback.
 */
#include "archive/OverwritePolicy.h"

#include "archive/UnzipCallbacks.h"

namespace zorbiut::archive {

OverwritePolicy::OverwritePolicy(const UnzipOptions& options, Ask ask)
    : extractNewer_(options.extractNewer), freshenOnly_(options.freshenOnly),
      promptOverwrite_(options.promptOverwrite), overwriteFiles_(options.overwriteFiles),
      ask_(std::move(ask)) {}

bool OverwritePolicy::mayWrite(const QString& fileName, const std::optional<QDateTime>& existingModified,
                               const QDateTime& entryModified) {
    // A missing file is written in every mode except freshen, which only replaces existing files.
    if (!existingModified)
        return !freshenOnly_;
    // The time test comes before any question, so an older entry is skipped without asking.
    if ((extractNewer_ || freshenOnly_) && !isNewer(entryModified, *existingModified))
        return false;
    if (replaceNone_)
        return false;
    if (replaceAll_)
        return true;
    if (!promptOverwrite_)
        return overwriteFiles_;
    // With no callback the answer is No and the file is kept; any answer not listed keeps it too.
    switch (ask_ ? ask_(fileName) : ReplaceAnswer::No) {
    case ReplaceAnswer::Yes:
        return true;
    case ReplaceAnswer::All:
        replaceAll_ = true;
        return true;
    case ReplaceAnswer::None:
        replaceNone_ = true;
        return false;
    default:
        return false;
    }
}

bool isNewer(const QDateTime& entryModified, const QDateTime& fileModified) {
    if (!entryModified.isValid() || !fileModified.isValid())
        return true;
    const qint64 file = fileModified.toSecsSinceEpoch();
    // Rounds down to an even second, negative times included: a file at 7 s counts as 6, so an
    // entry at 7 s is newer, and a file at -3 s counts as -4.
    const qint64 fileEven = file - (((file % 2) + 2) % 2);
    return entryModified.toSecsSinceEpoch() > fileEven;
}

} // namespace zorbiut::archive
