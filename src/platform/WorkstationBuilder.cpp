/*
 * Collects a workstation description in memory through chained calls and writes it to a host
 * folder only when write is called. Workstation keys become "key = value" lines, and drives,
 * shares, printers and fonts become profile sections, which profileText turns into the text of
 * workstation.ini. write creates the host folders of drives and shares, saves the profile, and
 * then opens it through HostPlatform. That platform makes the files, folders, registry values and
 * settings, so those steps rely on the profile written just before. The first step that fails
 * stops the writing, and earlier steps are not undone.
 */
#include "platform/WorkstationBuilder.h"

#include "platform/HostFile.h"
#include "platform/HostPlatform.h"
#include "platform/WindowsPath.h"
#include "platform/WorkstationProfile.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

// The profile reads ";" as a comment and a line end as the end of the value.
bool fitsProfile(const QString& text) {
    // Checked on every generated line, so a value that the parser would cut short is refused
    // instead of being written truncated.
    return !text.contains(u';') && !text.contains(u'\n') && !text.contains(u'\r');
}

// Creates the folders of a Windows path one by one, from its root down.
IoResult makeFolders(Platform& platform, const WindowsPath& path) {
    // Starts from the bare root and adds one name per step, so "C:\A\B" checks "C:\A" and then
    // "C:\A\B". Existing folders are skipped, and the first folder that cannot be made is reported
    // with the platform's error.
    WindowsPath folder{path.root, {}};
    for (const auto& name : path.names) {
        folder = folder.child(name);
        if (!platform.folderExists(folder.toString()))
            if (auto made = platform.createFolder(folder.toString()); !made)
                return IoResult::failure(folder.toString() + u": "_s + made.error);
    }
    return IoResult::success();
}

} // namespace

WorkstationBuilder::WorkstationBuilder(QString folder) : folder_(std::move(folder)) {}

WorkstationBuilder& WorkstationBuilder::set(const QString& key, const QString& value) {
    // Matching is by the exact, case-sensitive prefix "key = ", so calling user twice keeps a
    // single "user = ..." line in its first position, holding the last value.
    const QString line = key + u" = "_s + value;
    for (auto& existing : workstation_)
        if (existing.startsWith(key + u" = "_s)) {
            existing = line;
            return *this;
        }
    workstation_ << line;
    return *this;
}

WorkstationBuilder& WorkstationBuilder::user(const QString& name) {
    return set(u"user"_s, name);
}
WorkstationBuilder& WorkstationBuilder::domain(const QString& name) {
    return set(u"domain"_s, name);
}
WorkstationBuilder& WorkstationBuilder::systemFolder(const QString& path) {
    return set(u"system"_s, path);
}
WorkstationBuilder& WorkstationBuilder::platformId(int id) {
    return set(u"platform"_s, QString::number(id));
}
WorkstationBuilder& WorkstationBuilder::programFolder(const QString& path) {
    return set(u"program"_s, path);
}

WorkstationBuilder& WorkstationBuilder::today(QDate date) {
    // Same format that WorkstationProfile reads back for the "today" key.
    return set(u"today"_s, date.toString(u"yyyy-MM-dd"_s));
}

WorkstationBuilder& WorkstationBuilder::now(QTime time) {
    // Same format that WorkstationProfile reads back for the "now" key.
    return set(u"now"_s, time.toString(u"HH:mm:ss"_s));
}

WorkstationBuilder& WorkstationBuilder::screen(QSize twips) {
    // Written as WIDTHxHEIGHT, e.g. 9600 by 7200 becomes "9600x7200", which the parser splits on
    // 'x'.
    return set(u"screen"_s, u"%1x%2"_s.arg(twips.width()).arg(twips.height()));
}

QString WorkstationBuilder::defaultDriveFolder(char letter) {
    // 'C' gives "drive_c", a folder relative to the workstation folder.
    return u"drive_"_s + QChar::fromLatin1(letter).toLower();
}

QString WorkstationBuilder::defaultShareFolder(const QString& share) {
    // "\\SERVER\SHARE" becomes "\\server\share", then "__server_share". Only the leading
    // underscores are then removed, giving "share_server_share".
    QString name = normalizedShareName(share).toLower();
    for (auto& c : name)
        if (!c.isLetterOrNumber())
            c = u'_';
    while (name.startsWith(u'_'))
        name.remove(0, 1);
    return u"share_"_s + name;
}

WorkstationBuilder& WorkstationBuilder::drive(char letter, DriveType type) {
    return drive(letter, type, defaultDriveFolder(letter));
}

WorkstationBuilder& WorkstationBuilder::drive(char letter, DriveType type, const QString& hostFolder) {
    drives_.append(Drive{letter, type, hostFolder});
    return *this;
}

WorkstationBuilder& WorkstationBuilder::networkDrive(char letter, const QString& share) {
    // For a network drive the target holds the share, not a host folder, so write creates no
    // folder for it.
    drives_.append(Drive{letter, DriveType::Network, share});
    return *this;
}

WorkstationBuilder& WorkstationBuilder::share(const QString& name) {
    return share(name, defaultShareFolder(name));
}

WorkstationBuilder& WorkstationBuilder::share(const QString& name, const QString& hostFolder) {
    shares_.append(Share{name, hostFolder});
    return *this;
}

WorkstationBuilder& WorkstationBuilder::file(const QString& path, const QByteArray& bytes,
                                             std::optional<QDateTime> modified) {
    items_.append(Item{path, bytes, modified});
    return *this;
}

WorkstationBuilder& WorkstationBuilder::folder(const QString& path) {
    // An item without bytes stands for a folder, which write creates together with every folder
    // above it.
    items_.append(Item{path, std::nullopt, std::nullopt});
    return *this;
}

WorkstationBuilder& WorkstationBuilder::printer(const QString& name) {
    printers_ << name;
    return *this;
}

WorkstationBuilder& WorkstationBuilder::font(const QString& name) {
    // The list comes into being on the first font, so the [fonts] section is written only once a
    // font has been added.
    if (!fonts_)
        fonts_ = QStringList();
    fonts_->append(name);
    return *this;
}

WorkstationBuilder& WorkstationBuilder::registryValue(const QString& key, const QString& name,
                                                      const RegistryValue& value) {
    values_.append(Value{key, name, value});
    return *this;
}

WorkstationBuilder& WorkstationBuilder::setting(const QString& application, const QString& section,
                                                const QString& key, const QString& value) {
    settings_.append(Setting{application, section, key, value});
    return *this;
}

QString WorkstationBuilder::profilePath() const {
    // Always workstation.ini directly inside the builder's folder.
    return QDir(folder_).filePath(u"workstation.ini"_s);
}

std::optional<QString> WorkstationBuilder::profileText(QString* error) const {
    // Sections come out in a fixed order, separated by blank lines. A drive line reads like "C =
    // fixed, drive_c", or "A = removable" when it has no target. [printers] is written even when
    // empty, but [fonts] only when font was called.
    QStringList lines{u"[workstation]"_s};
    lines << workstation_;
    lines << QString() << u"[drives]"_s;
    for (const auto& drive : drives_) {
        QString line = QChar::fromLatin1(drive.letter).toUpper() + u" = "_s + driveTypeName(drive.type);
        if (!drive.target.isEmpty())
            line += u", "_s + drive.target;
        lines << line;
    }
    lines << QString() << u"[shares]"_s;
    for (const auto& share : shares_)
        lines << share.name + u" = "_s + share.folder;
    lines << QString() << u"[printers]"_s << printers_;
    if (fonts_)
        lines << QString() << u"[fonts]"_s << *fonts_;
    // Headers and entries are all checked. The first offending line is reported, and no text is
    // returned.
    for (const auto& line : lines) {
        if (!fitsProfile(line)) {
            if (error)
                *error = u"a profile line cannot hold ';' or a line end: "_s + line;
            return std::nullopt;
        }
    }
    // The final "\n" makes the file end in a line end.
    return lines.join(u'\n') + u'\n';
}

QString WorkstationBuilder::write(QString* error) const {
    QString reason;
    // Stores the reason when the caller asked for one and yields the empty string that write
    // answers on failure.
    const auto fail = [&](const QString& what) {
        if (error)
            *error = what;
        return QString();
    };
    const auto text = profileText(&reason);
    if (!text)
        return fail(reason);
    const QDir base(folder_);
    // Creates the workstation folder itself, with any missing parents.
    if (!base.mkpath(u"."_s))
        return fail(folder_ + u": cannot create the folder"_s);
    // Relative drive folders are made under the workstation folder. Network drives are skipped
    // because their target is a share, and drives with an empty target have no folder.
    for (const auto& drive : drives_)
        if (drive.type != DriveType::Network && !drive.target.isEmpty() && !base.mkpath(drive.target))
            return fail(base.filePath(drive.target) + u": cannot create the folder"_s);
    for (const auto& share : shares_)
        if (!base.mkpath(share.folder))
            return fail(base.filePath(share.folder) + u": cannot create the folder"_s);
    // The profile is saved only after every drive and share folder exists.
    if (auto saved = replaceHostFile(profilePath(), text->toUtf8()); !saved)
        return fail(profilePath() + u": "_s + saved.error);

    // The platform is opened from the profile just written, so item paths map to host paths
    // through exactly the drives and shares listed there.
    auto platform = HostPlatform::open(profilePath(), &reason);
    if (!platform)
        return fail(reason);
    for (const auto& item : items_) {
        // The path is parsed without a current folder and must also map to a host path; otherwise
        // the item is refused before anything is created for it.
        const auto path = WindowsPath::parse(item.path);
        if (!path || platform->hostPath(item.path).isEmpty())
            return fail(item.path + u": not on a drive or share of the workstation"_s);
        // A file needs the folders above it, while a folder item needs its own path. When parent
        // gives none, nothing is created.
        const auto folder = item.bytes ? path->parent() : path;
        if (auto made = folder ? makeFolders(*platform, *folder) : IoResult::success(); !made)
            return fail(made.error);
        if (!item.bytes)
            continue;
        if (auto written = platform->writeFile(item.path, *item.bytes); !written)
            return fail(item.path + u": "_s + written.error);
        if (item.modified) {
            // The time is set after the bytes are written, through the file's host path, because
            // setFileTime works only on an open file.
            QFile file(platform->hostPath(item.path));
            if (!file.open(QIODevice::ReadWrite) ||
                !file.setFileTime(*item.modified, QFileDevice::FileModificationTime))
                return fail(item.path + u": "_s + file.errorString());
        }
    }
    // Registry values and then settings are applied in the order they were added. A failure names
    // the key.
    for (const auto& value : values_)
        if (auto saved = platform->setRegistryValue(value.key, value.name, value.value); !saved)
            return fail(value.key + u": "_s + saved.error);
    for (const auto& setting : settings_)
        if (auto saved =
                platform->saveSetting(setting.application, setting.section, setting.key, setting.value);
            !saved)
            return fail(setting.key + u": "_s + saved.error);
    return profilePath();
}

} // namespace zorbiut::platform
