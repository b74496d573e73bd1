/*
 * Builds every control of the launcher settings window from tables, called from the constructor's
 * member initialisers. Frames go first so the other rows can name them as containers. Next come
 * the fields bound to Emu.ini, starting after the client settings window's slots, then the
 * remaining controls and a grid of launcher buttons, each with an order box. Last, the combo
 * items, the starting visibility and the geometry in twips are set.
 */
#include "launcher/Agdara2.h"
#include "launcher/AppButtons.h"
#include "settings/FormDesign.h"
#include "settings/SiteAddresses.h"

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

namespace {

using forms::ControlKind;
using settings::BoundFieldDesign;
using settings::ControlDesign;
// Short aliases that keep the table rows on few lines.
constexpr ControlKind Text = ControlKind::TextBox;
constexpr ControlKind Combo = ControlKind::ComboBox;
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Button = ControlKind::CommandButton;
constexpr ControlKind Frame = ControlKind::Frame;

// Container names: each row's last string names the frame that holds the control.
constexpr char16_t payslip[] = u"FrameTlush";
constexpr char16_t modem[] = u"FramePrj33";
constexpr char16_t pardo[] = u"FramePardo2000";
constexpr char16_t buttons[] = u"FrmZorbiApp";
// Inside the modem panel: the VPN settings, and the Java provider's frame.
constexpr char16_t vpn[] = u"pnlJava2";
constexpr char16_t java[] = u"FrameJava";

// A launcher button and the order box under it, in twips.
constexpr int buttonSide = 480;
// A box's top is y + 480 + 15 = y + 495 for a button whose corner is at y.
constexpr int boxGap = 15;
constexpr int boxHeight = 210;

// Slots after the client settings window's 34 fields.
constexpr int firstSlot = 34;

// Each row gives the kind, the control's name, the Emu.ini group and key, the default value, the
// caption and the container. The VPN settings sit in the inner VPN panel, the Java address and Sun
// path in the Java frame. Pardo2000 alone is read from the Application group.
const BoundFieldDesign boundFieldDesigns[] = {
    {Text, u"txtUseModem", u"Emulation", u"UseModem", u"", u"האם יש מודם", modem},
    {Text, u"txtUserConn", u"Emulation", u"UserConn", u"", u"שם משתמש", modem},
    {Text, u"txtPassConn", u"Emulation", u"PassConn", u"", u"סיסמה לחייגן", modem},
    {Combo, u"cmbDisconnModem", u"Emulation", u"DisconnModem", u"True", u"ניתוק מודם (ברירת מחדל: כן)",
     modem},
    {Combo, u"cmbSavePass", u"Emulation", u"SavePass", u"False", u"שמירת סיסמא (ברירת מחדל: לא)", modem},
    {Combo, u"cmbMsgNlnOrModem", u"Emulation", u"MsgNlnOrModem", u"False", u"סוג התחברות", modem},
    {Text, u"txtRouteFix", u"Emulation", u"RouteFix", u"", u"תיקון Router", modem},
    {Text, u"txtNumOfPing", u"Emulation", u"NumOfPing", u"", u"כתובת Ping", modem},
    {Combo, u"cmbDoRefresh", u"Emulation", u"DoRefresh", u"0", u"ביצוע רענון", modem},
    {Combo, u"cmbHebOrEng", u"Emulation", u"HebOrEng", u"HEB", u"שפה", modem},
    {Combo, u"cmbVPN", u"Emulation", u"VPN", u"False", u"סוג ה - VPN", modem},
    {Combo, u"cmbVPNConnection", u"Emulation", u"VPNConnection", u"", u"חיבור VPN", vpn},
    {Combo, u"cmbTimeToLoad", u"Emulation", u"VPNTimeToLoad", u"10", u"זמן המתנה בשניות", vpn},
    {Combo, u"cmbJavaProvider", u"Emulation", u"JavaProvider", u"Microsoft", u"ספק", modem},
    {Combo, u"cmbFixJavaFile", u"Emulation", u"FixJavaFile", u"True", u"תיקון קובץ Java", vpn},
    {Text, u"txtJavaURL", u"Emulation", u"JavaURL", u"", u"URL", java},
    {Text, u"txtSunPath", u"Emulation", u"JavaSunPath", u"C:\\Program Files\\Java\\j2re1.4.2_04\\bin",
     u"נתיב", java},
    {Text, u"txtSunParam", u"Emulation", u"JavaSunParam", u"-cp pwlogin.jar;pw.jar PW pw.txt", u"פרמטרים",
     java},
    {Combo, u"cmbPardo2000", u"Application", u"Pardo2000", u"0", u"פרדו 2000", pardo},
};

// vpn and java are nested in the modem panel, so the modem frame must come first in this table.
const ControlDesign frameDesigns[] = {
    {Frame, payslip, u"הגדרות תלוש"}, {Frame, modem, u"קישור למודם - פרויקט 33"},
    {Frame, pardo, u"פרדו 2000"},     {Frame, buttons, u"השער לזורבי"},
    {Frame, vpn, u"", u"", modem},    {Frame, java, u"Microsoft", u"", modem},
};

// cmdClose appears once per panel with indices 0, 1 and 2, matching the constructor's loop. cmd1
// likewise has three members, the third in the Java frame.
const ControlDesign otherDesigns[] = {
    {Label, u"lblDevice", u"מדפסת", u"", payslip},
    {Combo, u"comboDevice", u"", u"", payslip, u"(Device) שם המדפסת"},
    {Label, u"lblTrace", u"קובץ לוג", u"", payslip},
    {Combo, u"ComboTrace", u"", u"", payslip, u"(Trace) האם להציג קובץ לוג"},
    {Label, u"lblPicture", u"תמונה", u"", payslip},
    {Combo, u"ComboPicture", u"", u"", payslip, u"(Picture) אופן הצגת התמונה"},
    {Label, u"lblQuality", u"איכות", u"", payslip},
    {Combo, u"ComboQuality", u"", u"", payslip, u"(Quality) איכות ההדפסה"},
    {Label, u"lblMonochrome", u"צבע", u"", payslip},
    {Combo, u"ComboMonochrome", u"", u"", payslip, u"(Monochrome) צבע ההדפסה"},
    {Label, u"lblOrient", u"תצוגה", u"", payslip},
    {Combo, u"ComboOrient", u"", u"", payslip, u"(Orient) תצוגת התלוש לאורך או לרוחב"},
    {Button, u"cmdTlush", u"ניסוי הצגת תלוש", u"", payslip},
    {Button, u"cmdClose", u"סגירה ללא אישור==>>", u"", payslip, u"", 0},

    {Text, u"Confirm_Change", u"", u"", modem, u"", 0},
    {Label, u"lblConfirm", u"סיסמא לשינוי", u"", modem, u"", 0},
    {Button, u"CmdOK", u"אישור", u"", modem, u"", 0},
    {Button, u"CmdCancel", u"ביטול", u"", modem, u"", 0},
    {Button, u"cmd1", u"...", u"", modem, u"", 0},
    {Button, u"cmd1", u"...", u"", modem, u"", 1},
    {Button, u"cmd1", u"...", u"", java, u"", 2},
    {Button, u"cmdPing", u"ניסוי", u"", modem},
    {Label, u"Label13", u"URL", u"", java},
    {Button, u"CmdJavaTry", u"לתחנה JAVA הורדת", u"", java},
    {Button, u"cmdClose", u"סגירה ללא אישור==>>", u"", modem, u"", 1},

    {Label, u"lblPardoDB", u"כונן מסד הנתונים", u"", pardo},
    {Text, u"Txt_PardoDB", u"", u"", pardo},
    {Button, u"cmdZorbiAdmin", u"ZorbiAdmin", u"", pardo},
    {Button, u"cmdClose", u"סגירה ללא אישור==>>", u"", pardo, u"", 2},

    {Button, u"CMD_Arrange", u"סדר כפתורים", u"", buttons},
    {Button, u"CMD_Close", u"סגור", u"", buttons},

    {Button, u"cmdIshur", u"אישור"},
    {Button, u"cmdBitul", u"ביטול"},
};

} // namespace

bool frmAgdara2::buildControls() {
    setCaption(u"הגדרות השער לזורבי"_s);
    // Frames first, then the bound fields in their slots, then the others, so every container
    // exists before a row names it.
    settings::addControls(*this, frameDesigns);
    settings::addBoundFields(*this, boundFieldDesigns, firstSlot);
    settings::addControls(*this, otherDesigns);
    for (int place = 1; place <= launcherPlaces; ++place) {
        forms::Control& button = add(ControlKind::CommandButton, u"ZorbiAppBut"_s, place);
        button.setContainer(QString::fromUtf16(buttons));
        // The tab index follows the count of controls so far, so each new control gets the next
        // number: with 80 controls, the button gets unboundTabStart + 80 and its box + 81.
        button.setTabIndex(settings::unboundTabStart + int(controls().size()));
        const QPoint corner = gridPlace(place);
        button.setGeometry(corner.x(), corner.y(), buttonSide, buttonSide);
        forms::Control& order = add(ControlKind::TextBox, u"TxtZorbiApp"_s, place);
        order.setContainer(QString::fromUtf16(buttons));
        order.setTabIndex(settings::unboundTabStart + int(controls().size()));
        order.setGeometry(corner.x(), corner.y() + buttonSide + boxGap, buttonSide, boxHeight);
        // Each order box starts with its own place number.
        order.setText(QString::number(place));
    }

    // These combos hold the literal True or False that the field stores.
    const QStringList trueFalse = {u"True"_s, u"False"_s};
    const QStringList noYes = {u"לא"_s, u"כן"_s};
    settings::setItems(*this, u"cmbDisconnModem"_s, trueFalse);
    settings::setItems(*this, u"cmbSavePass"_s, trueFalse);
    settings::setItems(*this, u"cmbMsgNlnOrModem"_s, trueFalse);
    QStringList refresh;
    for (int seconds = 10; seconds <= 110; seconds += 5)
        refresh << QString::number(seconds);
    settings::setItems(*this, u"cmbDoRefresh"_s, refresh);
    settings::setItems(*this, u"cmbHebOrEng"_s, {u"HEB"_s, u"ENG"_s});
    settings::setItems(*this, u"cmbVPN"_s, noYes);
    settings::setItems(*this, u"cmbVPNConnection"_s, {u"Token"_s, u"File"_s});
    QStringList waits = {u"10"_s};
    for (int seconds = 10; seconds <= 50; seconds += 5)
        waits << QString::number(seconds);
    settings::setItems(*this, u"cmbTimeToLoad"_s, waits);
    settings::setItems(*this, u"cmbJavaProvider"_s, {u"Microsoft"_s, u"Sun"_s});
    settings::setItems(*this, u"cmbFixJavaFile"_s, noYes);
    settings::setItems(*this, u"cmbPardo2000"_s, noYes);
    // The tag names the Emulation group's JavaURL entry, followed by an address on the default
    // server under /JAVA_9.
    control(u"txtJavaURL"_s)
        .setTag(u"Emulation#$JavaURL&*http://"_s + QString::fromUtf16(settings::sites::defaultServer) +
                u"/JAVA_9"_s);

    settings::setItems(*this, u"ComboTrace"_s, {u"לא"_s, u"כן"_s});
    settings::setItems(*this, u"ComboPicture"_s, {u"הצגה מזיכרון בתוכנית"_s, u"הצגה מקובץ תמונה"_s});
    settings::setItems(*this, u"ComboQuality"_s, {u"טיוטה"_s, u"נמוכה"_s, u"בינונית"_s, u"גבוהה"_s});
    settings::setItems(*this, u"ComboMonochrome"_s, {u"שחור לבן"_s, u"לפי צבע מסך"_s});
    settings::setItems(*this, u"ComboOrient"_s, {u"אורך"_s, u"רוחב"_s});

    // Each opening mode shows its own panel; the buttons panel is the window's own.
    for (const char16_t* frame : {payslip, modem, pardo})
        control(QString::fromUtf16(frame)).setVisible(false);
    // The label of the Java frame names its address or its path.
    for (const char16_t* label : {u"lblJavaURL", u"lblSunPath"})
        control(QString::fromUtf16(label)).setVisible(false);
    // The prompt for a protected change's code stays hidden until it is needed.
    for (const char16_t* prompt : {u"Confirm_Change", u"lblConfirm", u"CmdOK", u"CmdCancel"})
        control(QString::fromUtf16(prompt), 0).setVisible(false);
    // Heights of 3600 and 2400 put the buttons at 3700 or 2500 when showPanelOfMode moves them;
    // 6000 is where they stand otherwise.
    control(u"FrameTlush"_s).setGeometry(120, 120, 6000, 3600);
    control(u"FramePardo2000"_s).setGeometry(120, 120, 6000, 2400);
    control(u"cmdBitul"_s).setGeometry(240, 6000, 1200, 450);
    control(u"cmdIshur"_s).setGeometry(1560, 6000, 1200, 450);
    // The value only initialises controlsBuilt_, to force this to run before the member
    // references.
    return true;
}

} // namespace zorbiut::launcher
