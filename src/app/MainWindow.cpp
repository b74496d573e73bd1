/*
 * Runs the main window's start-up. It picks the root folder from the Windows user and reads the
 * command-line argument, which may request the unattended run and may give a drive letter or a
 * full path. With no argument it finds the installation drive from a saved setting or by probing
 * drives C, D and E. It then confirms that the client folder exists, reads the layout marker,
 * loads the parameters and companion files, and fills the path, version and run-as controls.
 * driveLetter and ProgramValues::rootFolderName must be final before fillPathFields and
 * checkClientFolder build paths from them, and each start-up failure ends the session through
 * endStartup.
 */
#include "app/MainWindow.h"

#include "app/MainWindowCommands.h"
#include "app/MainWindowTexts.h"
#include "app/ProgramValues.h"
#include "app/SharedHelpers.h"
#include "app/params/Blanks.h"
#include "text/TextFile.h"

namespace zorbiut::app {

using forms::Message;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// These ids find the installation under NEWDLPIR\ instead of ZRBGROUP\.
bool isSpecialUser(const QString& user) {
    return user == u"VEV4420" || user == u"VEV1930" || user == u"VEV0556";
}

// These two fall back to ZRBGROUP\ when NEWDLPIR\ is not there.
bool fallsBackToDefaultRoot(const QString& user) {
    return user == u"VEV4420" || user == u"VEV1930";
}

// A first character of "\" or "/" comes from a network path argument such as "\\SRV\SHARE", and
// such paths get no "X:\" prefix.
bool isNetworkLetter(const QString& letter) {
    return letter == u"\\" || letter == u"/";
}

// Swaps only the first character, e.g. "C:\GUI\" with "D" gives "D:\GUI\"; empty text becomes just
// the letter.
QString withFirstCharacter(const QString& text, const QString& first) {
    return text.isEmpty() ? first : first + text.mid(1);
}

constexpr unsigned lightCyan = 0x00FFFF;

} // namespace

// buildControls runs in the initializer list, and the window's own events are wired before any
// attacher sees the window.
Phafprm::Phafprm(forms::Session& session)
    : Form(session, QStringLiteral("Phafprm")), controlsBuilt_(buildControls()) {
    wireEvents();
    for (const auto& attach : session.shared<MainWindowCommands>().attachers)
        attach(*this);
}

// Shared by the whole session, so the root and layout chosen here reach the other windows and
// commands.
ProgramValues& Phafprm::program() const {
    return session().shared<ProgramValues>();
}

void Phafprm::load() {
    ProgramValues& values = program();
    // The default root is set first; a path argument further down replaces whichever root was
    // chosen here.
    values.rootFolderName = QStringLiteral("ZRBGROUP\\");
    const QString user = GetWindowsUserName(platform());
    if (isSpecialUser(user))
        values.rootFolderName = QStringLiteral("NEWDLPIR\\");
    values.pathArgument = false;
    settingsChanged = false;
    parametersComplete = false;

    QString argument = values.commandLine.trimmed();
    // The prefix is matched in any case, and only the field after the first semicolon is kept:
    // "java;D:\ZRB;x" leaves "D:\ZRB".
    if (argument.toUpper().startsWith(u"JAVA;")) {
        unattended = true;
        argument = argument.section(u';', 1, 1);
        truncateLog();
        writeLog(QStringLiteral("Begin Zorbiut with Command ") + values.commandLine);
    }

    if (argument.isEmpty()) {
        // findInstallation either returns true or ends the session.
        if (!findInstallation())
            return;
    } else {
        // Only the first character is taken, so "\\SRV\SHARE" yields "\" and is handled as a
        // network path.
        driveLetter = argument.left(1).toUpper();
    }

    // Shorter arguments such as "D" or "D:" only pick the drive and keep the default root.
    // Example: "d:\zrb" gives root "D:\ZRB\", rootFolderName "ZRB\" and PRTDSK folder
    // "D:\ZRB\GUIZORBI\TRN\".
    if (argument.size() >= 3) {
        QString root = argument.toUpper();
        if (!root.endsWith(u'\\'))
            root += u'\\';
        const QString suffix = QString(9, u' ') + QStringLiteral("Path: ");
        if (isNetworkLetter(driveLetter)) {
            // For a network path the whole path, including the server part, becomes the root
            // folder name.
            values.rootFolderName = root;
            TXT_TrnPath.setText(root + QStringLiteral("GUIZORBI\\TRN\\"));
            setCaption(caption() + suffix + root.chopped(1));
        } else {
            values.rootFolderName = root.mid(3);
            TXT_TrnPath.setText(driveLetter + QStringLiteral(":\\") + values.rootFolderName +
                                QStringLiteral("GUIZORBI\\TRN\\"));
            setCaption(caption() + suffix + driveLetter + QStringLiteral(":\\") +
                       values.rootFolderName.chopped(1));
        }
        // This flag makes showRootInUse rewrite TXT_TrnPath if checkClientFolder later falls back
        // to another root.
        values.pathArgument = true;
    }

    fillPathFields();
    if (!checkClientFolder())
        return;

    // Must follow checkClientFolder, because clientFile builds the marker path from clientFolder.
    readNewTreeMarker();
    showDrives();
    // The text is set before the items are added; loadParameters may then replace it with the
    // saved type.
    CMB_SUGHAFAZA.setText(texts::distributionTypes().constFirst());
    for (const QString& type : texts::distributionTypes())
        CMB_SUGHAFAZA.addItem(type);

    loadParameters();

    const QStringList types = texts::distributionTypes();
    const QString typeText = CMB_SUGHAFAZA.text();
    // Only the types at positions 6, 7 and 9 of the list get a distinct effect; any other choice
    // passes -1.
    const int type = typeText == types[6] ? 6 : typeText == types[7] ? 7 : typeText == types[9] ? 9 : -1;
    applyDistributionType(type);
    if (type == 6 || type == 7) {
        const QString site = platform().setting(QString::fromUtf16(texts::settingsApplication),
                                                QString::fromUtf16(texts::downloadSection),
                                                QString::fromUtf16(texts::downloadSiteKey));
        // The second site entry is chosen only on an exact match of the saved value; anything
        // else, including an empty value, selects the first.
        Cmb_WebZorbi.setListIndex(site == Cmb_WebZorbi.items().value(1) ? 1 : 0);
    }
    CMB_ZORBIVER.setText(checkMode);

    const QString idClass = params::trimBlanks(TXT_USERNAME.text()).toUpper().left(3);
    if (idClass == u"VEV" || idClass == u"IDH")
        TXT_DISTRIB.setText(QStringLiteral("P:\\GUI\\"));

    const QString cdRoot = FindFileOnCdDrive(platform(), QStringLiteral("edcon\\setup.bat"));
    // cdRoot is joined directly to "edcon\", so it is expected to end in a separator.
    if (!cdRoot.isEmpty())
        TXT_DiskDrive.setText(cdRoot + QStringLiteral("edcon\\"));

    // Runs after TXT_DISTRIB has its final value for this start-up.
    deriveMapping(true);

    updateRunAsButton();
    if (platform().fileExists(params::trimBlanks(TXT_DISTRIB.text()) + QStringLiteral("RUNAS\\RUNAS.DAT")))
        Cmd_RunAs.setColor(lightCyan);

    loadCompanionFiles();
    TXT_WINDOWS.setText(GetSystemFolder(platform()));
    if (!TXT_WINDOWS.text().isEmpty())
        TXT_WINDOWS.setEnabled(false);

    showVersionLabel();

    // Starts the reminder, whose handler stops the timer on its first tick.
    if (!parametersComplete)
        Timer_Msg.setInterval(500);

    if (unattended) {
        const auto& run = session().shared<MainWindowCommands>().unattendedRun;
        // With no unattendedRun registered, the run is still recorded as a failure, so the caller
        // never reads an empty outcome as success.
        session().shared<UnattendedOutcome>() =
            run ? run(*this)
                : UnattendedOutcome::failed(QStringLiteral("this program has no unattended repair"));
        session().end();
    }
}

bool Phafprm::findInstallation() {
    const QString registered = platform().setting(QString::fromUtf16(texts::settingsApplication),
                                                  QString::fromUtf16(texts::startupSection),
                                                  QString::fromUtf16(texts::registeredDriveKey));
    // A registered drive wins over probing; its full text goes to TXT_ZRBGROUP, and its first
    // character becomes the drive letter.
    if (!registered.isEmpty()) {
        TXT_ZRBGROUP.setText(registered);
        driveLetter = registered.left(1).toUpper();
        return true;
    }
    for (const QString& letter : {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")}) {
        // The probe looks under the fixed names, whatever the root folder name.
        const auto length =
            text::measure(platform(), letter + QStringLiteral(":\\ZRBGROUP\\GUIZORBI\\ZORBIVER.DAT"),
                          text::WhenAbsent::LeaveAbsent);
        // The first drive of C, D, E whose ZORBIVER.DAT measures at least 80 is taken; an absent
        // file is not created by the probe.
        if (length && *length >= 80) {
            driveLetter = letter;
            return true;
        }
    }
    // No drive matched, so driveLetter still holds its earlier value, which is empty on a first
    // start.
    writeLog(QStringLiteral("Konan = ") + driveLetter);
    endStartup({QStringLiteral("תחזוקת זורבי פרו"),
                QStringLiteral("לא מצליח לזהות את הכונן בו מותקנת תוכנת זורבי פרו"), MessageIcon::Exclamation,
                MessageButtons::Ok, false, true},
               QStringLiteral("no installation of the client system was found on drive C, D or E"));
}

QString Phafprm::installationFolder() const {
    const QString& root = program().rootFolderName;
    // E.g. "D" with root "ZRBGROUP\" gives "D:\ZRBGROUP\"; a network root is already a full path.
    return isNetworkLetter(driveLetter) ? root : driveLetter + QStringLiteral(":\\") + root;
}

void Phafprm::showRootInUse() {
    TXT_CURRENT_DIR.setText(installationFolder());
    // Only a path argument puts the root into the PRTDSK folder; otherwise
    // it keeps its designed or saved text.
    if (program().pathArgument)
        TXT_TrnPath.setText(installationFolder() + QStringLiteral("GUIZORBI\\TRN\\"));
}

void Phafprm::fillPathFields() {
    TXT_CURRENT_DIR.setText(installationFolder());
    if (isNetworkLetter(driveLetter)) {
        TXT_ZRBGROUP.setText(QString());
    } else {
        // Design texts begin with "C", so replacing the first character moves them to the drive in
        // use.
        TXT_TrnPath.setText(withFirstCharacter(TXT_TrnPath.text(), driveLetter));
        TXT_ZRBGROUP.setText(withFirstCharacter(TXT_ZRBGROUP.text(), driveLetter));
    }
    // Items are appended on every call, so this must run once per load.
    CMB_ZORBIVER.addItem(QStringLiteral("DateTime"));
    CMB_ZORBIVER.addItem(QStringLiteral("DateOnly"));
    CMB_ZORBIVER.setListIndex(0);
}

bool Phafprm::checkClientFolder() {
    ProgramValues& values = program();
    const QString user = GetWindowsUserName(platform());
    // At most two passes: the second happens only for a fallback user whose first root was
    // missing.
    for (int attempt = 0;; ++attempt) {
        const QString drivePart =
            isNetworkLetter(driveLetter) ? QString() : driveLetter + QStringLiteral(":\\");
        // E.g. drive "D" and root "NEWDLPIR\" give "D:\NEWDLPIR\GUIZORBI\"; the trailing separator
        // is dropped for the existence check.
        clientFolder = drivePart + values.rootFolderName + QStringLiteral("GUIZORBI\\");
        // Each pass resets the layout to the default tree; readNewTreeMarker may switch it
        // afterwards.
        values.newTreeLayout = false;
        values.packageFolderName = QStringLiteral("DISTRIB");
        if (platform().folderExists(clientFolder.chopped(1)))
            return true;
        if (attempt == 0 && fallsBackToDefaultRoot(user)) {
            values.rootFolderName = QStringLiteral("ZRBGROUP\\");
            // The commands that follow take their paths from these fields:
            // they must name the root in use, not the one that was missing.
            showRootInUse();
            continue;
        }
        // Cleared so that the next start probes the drives again.
        const auto clearRegisteredDrive = [this] {
            platform().saveSetting(QString::fromUtf16(texts::settingsApplication),
                                   QString::fromUtf16(texts::startupSection),
                                   QString::fromUtf16(texts::registeredDriveKey), QString());
        };
        // endStartup does not return, so the loop never continues past a failed last pass.
        endStartup({QStringLiteral("שגיאה"),
                    QStringLiteral("לא קיים ניתוב לספריית העבודה") + QStringLiteral("\r\n") + clientFolder,
                    MessageIcon::Critical, MessageButtons::Ok, true, true},
                   QStringLiteral("there is no route to the client folder ") + clientFolder,
                   clearRegisteredDrive);
    }
}

void Phafprm::endStartup(const forms::Message& message, const QString& reason,
                         const std::function<void()>& afterMessage) {
    // Nobody watches the unattended run: a message box would wait for no one,
    // so its text goes to the log and the reason to whoever started the run.
    if (unattended) {
        writeLog(message.text);
        session().shared<UnattendedOutcome>() = UnattendedOutcome::failed(reason);
    } else {
        prompts().message(message);
    }
    // Runs after the message is shown or logged, in both modes, and before the session ends.
    if (afterMessage)
        afterMessage();
    session().end();
}

void Phafprm::readNewTreeMarker() {
    const QString marker = clientFile(QStringLiteral("NEWTREE.DAT"));
    // A missing marker is created by the measure; if it is shorter than 5 or cannot be measured,
    // the marker is deleted.
    const auto length = text::measure(platform(), marker, text::WhenAbsent::Create);
    if (!length || *length < 5) {
        platform().deleteFile(marker);
        return;
    }
    ProgramValues& values = program();
    values.newTreeLayout = true;
    values.packageFolderName = QStringLiteral("NEWDLPIR");
    LblDist.setCaption(QStringLiteral("NEWDLPIR"));
    Label2.setCaption(QString::fromUtf16(texts::newTreeHeading));
}

void Phafprm::updateRunAsButton() {
    // Enabled on every call first, so leaving TXT_CURRENT_DIR re-decides the state from the
    // current text.
    Cmd_RunAs.setEnabled(true);
    scratch = TXT_CURRENT_DIR.text().toUpper();
    if (scratch.contains(u"ZRBTSR\\"))
        Cmd_RunAs.setEnabled(false);
}

void Phafprm::showVersionLabel() {
    const QString startup = TXT_ZRBGROUP.text() + QStringLiteral("ZRBGroup\\StartUp\\StartUp.exe");
    // Without StartUp.exe or its time, lblVer keeps its design caption.
    if (!platform().fileExists(startup))
        return;
    const auto modified = platform().lastModified(startup);
    if (!modified)
        return;
    // Formatted from the date itself, so that a time of exactly midnight
    // still shows its date.
    const QString date = modified->date().toString(QStringLiteral("dd/MM/yyyy"));
    // The heading follows the layout chosen by readNewTreeMarker.
    lblVer.setCaption((program().newTreeLayout ? QStringLiteral("גירסת זורבי PRO מתאריך - ")
                                               : QStringLiteral("גירסת חלונות דלפיר מתאריך - ")) +
                      date);
}

} // namespace zorbiut::app
