#pragma once

#include "platform/Platform.h"

#include <QDate>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace zorbiut::platform {

struct ProfileDrive {
    QChar letter; // upper case
    DriveType type = DriveType::Unknown;
    QString folder; // absolute host folder; empty when the drive has none
    QString share;  // network drives: the remote path as listed, "\\SERVER\SHARE"
};

struct ProfileShare {
    QString name;   // "\\SERVER\SHARE" as listed
    QString folder; // absolute host folder
};

// The workstation profile: what the host pretends the Windows machine is.
// Missing keys take the defaults below; a missing user or domain stays unset,
// as on a machine where the system cannot tell them.
class WorkstationProfile {
public:
    static std::optional<WorkstationProfile> load(const QString& path, QString* error);
    // Parses the profile text; errors read "FILE:LINE: what is wrong".
    static std::optional<WorkstationProfile> parse(const QString& path, const QByteArray& bytes,
                                                   QString* error);

    QString path;   // absolute path of the profile file
    QString folder; // its folder, against which relative host folders are taken
    std::optional<QString> user;
    std::optional<QString> domain;
    QString system = QStringLiteral("C:\\WINDOWS\\SYSTEM32");
    int platformId = 2;
    QString program = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI");
    QString registry; // absolute host path of the registry file (default registry.reg beside the profile)
    std::optional<QDate> today;
    std::optional<QTime> now;
    QSize screen{9600, 7200};
    QMap<QChar, ProfileDrive> drives;
    QList<ProfileShare> shares;
    QStringList printers;
    std::optional<QStringList> fonts; // unset when the profile has no [fonts] section

    const ProfileShare* findShare(const QString& name) const;

    // The profile text with a network drive added or a drive removed; the
    // rest of the text (comments, order, other sections) is kept as it was.
    QByteArray textWithNetworkDrive(QChar letter, const QString& share) const;
    QByteArray textWithoutDrive(QChar letter) const;
    QByteArray text() const;

private:
    QStringList lines_; // without line ends
    QString lineEnd_ = QStringLiteral("\n");
    bool byteOrderMark_ = false;
};

QString driveTypeName(DriveType type);

} // namespace zorbiut::platform
