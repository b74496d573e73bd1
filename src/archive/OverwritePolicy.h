#pragma once

#include "archive/UnzipOptions.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace zorbiut::archive {

// Decides, entry by entry, whether an extracted file may be written, keeping
// the "replace all" and "replace none" answers for the rest of the run.
class OverwritePolicy {
public:
    using Ask = std::function<int(const QString& fileName)>;
    OverwritePolicy(const UnzipOptions& options, Ask ask);

    // existingModified is empty when no file is there yet.
    bool mayWrite(const QString& fileName, const std::optional<QDateTime>& existingModified,
                  const QDateTime& entryModified);

private:
    bool extractNewer_;
    bool freshenOnly_;
    bool promptOverwrite_;
    bool overwriteFiles_;
    Ask ask_;
    bool replaceAll_ = false;
    bool replaceNone_ = false;
};

// Whether an entry is newer than a file on disk. Zip times have a two-second
// grain, so the file's time counts rounded down to an even second.
bool isNewer(const QDateTime& entryModified, const QDateTime& fileModified);

} // namespace zorbiut::archive
