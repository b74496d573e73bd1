// The Run-As window's commands and its editing rules.
#include "app/MainWindow.h"
#include "distrib/VersionProgram.h"
#include "runas/PrmRunAs.h"

namespace zorbiut::runas {

namespace {
constexpr int valueColumn = 1;
constexpr int passwordRow = 2;
const QString eraseTitle = QStringLiteral("מחיקת הגדרות Run As");
} // namespace

// Only the values are typed into; the headings and notes stay as they are.
void PrmRunAs::currentCellChanged(int row, int column) {
    if (column == valueColumn && row > 0) {
        Vs.setEditable(true);
        Vs.startEditing();
    } else {
        Vs.setEditable(false);
    }
}

// The password cell shows an asterisk for every typed character and keeps
// the password itself as the cell's hidden value.
void PrmRunAs::passwordKey(int row, int column, QChar& key) {
    if (row != passwordRow || column != valueColumn)
        return;
    const bool replacing = Vs.editText().isEmpty() || Vs.editSelLength() == Vs.editText().size();
    QString password = replacing ? QString() : Vs.cellData(row, column);
    if (key == u'\b') {
        // A backspace takes back the last character rather than adding itself.
        if (!replacing)
            password.chop(1);
    } else {
        password += key;
        key = u'*';
    }
    Vs.setCellData(row, column, password);
}

void PrmRunAs::confirm() {
    const bool saved = SaveStore();
    // The grid holds enciphered text now.
    Vs.setVisible(false);
    if (saved)
        prompts().message({QStringLiteral("הגדרות Run As"), QStringLiteral("ההגדרות נשמרו"),
                           forms::MessageIcon::Information, forms::MessageButtons::Ok, true, false});
    session().unload(*this);
}

void PrmRunAs::cancel() {
    RemoveStoreFolder();
    session().unload(*this);
}

void PrmRunAs::erase() {
    const forms::MessageAnswer answer = prompts().message(
        {eraseTitle, QStringLiteral("נא לאשר מחקת הגדרות") + u'\n' + QStringLiteral("RunAs"),
         forms::MessageIcon::Information, forms::MessageButtons::YesNo, true, false});
    if (answer != forms::MessageAnswer::Yes)
        return;
    if (platform().fileExists(storeFile)) {
        const platform::IoResult deleted = platform().deleteFile(storeFile);
        if (!deleted) {
            prompts().message({eraseTitle, storeFile + u'\n' + deleted.error, forms::MessageIcon::Exclamation,
                               forms::MessageButtons::Ok, true, false});
            return;
        }
    }
    main().Cmd_RunAs.setColor(std::nullopt);
    prompts().message({eraseTitle, QStringLiteral("ההגדרות נמחקו"), forms::MessageIcon::Information,
                       forms::MessageButtons::Ok, true, false});
}

void PrmRunAs::showPassword() {
    prompts().message({QString(), Vs.cellData(passwordRow, valueColumn), forms::MessageIcon::None,
                       forms::MessageButtons::Ok, false, false});
}

void PrmRunAs::check() {
    // A check against settings that could not be saved would test the old ones.
    if (!SaveStore())
        return;
    ToggleCipher();
    platform().startProgram(distrib::checkRunAsCommand(versionFolder), platform::WindowStyle::Normal);
}

} // namespace zorbiut::runas
