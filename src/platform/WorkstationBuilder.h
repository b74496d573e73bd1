#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace zorbiut::platform {

// Builds a workstation in a host folder: its profile, registry, drive and
// share folders and the files in them. Tests and the demo generator both
// build their workstations with it, e.g.
//
//   WorkstationBuilder b(dir);
//   b.user(u"IDP12345"_s).drive('C', DriveType::Fixed).share(u"\\\\SERVER\\SHARE"_s)
//       .networkDrive('P', u"\\\\SERVER\\SHARE"_s).file(u"C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s, bytes);
//   QString profile = b.write();
//
// Drive folders default to DIR/drive_c, share folders to DIR/share_server_share.
// Files and folders given by Windows path are made with every folder above them.
class WorkstationBuilder {
public:
    explicit WorkstationBuilder(QString folder);

    WorkstationBuilder& user(const QString& name);
    WorkstationBuilder& domain(const QString& name);
    WorkstationBuilder& systemFolder(const QString& path);
    WorkstationBuilder& platformId(int id);
    WorkstationBuilder& programFolder(const QString& path);
    WorkstationBuilder& today(QDate date);
    WorkstationBuilder& now(QTime time);
    WorkstationBuilder& screen(QSize twips);

    // A drive with its default host folder.
    WorkstationBuilder& drive(char letter, DriveType type);
    // A drive with the given host folder (relative to the workstation folder); empty: no folder.
    WorkstationBuilder& drive(char letter, DriveType type, const QString& hostFolder);
    WorkstationBuilder& cdrom(char letter) { return drive(letter, DriveType::CdRom); }
    WorkstationBuilder& networkDrive(char letter, const QString& share);
    WorkstationBuilder& share(const QString& name);
    WorkstationBuilder& share(const QString& name, const QString& hostFolder);

    WorkstationBuilder& file(const QString& path, const QByteArray& bytes,
                             std::optional<QDateTime> modified = std::nullopt);
    WorkstationBuilder& folder(const QString& path);
    WorkstationBuilder& printer(const QString& name);
    WorkstationBuilder& font(const QString& name);
    WorkstationBuilder& registryValue(const QString& key, const QString& name, const RegistryValue& value);
    WorkstationBuilder& setting(const QString& application, const QString& section, const QString& key,
                                const QString& value);

    QString folderPath() const { return folder_; }
    QString profilePath() const;
    static QString defaultDriveFolder(char letter);
    static QString defaultShareFolder(const QString& share);

    // Writes everything; answers the profile's path, or empty with the reason in error.
    QString write(QString* error = nullptr) const;

private:
    struct Drive {
        char letter;
        DriveType type;
        QString target; // host folder, or the share of a network drive
    };
    struct Share {
        QString name;
        QString folder;
    };
    struct Item {
        QString path;
        std::optional<QByteArray> bytes; // none: a folder
        std::optional<QDateTime> modified;
    };
    struct Value {
        QString key;
        QString name;
        RegistryValue value;
    };

    struct Setting {
        QString application;
        QString section;
        QString key;
        QString value;
    };

    WorkstationBuilder& set(const QString& key, const QString& value);
    std::optional<QString> profileText(QString* error) const;

    QString folder_;
    QStringList workstation_; // "key = value" lines
    QList<Drive> drives_;
    QList<Share> shares_;
    QList<Item> items_;
    QStringList printers_;
    std::optional<QStringList> fonts_;
    QList<Value> values_;
    QList<Setting> settings_;
};

} // namespace zorbiut::platform
