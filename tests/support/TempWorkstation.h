#pragma once

#include "platform/HostPlatform.h"
#include "platform/WorkstationBuilder.h"

#include <QTemporaryDir>
#include <memory>

namespace zorbiut::testing {

// A workstation in a temporary folder that goes away with the test: build it
// with builder(), then open() writes it and opens the platform on it.
class TempWorkstation {
public:
    TempWorkstation();

    platform::WorkstationBuilder& builder() { return builder_; }
    // Writes the workstation and opens it; a failure fails the test and answers null.
    std::unique_ptr<platform::HostPlatform> open();
    // Opens the profile written by open() once more, as the next start would.
    std::unique_ptr<platform::HostPlatform> reopen() const;

    QString folder() const { return dir_.path(); }
    QString profilePath() const { return builder_.profilePath(); }
    // A host path below the workstation folder, e.g. "drive_c/ZRBGROUP".
    QString hostPath(const QString& relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
    platform::WorkstationBuilder builder_;
};

} // namespace zorbiut::testing
