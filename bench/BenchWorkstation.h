#pragma once

#include "platform/HostPlatform.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace zorbiut::bench {

// The demo workstation, made once for the whole run in a temporary folder.
class BenchWorkstation {
public:
    static BenchWorkstation& instance();

    const QString& profile() const { return profile_; }
    QString folder() const { return folder_.path(); }
    platform::HostPlatform& platform() { return *platform_; }
    QString hostPath(const QString& windowsPath) const { return platform_->hostPath(windowsPath); }

private:
    BenchWorkstation();
    QTemporaryDir folder_;
    QString profile_;
    std::unique_ptr<platform::HostPlatform> platform_;
};

// The programs the benchmarks start, as built beside them.
QString programPath();
QString bareCoreProgramPath();
QString bareDialogProgramPath();
// The library preloaded into a GUI program to say when its first window is up.
QString shownProbePath();

} // namespace zorbiut::bench
