#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace zorbiut::archive {

// Answers of the replace callback, as the unzip library numbers them.
namespace ReplaceAnswer {
inline constexpr int No = 100;   // keep this file, ask again for the next
inline constexpr int Yes = 102;  // replace this file
inline constexpr int All = 103;  // replace this and every later file without asking
inline constexpr int None = 104; // keep this and every later existing file
} // namespace ReplaceAnswer

// One line of a listing, handed to the message callback.
struct ListedEntry {
    QString name;
    qint64 size = 0;
    qint64 compressedSize = 0;
    QDateTime modified;
    QString method; // "Stored", "Deflated", ...
    quint32 crc = 0;
    bool encrypted = false;
};

// What an extraction run calls back while it works.
struct UnzipCallbacks {
    // A piece of progress or error text.
    std::function<void(const QString& piece)> print;
    // An existing file is about to be replaced and the caller wants to be asked.
    std::function<int(const QString& fileName)> replace;
    // The password for an encrypted entry as single-byte text; nullopt refuses.
    std::function<std::optional<QByteArray>(const QString& entryName)> password;
    // One listed entry (list mode only).
    std::function<void(const ListedEntry& entry)> message;
    // Before each entry: 0 continues, anything else stops the run.
    std::function<int(const QString& entryName, qint64 size)> service;
    // How far the run has come, in unpacked bytes as the archive declares
    // them: told as each entry starts and after each piece of it is read.
    // Entries that are skipped count as done, so the share only grows.
    std::function<void(const QString& entryName, qint64 bytesDone, qint64 totalBytes)> progress;
};

} // namespace zorbiut::archive
