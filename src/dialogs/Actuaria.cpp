/*
 * Builds the actuarial setup window from a fixed design table, then attaches handlers to the grid
 * and both buttons. The controls are created in the constructor's initialiser list, so the body
 * finds them in place.
 */
#include "dialogs/Actuaria.h"

#include "dialogs/KeyboardLanguage.h"
#include "settings/FormDesign.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

namespace {

using forms::ControlKind;
constexpr auto Label = ControlKind::Label;
constexpr auto Text = ControlKind::TextBox;
constexpr auto Frame = ControlKind::Frame;
constexpr auto Button = ControlKind::CommandButton;

// The grid column where company names are typed.
constexpr int nameColumn = 1;

// The grid comes first; the rows that name FrameUpload as their last field are placed inside that
// frame.
constexpr settings::ControlDesign design[] = {
    {ControlKind::Grid, u"Vs"},
    {Label, u"lblUser", u"משתמש אקטואריה"},
    {Text, u"Txt_User"},
    {Label, u"lblBkup", u"תיקיית גיבוי"},
    {Text, u"TXT_BKUP"},
    {ControlKind::CheckBox, u"CHK_Local", u"עבודה עם טבלאות אקטואריה מקומיות"},
    {Frame, u"FrameUpload", u"העלאת קבצים"},
    {Label, u"lblHttp", u"פרוטוקול", u"", u"FrameUpload"},
    {Text, u"TXT_HTTP", u"", u"http", u"FrameUpload"},
    {Label, u"lblServerName", u"שרת", u"", u"FrameUpload"},
    {Text, u"TXT_SERVER_NAME", u"", u"internet", u"FrameUpload"},
    {Label, u"lblComponent", u"רכיב", u"", u"FrameUpload"},
    {Text, u"TXT_COMPONENT", u"", u"testim/upfiles2.asp", u"FrameUpload"},
    {Button, u"Cmd_Ishur", u"אישור"},
    {Button, u"Cmd_Bitul", u"ביטול"},
};

} // namespace

Actuaria::Actuaria(forms::Session& session) : Form(session, u"Actuaria"_s), controlsBuilt_(buildControls()) {
    // A company's name is typed in Hebrew; every cell opens for typing at once.
    Vs.onRowColChange = [this](int, int column) {
        // Only entering the name column switches the keyboard; other columns keep whatever layout
        // is active.
        if (column == nameColumn)
            SetKeyboardLanguage(platform(), hebrewKeyboard, 0);
        Vs.startEditing();
    };
    Cmd_Ishur.onClick = [this] { confirm(); };
    // Cancel unloads the window without writing anything.
    Cmd_Bitul.onClick = [this] { this->session().unload(*this); };
}

bool Actuaria::buildControls() {
    setCaption(u"הגדרת מודול אקטואריה"_s);
    settings::addControls(*this, design);
    return true;
}

} // namespace zorbiut::dialogs
