/*
 * Copies the object's properties into an UnzipOptions, wires the run's callbacks to the shared
 * UnzipRunState and to the prompts, and hands both to extractArchive. The run state gathers the
 * printed text and the listing, which lastMessage() and listing() read back after the call.
 */
#include "archive/CGUnzipFiles.h"

#include "archive/ArchiveExtractor.h"
#include "archive/UnzipPrompts.h"

namespace zorbiut::archive {

CGUnzipFiles::CGUnzipFiles(platform::Platform& platform, forms::Prompts& prompts)
    : platform_(platform), prompts_(prompts) {}

int CGUnzipFiles::unzip(const QString& zipFile, const QString& folder) {
    // Only a non-empty argument replaces the stored name, so a call with no arguments reuses
    // ZipFileName and ExtractDir. The state is reset before the run, so the text read back covers
    // this run alone.
    if (!zipFile.isEmpty())
        zipFileName_ = zipFile;
    if (!folder.isEmpty())
        extractDir_ = folder;
    state_.reset();

    UnzipOptions options;
    options.extractNewer = extractNewer();
    options.spaceToUnderscore = spaceToUnderScore();
    options.promptOverwrite = promptOverwrite();
    options.messageLevel = messageLevel_;
    options.writeToStdOut = writeToStdOut();
    options.testOnly = testZip();
    // Any non-zero value selects listing, so 2 lists just as 1 does.
    options.listOnly = extractList_ != 0;
    options.freshenOnly = extractOnlyNewer();
    options.displayComment = displayComment();
    options.honorDirectories = honorDirectories();
    options.overwriteFiles = overWriteFiles();
    options.convertLineEnds = convertCRtoCRLF();
    options.verbose = verbose();
    options.caseSensitive = caseSensitive();
    options.privilege = privilege_;
    options.archive = zipFileName_;
    options.targetFolder = extractDir_;

    UnzipCallbacks callbacks;
    callbacks.print = [this](const QString& piece) { state_.print(piece); };
    callbacks.replace = [this](const QString& fileName) { return askReplace(prompts_, fileName); };
    // The entry name is dropped; askPassword gets the run state's skipPassword instead.
    callbacks.password = [this](const QString&) { return askPassword(prompts_, state_.skipPassword); };
    callbacks.message = [this](const ListedEntry& entry) { state_.list(entry, verbose()); };
    // Answers 0 for every name and size.
    callbacks.service = [](const QString&, qint64) { return 0; };
    callbacks.progress = progress_;
    return extractArchive(platform_, options, callbacks);
}

} // namespace zorbiut::archive
