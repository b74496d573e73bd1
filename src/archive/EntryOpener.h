#pragma once

#include "archive/Libzip.h"
#include "archive/RunReport.h"
#include "archive/UnzipCallbacks.h"

#include <QByteArray>
#include <optional>

namespace zorbiut::archive {

// Opens the entries of one run for reading. An encrypted entry is tried with
// the last password that opened one in this run, and otherwise with what the
// password callback answers.
class EntryOpener {
public:
    EntryOpener(zip_t* archive, const UnzipCallbacks& callbacks, RunReport& report)
        : archive_(archive), callbacks_(callbacks), report_(report) {}

    // Empty when the entry cannot be read; the reason has been reported.
    libzip::Entry open(zip_uint64_t index, const zip_stat_t& stat, const QString& name);

    static bool isEncrypted(const zip_stat_t& stat) {
        return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    }

private:
    libzip::Entry openEncrypted(zip_uint64_t index, const QString& name);
    void reportOpenError(const QString& name);

    zip_t* archive_;
    const UnzipCallbacks& callbacks_;
    RunReport& report_;
    std::optional<QByteArray> password_;
};

} // namespace zorbiut::archive
