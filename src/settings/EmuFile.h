#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Reading single values of startup\Emu.ini.
namespace zorbiut::settings {

// An open file read line by line up to each line feed.
class LfLineReader {
public:
    explicit LfLineReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    bool atEnd() const { return position_ >= bytes_.size(); }

private:
    friend std::optional<QString> ReadLfLine(LfLineReader& file);
    QByteArray bytes_;
    qsizetype position_ = 0;
};

// The next line, without its line feed and the carriage return before it;
// nullopt at the end of the file.
std::optional<QString> ReadLfLine(LfLineReader& file);

// What the EMU_SQL key reads as when it is missing or still holds an old
// TRUE/FALSE: the item data of the SQL list's third item for the VEV users,
// of its first item for everyone else.
struct EmuSqlFallback {
    QString userName; // the main window's user name
    int vevValue = 2;
    int otherValue = 0;
};

struct EmuValue {
    QString value;
    bool found = false;
};

// A file's lines read once, with what every search compares already worked
// out, so that reading all the fields of a window stays linear in its size.
class EmuFileIndex {
public:
    explicit EmuFileIndex(const QByteArray& file);

private:
    friend EmuValue GetEmuValue(const EmuFileIndex&, const QString&, const QString&, const QString&, bool,
                                const EmuSqlFallback&);
    struct Line {
        QString text;
        QString upperTrimmed; // for the header
        QString upperKey;     // the key of the trimmed line
        QString upperRawKey;  // the key of the line as written
    };
    std::vector<Line> lines_;
};

// The value of a key at or after its section's header (the search runs on to
// the end of the file), or the default when the key is missing.
EmuValue GetEmuValue(const EmuFileIndex& file, const QString& section, const QString& key,
                     const QString& defaultValue, bool upperCase, const EmuSqlFallback& sql);
EmuValue GetEmuValue(const QByteArray& file, const QString& section, const QString& key,
                     const QString& defaultValue, bool upperCase, const EmuSqlFallback& sql);
// The same, reading the file first; a file that cannot be read has no keys.
EmuValue GetEmuValue(const platform::Platform& platform, const QString& path, const QString& section,
                     const QString& key, const QString& defaultValue, bool upperCase,
                     const EmuSqlFallback& sql);

} // namespace zorbiut::settings
