/*
 * Describes the settings window's controls as static tables and builds them. buildControls() adds
 * the main frame, then the Emu.ini-bound fields, the main area's buttons and lists, and the panel
 * with its sub-frames. Afterwards it fills every list, sets default texts and fixes the geometry
 * that other code reads in design twips. It returns true so that it can initialise controlsBuilt_,
 * which is declared before the named control references and so runs before they look their
 * controls up.
 */
#include "settings/Agdara.h"
#include "settings/FormDesign.h"
#include "settings/SiteAddresses.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

namespace {

using forms::ControlKind;
// Short names for the control kinds, so each table row fits on a line.
constexpr ControlKind Text = ControlKind::TextBox;
constexpr ControlKind Combo = ControlKind::ComboBox;
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Button = ControlKind::CommandButton;
constexpr ControlKind Frame = ControlKind::Frame;
constexpr ControlKind List = ControlKind::ListBox;

// The main frame's name. Rows that name it as their container sit in the main area, which
// buildControls() creates under this name.
constexpr char16_t mainArea[] = u"FrameMain";

// The fields bound to startup\Emu.ini, in control order; their slots count up from 0.
const BoundFieldDesign boundFieldDesigns[] = {
    {Combo, u"cmbEmulator", u"Emulation", u"Emulator", u"", u"יצרן אמולציה", mainArea},
    {Text, u"txtEmulName", u"Emulation", u"EmulName", u"", u"כותרת אמולציה", mainArea},
    {Combo, u"cmbSessionld", u"Emulation", u"SessionId", u"A", u"התחל מול", mainArea},
    {Combo, u"cmbSessionName1", u"Emulation", u"SessionName1", u"A", u"שם קצר 1", mainArea},
    {Text, u"txtSessionCaption1", u"Emulation", u"SessionCaption1", u"", u"מערכת ראשונה", mainArea},
    {Text, u"txtSessionCount", u"Emulation", u"SessionCount", u"", u"מספר תוכניות GUI", mainArea},
    {Text, u"txtSessionPath1", u"Emulation", u"SessionPath1", u"", u"פתיחת אמולציה", mainArea,
     u"נתיב פתיחת אמולציה רק מסוג לוגנט"},
    {Text, u"txtEmuPath", u"Emulation", u"EmuPath", u"", u"נתיב לאמולציה", mainArea},
    {Combo, u"cmbTerminal", u"Emulation", u"Terminal", u"3270", u"סוג מסוף", mainArea},
    {Text, u"txtStartDelay", u"Emulation", u"StartDelay", u"", u"זמן המתנה (בשניות)", mainArea},
    {Text, u"txtldleTime", u"Emulation", u"IdleTime", u"", u"Flop-מס' שניות ל", mainArea},
    {Text, u"txtTubes", u"Emulation", u"Tubes", u"", u"מקש מעבר ל-Tubes", mainArea},
    {Combo, u"cmbLetter", u"Emulation", u"Letter", u"0", u"הצגת מכתב", mainArea},
    {Combo, u"cmbHideEmula", u"Emulation", u"HideEmula", u"0", u"הסתר אמול'", mainArea},
    {Combo, u"cmbFlip", u"Emulation", u"Flip", u"0", u"לאפשר Flip", mainArea},
    {Combo, u"cmbPcommRevHeb", u"Emulation", u"RevHeb", u"False", u"היפוך תוים בעברית", mainArea},
    {Combo, u"cmbFontName", u"InitParam", u"FontName", u"", u"גופן", mainArea},
    {Combo, u"cmbFontSize", u"InitParam", u"FontSize", u"", u"גודל", mainArea},
    {Combo, u"cmbTraceLevel", u"Trace", u"TraceLevel", u"0 - ללא", u"קובץ Log", mainArea},
    {Text, u"txtFileName", u"Trace", u"FileName", u" ", u"שם קובץ Log", mainArea},
    {Combo, u"cmbTest", u"Trace", u"Test", u"0 ", u"סביבת עבודה", mainArea},
    {Text, u"txtSystemPath", u"Application", u"SystemPath", u"C:\\ZRBGROUP\\", u"חלונות דלפיר", mainArea},
    {Text, u"txtApp_PicturePath", u"Application", u"App_PicturePath", u"", u"תמונות העובדים", mainArea},
    {Text, u"txtMifalName", u"Application", u"MifalName", u"", u"שם מפעל", mainArea},
    {Text, u"txtProcessLib", u"Application", u"ProcessLib", u"", u"ספריית תהליכים", mainArea},
    {Combo, u"cmbDefPrinter", u"Application", u"DefPrinter", u"", u"מדפסת ב\"מ", mainArea},
    {Combo, u"cmbPrintNow", u"Application", u"PrintNow", u"False", u"הדפסת  PrintNow", mainArea},
    {Combo, u"cmbPrintNight", u"Application", u"PrintNight", u"False", u"הדפסת לילה", u"FramePrt",
     u"אפשרות להדפסת לילה למשתמש המורשה לכך"},
    {Combo, u"cmbOfficeVer", u"Application", u"Emu_OfficeVer", u"", u"גרסת Office", mainArea},
    {Combo, u"cmbMemo", u"Application", u"Memo", u"0", u"תזכורות", mainArea},
    {Combo, u"cmbEmuSql", u"Application", u"Emu_Sql", u"0 ", u"ארדו - SQL", mainArea},
    {Combo, u"cmbZorbiApp", u"Application", u"ZorbiAppIni", u"0", u"השער לזורבי", mainArea},
    {Combo, u"cmbReportsM18", u"Application", u"ReportsM18", u"0", u"ארדו 2000", mainArea},
    {Text, u"txtUser_Id", u"Application", u"User_Id", u"101", u"זיהוי משתמש", mainArea},
};

// The buttons and lists of the main area.
const ControlDesign mainAreaDesigns[] = {
    {Button, u"cmdIshur", u"אישור", u"", mainArea, u"אישור ושמירת ההגדרות"},
    {Button, u"cmdBitul", u"ביטול", u"", mainArea, u"ביטול ללא שמירה"},
    {Button, u"cmdExit", u"יציאה", u"", mainArea, u"יציאה"},
    {Button, u"cmdZorbiApp", u"ZorbiApp.ini", u"", mainArea, u"ZorbiApp.ini הגדרות בקובץ", 0},
    {Button, u"cmdOpen", u"הגדרות תלוש", u"", mainArea, u"הגדרות תלוש", 0},
    {Button, u"cmdOpen", u"מודם", u"", mainArea, u"קישור למודם - פרויקט 33", 1},
    {Button, u"cmdOpen", u"השער", u"", mainArea, u"השער לזורבי", 2},
    {Button, u"cmdOpen", u"פרדו 2000", u"", mainArea, u"פרדו 2000", 3},
    {Button, u"cmdOpen", u"תזכורות", u"", mainArea, u"תזכורות", 4},
    {Button, u"CMDEMU_SQL", u"SQL", u"", mainArea, u"הגדרות SQL"},
    {Button, u"cmdAllUsers", u"הגדרות לכל המשתמשים", u"", mainArea},
    {Button, u"Cmd_Actu", u"אקטואריה", u"", mainArea, u"הגדרות עבור מודול אקטואריה"},
    {Button, u"CmdArdoRep", u"הסבת דוחות", u"", mainArea, u"הסבת דוחות ארדו 2000"},
    {Button, u"cmdRestoreDLL", u"שחזור קבצי DLL", u"", mainArea},
    {Button, u"Command2", u"Check controls", u"", mainArea},
    {Button, u"Cmd_ZorbiApp", u"סדר כפתורים", u"", mainArea},
    {Button, u"cmd1", u"...", u"", mainArea, u"", 0},
    {Button, u"cmd1", u"...", u"", mainArea, u"", 1},
    {Button, u"cmd1", u"...", u"", mainArea, u"", 2},
    {Button, u"cmd1", u"...", u"", mainArea, u"", 3},
    {Button, u"cmd1", u"...", u"", mainArea, u"", 5},
    {Button, u"Command1", u"?", u"", mainArea, u"תיקיות אמולציה"},
    {Button, u"Command3", u"?", u"", mainArea, u"שמות קבצי תמונות העובדים"},
    {List, u"LstHlp", u"", u"", mainArea},
    {List, u"LstHlpPictures", u"", u"", mainArea},
};

// Names of the panel frame and its sub-frames. Each serves both as a Frame row and as the
// container field of the rows inside it, and the sub-frames are themselves contained in panel.
constexpr char16_t panel[] = u"FrameZorbiApp";
constexpr char16_t cics[] = u"FrameCics";
constexpr char16_t cms[] = u"FrameCms";
constexpr char16_t prt[] = u"FramePrt";
constexpr char16_t distrib[] = u"FrameHafaza";
constexpr char16_t general[] = u"FrameGeneral";
constexpr char16_t secure[] = u"FrameSecure";
constexpr char16_t tsr[] = u"FrameTsr";

// The ZorbiApp.ini panel. A ComboYesNo member's tag is its fallback: the
// position it takes when loading left it without one (the QlikView member's
// tag lists the texts of its three positions).
const ControlDesign panelDesigns[] = {
    {Frame, panel, u"השער לזורבי"},
    {Label, u"lblAutoConnect", u"AutoConnect", u"", panel},
    {Combo, u"ComboYesNo", u"", u"", panel,
     u"קישור אוטומטי של האמולציה. ברירת המחדל: לא; סימון הערך פירושו כן", 0, u"1"},
    {Label, u"LblPath", u"", u"", panel, u"נתיב הקובץ בו נמצאים הגדרות אלו"},
    {Button, u"cmdZorbiApp", u"סגירה ללא אישור==>>", u"", panel, u"סגירת החלון", 1},

    {Frame, cics, u"CICS", u"", panel},
    {Label, u"Label73", u"CICS - פעיל", u"", cics, u"פעיל CICS האם"},
    {Combo, u"ComboYesNo", u"", u"", cics, u"", 1, u"0"},

    {Frame, cms, u"CMS", u"", panel},
    {Label, u"Label66", u"פעיל", u"", cms, u"פעיל CMS האם"},
    {Combo, u"ComboYesNo", u"", u"", cms, u"", 2, u"0"},
    {Label, u"Label57", u"שם קובץ", u"", cms, u"CMS שם קובץ"},
    {Text, u"TXT_CMSFile", u"", u"", cms},
    {Label, u"Label60", u"Session", u"", cms, u"Session CMS"},
    {Text, u"Cms_Sess", u"", u"", cms},
    {Label, u"lblTikunJava", u"תיקון JAVA אוט'", u"", cms},
    {Combo, u"ComboYesNo", u"", u"", cms, u"", 21, u"0"},

    {Frame, prt, u"PRT", u"", panel},
    {Label, u"Label70", u"פעיל", u"", prt, u"פעיל PRT האם"},
    {Combo, u"ComboYesNo", u"", u"", prt, u"", 3, u"0"},
    {Label, u"Label78", u"שם קובץ", u"", prt, u"PRT קובץ"},
    {Text, u"TXT_PrtFile", u"", u"", prt},
    {Label, u"Label80", u"Session", u"", prt, u"Session PRT"},
    {Text, u"Prt_Sess", u"", u"", prt},
    {Label, u"Label61", u"פתיחת מדפסת", u"", prt, u"אופן פתיחת מדפסת"},
    {Combo, u"ComboOpenType", u"", u"", prt},

    {Frame, distrib, u"הפצה", u"", panel},
    {Label, u"Label82", u"פעיל", u"", distrib, u"האם הפצה פעיל"},
    {Combo, u"ComboYesNo", u"", u"", distrib, u"", 4, u"1"},
    {Label, u"Label83", u"קובץ ההפצה:", u"", distrib},
    {Label, u"Label84", u"PrtGui.ws :לדוגמה", u"", distrib},
    {Label, u"Label85", u"שם קובץ", u"", distrib, u"קובץ ההפצה"},
    {Text, u"TXT_DistribFile", u"", u"", distrib},
    {Label, u"Label87", u"Session", u"", distrib, u"Session הפצה"},
    {Text, u"Distrib_Sess", u"", u"", distrib},

    {Frame, general, u"כללי", u"", panel},
    {Label, u"Label68", u"ZORBIUT  - פעיל", u"", general, u"פעיל ZORBIUT האם"},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 5, u"0"},
    {Label, u"Label88", u"WEBFOCUS - פעיל", u"", general, u"פעיל WEBFOCUS האם"},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 7, u"1"},
    {Text, u"TXT_URL", u"", u"", general, u"", 0},
    {Label, u"Label92", u"אתר זורבי - פעיל", u"", general, u"פעיל WEBZORBI האם"},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 6, u"1"},
    {Text, u"TXT_URL", u"", u"", general, u"", 1},
    {Label, u"Label120", u"אופטיביט - פעיל", u"", general, u"האם אופטיביט פעיל"},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 10, u"1"},
    {Text, u"TXT_URL", u"", u"c:\\optibit\\optiw.exe server", general, u"", 3},
    {Button, u"cmd1", u"...", u"", general, u"", 6},
    {Label, u"Label94", u"לומדה נט - פעיל", u"", general, u"האם לומדה זורבי נט פעיל"},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 8, u"1"},
    {Text, u"TXT_URL", u"", u"", general, u"", 6},
    {Button, u"cmd1", u"...", u"", general, u"", 4},
    {Label, u"lblMultiBrowser", u"ריבוי דפדפנים", u"", general},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 9, u"1"},
    {Text, u"TXT_URL", u"", u"", general, u"", 2},
    {Label, u"Label96", u"מוקד מידע - פעיל", u"", general, u"האם zevuded פעיל"},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 11, u"1"},
    {Text, u"TXT_URL", u"", u"", general, u"", 4},
    {Label, u"lblQlikView", u"QlikView - פעיל", u"", general},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 19, u"TRUE#FALSE#MULTI"},
    {Text, u"TXT_URL", u"", u"", general, u"", 8},
    {Label, u"lblSimulation", u"סימולן - פעיל", u"", general},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 12, u"1"},
    {Label, u"lblLomda", u"לומדה פרו - פעיל", u"", general},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 16, u"1"},
    {Text, u"TXT_URL", u"", u"", general, u"", 7},
    {Button, u"cmd1", u"...", u"", general, u"", 7},
    {Label, u"lblFtp", u"סגירה אוט' FTP", u"", general},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 17, u"0"},
    {Label, u"lblBtl", u"ביטוח לאומי", u"", general},
    {Combo, u"ComboYesNo", u"", u"", general, u"", 20, u"1"},
    {Text, u"TXT_URL", u"", u"", general, u"", 9},
    {Button, u"cmd1", u"...", u"", general, u"", 8},

    {Frame, secure, u"ZORBI SECURE", u"", panel},
    {Label, u"lblSecure", u"Zorbi Secure", u"", secure},
    {Combo, u"ComboYesNo", u"", u"", secure, u"", 13, u"1"},
    {Text, u"TXT_URL", u"", u"\\HTTPS_AD_WHALE_validate.asp", secure, u"", 5},
    {Label, u"lblSrvName", u"שם השרת", u"", secure},
    {Text, u"SrvName", u"", sites::gatewayServerName, secure},
    {Label, u"lblSrvAddr", u"כתובת", u"", secure},
    {Text, u"SrvAddr", u"", sites::gatewayAddress, secure},
    {Label, u"lblTimeOut", u"TIME OUT", u"", secure},
    {Text, u"TimeOut", u"", u"", secure},
    {Label, u"lblCheckHost", u"HOST בדיקת קובץ", u"", secure},
    {Combo, u"ComboYesNo", u"", u"", secure, u"", 14, u"0"},
    {Label, u"lblQuickSecure", u"התחברות בכניסה", u"", secure},
    {Combo, u"ComboYesNo", u"", u"", secure, u"", 18, u"0"},
    {Button, u"cmdCRS", u"CRS", u"", secure},
    {Text, u"txtCRS", u"", u"", secure},

    {Frame, tsr, u"TSR", u"", panel},
    {Label, u"lblPort", u"תיקון PORT", u"", tsr},
    {Combo, u"ComboYesNo", u"", u"", tsr, u"", 15, u"1"},
    {Button, u"cmdPort", u"הפעל", u"", tsr},
};

// The web addresses the window is designed with.
QString portalAddress(const char16_t* path) {
    return u"https://"_s + QString::fromUtf16(sites::defaultServer) + QString::fromUtf16(path);
}

} // namespace

// Runs once from the constructor's initialiser list, before wireEvents() and the other wiring, so
// every control that a handler looks up by name already exists.
bool frmAgdara::buildControls() {
    setCaption(u"תחזוקת מערכת  \"חלונות דלפיר\""_s);
    // The main frame goes in first, ahead of the tables whose rows name it as their container.
    add(ControlKind::Frame, QString::fromUtf16(mainArea)).setCaption(u"תחזוקת מערכת חלונות דלפיר"_s);
    addBoundFields(*this, boundFieldDesigns, 0);
    // The panel table goes last; its ComboYesNo rows carry the indices that the setItems() loop
    // below fills by.
    addControls(*this, mainAreaDesigns);
    addControls(*this, panelDesigns);

    // In noYes the no text is at position 0 and yes at 1, while every ComboYesNo list below puts
    // yes first. Code that reads a position must know which list it came from.
    const QStringList noYes = {u"לא"_s, u"כן"_s};
    // Shared by the two session-letter lists, whose bound defaults are both A.
    const QStringList letters = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
    setItems(*this, u"cmbEmulator"_s, {u"LOGNET"_s, u"HOD"_s, u"ATT"_s, u"SABRATEC"_s, u"PTW"_s});
    setItems(*this, u"cmbSessionld"_s, letters);
    setItems(*this, u"cmbSessionName1"_s, letters);
    setItems(*this, u"cmbTerminal"_s, {u"3270"_s, u"5250"_s});
    // Seven Emu.ini combos share the no-then-yes order.
    for (const char16_t* list : {u"cmbLetter", u"cmbHideEmula", u"cmbFlip", u"cmbPcommRevHeb", u"cmbMemo",
                                 u"cmbZorbiApp", u"cmbReportsM18"})
        setItems(*this, QString::fromUtf16(list), noYes);
    setItems(*this, u"cmbFontSize"_s, {u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"16"_s});
    // Only trace levels 0, 1 and 5 are offered.
    setItems(*this, u"cmbTraceLevel"_s, {u"0"_s, u"1"_s, u"5"_s});
    // Each work-environment item starts with its number, 0 to 2.
    setItems(*this, u"cmbTest"_s, {u"0 - לקוח"_s, u"1 - טסט"_s, u"2 - פיתוח"_s});
    // cmbPrintNow lists True first and cmbPrintNight lists False first, so the same position means
    // opposite values in the two lists.
    setItems(*this, u"cmbPrintNow"_s, {u"True"_s, u"False"_s});
    setItems(*this, u"cmbPrintNight"_s, {u"False"_s, u"True"_s});
    // Position 0 is the none text; positions 1 to 3 end in a version number after the dash.
    setItems(*this, u"cmbOfficeVer"_s,
             {u"ללא"_s, u"Office 2000 - 9"_s, u"Office 2003 - 11"_s, u"Office 2007 - 12"_s});
    // cmbEmuSql gets its items one by one with data 0, 1 and 2 instead of through setItems, so
    // each choice carries a number beside its text. The first two texts begin with a space.
    forms::Control& sql = control(u"cmbEmuSql"_s);
    sql.addItem(u" אין"_s, 0);
    sql.addItem(u" יש - ב\"מ"_s, 1);
    sql.addItem(u"יש"_s, 2);

    // All 22 ComboYesNo members, indices 0 to 21, get yes then no, and index 19 alone gets a third
    // item, matching the three positions its panel tag lists. Each index from 0 to 21 appears
    // exactly once in the panel table, so every list has a control and no control is left without
    // a list.
    for (int index = 0; index <= 21; ++index)
        setItems(*this, u"ComboYesNo"_s,
                 index == 19 ? QStringList{u"כן"_s, u"לא"_s, u"מרובה"_s} : QStringList{u"כן"_s, u"לא"_s},
                 index);
    // Four ways of opening the printer; the list starts at position 0, the first of them.
    setItems(*this, u"ComboOpenType"_s,
             {u"לא נפתח אוטומטי"_s, u"ע\"י חלונות דלפיר או CMS"_s, u"ע\"י חלונות דלפיר"_s, u"ע\"י CMS"_s});
    control(u"ComboOpenType"_s).setListIndex(0);
    // Default addresses for URL fields 0, 1, 4 and 8. Fields 0, 4 and 8 are built on
    // sites::defaultServer, while field 1 takes sites::makerSite as it stands. No other URL field
    // gets a text set here.
    control(u"TXT_URL"_s, 0).setText(portalAddress(u"/ibi_html/publish/tipwhale.asp"));
    control(u"TXT_URL"_s, 1).setText(QString::fromUtf16(sites::makerSite));
    control(u"TXT_URL"_s, 4).setText(portalAddress(u"/meyda_Laoved/hashav_log.asp"));
    control(u"TXT_URL"_s, 8).setText(portalAddress(u"/qlikview/"));

    // Search-folder hints: three drives for each of two install folders, in drive order C, D, E.
    setItems(*this, u"LstHlp"_s,
             {u"C:\\ZORBI\\PCOMM\\"_s, u"D:\\ZORBI\\PCOMM\\"_s, u"E:\\ZORBI\\PCOMM\\"_s,
              u"C:\\PROGRA~1\\PERSON~1\\"_s, u"D:\\PROGRA~1\\PERSON~1\\"_s, u"E:\\PROGRA~1\\PERSON~1\\"_s});
    // Help lines about picture file names, each symbol followed by how it maps an id to a file.
    setItems(*this, u"LstHlpPictures"_s,
             {u"* - שמונה ספרות ראשונות של ת.ז. עם מילוי אפסים לפני"_s, u" ללא ספרת ביקורת; פורמט Jpeg"_s,
              u"#  - תשעה ספרות של ת.ז. עם מילוי אפסים"_s, u"פורמט Jpeg"_s,
              u"4 - ארבע ספרות אחרונות של עובד. פורמט Jpeg"_s, u"$ - התאמת מספר עובד למספר תמונה."_s,
              u"אין חשיבות לפורמט התמונה!"_s});
    // Both help lists start hidden.
    control(u"LstHlp"_s).setVisible(false);
    control(u"LstHlpPictures"_s).setVisible(false);

    // Positions in twips on the 9600 x 7200 design screen, where the logic uses them.
    control(u"FrameMain"_s).setGeometry(60, 60, 9480, 6600);
    // The panel gets the same rectangle as the main frame, 9480 x 6600 at 60, 60, so it lies over
    // the main area; 9480 is the 9600 design width less 60 on each side. openPanel() later moves
    // its top when it slides the panel in.
    control(QString::fromUtf16(panel)).setGeometry(60, 60, 9480, 6600);
    // FrameGeneral's width of 6000, once scaled, is what load() reads to set urlWideWidth, which
    // is 200 twips less.
    control(QString::fromUtf16(general)).setGeometry(120, 2400, 6000, 3900);
    // URL fields stack 360 twips apart inside FrameGeneral, with index k at top 240 + 360k. Index
    // 9 sits at 3480 and ends at 3765, inside the frame's 3900 height. TXT_URL(0)'s width of 3000,
    // once scaled, becomes urlNormalWidth.
    for (int index = 0; index <= 9; ++index)
        control(u"TXT_URL"_s, index).setGeometry(240, 240 + 360 * index, 3000, 285);
    // The value only marks construction order for controlsBuilt_.
    return true;
}

} // namespace zorbiut::settings
