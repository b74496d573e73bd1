#pragma once

#include "platform/Platform.h"
#include "platform/ProgramCommand.h"
#include "platform/RegistryTree.h"
#include "platform/WindowsPath.h"
#include "platform/WorkstationProfile.h"

#include <memory>

namespace zorbiut::platform {

// The platform on a host that is not Windows: a workstation profile says
// which drives, shares, user and registry the program sees, and every Windows
// path is mapped onto host folders through it.
class HostPlatform : public Platform {
public:
    // Reads the profile and its registry file. On failure the error names the
    // file and the line, for example "/x/ws.ini:7: unknown drive type 'floppy'".
    static std::unique_ptr<HostPlatform> open(const QString& profilePath, QString* error);

    QString profilePath() const { return profile_.path; }

    // The Windows path under which the workstation sees a host file or folder
    // (for the GUI's file dialogs): through the drive or share whose host
    // folder holds it most closely, drives before shares. None when it lies
    // outside them all.
    std::optional<QString> windowsPathOf(const QString& hostPath) const;

    // Lets EXPLORER, NOTEPAD.EXE and ZORBIUT.EXE start something on the host,
    // and a browser opened with a web address open it in the host's browser.
    // Off unless turned on: headless runs and tests never start anything.
    void setLaunchesHostPrograms(bool launches) { launches_ = launches; }
    // How a host program is started; by default detached through QProcess.
    using HostLauncher = std::function<void(const QString& program, const QStringList& arguments)>;
    void setHostLauncher(HostLauncher launcher) { launcher_ = std::move(launcher); }
    // Told of every start that succeeded but that this host only recorded,
    // running nothing (a batch file, the client system's programs, or any
    // start while host programs are off), so that a person can be shown it.
    // A real workstation runs every start; only a simulated one has these.
    using RecordedStartListener = std::function<void(const QString& commandLine)>;
    void setRecordedStartListener(RecordedStartListener listener) { recordedStart_ = std::move(listener); }

    bool fileExists(const QString& path) const override;
    bool folderExists(const QString& path) const override;
    std::optional<qint64> fileLength(const QString& path) const override;
    std::optional<QDateTime> lastModified(const QString& path) const override;
    bool isReadOnly(const QString& path) const override;
    IoResult setReadOnly(const QString& path, bool readOnly) override;
    std::optional<QByteArray> readFile(const QString& path) const override;
    IoResult writeFile(const QString& path, const QByteArray& bytes) override;
    IoResult appendFile(const QString& path, const QByteArray& bytes) override;
    IoResult replaceFile(const QString& path, const QByteArray& bytes, const QString& tempName = {}) override;
    IoResult copyFile(const QString& from, const QString& to) override;
    IoResult deleteFile(const QString& path) override;
    int deleteFiles(const QString& pattern) override;
    IoResult createFolder(const QString& path) override;
    IoResult removeFolder(const QString& path) override;
    IoResult rename(const QString& from, const QString& to) override;
    QStringList list(const QString& pattern, ListKind kind = ListKind::Files) const override;
    QString currentFolder() const override;
    IoResult setCurrentFolder(const QString& path) override;
    QString hostPath(const QString& path) const override;

    QByteArray profileString(const QString& file, const QByteArray& section, const QByteArray& key,
                             const QByteArray& defaultValue, int bufferSize) const override;
    IoResult writeProfileString(const QString& file, const QByteArray& section, const QByteArray& key,
                                const std::optional<QByteArray>& value) override;
    IoResult deleteProfileSection(const QString& file, const QByteArray& section) override;

    QStringList driveRoots() const override;
    DriveType driveType(const QString& root) const override;
    QStringList driveListEntries() const override;
    int connectDrive(const QString& remote, const QString& password, const QString& local) override;
    int disconnectDrive(const QString& local, bool force) override;

    std::optional<RegistryValue> registryValue(const QString& key, const QString& name) const override;
    bool registryKeyExists(const QString& key) const override;
    IoResult setRegistryValue(const QString& key, const QString& name, const RegistryValue& value) override;
    IoResult deleteRegistryValue(const QString& key, const QString& name) override;
    IoResult deleteRegistryKey(const QString& key) override;
    QStringList registrySubkeys(const QString& key) const override;

    std::optional<QString> userName() const override;
    std::optional<QString> environmentVariable(const QString& name) const override;
    QString systemFolder() const override;
    int platformId() const override;
    QString programFolder() const override;
    QDateTime now() const override;
    QSize screenTwips() const override;
    QStringList printers() const override;
    QStringList fonts() const override;

    int startProgram(const QString& commandLine, WindowStyle style) override;
    void activateKeyboardLayout(const QString& layout) override;

    Executable findExecutable(const QString& file) const override;
    int shellExecute(const QString& program, const QString& parameters, WindowStyle style) override;

private:
    HostPlatform(WorkstationProfile profile, RegistryTree registry);

    std::optional<WindowsPath> windowsPath(const QString& path) const;
    // Host folder standing for a drive or share root; empty when there is none.
    QString hostRoot(const QString& root) const;
    // The host path of a Windows path: existing names in their host spelling
    // (an exact match first, then any case), the rest as given.
    QString resolve(const WindowsPath& path) const;
    QString resolve(const QString& path) const;
    // Whether the folder that would hold the path exists.
    bool folderAboveExists(const QString& path) const;
    // A path that names nothing, as the system says it: file not found (2), or
    // path not found (3) when the folder above it is missing too.
    IoResult notFound(const QString& path) const;
    IoResult saveProfile(const QByteArray& text);
    IoResult rewriteProfileFile(const QString& file,
                                const std::function<QByteArray(const QByteArray&)>& edit);
    IoResult saveRegistry();
    // Answers whether something was started on the host.
    bool launchOnHost(const QString& commandLine) const;
    int startError(const ProgramCommand& command) const;

    WorkstationProfile profile_;
    RegistryTree registry_;
    QByteArray savedRegistry_; // the registry as last read or written, to fall back on
    std::optional<WindowsPath> current_;
    bool launches_ = false;
    HostLauncher launcher_;
    RecordedStartListener recordedStart_;
};

} // namespace zorbiut::platform
