/*
 * Opens the archive with libzip, creating it and truncating it unless updating. When updating, it
 * first indexes the names already inside. It then adds each item in order, skipping entries that
 * are not older than their files, and closes the archive, which is when libzip writes it. Every
 * failure is printed through print and answered with a ZipResult code. The first failing item
 * stops the items after it.
 */
#include "archive/ZipWriter.h"

#include "archive/ArchiveResult.h"
#include "archive/EntryName.h"
#include "archive/Libzip.h"
#include "archive/OverwritePolicy.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

namespace {

class ArchiveWrite {
public:
    ArchiveWrite(const platform::Platform& platform, const ZipWriteRequest& request,
                 const std::function<void(const QString&)>& print)
        : platform_(platform), request_(request), print_(print) {}

    int run() {
        int error = 0;
        // Without ZIP_TRUNCATE, an existing archive is opened with its entries kept, which
        // updating relies on.
        const int mode = ZIP_CREATE | (request_.updating ? 0 : ZIP_TRUNCATE);
        archive_.reset(zip_open(QFile::encodeName(request_.archiveHost).constData(), mode, &error));
        if (!archive_) {
            say(u"zip error: cannot open "_s + request_.archive + u" for writing: "_s +
                libzip::errorText(error));
            return ZipResult::CreateFailed;
        }
        if (request_.updating)
            indexExistingNames();
        for (const ZipItem& item : request_.items) {
            if (!add(item))
                return ZipResult::WriteFailed;
        }
        if (zip_close(archive_.get()) != 0) {
            say(u"zip error: cannot write "_s + request_.archive + u": "_s +
                libzip::errorText(zip_get_error(archive_.get())));
            return ZipResult::WriteFailed;
        }
        (void)archive_.release();
        return ZipResult::Ok;
    }

private:
    void say(const QString& line) {
        if (print_) {
            print_(line);
            print_(u"\n"_s);
        }
    }

    // Names already in the archive, read as the extraction reads them, so
    // that an entry written elsewhere in code page 862 is found by its name.
    void indexExistingNames() {
        const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
        for (zip_int64_t index = 0; index < count; ++index) {
            // Entries whose name cannot be read are left out, so a matching item is added as new.
            // When two entries share a name, the later index wins.
            if (const auto name = entryName(archive_.get(), zip_uint64_t(index)))
                existingNames_.insert(*name, index);
        }
    }

    QString libraryError() { return libzip::errorText(zip_get_error(archive_.get())); }

    // An entry already in an updated archive is kept unless its file is newer.
    bool isCurrent(zip_int64_t index, const ZipItem& item) {
        if (item.folder)
            return true;
        zip_stat_t stat;
        zip_stat_init(&stat);
        // A failed stat, a missing stored time or an unknown file time all count as stale, so the
        // entry is replaced.
        if (zip_stat_index(archive_.get(), zip_uint64_t(index), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_MTIME))
            return false;
        const auto fileTime = platform_.lastModified(item.windowsPath);
        return fileTime && !isNewer(*fileTime, QDateTime::fromSecsSinceEpoch(stat.mtime));
    }

    bool add(const ZipItem& item) {
        const QByteArray name = item.entryName.toUtf8();
        zip_int64_t existing = -1;
        if (request_.updating) {
            // Looked up by the same text that entryName produced for the existing entries;
            // isCurrent always keeps a folder that is already present.
            existing = existingNames_.value(item.entryName, -1);
            if (existing >= 0 && isCurrent(existing, item))
                return true;
        }
        if (item.folder) {
            if (zip_dir_add(archive_.get(), name.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                say(u"zip error: cannot add "_s + item.windowsPath + u": "_s + libraryError());
                return false;
            }
            say(u"  adding: "_s + item.entryName);
            return true;
        }
        zip_source_t* source =
            zip_source_file(archive_.get(), QFile::encodeName(item.hostPath).constData(), 0, -1);
        if (!source) {
            say(u"zip error: cannot read "_s + item.windowsPath + u": "_s + libraryError());
            return false;
        }
        zip_int64_t index = existing;
        // An entry found in the index is replaced at its index. Otherwise a new entry is added,
        // and ZIP_FL_OVERWRITE replaces any same-named entry the index missed. Afterwards index
        // names the entry to encrypt.
        if (existing >= 0 ? zip_file_replace(archive_.get(), zip_uint64_t(existing), source, 0) != 0
                          : (index = zip_file_add(archive_.get(), name.constData(), source,
                                                  ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)) < 0) {
            // libzip did not take the source when the call failed, so it is freed here.
            zip_source_free(source);
            say(u"zip error: cannot add "_s + item.windowsPath + u": "_s + libraryError());
            return false;
        }
        // Encryption is set per file entry; folder items returned earlier and are never encrypted.
        if (request_.password && zip_file_set_encryption(archive_.get(), zip_uint64_t(index), ZIP_EM_AES_256,
                                                         request_.password->constData()) != 0) {
            say(u"zip error: cannot encrypt "_s + item.windowsPath + u": "_s + libraryError());
            return false;
        }
        say((existing >= 0 ? u"  updating: "_s : u"  adding: "_s) + item.entryName);
        return true;
    }

    const platform::Platform& platform_;
    const ZipWriteRequest& request_;
    const std::function<void(const QString&)>& print_;
    libzip::Archive archive_;
    QHash<QString, zip_int64_t> existingNames_;
};

} // namespace

int writeZipArchive(const platform::Platform& platform, const ZipWriteRequest& request,
                    const std::function<void(const QString& line)>& print) {
    return ArchiveWrite(platform, request, print).run();
}

} // namespace zorbiut::archive
