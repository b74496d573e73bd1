// Opening the Run-As window: its folders, then the stored settings or the
// defaults. A failure never leaves the window usable: it is moved off the
// screen and closes itself a moment later.
#include "app/MainWindow.h"
#include "app/SharedHelpers.h"
#include "forms/GridFile.h"
#include "runas/PrmRunAs.h"
#include "runas/RunAsFolders.h"
#include "runas/RunAsMessages.h"
#include "settings/Agdara.h"

namespace zorbiut::runas {

namespace {

constexpr int rows = 6;
constexpr int cols = 3;
// The width of the letter W in the window's font, in twips: the value column
// holds thirty of them.
constexpr int letterWidth = 165;
constexpr int closeAfterMilliseconds = 300;

// The folder the client system is installed in, as the client settings
// window shows it; reading it loads that window when it is not loaded yet.
QString clientSystemPath(forms::Session& session) {
    return session.form<settings::frmAgdara>().txtSystemPath.text();
}

} // namespace

void PrmRunAs::load() {
    app::Phafprm& window = main();
    versionFolder = versionFolderOf(clientSystemPath(session()), window.TXT_CURRENT_DIR.text());
    storeFolder = storeFolderOf(window.TXT_DISTRIB.text());
    storeFile = storeFolder + QStringLiteral("\\RunAs.dat");
    if (!prepareStoreFolder() || !readStore())
        return;
    Vs.setFixedRows(1);
    Vs.setFixedCols(1);
}

bool PrmRunAs::prepareStoreFolder() {
    if (platform().folderExists(storeFolder))
        return true;
    const platform::IoResult created = platform().createFolder(storeFolder);
    if (created)
        return true;
    prompts().message(folderCreationFailed(
        storeFolder, {pathAccessError, storeFolder + QStringLiteral(": ") + created.error}));
    closeSoon();
    return false;
}

bool PrmRunAs::readStore() {
    if (platform().folderExists(storeFile)) {
        prompts().message(
            storeAccessFailed({pathAccessError, storeFile + QStringLiteral(": a folder, not a file")}));
        closeSoon();
        return false;
    }
    if (!platform().fileExists(storeFile)) {
        fillDefaults();
        return true;
    }
    const platform::IoResult loaded = forms::loadGrid(platform(), Vs, storeFile);
    if (!loaded || Vs.rows() != rows || Vs.cols() != cols) {
        const bool readable = platform().readFile(storeFile).has_value();
        const QString reason =
            loaded ? QStringLiteral("not the six rows and three columns of the settings") : loaded.error;
        prompts().message(storeLoadFailed(
            {readable ? badFileFormat : pathAccessError, storeFile + QStringLiteral(": ") + reason}));
        closeSoon();
        return false;
    }
    ToggleCipher();
    Vs.setColWidth(1, 30 * letterWidth);
    return true;
}

void PrmRunAs::fillDefaults() {
    QString user = app::GetWindowsUserName(platform());
    if (user.isEmpty())
        user = QStringLiteral("HDRXXXXX");
    const QString domain = platform().environmentVariable(QStringLiteral("USERDOMAIN")).value_or(QString());
    Vs.setCells({
        {QString(), QStringLiteral("נתון"), QStringLiteral("הערה")},
        {QStringLiteral("1"), user, QStringLiteral("RunAs User")},
        {QStringLiteral("2"), QStringLiteral("**********"), QStringLiteral("Password")},
        {QStringLiteral("3"), domain, QStringLiteral("Domain")},
        {QStringLiteral("4"), versionFolder + QStringLiteral("ZORBIVER.EXE"), QStringLiteral("Exe")},
        {QStringLiteral("5"), versionFolder.left(2) + u'\\', QStringLiteral("Drive of ZorbiVer.exe")},
    });
    Vs.setColWidth(1, 30 * letterWidth);
}

void PrmRunAs::closeSoon() {
    // Nothing of the window may be used in the moment before it closes.
    Vs.setVisible(false);
    for (forms::Control* command : {&Cmd_Ishur, &Cmd_Bitul, &Cmd_Erase, &Cmd_Bdika, &Cmd_Show_User_Password})
        command->setEnabled(false);
    Timer_Unload.setInterval(closeAfterMilliseconds);
    Timer_Unload.setEnabled(true);
}

} // namespace zorbiut::runas
