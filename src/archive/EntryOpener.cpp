/*
 * Opens one archive entry for reading, by a plain or an encrypted open depending on the stat.
 * Every failure is turned into a message and a result code through report_, and an empty Entry
 * tells the caller to skip the entry. A password that has opened an entry is kept in password_ and
 * tried first on later encrypted entries. The callback is asked only when there is no kept
 * password or it proves wrong.
 */
#include "archive/EntryOpener.h"

#include "archive/ArchiveResult.h"

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

libzip::Entry EntryOpener::open(zip_uint64_t index, const zip_stat_t& stat, const QString& name) {
    if (isEncrypted(stat)) {
        // Asked to open an entry in an encryption it cannot decrypt (strong
        // encryption, for one), the library fails but keeps a hold on the
        // archive's data that is never given back; such an entry is skipped
        // here, before any password is asked for it.
        if (!zip_encryption_method_supported(stat.encryption_method, 0)) {
            report_.say(u"   skipping: "_s + name + u"   "_s + libzip::errorText(ZIP_ER_ENCRNOTSUPP));
            report_.fail(UnzipResult::Unsupported);
            return {};
        }
        return openEncrypted(index, name);
    }
    libzip::Entry entry(zip_fopen_index(archive_, index, 0));
    if (!entry)
        reportOpenError(name);
    return entry;
}

libzip::Entry EntryOpener::openEncrypted(zip_uint64_t index, const QString& name) {
    // With a kept password, any error other than a wrong password is reported and the entry is
    // skipped without asking.
    if (password_) {
        libzip::Entry entry(zip_fopen_index_encrypted(archive_, index, 0, password_->constData()));
        if (entry)
            return entry;
        if (zip_error_code_zip(zip_get_error(archive_)) != ZIP_ER_WRONGPASSWD) {
            reportOpenError(name);
            return {};
        }
        // Clears the wrong-password error so the check after the next attempt does not read a
        // stale code.
        zip_error_clear(archive_);
    }
    const std::optional<QByteArray> password =
        callbacks_.password ? callbacks_.password(name) : std::optional<QByteArray>();
    if (!password) {
        report_.say(u"   skipping: "_s + name + u"   unable to get password"_s);
        report_.fail(UnzipResult::BadPassword);
        return {};
    }
    libzip::Entry entry(zip_fopen_index_encrypted(archive_, index, 0, password->constData()));
    if (entry) {
        // Only a password that actually opened an entry replaces the kept one; a wrong one leaves
        // it unchanged.
        password_ = password;
    } else if (zip_error_code_zip(zip_get_error(archive_)) == ZIP_ER_WRONGPASSWD) {
        zip_error_clear(archive_);
        report_.say(u"   skipping: "_s + name + u"   incorrect password"_s);
        report_.fail(UnzipResult::BadPassword);
    } else {
        reportOpenError(name);
    }
    return entry;
}

void EntryOpener::reportOpenError(const QString& name) {
    zip_error_t* error = zip_get_error(archive_);
    const int code = zip_error_code_zip(error);
    const QString reason = libzip::errorText(error);
    // The code and text are read before the clear. Clearing stops this failure from being seen in
    // a later entry's error check.
    zip_error_clear(archive_);
    // Unsupported compression or encryption gives 81; any other failure gives 2.
    if (code == ZIP_ER_COMPNOTSUPP || code == ZIP_ER_ENCRNOTSUPP) {
        report_.say(u"   skipping: "_s + name + u"   "_s + reason);
        report_.fail(UnzipResult::Unsupported);
    } else {
        report_.say(u"error:  cannot read "_s + name + u": "_s + reason);
        report_.fail(UnzipResult::EntryError);
    }
}

} // namespace zorbiut::archive
