/*
 * Builds a workstation inside a QTemporaryDir and opens a HostPlatform on it. Failures are
 * reported as non-fatal gtest failures, and the caller gets null back instead of an exception.
 */
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

namespace zorbiut::testing {

TempWorkstation::TempWorkstation() : builder_(dir_.path()) {
    if (!dir_.isValid())
        ADD_FAILURE() << "cannot create a temporary folder: " << dir_.errorString().toStdString();
}

std::unique_ptr<platform::HostPlatform> TempWorkstation::open() {
    QString error;
    // An empty path from write() means the write failed, so no reopen is tried on a profile that
    // was never written.
    if (builder_.write(&error).isEmpty()) {
        ADD_FAILURE() << "cannot write the workstation: " << error.toStdString();
        return nullptr;
    }
    return reopen();
}

std::unique_ptr<platform::HostPlatform> TempWorkstation::reopen() const {
    QString error;
    auto platform = platform::HostPlatform::open(builder_.profilePath(), &error);
    if (!platform)
        ADD_FAILURE() << "cannot open the workstation: " << error.toStdString();
    return platform;
}

} // namespace zorbiut::testing
