/*
 * Places the Pardo 2000 personnel module on the drive the technician names, and starts its
 * administration program. The window's pardoFolder field is the state these functions share:
 * showPardoDatabase derives it from the stored SharedConnect path, and CopyFiles replaces it with
 * the folder on the typed drive. CopyFiles creates the folders and copies any missing file from
 * the group folder, then lists the files that must be copied by hand. The administration button
 * copies first when the typed drive differs from the stored one, and saves the new database path.
 */
#include "launcher/Pardo.h"

#include "app/MainWindow.h"
#include "app/params/Blanks.h"
#include "launcher/Agdara2.h"
#include "settings/SettingsValues.h"

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

constexpr char16_t pardoApplication[] = u"Optibit\\Document Manager";
constexpr char16_t pardoSection[] = u"Database";
constexpr char16_t pardoKey[] = u"SharedConnect";
constexpr char16_t adminProgram[] = u"ZorbiAdmin.exe";
constexpr char16_t title[] = u"פרדו 2000";
constexpr int pardoYes = 1;

struct PardoFile {
    const char16_t* name;
    bool database; // in the DB folder
};
// The first entry is also the file whose path storeDatabasePath saves.
constexpr PardoFile pardoFiles[] = {
    {u"Departaments.mdb", true},
    {u"Pardo_Zorbi.mdb", true},
    {adminProgram, false},
};

QString databaseFolder(const QString& pardoFolder) {
    return pardoFolder + u"DB\\"_s;
}

QString driveOf(const QString& text) {
    // The drive is the first character after trimming blanks, for example "D" from " D:\...".
    return app::params::trimBlanks(text).left(1);
}

bool sameDrive(const QString& one, const QString& other) {
    // An empty drive never matches, so a blank drive box never counts as the stored drive.
    return !one.isEmpty() && one.compare(other, Qt::CaseInsensitive) == 0;
}

QString groupFolder(frmAgdara2& window) {
    return window.session().form<app::Phafprm>().TXT_ZRBGROUP.text();
}

// The manual-copy message: the missing administration program, then the
// missing databases.
QString missingFilesText(const QString& pardoFolder, bool adminMissing, const QStringList& databases) {
    QStringList parts;
    if (adminMissing)
        parts << u":לנתיב הבא ZorbiAdmin.exe יש להעתיק את הקובץ "_s + pardoFolder;
    if (!databases.isEmpty())
        parts << (databases.size() > 1 ? u" יש להעתיק את הקבצים הבאים: "_s : u" יש להעתיק את הקובץ הבא: "_s) +
                     databases.join(u", "_s) + u" :לנתיב הבא "_s + databaseFolder(pardoFolder);
    return parts.join(u"\r\n"_s);
}

QString adminPath(const frmAgdara2& window) {
    return window.pardoFolder + QString::fromUtf16(adminProgram);
}

bool askToCopy(frmAgdara2& window) {
    const MessageAnswer answer =
        window.prompts().message({QString::fromUtf16(title),
                                  u"הקובץ ZorbiAdmin.exe אינו קיים בנתיב הבא: "_s + window.pardoFolder +
                                      u"\r\n"_s + u"האם ברצונך להעתיק את הקבצים לנתיב זה"_s,
                                  MessageIcon::Question, MessageButtons::YesNo, true, true});
    return answer == MessageAnswer::Yes;
}

// The database now lives on the drive the technician named.
void storeDatabasePath(frmAgdara2& window) {
    const QString path = databaseFolder(window.pardoFolder) + pardoFiles[0].name;
    if (const auto saved = window.platform().saveSetting(QString::fromUtf16(pardoApplication),
                                                         QString::fromUtf16(pardoSection),
                                                         QString::fromUtf16(pardoKey), path);
        !saved) {
        window.prompts().message({QString::fromUtf16(title), u"Error: "_s + saved.error,
                                  MessageIcon::Exclamation, MessageButtons::Ok, true, false});
        return;
    }
    // The values copy, upper-cased, changes only after the setting is saved; on failure both stay
    // as they were.
    window.values().sharedConnect = path.toUpper();
}

void startAdministration(frmAgdara2& window) {
    platform::Platform& platform = window.platform();
    const QString typed = driveOf(window.Txt_PardoDB.text());
    // Same drive: until the program is found, the user is asked, and each Yes runs another copy.
    // No stops without starting anything.
    if (sameDrive(typed, driveOf(window.values().sharedConnect))) {
        while (!platform.fileExists(adminPath(window))) {
            if (!askToCopy(window))
                return;
            CopyFiles(window);
        }
    } else {
        // A new drive always copies first; the database path is saved only when a drive letter was
        // typed.
        CopyFiles(window);
        if (!typed.isEmpty())
            storeDatabasePath(window);
        if (!platform.fileExists(adminPath(window))) {
            window.prompts().message({QString::fromUtf16(title),
                                      u":אינו קיים בנתיב הבא ZorbiAdmin.exe הקובץ "_s + window.pardoFolder,
                                      MessageIcon::Exclamation, MessageButtons::Ok, true, false});
            return;
        }
    }
    platform.startProgram(adminPath(window), platform::WindowStyle::Normal);
}

} // namespace

void showPardoDatabase(frmAgdara2& window) {
    const QString& database = window.values().sharedConnect;
    window.Txt_PardoDB.setText(database.left(1));
    // For "D:\Pardo2000\DB\Departaments.mdb" the drive box gets "D" and "\DB\" is found at 12, so
    // pardoFolder is "D:\Pardo2000\". Without "\DB\" the folder is empty.
    const qsizetype folder = database.lastIndexOf(u"\\DB\\", -1, Qt::CaseInsensitive);
    window.pardoFolder = folder < 0 ? QString() : database.left(folder + 1);
}

void CopyFiles(frmAgdara2& window) {
    const QString drive = driveOf(window.Txt_PardoDB.text());
    // With no drive typed nothing changes, including pardoFolder.
    if (drive.isEmpty())
        return;
    platform::Platform& platform = window.platform();
    const QString group = groupFolder(window);
    window.pardoFolder =
        drive + (sameDrive(drive, group.left(1)) ? u":\\ZrbGroup\\Pardo2000\\"_s : u":\\Pardo2000\\"_s);
    // The Pardo folder is created before its DB subfolder.
    for (const QString& folder : {window.pardoFolder, databaseFolder(window.pardoFolder)})
        if (!platform.folderExists(folder))
            platform.createFolder(folder);

    const QString source = group + u"ZrbGroup\\pardo2000\\"_s;
    bool adminMissing = false;
    QStringList databases;
    for (const PardoFile& file : pardoFiles) {
        const QString name = QString::fromUtf16(file.name);
        const QString place =
            (file.database ? databaseFolder(window.pardoFolder) : window.pardoFolder) + name;
        // A file already in place is never overwritten.
        if (platform.fileExists(place))
            continue;
        const QString from = (file.database ? databaseFolder(source) : source) + name;
        // A file that could not be copied must be copied by hand as well.
        if (platform.fileExists(from) && platform.copyFile(from, place))
            continue;
        if (file.database)
            databases << name;
        else
            adminMissing = true;
    }
    if (adminMissing || !databases.isEmpty())
        window.prompts().message({QString(), missingFilesText(window.pardoFolder, adminMissing, databases),
                                  MessageIcon::None, MessageButtons::Ok, true, false});
}

void wirePardo(frmAgdara2& window) {
    forms::Control& pardo = window.control(u"cmbPardo2000"_s);
    pardo.onClick = [&window, &pardo] {
        // Position 1 of the list opens the database box and the administration button; any other
        // position closes them.
        const bool on = pardo.listIndex() == pardoYes;
        window.Txt_PardoDB.setEnabled(on);
        window.control(u"cmdZorbiAdmin"_s).setEnabled(on);
    };
    window.control(u"cmdZorbiAdmin"_s).onClick = [&window] { startAdministration(window); };
}

} // namespace zorbiut::launcher
