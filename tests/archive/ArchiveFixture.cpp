/*
 * Helpers the archive tests share. writeTestZip builds a real zip through libzip from TestEntry
 * values, and readTestZip reads one back into a name-to-contents map. hostFilesBelow lists what an
 * extraction left on the host, and noise makes repeatable bytes that do not compress.
 * ArchiveTest::SetUp builds a workstation with drives C and P and an unzipper over it. A test then
 * calls makeArchive to write INT.ZIP, unzip to extract into P:\GUI\DISTRIB, and extracted or
 * targetFile to check the result.
 */
#include "ArchiveFixture.h"

#include "support/HostFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace zorbiut::testing {

void writeTestZip(const QString& hostPath, const QList<TestEntry>& entries, const QByteArray& comment) {
    // The parent folder is made and any old archive is removed first, so each call starts from
    // nothing even when a test builds the archive twice.
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    QFile::remove(hostPath);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(hostPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(archive) << "zip_open " << error;
    for (const TestEntry& entry : entries) {
        const bool raw = !entry.rawName.isEmpty();
        const QByteArray name = raw ? entry.rawName : entry.name.toUtf8();
        // Told the name is code page 437, the library stores its bytes as
        // they are and leaves the UTF-8 flag off.
        const zip_flags_t encoding = raw ? ZIP_FL_ENC_CP437 : ZIP_FL_ENC_UTF_8;
        zip_int64_t index = 0;
        if (name.endsWith('/')) {
            index = zip_dir_add(archive, name.constData(), encoding);
        } else {
            // libzip frees the copy once the archive is written.
            char* copy = static_cast<char*>(malloc(size_t(std::max<qsizetype>(entry.data.size(), 1))));
            memcpy(copy, entry.data.constData(), size_t(entry.data.size()));
            zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(entry.data.size()), 1);
            ASSERT_TRUE(source);
            index = zip_file_add(archive, name.constData(), source, encoding);
            // A source the archive did not take remains the caller's to free.
            if (index < 0)
                zip_source_free(source);
        }
        ASSERT_GE(index, 0) << "adding " << entry.name.toStdString() << ": " << zip_strerror(archive);
        // Stored entries keep their data bytes unchanged in the file, which lets the damage tests
        // find and alter them.
        if (entry.stored) {
            ASSERT_EQ(zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0), 0);
        }
        if (entry.modified) {
            ASSERT_EQ(zip_file_set_mtime(archive, zip_uint64_t(index),
                                         time_t(entry.modified->toSecsSinceEpoch()), 0),
                      0);
        }
        if (entry.encryption != ZIP_EM_NONE) {
            ASSERT_EQ(zip_file_set_encryption(archive, zip_uint64_t(index), entry.encryption,
                                              entry.password.constData()),
                      0);
        }
    }
    if (!comment.isEmpty()) {
        ASSERT_EQ(zip_set_archive_comment(archive, comment.constData(), zip_uint16_t(comment.size())), 0);
    }
    if (entries.isEmpty()) {
        // libzip writes no file for an archive without entries; write the bare end record.
        zip_discard(archive);
        // Four signature bytes plus 18 zero bytes make the 22-byte end record, which declares zero
        // entries, an empty central directory and no comment.
        QByteArray end("PK\x05\x06", 4);
        end.append(QByteArray(18, '\0'));
        writeHostFile(hostPath, end);
        return;
    }
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

QMap<QString, QByteArray> readTestZip(const QString& hostPath, const QByteArray& password) {
    QMap<QString, QByteArray> result;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(hostPath).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        ADD_FAILURE() << "cannot open " << hostPath.toStdString() << ": " << error;
        return result;
    }
    // One default password serves every encrypted entry.
    if (!password.isEmpty())
        zip_set_default_password(archive, password.constData());
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // With default flags libzip returns each name as UTF-8. It converts names that lack the
        // UTF-8 flag by its own guess.
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
        QByteArray data;
        if (!name.endsWith(u'/')) {
            zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
            if (!file) {
                ADD_FAILURE() << "cannot read " << name.toStdString() << ": " << zip_strerror(archive);
                continue;
            }
            char buffer[4096];
            zip_int64_t got = 0;
            while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
                data.append(buffer, got);
            // zip_fread returns 0 at the end of the data and a negative value on error, so
            // anything but 0 here means the read stopped short.
            EXPECT_EQ(got, 0) << name.toStdString();
            zip_fclose(file);
        }
        result.insert(name, data);
    }
    zip_discard(archive);
    return result;
}

QStringList hostFilesBelow(const QString& hostFolder) {
    QStringList files;
    // Only files are listed, hidden and system ones included. relativeFilePath gives "/"
    // separators and sort orders by code point, so "SUB/DEEPER/D.BIN" comes before
    // "SUB/INNER.TXT".
    const QDir root(hostFolder);
    QDirIterator it(hostFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(root.relativeFilePath(it.next()));
    files.sort();
    return files;
}

QByteArray noise(qsizetype size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    // Adding one keeps seed 0 from starting at state 0, which these shift-and-xor steps would
    // never leave. Each step yields the low byte of the state.
    quint32 state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state & 0xff);
    }
    return bytes;
}

void ArchiveTest::SetUp() {
    // The target folder P:\GUI\DISTRIB is not created here, so tests can check whether an unzip
    // makes it.
    ws.builder()
        .drive('C', platform::DriveType::Fixed)
        .share(u"\\\\SERVER\\SHARE"_s)
        .networkDrive('P', u"\\\\SERVER\\SHARE"_s)
        .folder(u"C:\\ZRBGROUP\\GUIZORBI\\ZIP"_s)
        .folder(u"P:\\GUI"_s);
    platform = ws.open();
    ASSERT_TRUE(platform);
    unzipper = std::make_unique<archive::CGUnzipFiles>(*platform, prompts);
}

QByteArray ArchiveTest::targetFile(const QString& relative) const {
    // relative uses Windows separators; it is joined to the target folder and mapped to its host
    // file.
    return readHostFile(host(targetPath + u'\\' + relative));
}

} // namespace zorbiut::testing
