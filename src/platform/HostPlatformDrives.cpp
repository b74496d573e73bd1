/*
 * Answers the program's drive questions from the drive and share lists of the workstation profile,
 * and connects or disconnects network drives by editing the profile's text. Each change builds new
 * profile text, parses it to check it, writes it through replaceHostFile and only then adopts the
 * parsed profile, so the profile in memory and the file on disk change together or not at all.
 * These calls answer with the system's drive-connection numbers, not an IoResult.
 */
#include "platform/HostFile.h"
#include "platform/HostPlatform.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

// The system's answers for drive connections.
constexpr int noError = 0;
constexpr int badNetworkName = 67;
constexpr int alreadyAssigned = 85;
constexpr int badDevice = 1200;
constexpr int extendedError = 1208;
constexpr int notConnected = 2250;

// The letter of "P:", "p" or "P:\"; none for anything else.
std::optional<QChar> driveLetter(const QString& text) {
    const QString name = text.trimmed();
    if (name.isEmpty() || name.size() > 3 || !name.at(0).isLetter() || name.at(0).unicode() >= 128)
        return std::nullopt;
    if (name.size() >= 2 && name.at(1) != u':')
        return std::nullopt;
    if (name.size() == 3 && name.at(2) != u'\\' && name.at(2) != u'/')
        return std::nullopt;
    return name.at(0).toUpper();
}

// Text that a profile line can carry as it is.
bool profileCanHold(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || c == u';'; });
}

} // namespace

QStringList HostPlatform::driveRoots() const {
    QStringList roots;
    for (const auto& drive : profile_.drives)
        roots << QString(drive.letter) + u":\\"_s;
    return roots;
}

DriveType HostPlatform::driveType(const QString& root) const {
    if (const auto letter = driveLetter(root)) {
        const auto drive = profile_.drives.constFind(*letter);
        // A letter the profile does not list has no root folder.
        return drive == profile_.drives.cend() ? DriveType::NoRootFolder : drive->type;
    }
    // A share name counts as a network root only when the profile lists that share.
    if (isShareName(root) && profile_.findShare(root))
        return DriveType::Network;
    return DriveType::NoRootFolder;
}

QStringList HostPlatform::driveListEntries() const {
    QStringList entries;
    for (const auto& drive : profile_.drives) {
        // An entry holds the lower-case letter with a colon, such as "d:", and for a network drive
        // the share as the profile stores it in brackets.
        QString entry = QString(drive.letter.toLower()) + u':';
        if (drive.type == DriveType::Network)
            entry += u" ["_s + drive.share + u']';
        entries << entry;
    }
    return entries;
}

int HostPlatform::connectDrive(const QString& remote, const QString& /*password*/, const QString& local) {
    const auto letter = driveLetter(local);
    if (!letter)
        return badDevice;
    // Any letter the profile already has, local or network, is refused before the remote name is
    // looked at.
    if (profile_.drives.contains(*letter))
        return alreadyAssigned;
    const auto remotePath = WindowsPath::parse(remote.trimmed());
    // The remote must parse as a share path, not a drive path, whose root the profile lists as a
    // share.
    if (!remotePath || remotePath->onDrive() || !profile_.findShare(remotePath->root))
        return badNetworkName;
    const QString share = normalizedShareName(remote);
    if (!profileCanHold(share))
        return badNetworkName;
    const QByteArray text = profile_.textWithNetworkDrive(*letter, share);
    // The share goes into the profile as text: what reads back otherwise (a
    // line feed adding lines of its own, a ";" cutting it short) is no share.
    const auto edited = WorkstationProfile::parse(profile_.path, text, nullptr);
    // The parse's own error text is not wanted: any failure here is reported as a bad network
    // name.
    if (!edited || !edited->drives.contains(*letter) || edited->drives.value(*letter).share != share)
        return badNetworkName;
    if (!saveProfile(text))
        return extendedError;
    return noError;
}

int HostPlatform::disconnectDrive(const QString& local, bool /*force*/) {
    const auto letter = driveLetter(local);
    if (!letter)
        return notConnected;
    const auto drive = profile_.drives.constFind(*letter);
    // Only a network drive can be disconnected; a local drive or an unknown letter both answer not
    // connected.
    if (drive == profile_.drives.cend() || drive->type != DriveType::Network)
        return notConnected;
    if (!saveProfile(profile_.textWithoutDrive(*letter)))
        return extendedError;
    return noError;
}

IoResult HostPlatform::saveProfile(const QByteArray& text) {
    QString error;
    auto edited = WorkstationProfile::parse(profile_.path, text, &error);
    if (!edited)
        return IoResult::failure(error);
    // The file is replaced before profile_ is assigned, so a failed write leaves both the file and
    // the profile in memory as they were.
    if (auto saved = replaceHostFile(profile_.path, text); !saved)
        return saved;
    profile_ = std::move(*edited);
    return IoResult::success();
}

} // namespace zorbiut::platform
