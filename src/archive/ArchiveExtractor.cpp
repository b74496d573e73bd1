/*
 * Runs one extraction or listing of a zip archive through libzip. extractArchive builds an
 * ExtractionRun, which opens the archive read-only with consistency checks and prepares the target
 * folder only when files are written. When writing, it also refuses an archive whose declared
 * sizes exceed the free space. Each entry is then handled by index: listed, tested, printed or
 * written through the overwrite policy. Written files are flushed together at the end. Every step
 * records its failures in RunReport, whose result is the run's return code.
 */
#include "archive/ArchiveExtractor.h"

#include "archive/ArchiveResult.h"
#include "archive/EntryListing.h"
#include "archive/EntryName.h"
#include "archive/EntryOpener.h"
#include "archive/EntryPath.h"
#include "archive/EntryStream.h"
#include "archive/HostFileWriter.h"
#include "archive/Libzip.h"
#include "archive/OverwritePolicy.h"
#include "archive/RunReport.h"
#include "archive/TargetFolder.h"
#include "platform/HostFile.h"
#include "text/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

namespace {

// Byte counts from a damaged directory may be anything: sums stop at the top.
qint64 saturatedSum(qint64 a, qint64 b) {
    // For example, a of max-10 and b of 20 give max rather than wrapping negative.
    return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b;
}

// Lives for one call: it holds references to the caller's options and callbacks. report_ is
// declared before target_ because target_ is built from it.
class ExtractionRun {
public:
    ExtractionRun(platform::Platform& platform, const UnzipOptions& options, const UnzipCallbacks& callbacks)
        : platform_(platform), options_(options), callbacks_(callbacks),
          report_(callbacks, options.messageLevel), target_(platform, report_),
          policy_(options, callbacks.replace) {}

    // Every early return still yields the result that report_ recorded.
    int run() {
        if (!openArchive())
            return report_.result();
        report_.note(u"Archive:  "_s + options_.archive);
        if (options_.displayComment)
            showComment();
        // Listing, testing and printing to standard output touch no files, so they skip the target
        // folder and the space check.
        const bool writes = !options_.listOnly && !options_.testOnly && !options_.writeToStdOut;
        if (writes && !target_.prepare(options_.targetFolder))
            return report_.result();
        // A zero or negative count is reported as an empty archive with a warning.
        const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
        if (count <= 0) {
            report_.say(u"warning ["_s + options_.archive + u"]:  zipfile is empty"_s);
            report_.fail(UnzipResult::Warning);
            return report_.result();
        }
        if (writes && !fitsTheTarget(zip_uint64_t(count)))
            return report_.result();
        startProgress(zip_uint64_t(count));
        EntryOpener opener(archive_.get(), callbacks_, report_);
        // The entry handlers open entries through opener_. It points at this local opener and is
        // valid only inside the loop.
        opener_ = &opener;
        for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
            // Only a stop requested through the service callback ends the loop early. Damaged
            // entries do not.
            if (!handleEntry(index))
                break;
        }
        // Nothing is flushed when no file was written.
        if (writes && extracted_ > 0)
            flushExtracted();
        summarise(count);
        return report_.result();
    }

private:
    bool openArchive() {
        // Failures split into three results: no name at all, a file that cannot be found or
        // opened, and a file libzip rejects as damaged or not a zip archive.
        if (options_.archive.trimmed().isEmpty()) {
            report_.say(u"unzip:  no zipfile named"_s);
            report_.fail(UnzipResult::BadArguments);
            return false;
        }
        const QString host =
            platform_.fileExists(options_.archive) ? platform_.hostPath(options_.archive) : QString();
        if (host.isEmpty()) {
            report_.say(u"unzip:  cannot find or open "_s + options_.archive);
            report_.fail(UnzipResult::ArchiveNotFound);
            return false;
        }
        int error = 0;
        archive_.reset(zip_open(QFile::encodeName(host).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
        if (archive_)
            return true;
        // libzip's not-found and cannot-open codes count as a missing archive. Every other code
        // means the archive is damaged.
        if (error == ZIP_ER_NOENT || error == ZIP_ER_OPEN) {
            report_.say(u"unzip:  cannot find or open "_s + options_.archive + u": "_s +
                        libzip::errorText(error));
            report_.fail(UnzipResult::ArchiveNotFound);
        } else {
            report_.say(u"error:  "_s + options_.archive + u" is damaged or not a zip archive: "_s +
                        libzip::errorText(error));
            report_.fail(UnzipResult::ArchiveDamaged);
        }
        return false;
    }

    // The sizes the entries declare must fit in the target drive's free
    // space before anything is written: a drive filled halfway through an
    // update leaves an edition that is neither the old one nor the new.
    bool fitsTheTarget(zip_uint64_t count) {
        const auto available = target_.freeBytes();
        // A drive that reports no free space figure is not checked.
        if (!available)
            return true;
        const quint64 needed = declaredBytes(count);
        if (needed <= quint64(*available))
            return true;
        report_.say(u"error:  not enough free space on the target drive for "_s + options_.archive +
                    u": its files need "_s + QString::number(needed) + u" bytes, "_s + target_.windowsPath() +
                    u" has "_s + QString::number(*available) + u" bytes free"_s);
        report_.fail(UnzipResult::WriteFailed);
        return false;
    }

    // What the entries say they unpack to, from the archive's directory
    // alone; a sum past the largest number stays there.
    quint64 declaredBytes(zip_uint64_t count) {
        quint64 total = 0;
        for (zip_uint64_t index = 0; index < count; ++index) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            // Entries whose size cannot be read add nothing, so the total can fall short of the
            // real size.
            if (zip_stat_index(archive_.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
                continue;
            total = stat.size > std::numeric_limits<quint64>::max() - total
                        ? std::numeric_limits<quint64>::max()
                        : total + stat.size;
        }
        // Clears the error a failed stat may have left, so a later report does not show it as its
        // own.
        zip_error_clear(archive_.get());
        return total;
    }

    // The progress callback counts in signed bytes.
    void startProgress(zip_uint64_t count) {
        // Without a progress callback the total stays 0 and the directory is not walked twice.
        if (callbacks_.progress)
            progressTotal_ =
                qint64(std::min<quint64>(declaredBytes(count), std::numeric_limits<qint64>::max()));
    }

    void tellProgress(const QString& name, qint64 bytesDone) {
        if (callbacks_.progress)
            callbacks_.progress(name, std::min(bytesDone, progressTotal_), progressTotal_);
    }

    void showComment() {
        const QString comment = archiveComment(archive_.get());
        if (!comment.isEmpty())
            report_.say(comment);
    }

    bool handleEntry(zip_uint64_t index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        const std::optional<QString> decodedName = entryName(archive_.get(), index);
        // The stat uses the raw name flag, while the name itself comes from entryName. Either
        // failing counts as an entry error and the run goes on.
        if (zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &stat) != 0 || !decodedName) {
            report_.say(u"error:  cannot read entry "_s + QString::number(index + 1) + u": "_s +
                        libzip::errorText(zip_get_error(archive_.get())));
            zip_error_clear(archive_.get());
            report_.fail(UnzipResult::EntryError);
            return true;
        }
        const QString& name = *decodedName;
        // An unknown size counts as 0 bytes.
        const qint64 size =
            (stat.valid & ZIP_STAT_SIZE)
                ? qint64(std::min<zip_uint64_t>(stat.size, std::numeric_limits<qint64>::max()))
                : 0;
        const qint64 bytesBefore = bytesBefore_;
        // Whatever becomes of this entry, the next one starts after it.
        bytesBefore_ = saturatedSum(bytesBefore_, size);
        tellProgress(name, bytesBefore);
        // A true return from the service callback aborts the whole run.
        if (callbacks_.service && callbacks_.service(name, size)) {
            report_.say(u"unzip:  stopped at the caller's request"_s);
            report_.fail(UnzipResult::Aborted);
            return false;
        }
        if (options_.listOnly) {
            // A listing opens no entry data; each line goes to the message callback.
            if (callbacks_.message)
                callbacks_.message(listedEntry(stat, name));
        } else if (name.endsWith(u'/') && (options_.testOnly || options_.writeToStdOut)) {
            // a folder has no data to test or print
        } else if (options_.testOnly) {
            testEntry(index, stat, name);
        } else if (options_.writeToStdOut) {
            printEntry(index, stat, name);
        } else {
            writeEntry(index, stat, name, bytesBefore);
        }
        return true;
    }

    void reportDamaged(const QString& name, const QString& reason) {
        report_.say(u"error:  "_s + name + u" is damaged: "_s + reason);
        report_.fail(UnzipResult::EntryError);
        ++failed_;
    }

    // The data is read and thrown away, only to prove that it decompresses.
    void testEntry(zip_uint64_t index, const zip_stat_t& stat, const QString& name) {
        const libzip::Entry entry = opener_->open(index, stat, name);
        if (!entry) {
            // An entry that cannot be opened counts as a failure, so the summary reports an error.
            ++failed_;
            return;
        }
        // The callback returns true for every piece, so only a read error stops the stream.
        const StreamOutcome read = streamEntry(entry.get(), [](QByteArrayView) { return true; });
        if (!read.ok)
            reportDamaged(name, read.error);
        else
            report_.progress(u"    testing: "_s + name + u"   OK"_s);
    }

    void printEntry(zip_uint64_t index, const zip_stat_t& stat, const QString& name) {
        const libzip::Entry entry = opener_->open(index, stat, name);
        if (!entry)
            return;
        // Each piece is decoded from the ANSI code page and handed to the print callback.
        const StreamOutcome read = streamEntry(entry.get(), [this](QByteArrayView piece) {
            if (callbacks_.print)
                callbacks_.print(text::decodeAnsi(piece.toByteArray()));
            return true;
        });
        if (!read.ok)
            reportDamaged(name, read.error);
    }

    void makeFolder(const EntryPath& path, const QString& name) {
        // Folder entries are ignored when directories are not honoured.
        if (!options_.honorDirectories || path.parts.isEmpty())
            return;
        const QString host = target_.hostBelow(path.parts);
        // An existing folder is neither created again nor announced.
        if (!QFileInfo(host).isDir() && target_.makeFolderFor(host, name))
            report_.progress(u"   creating: "_s + target_.below(path.parts) + u'\\');
    }

    void writeEntry(zip_uint64_t index, const zip_stat_t& stat, const QString& name, qint64 bytesBefore) {
        // Names the path check refuses are reported through the target folder, and nothing is
        // written for them.
        const EntryPath path = safeEntryPath(name, options_.spaceToUnderscore);
        if (path.refused()) {
            target_.refuse(name, path.refusal);
            return;
        }
        if (path.isFolder) {
            makeFolder(path, name);
            return;
        }
        // For example, "a/b/c.txt" without directories becomes "c.txt" in the target root.
        const QStringList parts = options_.honorDirectories ? path.parts : QStringList{path.parts.last()};
        const QString file = target_.below(parts);
        const QString host = target_.hostBelow(parts);
        const QFileInfo there(host);
        // A folder where the file would go is never replaced.
        if (there.isDir()) {
            report_.say(u"error:  cannot create "_s + file + u": a folder of that name is in the way"_s);
            report_.fail(UnzipResult::WriteFailed);
            return;
        }
        std::optional<QDateTime> existing;
        if (there.exists())
            existing = there.lastModified();
        const QDateTime modified = entryModified(stat);
        // The policy weighs the existing file's date against the entry's date and may skip the
        // entry.
        if (!policy_.mayWrite(file, existing, modified))
            return;
        // Parent folders are made only after the policy allows the write, so a skipped entry
        // creates nothing.
        if (!target_.makeFolderFor(QFileInfo(host).absolutePath(), name))
            return;
        const libzip::Entry entry = opener_->open(index, stat, name);
        if (!entry)
            return;
        // The word "extracting" is used only for stored entries; every other method, or an unknown
        // one, says "inflating".
        const bool stored = (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method == ZIP_CM_STORE;
        report_.progress((stored ? u" extracting: "_s : u"  inflating: "_s) + file);
        std::function<void(qint64)> piecesRead;
        if (callbacks_.progress)
            piecesRead = [this, &name, bytesBefore](qint64 read) {
                tellProgress(name, saturatedSum(bytesBefore, read));
            };
        const WriteOutcome written =
            writeEntryToHostFile(entry.get(), host, options_.convertLineEnds, modified,
                                 (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : -1, piecesRead);
        // Only written files are recorded with the target folder and counted toward the flush and
        // the summary.
        if (written.ok) {
            target_.made(host);
            ++extracted_;
        } else if (written.readFailed) {
            reportDamaged(name, written.error);
        } else {
            report_.say(u"error:  cannot write "_s + file + u": "_s + written.error);
            report_.fail(UnzipResult::WriteFailed);
        }
    }

    // The files of a package reach the disk together, once they are all
    // written: a run that says it succeeded leaves them there.
    void flushExtracted() {
        // A flush failure turns an otherwise clean run into a write failure.
        if (const auto flushed = platform::flushHostFileSystem(target_.hostPath()); !flushed) {
            report_.say(u"error:  cannot write "_s + target_.windowsPath() + u": "_s + flushed.error);
            report_.fail(UnzipResult::WriteFailed);
        }
    }

    // Test runs always report their verdict. Extraction reports its count only when verbose, and
    // listing or printing reports nothing.
    void summarise(zip_int64_t count) {
        if (options_.testOnly) {
            if (failed_ == 0)
                report_.note(u"No errors detected in compressed data of "_s + options_.archive + u'.');
            else
                report_.say(u"At least one error was detected in "_s + options_.archive + u'.');
        } else if (options_.verbose && !options_.listOnly && !options_.writeToStdOut) {
            report_.note(QString::number(extracted_) + u" of "_s + QString::number(count) +
                         u" entries extracted"_s);
        }
    }

    platform::Platform& platform_;
    const UnzipOptions& options_;
    const UnzipCallbacks& callbacks_;
    RunReport report_;
    TargetFolder target_;
    OverwritePolicy policy_;
    libzip::Archive archive_;
    EntryOpener* opener_ = nullptr;
    qint64 progressTotal_ = 0;
    qint64 bytesBefore_ = 0;
    int extracted_ = 0;
    int failed_ = 0;
};

} // namespace

// The run object is a temporary, so nothing survives between calls.
int extractArchive(platform::Platform& platform, const UnzipOptions& options,
                   const UnzipCallbacks& callbacks) {
    return ExtractionRun(platform, options, callbacks).run();
}

} // namespace zorbiut::archive
