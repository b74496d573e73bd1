#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace zorbiut::platform {

class CipherComponent;

// Drive types answer as the system does.
enum class DriveType : int {
    Unknown = 0,
    NoRootFolder = 1,
    Removable = 2,
    Fixed = 3,
    Network = 4,
    CdRom = 5,
    RamDisk = 6,
};

// Window style of a started program.
enum class WindowStyle { Normal, NormalNoFocus, Minimized, Maximized };

// Outcome of a file operation: ok, or the system's reason in words and, where
// known, its error number (2 file not found, 3 path not found, 5 access
// denied, 183 already exists; 0 when not known).
struct IoResult {
    bool ok = true;
    QString error;
    int code = 0;
    static IoResult success() { return {}; }
    static IoResult failure(QString reason) { return {false, std::move(reason), 0}; }
    static IoResult failure(int systemError, QString reason) {
        return {false, std::move(reason), systemError};
    }
    explicit operator bool() const { return ok; }
};

// A registry value: text (REG_SZ) or a 32-bit number (REG_DWORD).
using RegistryValue = std::variant<QString, quint32>;

// What the program asks the host for: always in Windows terms (paths such as
// C:\ZRBGROUP\GUIZORBI\HAFAZA.INI or \\SERVER\SHARE\GUI\). Nothing above this
// layer touches the host's files, processes or settings directly.
class Platform {
public:
    virtual ~Platform() = default;

    // --- files and folders (Windows paths; relative ones start at the current folder)
    virtual bool fileExists(const QString& path) const = 0;
    virtual bool folderExists(const QString& path) const = 0;
    virtual std::optional<qint64> fileLength(const QString& path) const = 0;
    virtual std::optional<QDateTime> lastModified(const QString& path) const = 0;
    virtual bool isReadOnly(const QString& path) const = 0;
    virtual IoResult setReadOnly(const QString& path, bool readOnly) = 0;
    virtual std::optional<QByteArray> readFile(const QString& path) const = 0;
    // Creates or truncates, as opening a file for output does.
    virtual IoResult writeFile(const QString& path, const QByteArray& bytes) = 0;
    virtual IoResult appendFile(const QString& path, const QByteArray& bytes) = 0;
    // Writes the bytes to a file beside the old one (named tempName when given)
    // and renames it over the old one in one step. On failure the old file is
    // left as it was.
    virtual IoResult replaceFile(const QString& path, const QByteArray& bytes,
                                 const QString& tempName = {}) = 0;
    virtual IoResult copyFile(const QString& from, const QString& to) = 0; // overwrites
    virtual IoResult deleteFile(const QString& path) = 0;
    // Deletes the files matching a pattern such as C:\X\*.VER; answers how many went.
    virtual int deleteFiles(const QString& pattern) = 0;
    virtual IoResult createFolder(const QString& path) = 0;
    virtual IoResult removeFolder(const QString& path) = 0;
    virtual IoResult rename(const QString& from, const QString& to) = 0;
    enum class ListKind { Files, Folders, Both };
    // Names (not paths) matching the pattern's last part, case-insensitively
    // sorted; the pattern's folder part is resolved as any path.
    virtual QStringList list(const QString& pattern, ListKind kind = ListKind::Files) const = 0;
    virtual QString currentFolder() const = 0;
    virtual IoResult setCurrentFolder(const QString& path) = 0;
    // The host file behind a Windows path, for adapters over host libraries (the
    // zip library). Empty when the path lies on no known drive or share.
    virtual QString hostPath(const QString& path) const = 0;

    // --- profile (INI) files, read and written as the system's profile-string
    // calls do; sections, keys and values are bytes of the ANSI code page.
    // The key's value cut to bufferSize - 1 bytes; the default, without its
    // trailing blanks, when the file, the section or the key is missing.
    virtual QByteArray profileString(const QString& file, const QByteArray& section, const QByteArray& key,
                                     const QByteArray& defaultValue, int bufferSize) const = 0;
    // Sets the key, creating the file and the section when they are missing, or
    // with no value removes it. Only the key's line changes; the file is
    // rewritten beside itself and renamed over the old one.
    virtual IoResult writeProfileString(const QString& file, const QByteArray& section, const QByteArray& key,
                                        const std::optional<QByteArray>& value) = 0;
    // Removes the section with all its lines.
    virtual IoResult deleteProfileSection(const QString& file, const QByteArray& section) = 0;

    // --- drives
    // Roots of the drives the workstation has, in letter order: "A:\", "C:\", ...
    virtual QStringList driveRoots() const = 0;
    virtual DriveType driveType(const QString& root) const = 0;
    // Drive-list entries: "c:", and for a network drive "p: [\\SERVER\SHARE]".
    virtual QStringList driveListEntries() const = 0;
    // 0, 85 (letter in use) or 67 (share unknown).
    virtual int connectDrive(const QString& remote, const QString& password, const QString& local) = 0;
    // 0, or 2250 when the letter is not a network drive.
    virtual int disconnectDrive(const QString& local, bool force) = 0;

    // --- registry; keys are full paths such as HKEY_CURRENT_USER\Software\X
    virtual std::optional<RegistryValue> registryValue(const QString& key, const QString& name) const = 0;
    virtual bool registryKeyExists(const QString& key) const = 0;
    virtual IoResult setRegistryValue(const QString& key, const QString& name,
                                      const RegistryValue& value) = 0;
    virtual IoResult deleteRegistryValue(const QString& key, const QString& name) = 0;
    // Deletes the key with everything below it on 95/98; on NT (platformId 2)
    // a key that has subkeys is refused with 5, as the system does.
    virtual IoResult deleteRegistryKey(const QString& key) = 0;
    virtual QStringList registrySubkeys(const QString& key) const = 0;

    // The per-user settings store; a value never written reads as empty text.
    QString setting(const QString& application, const QString& section, const QString& key) const;
    IoResult saveSetting(const QString& application, const QString& section, const QString& key,
                         const QString& value);

    // --- facts about the user and the machine
    virtual std::optional<QString> userName() const = 0;
    virtual std::optional<QString> environmentVariable(const QString& name) const = 0;
    virtual QString systemFolder() const = 0; // no final backslash
    virtual int platformId() const = 0;       // 0 Win32s, 1 95/98, 2 NT
    virtual QString programFolder() const = 0;
    virtual QDateTime now() const = 0;
    virtual QSize screenTwips() const = 0;
    virtual QStringList printers() const = 0;
    // Empty when the workstation does not list its fonts (the GUI then uses its own).
    virtual QStringList fonts() const = 0;

    // --- programs
    // Starts a command line without waiting and answers 0, or the system's error
    // number when the start failed (53 when the program file named at the head of
    // the command line does not exist). The start is always reported to the
    // observer; on a host that cannot run the program, that is all that happens.
    virtual int startProgram(const QString& commandLine, WindowStyle style) = 0;
    virtual void activateKeyboardLayout(const QString& layout) = 0;

    // --- the shell
    // The program that opens a file of the file's kind, as FindExecutable finds
    // it: its path and a code above 32, or no path and the system's code (2 the
    // file does not exist, 31 no program is associated with its kind).
    struct Executable {
        QString program;
        int code = 0;
    };
    virtual Executable findExecutable(const QString& file) const = 0;
    // Opens the program with the parameters, as ShellExecute "open" does;
    // answers a code above 32, or the system's code (2 the program does not
    // exist). The start is reported as any other.
    virtual int shellExecute(const QString& program, const QString& parameters, WindowStyle style) = 0;

    // --- components of the client system
    // The file cipher, or nullptr when it cannot be created.
    virtual std::unique_ptr<CipherComponent> createCipherComponent();

    // Told of every program start and keyboard layout (the transcript listens).
    struct Observer {
        std::function<void(const QString& commandLine, WindowStyle style, int error)> programStarted;
        std::function<void(const QString& layout)> keyboardLayoutActivated;
    };
    void setObserver(Observer observer) { observer_ = std::move(observer); }

protected:
    void reportStart(const QString& commandLine, WindowStyle style, int error) const;
    void reportKeyboardLayout(const QString& layout) const;

private:
    Observer observer_;
};

} // namespace zorbiut::platform
