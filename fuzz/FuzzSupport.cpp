/*
 * Reports a broken property by printing it with its detail and aborting. It also checks that an
 * error reads "FILE:LINE: ..." with a line inside the input and no control character.
 * ScratchWorkstation runs its writer once in a new temporary folder and keeps the profile path the
 * writer answers; built turns a builder callback into such a writer, and open parses that profile
 * into a fresh HostPlatform on each call. The folder is held by a shared pointer, so it lasts as
 * long as any copy of the workstation.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace zorbiut::fuzz {

void broken(const char* property, const QString& detail) {
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

void requireFileAndLine(const QString& error, const QString& file, const QByteArray& input) {
    require(error.startsWith(file + u':'), "the error names the file", error);
    // The search starts past the file's colon: for "a.ini:12: x", numberEnd is 8 and the text
    // between is "12".
    const qsizetype numberEnd = error.indexOf(u": "_s, file.size() + 1);
    require(numberEnd > file.size() + 1, "the error names a line", error);
    bool ok = false;
    const qsizetype line = error.mid(file.size() + 1, numberEnd - file.size() - 1).toLongLong(&ok);
    require(ok && line >= 1 && line <= input.count('\n') + 1, "the error's line is one of the file's", error);
    for (const QChar c : error)
        require(c.unicode() >= 0x20 && c.unicode() != 0x7F, "the error holds no control character", error);
}

ScratchWorkstation::ScratchWorkstation(const Writer& write) : dir_(std::make_shared<QTemporaryDir>()) {
    require(dir_->isValid(), "a temporary folder can be made");
    QString error;
    profile_ = write(dir_->path(), &error);
    require(!profile_.isEmpty(), "the scratch workstation can be written", error);
}

ScratchWorkstation::Writer
ScratchWorkstation::built(std::function<void(platform::WorkstationBuilder&)> build) {
    return [build](const QString& folder, QString* error) {
        platform::WorkstationBuilder builder(folder);
        build(builder);
        return builder.write(error);
    };
}

std::unique_ptr<platform::HostPlatform> ScratchWorkstation::open() const {
    QString error;
    auto platform = platform::HostPlatform::open(profile_, &error);
    require(platform != nullptr, "the scratch workstation opens", error);
    return platform;
}

} // namespace zorbiut::fuzz
