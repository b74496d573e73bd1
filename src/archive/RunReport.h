#pragma once

#include "archive/UnzipCallbacks.h"

#include <QString>
#include <algorithm>

namespace zorbiut::archive {

// The lines an extraction run prints and the result it keeps: errors and
// warnings at every message level, the rest only as the level allows.
class RunReport {
public:
    RunReport(const UnzipCallbacks& callbacks, int messageLevel)
        : callbacks_(callbacks), messageLevel_(messageLevel) {}

    // Errors and warnings.
    void say(const QString& line) const {
        if (callbacks_.print) {
            callbacks_.print(line);
            callbacks_.print(QStringLiteral("\n"));
        }
    }
    // Headings and summaries (levels 0 and 1).
    void note(const QString& line) const {
        if (messageLevel_ < 2)
            say(line);
    }
    // One line per file (level 0).
    void progress(const QString& line) const {
        if (messageLevel_ < 1)
            say(line);
    }
    // When several things go wrong, the highest code is the run's result.
    void fail(int code) { result_ = std::max(result_, code); }
    int result() const { return result_; }

private:
    const UnzipCallbacks& callbacks_;
    int messageLevel_;
    int result_ = 0;
};

} // namespace zorbiut::archive
