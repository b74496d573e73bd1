#pragma once

#include "archive/CGUnzipFiles.h"
#include "support/QueuedPrompts.h"
#include "support/TempWorkstation.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <zip.h>

namespace zorbiut::testing {

// One entry of an archive a test builds with libzip. A name ending in "/" is a folder.
struct TestEntry {
    TestEntry(QString name_, QByteArray data_ = {}, std::optional<QDateTime> modified_ = std::nullopt,
              quint16 encryption_ = ZIP_EM_NONE, QByteArray password_ = {}, bool stored_ = false)
        : name(std::move(name_)), data(std::move(data_)), modified(std::move(modified_)),
          encryption(encryption_), password(std::move(password_)), stored(stored_) {}

    QString name;
    // Stored as these bytes without the UTF-8 flag, as older tools write names.
    QByteArray rawName;
    QByteArray data;
    std::optional<QDateTime> modified;
    quint16 encryption = ZIP_EM_NONE;
    QByteArray password;
    bool stored = false;
};

// An entry whose name is stored as the raw bytes given, without the UTF-8 flag;
// `name` is what it should read as.
inline TestEntry rawNamed(const QString& name, const QByteArray& rawName, const QByteArray& data = {}) {
    TestEntry entry(name, data);
    entry.rawName = rawName;
    return entry;
}

// Writes a real zip archive with the entries, in order.
void writeTestZip(const QString& hostPath, const QList<TestEntry>& entries, const QByteArray& comment = {});

// The entries of an archive: name to contents (folders to an empty array).
QMap<QString, QByteArray> readTestZip(const QString& hostPath, const QByteArray& password = {});

// Every file below a host folder, as relative paths with "/", sorted.
QStringList hostFilesBelow(const QString& hostFolder);

// Deterministic bytes that do not compress away.
QByteArray noise(qsizetype size, quint32 seed);

// A workstation with drive C and the network drive P, prompts answered in
// advance, and an unzip wrapper over both.
class ArchiveTest : public ::testing::Test {
protected:
    static inline const QString archivePath = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\ZIP\\INT.ZIP");
    static inline const QString targetPath = QStringLiteral("P:\\GUI\\DISTRIB");

    void SetUp() override;

    // The host file behind a Windows path.
    QString host(const QString& windowsPath) const { return platform->hostPath(windowsPath); }
    void makeArchive(const QList<TestEntry>& entries, const QByteArray& comment = {}) {
        writeTestZip(host(archivePath), entries, comment);
    }
    // Files extracted below the target folder.
    QStringList extracted() const { return hostFilesBelow(host(targetPath)); }
    QByteArray targetFile(const QString& relative) const;
    int unzip() { return unzipper->unzip(archivePath, targetPath); }

    TempWorkstation ws;
    std::unique_ptr<platform::HostPlatform> platform;
    QueuedPrompts prompts;
    std::unique_ptr<archive::CGUnzipFiles> unzipper;
};

} // namespace zorbiut::testing
