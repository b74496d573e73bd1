// Keeping the grid in RunAs.dat: enciphered on the way out, deciphered on
// the way in.
#include "app/MainWindow.h"
#include "forms/GridFile.h"
#include "runas/Cryptor.h"
#include "runas/PrmRunAs.h"
#include "runas/RunAsMessages.h"

namespace zorbiut::runas {

namespace {
// Files in the field were written under this key: never change it.
const QString storeKey = QStringLiteral("KRAVMELONSTEP482");
constexpr int valueColumn = 1;
constexpr int noteColumn = 2;
constexpr int passwordRow = 2;
constexpr unsigned lightCyan = 0x00FFFF;
} // namespace

void PrmRunAs::ToggleCipher() {
    for (int row = 0; row < Vs.rows(); ++row)
        for (const int column : {valueColumn, noteColumn})
            Vs.setCell(row, column, Rc4Convert(Vs.cell(row, column), storeKey));
    Vs.setCellData(passwordRow, valueColumn, Rc4Convert(Vs.cellData(passwordRow, valueColumn), storeKey));
}

bool PrmRunAs::SaveStore() {
    // What is still being typed belongs to the settings, and must not land in
    // the cell after it was enciphered.
    Vs.finishEditing();
    ToggleCipher();
    const platform::IoResult saved = forms::saveGrid(platform(), Vs, storeFile);
    if (!saved) {
        ToggleCipher();
        prompts().message(storeSaveFailed({pathAccessError, storeFile + QStringLiteral(": ") + saved.error}));
        return false;
    }
    // The button tells whoever looks at the main window that settings are kept.
    main().Cmd_RunAs.setColor(lightCyan);
    return true;
}

void PrmRunAs::RemoveStoreFolder() {
    if (!storeFolder.isEmpty())
        platform().removeFolder(storeFolder);
}

} // namespace zorbiut::runas
