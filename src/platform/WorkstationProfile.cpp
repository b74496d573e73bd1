/*
 * Reads a workstation profile into a WorkstationProfile and produces edited copies of its text.
 * parse removes a UTF-8 byte order mark, notes CRLF line ends, splits the text into lines and
 * feeds each line to ProfileParser. The parser tracks the current section, fills the profile's
 * fields and stops at the first bad line with a "FILE:LINE: what" message. The raw lines, line end
 * and mark are kept, so text, textWithNetworkDrive and textWithoutDrive rebuild the file with only
 * the drive lines changed. One table of drive type names serves both reading types and
 * driveTypeName.
 */
#include "platform/WorkstationProfile.h"

#include "platform/HostFile.h"
#include "platform/ShownText.h"
#include "platform/WindowsPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

struct DriveTypeName {
    DriveType type;
    QStringView name;
};
// Names are compared case-insensitively when read, so "Fixed" or "FIXED" both give
// DriveType::Fixed.
constexpr std::array driveTypeNames{
    DriveTypeName{DriveType::Unknown, u"unknown"}, DriveTypeName{DriveType::Removable, u"removable"},
    DriveTypeName{DriveType::Fixed, u"fixed"},     DriveTypeName{DriveType::Network, u"network"},
    DriveTypeName{DriveType::CdRom, u"cdrom"},     DriveTypeName{DriveType::RamDisk, u"ramdisk"},
};

std::optional<DriveType> driveTypeFromName(const QString& name) {
    for (const auto& entry : driveTypeNames)
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.type;
    return std::nullopt;
}

// The meaningful part of a line: ";" starts a comment anywhere.
QString withoutComment(const QString& line) {
    // Any ';' starts a comment, even inside a value, so "C = fixed, a;b" reads as "C = fixed, a".
    const qsizetype semicolon = line.indexOf(u';');
    return (semicolon < 0 ? line : line.left(semicolon)).trimmed();
}

bool isSectionHeader(const QString& content) {
    // Takes trimmed content, so the whole line must be bracketed. "[ Drives ]" still names the
    // drives section because sectionName trims and lower-cases.
    return content.startsWith(u'[') && content.endsWith(u']');
}

QString sectionName(const QString& content) {
    return content.mid(1, content.size() - 2).trimmed().toLower();
}

QString lineKey(const QString& content) {
    const qsizetype equals = content.indexOf(u'=');
    // A line without '=' gives an empty key, which never matches a drive letter.
    return equals < 0 ? QString() : content.left(equals).trimmed();
}

class ProfileParser {
public:
    ProfileParser(WorkstationProfile& profile, QString path) : profile_(profile), path_(std::move(path)) {}

    bool parseLine(int number, const QString& line) {
        // Kept for the line number in the failure message; the numbers start at 1.
        number_ = number;
        const QString content = withoutComment(line);
        if (content.isEmpty())
            return true;
        if (isSectionHeader(content)) {
            section_ = sectionName(content);
            static const QStringList known{u"workstation"_s, u"drives"_s, u"shares"_s, u"printers"_s,
                                           u"fonts"_s};
            // An unknown section refuses the whole profile, and the message shows the name as
            // written rather than lower-cased.
            if (!known.contains(section_))
                return fail(u"unknown section [%1]"_s.arg(
                    withControlsEscaped(content.mid(1, content.size() - 2).trimmed())));
            // A [fonts] header makes fonts an empty list even when no entries follow, so an empty
            // section differs from a missing one. A repeated [fonts] header keeps adding to the
            // same list.
            if (section_ == u"fonts" && !profile_.fonts)
                profile_.fonts = QStringList();
            return true;
        }
        // Content lines before the first header are errors.
        if (section_.isEmpty())
            return fail(u"'%1' stands outside any section"_s.arg(withControlsEscaped(content)));
        // Printer and font lines take the whole content as the name, '=' included.
        if (section_ == u"printers") {
            profile_.printers.append(content);
            return true;
        }
        if (section_ == u"fonts") {
            profile_.fonts->append(content);
            return true;
        }
        // Split at the first '=', so the value may itself contain '='.
        const qsizetype equals = content.indexOf(u'=');
        if (equals < 0)
            return fail(u"expected 'key = value', found '%1'"_s.arg(withControlsEscaped(content)));
        const QString key = content.left(equals).trimmed();
        const QString value = content.mid(equals + 1).trimmed();
        if (section_ == u"workstation")
            return workstationKey(key, value);
        if (section_ == u"drives")
            return drive(key, value);
        return share(key, value);
    }

    QString error() const { return error_; }

private:
    bool fail(const QString& what) {
        error_ = path_ + u':' + QString::number(number_) + u": "_s + what;
        return false;
    }

    QString hostFolder(const QString& folder) const {
        // Relative folders are taken against the profile's folder and cleaned, e.g. "drive_c"
        // beside /w/workstation.ini gives "/w/drive_c" and "../x" gives "/x".
        return QDir::cleanPath(QDir(profile_.folder).absoluteFilePath(folder));
    }

    bool workstationKey(const QString& key, const QString& value) {
        // Keys are case-insensitive, and a repeated key overwrites the earlier value.
        const QString name = key.toLower();
        if (name == u"user") {
            profile_.user = value;
        } else if (name == u"domain") {
            profile_.domain = value;
        } else if (name == u"system") {
            profile_.system = value;
        } else if (name == u"platform") {
            bool ok = false;
            profile_.platformId = value.toInt(&ok);
            if (!ok || profile_.platformId < 0 || profile_.platformId > 2)
                return fail(u"platform id '%1' is not a number 0, 1 or 2"_s.arg(withControlsEscaped(value)));
        } else if (name == u"program") {
            profile_.program = value;
        } else if (name == u"registry") {
            if (value.isEmpty())
                return fail(u"the registry file is not named"_s);
            profile_.registry = hostFolder(value);
        } else if (name == u"today") {
            // An unreadable date leaves an invalid QDate, which the check below turns into a
            // failure.
            profile_.today = QDate::fromString(value, u"yyyy-MM-dd"_s);
            if (!profile_.today->isValid())
                return fail(u"date '%1' is not YYYY-MM-DD"_s.arg(withControlsEscaped(value)));
        } else if (name == u"now") {
            profile_.now = QTime::fromString(value, u"HH:mm:ss"_s);
            if (!profile_.now->isValid())
                return fail(u"time '%1' is not HH:MM:SS"_s.arg(withControlsEscaped(value)));
        } else if (name == u"screen") {
            // Lower-casing accepts "9600X7200". Anything other than exactly two sides leaves both
            // flags false and fails, and blanks around each number are trimmed.
            const QStringList sides = value.toLower().split(u'x');
            bool okWidth = false;
            bool okHeight = false;
            if (sides.size() == 2)
                profile_.screen =
                    QSize(sides.at(0).trimmed().toInt(&okWidth), sides.at(1).trimmed().toInt(&okHeight));
            if (!okWidth || !okHeight || profile_.screen.width() <= 0 || profile_.screen.height() <= 0)
                return fail(
                    u"screen size '%1' is not WIDTHxHEIGHT in twips"_s.arg(withControlsEscaped(value)));
        } else {
            return fail(u"unknown key '%1'"_s.arg(withControlsEscaped(key)));
        }
        return true;
    }

    bool drive(const QString& key, const QString& value) {
        // Exactly one ASCII letter. Lower case is accepted and upper-cased, so "c" after "C"
        // counts as the same drive listed twice.
        if (key.size() != 1 || !key.at(0).isLetter() || key.at(0).unicode() >= 128)
            return fail(u"'%1' is not a drive letter"_s.arg(withControlsEscaped(key)));
        const QChar letter = key.at(0).toUpper();
        if (profile_.drives.contains(letter))
            return fail(u"drive %1 is listed twice"_s.arg(letter));
        // The value reads "type, target" and is split at the first comma. "fixed" alone gives a
        // drive without a folder.
        const qsizetype comma = value.indexOf(u',');
        const QString typeName = (comma < 0 ? value : value.left(comma)).trimmed();
        const QString target = comma < 0 ? QString() : value.mid(comma + 1).trimmed();
        const auto type = driveTypeFromName(typeName);
        if (!type)
            return fail(u"unknown drive type '%1'"_s.arg(withControlsEscaped(typeName)));
        ProfileDrive drive{letter, *type, {}, {}};
        if (*type == DriveType::Network) {
            // Parsed without a current folder; a target that does not parse, or parses to a drive
            // path such as "C:\X", is refused.
            const auto remote = WindowsPath::parse(target);
            if (!remote || remote->onDrive())
                return fail(u"network drive %1 needs a share such as \\\\SERVER\\SHARE"_s.arg(letter));
            // Stored without a final backslash and with "/" as "\".
            drive.share = normalizedShareName(target);
        } else if (!target.isEmpty()) {
            drive.folder = hostFolder(target);
        }
        profile_.drives.insert(letter, drive);
        return true;
    }

    bool share(const QString& key, const QString& value) {
        if (!isShareName(key))
            return fail(u"'%1' is not a share such as \\\\SERVER\\SHARE"_s.arg(withControlsEscaped(key)));
        if (value.isEmpty())
            return fail(u"share %1 needs a host folder"_s.arg(withControlsEscaped(key)));
        const QString name = normalizedShareName(key);
        // findShare normalizes and ignores case, so "\\server\share\" after "\\SERVER\SHARE" is a
        // duplicate.
        if (profile_.findShare(name))
            return fail(u"share %1 is listed twice"_s.arg(withControlsEscaped(name)));
        profile_.shares.append(ProfileShare{name, hostFolder(value)});
        return true;
    }

    WorkstationProfile& profile_;
    QString path_;
    QString section_;
    int number_ = 0;
    QString error_;
};

// Index of the line after the last entry of the [drives] section, or -1 without one.
qsizetype driveSectionEnd(const QStringList& lines) {
    // Moves past the header and then past each non-empty entry, so trailing blank or comment-only
    // lines are not counted. With ["[drives]", "C = fixed", "", "[shares]"] the answer is 2. With
    // several [drives] sections the last one wins.
    qsizetype end = -1;
    bool inDrives = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString content = withoutComment(lines.at(i));
        if (isSectionHeader(content)) {
            inDrives = sectionName(content) == u"drives";
            if (inDrives)
                end = i + 1;
        } else if (inDrives && !content.isEmpty()) {
            end = i + 1;
        }
    }
    return end;
}

} // namespace

QString driveTypeName(DriveType type) {
    for (const auto& entry : driveTypeNames)
        if (entry.type == type)
            return entry.name.toString();
    // Reached only for a type missing from the table.
    return u"unknown"_s;
}

std::optional<WorkstationProfile> WorkstationProfile::load(const QString& path, QString* error) {
    QString reason;
    const auto bytes = readRegularHostFile(path, &reason);
    if (!bytes) {
        // The reader's reason is prefixed with the profile path.
        if (error)
            *error = path + u": "_s + reason;
        return std::nullopt;
    }
    return parse(path, *bytes, error);
}

std::optional<WorkstationProfile> WorkstationProfile::parse(const QString& path, const QByteArray& bytes,
                                                            QString* error) {
    WorkstationProfile profile;
    profile.path = QFileInfo(path).absoluteFilePath();
    profile.folder = QFileInfo(path).absolutePath();
    // Default registry file beside the profile, replaced by a "registry" key when the profile has
    // one.
    profile.registry = QDir(profile.folder).filePath(u"registry.reg"_s);

    QByteArray body = bytes;
    // Remembered so text writes the mark back.
    if (body.startsWith("\xEF\xBB\xBF")) {
        profile.byteOrderMark_ = true;
        body.remove(0, 3);
    }
    const QString text = QString::fromUtf8(body);
    // One CRLF anywhere makes text write the whole file back with CRLF. After splitting on '\n', a
    // '\r' at the end of each line is removed, and a file ending in a line end leaves a last empty
    // line that join reproduces.
    if (text.contains(u"\r\n"))
        profile.lineEnd_ = u"\r\n"_s;
    profile.lines_ = text.split(u'\n');
    for (auto& line : profile.lines_)
        if (line.endsWith(u'\r'))
            line.chop(1);

    ProfileParser parser(profile, path);
    for (qsizetype i = 0; i < profile.lines_.size(); ++i) {
        if (!parser.parseLine(int(i + 1), profile.lines_.at(i))) {
            if (error)
                *error = parser.error();
            return std::nullopt;
        }
    }
    return profile;
}

const ProfileShare* WorkstationProfile::findShare(const QString& name) const {
    // Both sides are normalized and compared without case.
    const QString wanted = normalizedShareName(name);
    for (const auto& share : shares)
        if (share.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &share;
    return nullptr;
}

QByteArray WorkstationProfile::text() const {
    // Rebuilt from the stored lines, not from the parsed fields, so changes to the fields do not
    // show up here.
    QByteArray bytes = byteOrderMark_ ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + lines_.join(lineEnd_).toUtf8();
}

QByteArray WorkstationProfile::textWithNetworkDrive(QChar letter, const QString& share) const {
    // Edits a copy and leaves this profile unchanged. The letter is upper-cased and the share is
    // written as given.
    WorkstationProfile edited = *this;
    const QString entry = QString(letter.toUpper()) + u" = network, "_s + share;
    const qsizetype end = driveSectionEnd(lines_);
    if (end >= 0) {
        edited.lines_.insert(end, entry);
    } else {
        // A file ending in a line end splits into a last empty line: keep that end.
        const bool endsOpen = !edited.lines_.isEmpty() && edited.lines_.last().isEmpty();
        // E.g. ["[workstation]", ""] becomes "[workstation]\n\n[drives]\nP = network, \\S\X\n",
        // still ending in a line end.
        if (endsOpen)
            edited.lines_.removeLast();
        edited.lines_ << QString() << u"[drives]"_s << entry;
        if (endsOpen)
            edited.lines_ << QString();
    }
    return edited.text();
}

QByteArray WorkstationProfile::textWithoutDrive(QChar letter) const {
    // Drops every line, in any [drives] section, whose key equals the letter without regard to
    // case. A commented-out drive line has an empty key and is kept, as are the headers.
    WorkstationProfile edited = *this;
    edited.lines_.clear();
    bool inDrives = false;
    for (const auto& line : lines_) {
        const QString content = withoutComment(line);
        if (isSectionHeader(content))
            inDrives = sectionName(content) == u"drives";
        else if (inDrives && lineKey(content).compare(QString(letter), Qt::CaseInsensitive) == 0)
            continue;
        edited.lines_.append(line);
    }
    return edited.text();
}

} // namespace zorbiut::platform
