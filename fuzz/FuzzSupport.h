#pragma once

#include "platform/HostPlatform.h"
#include "platform/WorkstationBuilder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// What every fuzz target shares: the input as bytes, a property that must
// hold (a broken one aborts, which the fuzzer keeps as a crash) and a
// workstation in a temporary folder for the readers that need one.
namespace zorbiut::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Stops the run with the property and the detail that broke it.
[[noreturn]] void broken(const char* property, const QString& detail = {});
inline void require(bool holds, const char* property, const QString& detail = {}) {
    if (!holds)
        broken(property, detail);
}

// An error that names its file and a line of it: "FILE:LINE: ...", with the
// line between 1 and the number of lines, and no control character in it.
void requireFileAndLine(const QString& error, const QString& file, const QByteArray& input);

// A workstation that lives as long as the process: written once into a
// temporary folder, reopened for each input.
class ScratchWorkstation {
public:
    // write makes the workstation in the folder and answers its profile's path.
    using Writer = std::function<QString(const QString& folder, QString* error)>;
    explicit ScratchWorkstation(const Writer& write);
    // A workstation made by the builder alone.
    static Writer built(std::function<void(platform::WorkstationBuilder&)> build);

    QString folder() const { return dir_->path(); }
    QString profilePath() const { return profile_; }
    std::unique_ptr<platform::HostPlatform> open() const;

private:
    std::shared_ptr<QTemporaryDir> dir_;
    QString profile_;
};

} // namespace zorbiut::fuzz
