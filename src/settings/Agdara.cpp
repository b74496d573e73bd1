/*
 * Runs the client settings window's life cycle. The constructor builds the controls, wires events,
 * commands and tools, then lets every attacher registered in the session's SettingsWindowCommands
 * add to the window. load() keeps loading raised while it scales the controls, fills the fields
 * from the Emu and app settings and the shared-connect setting, and clears appChanged at its end.
 * unloaded() closes the launcher window through LauncherLink.
 */
#include "settings/Agdara.h"

#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "settings/AppSettings.h"
#include "settings/EmuSettings.h"
#include "settings/LauncherLink.h"
#include "settings/SettingsValues.h"
#include "settings/SettingsWindowCommands.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

namespace {

constexpr int designWidth = 9600;
constexpr int designHeight = 7200;

// Where the Pardo 2000 module keeps its database path.
constexpr char16_t pardoApplication[] = u"Optibit\\Document Manager";
constexpr char16_t pardoSection[] = u"Database";
constexpr char16_t pardoKey[] = u"SharedConnect";

// Combo boxes and drive lists keep their designed height when scaled; their position, width and
// font still change.
bool keepsItsHeight(const forms::Control& control) {
    return control.kind() == forms::ControlKind::ComboBox || control.kind() == forms::ControlKind::DriveList;
}

} // namespace

frmAgdara::frmAgdara(forms::Session& session)
    : Form(session, QStringLiteral("frmAgdara")), controlsBuilt_(buildControls()) {
    wireEvents();
    wireCommands();
    wireTools();
    for (const auto& attach : session.shared<SettingsWindowCommands>().attachers)
        attach(*this);
}

app::Phafprm& frmAgdara::mainWindow() const {
    return session().form<app::Phafprm>();
}

SettingsValues& frmAgdara::values() const {
    return session().shared<SettingsValues>();
}

// The font list is filled and the panel hidden before the empty-screen check, so both happen even
// when scaling is skipped. Left and width scale by across, while top, height and font scale by
// down. On a 19200 x 14400 twip screen both factors are 2, so a control at left 100 and width 300
// moves to left 200 with width 600. int() truncates each result.
void frmAgdara::ScaleToScreen() {
    for (const QString& font : platform().fonts())
        cmbFontName.addItem(font);
    FrameZorbiApp.setVisible(false);
    const QSize screen = platform().screenTwips();
    if (screen.isEmpty())
        return;
    const double across = double(screen.width()) / designWidth;
    const double down = double(screen.height()) / designHeight;
    for (const auto& control : controls()) {
        const int height = keepsItsHeight(*control) ? control->height() : int(control->height() * down);
        control->setGeometry(int(control->left() * across), int(control->top() * down),
                             int(control->width() * across), height);
        control->setFontSize(control->fontSize() * down);
    }
}

void frmAgdara::showSecureFileState() {
    const bool active = platform().fileExists(values().clientRoot + u"ZSECURE.BIN"_s);
    cmdCRS.setEnabled(!active);
    txtCRS.setText(active ? u"מופעל"_s : u"הפעל>"_s);
}

void frmAgdara::load() {
    loading = true;
    ScaleToScreen();
    OpenEmuSettings(*this, *this);
    // Read after ScaleToScreen(), so both widths are in scaled twips.
    urlNormalWidth = TXT_URL(0).width();
    urlWideWidth = FrameGeneral.width() - 200;
    cmdAllUsers.setVisible(mainWindow().program().pathArgument);
    showSecureFileState();
    LoadAppSettings(*this);
    values().sharedConnect = platform()
                                 .setting(QString::fromUtf16(pardoApplication),
                                          QString::fromUtf16(pardoSection), QString::fromUtf16(pardoKey))
                                 .toUpper();
    // The setting is upper-cased first; an empty one disables the launcher button of index 3.
    if (values().sharedConnect.isEmpty())
        cmdOpen(3).setEnabled(false);
    // What loading put into the fields is no change of the technician's.
    appChanged = false;
    loading = false;
}

void frmAgdara::unloaded() {
    // The launcher window shares this window's line table: it goes with it.
    if (const auto& link = session().shared<LauncherLink>(); link.unloadWindow)
        link.unloadWindow(session());
}

} // namespace zorbiut::settings
