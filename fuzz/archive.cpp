// Whole archives, extracted into a temporary workstation: whatever the
// archive holds, nothing outside the target folder changes, and the run
// answers one of its result codes. The first byte chooses the options.
#include "FuzzSupport.h"
#include "archive/ArchiveExtractor.h"
#include "archive/ArchiveResult.h"
#include "archive/UnzipCallbacks.h"
#include "archive/UnzipOptions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace zorbiut;

namespace {

// Paths on the emulated workstation; hostPath maps the target to its real folder under the
// temporary directory.
const QString archivePath = u"C:\\IN\\INT.ZIP"_s;
const QString targetPath = u"C:\\OUT\\TARGET"_s;

// Every entry below the folder except the target's own: its kind, size and content.
QStringList outsideTheTarget(const QString& folder, const QString& target) {
    QStringList seen;
    // Hidden and system entries and all subfolders are included, so a change anywhere below the
    // folder shows.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Skipping by the target plus a slash drops everything inside TARGET but keeps a sibling
        // such as TARGET2 in the list.
        if (path == target || path.startsWith(target + u'/'))
            continue;
        const QFileInfo info(path);
        // A link is described by where it points, a folder by its kind, and a file by its kind
        // plus a SHA-1 of its bytes.
        QString fact = path + u' ' +
                       (info.isSymLink() ? u"link "_s + info.symLinkTarget()
                        : info.isDir()   ? u"dir"_s
                                         : u"file"_s);
        // Only regular files are hashed; one that cannot be opened is listed without a hash.
        if (info.isFile() && !info.isSymLink()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                fact +=
                    u' ' + QString::fromLatin1(
                               QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
        }
        seen << fact;
    }
    // Sorting makes the two lists comparable whatever order the iterator walked in.
    seen.sort();
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the workstation is written once per process; KEEP.TXT beside the target gives the
    // before-and-after lists a file to protect.
    static const fuzz::ScratchWorkstation workstation(
        fuzz::ScratchWorkstation::built([](platform::WorkstationBuilder& b) {
            b.drive('C', platform::DriveType::Fixed)
                .file(u"C:\\OUT\\KEEP.TXT"_s, "beside the target")
                .file(u"C:\\IN\\INT.ZIP"_s, QByteArray());
        }));
    // The first byte is the options, so an empty input has nothing to run.
    if (size == 0)
        return 0;
    const auto host = workstation.open();
    const QString targetHost = host->hostPath(targetPath);
    // Each input starts with no target folder left over from the previous input.
    QDir(targetHost).removeRecursively();
    // Everything after the options byte becomes the archive.
    fuzz::require(bool(host->writeFile(archivePath, fuzz::bytesOf(data + 1, size - 1))),
                  "the archive can be written");
    // Taken after the archive is written, so the new archive is part of the baseline and not
    // counted as a change.
    const QStringList before = outsideTheTarget(workstation.folder(), targetHost);

    archive::UnzipOptions options;
    // Bits 0 to 4 set one option each, bits 0 and 3 inverted; the top three bits choose test (001)
    // or list (010), any other pattern extracts. Example: 0x2A turns honorDirectories and
    // convertLineEnds on, spaceToUnderscore, overwriteFiles and extractNewer off, and testOnly on.
    const uint8_t choice = data[0];
    options.honorDirectories = !(choice & 1);
    options.convertLineEnds = choice & 2;
    options.spaceToUnderscore = choice & 4;
    options.overwriteFiles = !(choice & 8);
    options.extractNewer = choice & 16;
    options.testOnly = (choice & 0xE0) == 0x20;
    options.listOnly = (choice & 0xE0) == 0x40;
    options.messageLevel = 0;
    options.archive = archivePath;
    options.targetFolder = targetPath;
    archive::UnzipCallbacks callbacks;
    callbacks.print = [](const QString&) {};
    // The callbacks never wait on a person: every replace question is answered Yes and every
    // password request gets the same fixed bytes.
    callbacks.replace = [](const QString&) { return archive::ReplaceAnswer::Yes; };
    callbacks.password = [](const QString&) { return std::optional<QByteArray>("secret"); };
    callbacks.message = [](const archive::ListedEntry&) {};
    const int result = archive::extractArchive(*host, options, callbacks);

    namespace R = archive::UnzipResult;
    // Any integer outside these ten codes breaks the property.
    fuzz::require(QList<int>{R::Ok, R::Warning, R::EntryError, R::ArchiveDamaged, R::ArchiveNotFound,
                             R::BadArguments, R::WriteFailed, R::Aborted, R::Unsupported, R::BadPassword}
                      .contains(result),
                  "the run answers one of its results", QString::number(result));
    const QStringList after = outsideTheTarget(workstation.folder(), targetHost);
    fuzz::require(after == before, "nothing outside the target folder changed",
                  before.join(u'\n') + u"\n---\n"_s + after.join(u'\n'));
    return 0;
}
