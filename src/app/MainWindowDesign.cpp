/*
 * Builds the main window's controls from a static design table. The constructor calls
 * buildControls in its initializer list, so each control exists before the header's named()
 * references bind to it by name. Controls are added in table order with their kind, name and
 * design-time caption, text, container and tooltip. cmdOpentxt appears three times as an indexed
 * array. The problems frame is then hidden and the two fixed combos get their items; other lists
 * are filled later by load.
 */
#include "app/MainWindow.h"
#include "app/MainWindowTexts.h"

using zorbiut::forms::ControlKind;

namespace zorbiut::app {

namespace {

// The main window as designed: each control with its design-time caption or
// text, in control order. A label stands before the field it names.
struct ControlDesign {
    // Entries are brace lists in field order: {Text, u"TXT_DISTRIB", u"", u"C:\\GUI\\"} sets an
    // empty caption and the text "C:\GUI\".
    ControlKind kind;
    const char16_t* name;
    const char16_t* caption = u"";
    const char16_t* text = u"";
    // An empty container places the control at window level; "FrameProblems" puts it inside that
    // frame.
    const char16_t* container = u"";
    const char16_t* toolTip = u"";
    // -1 means a single control; 0 and up make elements of a control array that share one name.
    int index = -1;
};

// Short names keep each table row on one line; kinds used only once or twice are written out in
// full.
constexpr ControlKind Text = ControlKind::TextBox;
constexpr ControlKind Combo = ControlKind::ComboBox;
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Button = ControlKind::CommandButton;

// Every name used by a named() reference in the header must appear here, or that binding has no
// control. TXT_TrnPath and TXT_ZRBGROUP must start with a drive letter, because fillPathFields
// replaces that first character. The design texts of cmbYesNo and Cmb_WebZorbi match the first
// item buildControls adds to them, and the frame's buttons are hidden along with FrameProblems
// until CmdProblems shows it.
const ControlDesign designs[] = {
    {Label, u"Label2", texts::designTitle},
    {Label, u"lblTXT_USERNAME", u"זיהוי משתמש:"},
    {Text, u"TXT_USERNAME", u"", u"IDPXXXXX"},
    {Label, u"lblCMB_SUGHAFAZA", u"שיטת הפצה:"},
    {Combo, u"CMB_SUGHAFAZA"},
    {Label, u"lblTXT_DISTRIB", u"תיקיית הפצה:"},
    {Text, u"TXT_DISTRIB", u"", u"C:\\GUI\\"},
    {Label, u"LblDist", u"DISTRIB"},
    {Label, u"lblTXT_MADPESET", u"מדפסת:"},
    {Text, u"TXT_MADPESET", u"", u"????"},
    {Label, u"lblTXT_TrnPath", u"תיקיית prtdsk:"},
    {Text, u"TXT_TrnPath", u"", u"C:\\ZRBGROUP\\GUIZORBI\\TRN\\"},
    {Label, u"lblTXT_ZRBGROUP", u"כונן זורבי פרו"},
    {Text, u"TXT_ZRBGROUP", u"", u"C:\\"},
    {Label, u"lblTXT_WINDOWS", u"תיקיית WINDOWS:"},
    {Text, u"TXT_WINDOWS"},
    {Label, u"lblTXT_MIFAL", u"מספר מפעל:"},
    {Text, u"TXT_MIFAL", u"", u"0000"},
    {Label, u"lblTXT_HOST", u"FTP:"},
    {Text, u"TXT_HOST", u"", texts::internalServer, u"", u"כתובת ה-IP הפעילה"},
    {Label, u"lblTXT_HOST2", u"FTP 2:"},
    {Text, u"TXT_HOST2", u"", texts::fileTransferHost, u"", u"כתובת ישנה, אינה פעילה עוד"},
    {Label, u"lblTXT_TDIRUT", u"תדירות:"},
    {Text, u"TXT_TDIRUT", u"", u"60"},
    {Label, u"lblTxt_Map", u"מיפוי כונן הפצה:"},
    {Text, u"Txt_Map"},
    {Label, u"lblTXT_HTTP", u"פרוטוקול:"},
    {Text, u"TXT_HTTP", u"", u"http"},
    {Label, u"lblTXT_SERVER_NAME", u"שרת אינטרנט:"},
    {Text, u"TXT_SERVER_NAME", u"", u"internet"},
    {Label, u"lblTXT_COMPONENT", u"קומפוננט של השרת:"},
    {Text, u"TXT_COMPONENT", u"", u"testim/upfiles2.asp"},
    {Label, u"lblTxt_HAFAZA_9", u"תיקיית קובץ ההפצה ברשת:"},
    {Text, u"txt_HAFAZA_9"},
    {Button, u"cmd_HAFAZA_9", u"...", u"", u"", u"בחירת תיקיית קובץ ההפצה ברשת"},
    {Label, u"lblCMB_ZORBIVER", u"אופן פעולת  ZORBIVER:"},
    {Combo, u"CMB_ZORBIVER"},
    {Label, u"lblcmbYesNo", u"הודעה לפני עדכון גירסה"},
    {Combo, u"cmbYesNo", u"", u"לא"},
    {ControlKind::CheckBox, u"CHK_HATRAOT", u"התרעות באמצעות שרת ארדו בזורבי טק"},
    {Label, u"lblCmb_WebZorbi", u"אתר זורבי:"},
    {Combo, u"Cmb_WebZorbi", u"", texts::publicSite},
    {Label, u"lblTXT_RETRO", u"תיקיית RETRO:"},
    {Text, u"TXT_RETRO", u"", u"C:\\GUI\\RETRO\\"},
    {Label, u"lblTXT_ARDO_PATH", u"תיקיית קבצי רכיבי שכר עבור ארדו 2000:"},
    {Text, u"TXT_ARDO_PATH"},
    {Label, u"lblTXT_7XX_PATH", u"תיקיית הדוחות של 7XX:"},
    {Text, u"TXT_7XX_PATH"},
    {Label, u"lblTxt_TreePath", u"עץ ארגוני:"},
    {Text, u"Txt_TreePath"},
    {Label, u"lblTXT_CURRENT_DIR", u"תיקייה:"},
    {Text, u"TXT_CURRENT_DIR"},
    {Label, u"lblTXT_DiskDrive", u"תיקיית העדכון בתקליטור:"},
    {Text, u"TXT_DiskDrive"},
    {Button, u"Command2", u"...", u"", u"", u"בחירת תיקיית העדכון"},
    {ControlKind::DriveList, u"Drive1"},
    {Label, u"lblVer", u"גירסה"},
    {ControlKind::Timer, u"Timer_Msg"},

    {Button, u"CMD_ISHUR", u"שמירת ההגדרות"},
    {Button, u"CMD_BITUL", u"יציאה"},
    {Button, u"Cmd_TstMap", u"ניסוי מיפוי"},
    {Button, u"Command1", u"ביטול קישור"},
    {Label, u"lblcmdRegDrive", u"רישום קבוע של הכונן בו מותקן חלונות דלפיר-כשיש מספר מערכות הפעלה"},
    {Button, u"cmdRegDrive", u"רישום כונן"},
    {Button, u"StartDistrib", u"עדכון מ - CD"},
    {Button, u"CMD_TEST_HAFAZA", u"בדיקת תוצאות הפצה"},
    {Button, u"CMD_BKUP_CURRENT_VERSION", u"גיבוי מהדורה נוכחית"},
    {Button, u"CMD_OLD_VERSION", u"שחזור מהדורה  קודמת"},
    {Button, u"CMD_ERASE_PRTDSK", u" PRTDSK מחיקת קבצי"},
    {Button, u"CMD_RENAME_DISTRIB_OLD", u"...", u"", u"", u"הכנת קובץ  ההפצה  לקראת הפצה חוזרת"},
    {Button, u"CMD_ERASE_VERSION", u"  LISTDLL.DAT - SCRINFO.DAT-מחיקת זהוי מהדורה ב    "},
    {Button, u"CMD_SHOW_VERSIONS", u"עיון / מחיקת קבצי זהוי מהדורת  תוכנה -  *.VER"},
    {Button, u"CMD_COPY_ZORBIVER", u"ZORBIVER העתקת "},
    {Button, u"CMD_NOTE_PAD", u" ZORBIVER.LOG - עיון באמצעות פנקס רשימות ב"},
    {Button, u"CMD_VIEW_ZORBIVERLOG", u" ZORBIVER.LOG - עיון ב"},
    {Button, u"Command3", u"ZORBIVER"},
    {Button, u"CMD_PRINT_NOW", u"Printnow הפעלת"},
    {Combo, u"CMB_COPY_DLL"},
    {Button, u"CMD_COPY_DLL", u"העתקת ורישום קובץ מערכת אל תיקיית חלונות"},
    {Button, u"CMD_ERASE_ALL_DLLS", u" DLL'S  מחיקת "},
    {Button, u"CMD_BKUP_REGISTRY", u"  של חלונות  REGISTRY  גיבוי "},
    {Button, u"CMD_DOS", u"Dos 1", u"", u"", u"  GUIZORBI אל תיקיית  DOS - מעבר ל "},
    {Button, u"CMD_DOS_DISTRIB", u"Dos 2", u"", u"", u"אל תיקיית ההפצה  DOS - מעבר ל "},
    {Button, u"CMD_SET", u" SET"},
    {Button, u"CMD_EXPLORER_DISTRIB", u"עיון בתיקיית ההפצה"},
    {Button, u"CMD_EXPLORER_GUIZORBI", u" GUIZORBI עיון בתיקיית זורבי פרו "},
    {Button, u"CMD_EXPLORER_WINDOWS", u"WINDOWS\\SYSTEM עיון בתיקיית "},
    {Button, u"CMD_EXPLORER_ARDO", u"עיון בתיקיית קבצי רכיבי שכר של ארדו 2000"},
    {Button, u"CMD_FTP_TXT", u" .TXT", u"", u"", u"ZORBIFTP.HISTORY.TXT"},
    {Button, u"CMD_FTP_OLD", u" .OLD", u"", u"", u"ZORBIFTP.HISTORY.OLD"},
    {Button, u"Cmd_Change_Directory", u"...", u"", u"", u"מעבר לתיקייה אחרת"},
    {Button, u"CMD_EMU_INI", u"EMU.INI - עדכון הגדרות  זורבי פרו"},
    {Button, u"Cmd_RunAs", u"RunAs", u"", u"", u"הגדרות RunAs"},
    {Button, u"CMD_HASHLAMAT_HATKANT_ARDO", u"השלמת התקנת ארדו 2000"},
    {Button, u"CmdProblems", u"איתור בעיות"},

    {ControlKind::Frame, u"FrameProblems", u"איתור בעיות"},
    {Button, u"Cmd_Tbl", u"פתיחת טבלאות TBL", u"", u"FrameProblems"},
    {Button, u"cmdBtlReg", u"הפעל BTL", u"", u"FrameProblems"},
    {Button, u"cmdProcKill", u"ניקוי שרידים", u"", u"FrameProblems"},
    {Button, u"cmdJavaCorrection", u"תיקון Java", u"", u"FrameProblems"},
    {Button, u"cmdNovellCorrection", u"תיקון ברשת Novell", u"", u"FrameProblems"},
    {Button, u"CmdDelTree", u"מחיקת עץ ארגוני", u"", u"FrameProblems"},
    {Button, u"cmdDelSecure", u"מחיקת Secure", u"", u"FrameProblems"},
    {Button, u"CmdCompleteDownLoad", u"השלמת ההורדה", u"", u"FrameProblems"},
    {Label, u"lblcmdCleanReg", u"ניקוי הגדרות הורדה באינטרנט", u"", u"FrameProblems"},
    {Button, u"cmdCleanReg", u"מחיקת Reg", u"", u"FrameProblems"},
    {Button, u"cmdOpentxt", u"RETRO", u"", u"FrameProblems", u"", 0},
    {Button, u"cmdOpentxt", u"ARDO", u"", u"FrameProblems", u"", 1},
    {Button, u"cmdOpentxt", u"7XX", u"", u"FrameProblems", u"", 2},
    {Button, u"cmdClose", u"סגור", u"", u"FrameProblems"},
};

} // namespace

// Always returns true; the value only initializes controlsBuilt_. The caption set here is the one
// load extends with the path argument.
bool Phafprm::buildControls() {
    setCaption(QString::fromUtf16(texts::designTitle));
    for (const ControlDesign& design : designs) {
        // A negative index means the control is not part of an array, so no index is passed;
        // cmdOpentxt passes 0, 1 and 2.
        const auto index = design.index >= 0 ? std::optional<int>(design.index) : std::nullopt;
        forms::Control& control = add(design.kind, QString::fromUtf16(design.name), index);
        // Every property is set, even when empty, so each control starts from exactly its table
        // row.
        control.setCaption(QString::fromUtf16(design.caption));
        control.setText(QString::fromUtf16(design.text));
        control.setContainer(QString::fromUtf16(design.container));
        control.setToolTip(QString::fromUtf16(design.toolTip));
    }
    // The frame and the buttons inside it stay hidden until CmdProblems shows them; cmdClose hides
    // them again.
    control(QStringLiteral("FrameProblems")).setVisible(false);
    forms::Control& yesNo = control(QStringLiteral("cmbYesNo"));
    // Item order matters: the first item matches the design text of cmbYesNo.
    yesNo.addItem(QStringLiteral("לא"));
    yesNo.addItem(QStringLiteral("כן"));
    forms::Control& site = control(QStringLiteral("Cmb_WebZorbi"));
    // load selects item 1 only when the saved download site equals it exactly, otherwise item 0,
    // so this order must match that check.
    site.addItem(QString::fromUtf16(texts::publicSite));
    site.addItem(QString::fromUtf16(texts::internalDownloadServer));
    return true;
}

} // namespace zorbiut::app
