/*
 * Reads single values from the bytes of Emu.ini. The bytes are split at line feeds, and each line
 * is kept with its upper-case trimmed form and two upper-case keys, so a lookup only compares
 * strings prepared in advance. A lookup finds the section header, takes the first matching key
 * anywhere after it and returns the text after the equals sign. EMU_SQL is the exception: it falls
 * back to a number chosen by the user name.
 */
#include "settings/EmuFile.h"

#include "app/params/Blanks.h"
#include "text/CodePage.h"

namespace zorbiut::settings {

using app::params::trimBlanks;
using app::params::trimLeadingBlanks;

namespace {

// The values of these keys keep their blanks and their case.
bool keepsLineAsWritten(const QString& upperKey) {
    // These keys are compared with the line's key including its leading blanks, and their value
    // comes from the line as written, untrimmed and with its case.
    for (const char16_t* key :
         {u"EMULATOR", u"EMULNAME", u"USEMODEM", u"USERCONN", u"PASSCONN", u"NAMELOGIN"})
        if (upperKey == QStringView(key))
            return true;
    return false;
}

QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

} // namespace

std::optional<QString> ReadLfLine(LfLineReader& file) {
    if (file.atEnd())
        return std::nullopt;
    const qsizetype start = file.position_;
    // A last line without a line feed runs to the end of the bytes. The position then moves past
    // the end, which makes atEnd true.
    qsizetype end = file.bytes_.indexOf('\n', start);
    if (end < 0)
        end = file.bytes_.size();
    file.position_ = end + 1;
    // Only a carriage return goes with the line feed: a file written with
    // bare line feeds keeps the last character of every line.
    qsizetype length = end - start;
    if (length > 0 && file.bytes_.at(start + length - 1) == '\r')
        --length;
    return text::decodeAnsi(file.bytes_.sliced(start, length));
}

namespace {

QString keyOf(const QString& line) {
    // A line with no equals sign is all key, so a bare "Port" line matches the key Port.
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? line : rightTrimmed(line.left(equals));
}

} // namespace

EmuFileIndex::EmuFileIndex(const QByteArray& file) {
    LfLineReader reader(file);
    while (const auto read = ReadLfLine(reader)) {
        const QString trimmed = trimBlanks(*read);
        lines_.push_back({*read, trimmed.toUpper(), keyOf(trimmed).toUpper(), keyOf(*read).toUpper()});
    }
}

EmuValue GetEmuValue(const EmuFileIndex& file, const QString& section, const QString& key,
                     const QString& defaultValue, bool upperCase, const EmuSqlFallback& sql) {
    const QString header = (u'[' + section + u']').toUpper();
    const QString wanted = key.toUpper();
    const bool asWritten = keepsLineAsWritten(wanted);

    std::optional<QString> valueLine;
    auto line = file.lines_.begin();
    // A missing header leaves the iterator at the end, so no key is found and the default is
    // returned.
    while (line != file.lines_.end() && line->upperTrimmed != header)
        ++line;
    if (line != file.lines_.end())
        ++line;
    // The search does not stop at the next header, so a key missing from its own section can be
    // taken from a later one.
    for (; line != file.lines_.end(); ++line) {
        if ((asWritten ? line->upperRawKey : line->upperKey) != wanted)
            continue;
        valueLine = asWritten ? line->text : upperCase ? line->upperTrimmed : trimBlanks(line->text);
        break;
    }

    EmuValue result;
    if (valueLine) {
        const qsizetype equals = valueLine->indexOf(u'=');
        // Leading blanks after the equals sign are dropped. A key found with nothing after it
        // gives an empty value that still counts as found, so the default is not used.
        result = {equals < 0 ? QString() : trimLeadingBlanks(valueLine->mid(equals + 1)), true};
    }
    if (wanted == u"EMU_SQL") {
        const QString upperValue = trimBlanks(result.value).toUpper();
        if (!result.found || upperValue == u"TRUE" || upperValue == u"FALSE") {
            // A user named "vev01" gets vevValue, which is 2 unless set otherwise, as the text
            // "2"; any other user gets otherValue. In both cases found is false.
            const bool vev = sql.userName.toUpper().startsWith(u"VEV");
            return {QString::number(vev ? sql.vevValue : sql.otherValue), false};
        }
        return result;
    }
    if (!result.found)
        return {defaultValue, false};
    return result;
}

EmuValue GetEmuValue(const QByteArray& file, const QString& section, const QString& key,
                     const QString& defaultValue, bool upperCase, const EmuSqlFallback& sql) {
    return GetEmuValue(EmuFileIndex(file), section, key, defaultValue, upperCase, sql);
}

EmuValue GetEmuValue(const platform::Platform& platform, const QString& path, const QString& section,
                     const QString& key, const QString& defaultValue, bool upperCase,
                     const EmuSqlFallback& sql) {
    return GetEmuValue(platform.readFile(path).value_or(QByteArray()), section, key, defaultValue, upperCase,
                       sql);
}

} // namespace zorbiut::settings
