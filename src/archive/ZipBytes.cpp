/*
 * Builds a zip archive entirely in memory from name and content pairs and returns its bytes, or an
 * empty array on any failure. A memory source backs the archive. An extra hold keeps that source
 * alive after zip_close, so readAll can read the finished bytes.
 */
#include "archive/ZipBytes.h"

#include <memory>
#include <zip.h>

namespace zorbiut::archive {

namespace {

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

bool addEntries(zip_t* archive, const QList<QPair<QString, QByteArray>>& entries) {
    for (const auto& [name, bytes] : entries) {
        // The contents stay in the caller's list until the archive is closed.
        zip_source_t* data = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (data == nullptr)
            return false;
        // After a failed add the source still belongs here and is freed; after a successful add
        // the archive owns it.
        if (zip_file_add(archive, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            return false;
        }
    }
    return true;
}

QByteArray readAll(zip_source_t* source) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(source) != 0)
        return {};
    // The size comes from the source's stat, so the whole archive is read in one call.
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    // A short read counts as failure rather than returning truncated bytes.
    return read == zip_int64_t(stat.size) ? bytes : QByteArray();
}

} // namespace

QByteArray zipBytes(const QList<QPair<QString, QByteArray>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    Source memory(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!memory)
        return {};
    zip_source_keep(memory.get()); // the archive releases it once; the bytes are read after
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        zip_source_free(memory.get()); // drop the extra hold taken above
        return {};
    }
    if (!addEntries(archive, entries) || zip_close(archive) != 0) {
        // The archive is still open after a failed add or close, so it must be discarded; the kept
        // hold is released by the Source guard.
        zip_discard(archive);
        return {};
    }
    // zip_close has dropped the archive's hold; the kept one lets the source be read here, and the
    // Source guard frees it on return.
    return readAll(memory.get());
}

} // namespace zorbiut::archive
