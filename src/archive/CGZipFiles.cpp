/*
 * Keeps a list of names in a ZipFileList and, on makeZipFile, turns them into an archive. The
 * names are checked against the per-call limit and expanded by collectZipItems below the root
 * directory. The target folder is then checked, a password is asked for when the archive is
 * encrypted, and writeZipArchive writes the result. Every step's text goes into message_, which
 * makeZipFile clears first, so lastMessage tells only the latest call.
 */
#include "archive/CGZipFiles.h"

#include "archive/ArchiveResult.h"
#include "archive/ZipCollector.h"
#include "archive/ZipNames.h"
#include "archive/ZipWriter.h"
#include "platform/WindowsPath.h"
#include "text/CodePage.h"

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

CGZipFiles::CGZipFiles(platform::Platform& platform, forms::Prompts& prompts)
    : platform_(platform), prompts_(prompts) {}

// ZipFileList::add answering false means the name is already listed, which is an error here.
void CGZipFiles::addFile(const QString& name) {
    if (!files_.add(name))
        throw ObjectError(alreadyListedError, u"CGZip::AddFile"_s, u"File is already in Zip List"_s);
}

void CGZipFiles::removeFile(const QString& name) {
    if (!files_.remove(name))
        throw ObjectError(notListedError, u"CGZip::RemoveFile"_s, u"File is not in Zip List"_s);
}

// Adds a newline after each line; the writer's pieces are printed without one.
void CGZipFiles::say(const QString& line) {
    message_.print(line);
    message_.print(u"\n"_s);
}

int CGZipFiles::makeZipFile() {
    message_.clear();
    const QStringList& entries = files_.entries();
    // The first entry is the placeholder, so the count shown leaves it out and mid(1) passes only
    // real names. For example, 101 entries print "100 names listed, at most 99".
    if (entries.size() > maximumNames) {
        say(u"zip error: "_s + QString::number(entries.size() - 1) + u" names listed, at most "_s +
            QString::number(maximumNames - 1) + u" can be zipped in one call"_s);
        return ZipResult::BadArguments;
    }
    return build(entries.mid(1));
}

namespace {

// The zip library makes the archive but not the folder it goes into.
bool folderOfExists(const platform::Platform& platform, const QString& file) {
    // A relative name is resolved against the current folder. An unparsable path or one with no
    // parent counts as no folder.
    const auto path =
        platform::WindowsPath::parse(file, platform::WindowsPath::parse(platform.currentFolder()));
    const auto folder = path ? path->parent() : std::nullopt;
    return folder && platform.folderExists(folder->toString());
}

} // namespace

int CGZipFiles::build(const QStringList& names) {
    // The name is checked before anything is collected, so an unnamed archive answers 13 even when
    // no file matches.
    if (zipFileName_.trimmed().isEmpty()) {
        say(u"zip error: no zip file named"_s);
        return ZipResult::NoArchiveName;
    }
    const QString archiveHost = platform_.hostPath(zipFileName_);
    const ZipNames zipNames(platform_, rootDirectory_);
    ZipCollectOptions collect;
    collect.recurseFolders = recurseFolders();
    collect.includeSystemFiles = includeSystemFiles();
    collect.archiveHostPath = archiveHost;
    ZipCollection collection = collectZipItems(platform_, zipNames, names, collect);
    for (const QString& name : collection.unmatched)
        say(u"zip warning: name not matched: "_s + name);
    // The folder is checked only after collecting, so "nothing to do" (12) is reported ahead of a
    // missing folder (15).
    if (collection.items.isEmpty()) {
        say(u"zip error: nothing to do! ("_s + zipFileName_ + u')');
        return ZipResult::NothingToDo;
    }
    if (archiveHost.isEmpty() || !folderOfExists(platform_, zipFileName_)) {
        say(u"zip error: cannot open "_s + zipFileName_ + u" for writing: no such folder"_s);
        return ZipResult::CreateFailed;
    }

    ZipWriteRequest request;
    request.archive = zipFileName_;
    request.archiveHost = archiveHost;
    request.items = std::move(collection.items);
    request.updating = updatingZip();
    // The password is asked for last, after every other check has passed. A cancelled or empty
    // answer returns 9 and writes nothing.
    if (encrypted()) {
        const std::optional<QString> password = prompts_.input(QString(), u"Please Enter The Password!"_s);
        if (!password || password->isEmpty()) {
            say(u"zip error: no password given, nothing was zipped"_s);
            return ZipResult::Aborted;
        }
        request.password = text::encodeAnsi(*password);
    }
    const int result =
        writeZipArchive(platform_, request, [this](const QString& piece) { message_.print(piece); });
    // Like the zip tools, what matched is zipped, but a name that matched nothing is not success.
    if (result == ZipResult::Ok && !collection.unmatched.isEmpty())
        return ZipResult::OpenFailed;
    return result;
}

} // namespace zorbiut::archive
