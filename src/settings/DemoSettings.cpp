/*
 * Builds the settings files of a demo workstation. ZorbiApp.ini follows the layout SaveAppSettings
 * writes, Emu.ini is assembled section by section through emuLine, and one payslip printer file is
 * placed twice. Each file is joined into a single text and encoded in the ANSI code page.
 * addDemoSettingsFiles then registers them, together with the PROCESS folder, on the builder
 * chain.
 */
#include "settings/DemoSettings.h"

#include "settings/EmuBinding.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

namespace {

QByteArray ansi(const QStringList& lines) {
    // The lines are joined first, so the encoding applies to the whole file's text at once.
    return text::encodeAnsi(text::joinLines(lines));
}

// A section of Emu.ini as this program writes it.
QStringList emuSection(const QString& name, std::initializer_list<std::pair<QString, QString>> keys) {
    // Each section starts with its bracketed name, has one emuLine per key in the order given, and
    // ends with an empty line.
    QStringList lines{u'[' + name + u']'};
    for (const auto& [key, value] : keys)
        lines << emuLine(key, value);
    lines << QString();
    return lines;
}

QByteArray demoEmu() {
    // The four sections are encoded separately and their bytes appended in order.
    return ansi(
        emuSection(u"Emulation"_s, {{u"Emulator"_s, u"LOGNET"_s},
                                    {u"EmulName"_s, u"Zorbi Pro - שכר"_s},
                                    {u"SessionId"_s, u"A"_s},
                                    {u"SessionName1"_s, u"A"_s},
                                    {u"SessionCaption1"_s, u"ZORBI PRO"_s},
                                    {u"SessionCount"_s, u"1"_s},
                                    {u"SessionPath1"_s, u"C:\\ZORBI\\PCOMM\\ZORBI.WS"_s},
                                    {u"EmuPath"_s, u"C:\\ZORBI\\PCOMM\\"_s},
                                    {u"Terminal"_s, u"3270"_s},
                                    {u"StartDelay"_s, u"5"_s},
                                    {u"IdleTime"_s, u"60"_s},
                                    {u"Tubes"_s, u"F9"_s},
                                    {u"Letter"_s, u"False"_s},
                                    {u"HideEmula"_s, u"0"_s},
                                    {u"Flip"_s, u"0"_s},
                                    {u"RevHeb"_s, u"False"_s},
                                    {u"DisconnModem"_s, u"True"_s},
                                    {u"SavePass"_s, u"False"_s},
                                    {u"MsgNlnOrModem"_s, u"FALSE"_s},
                                    {u"DoRefresh"_s, u"30"_s},
                                    {u"HebOrEng"_s, u"HEB"_s},
                                    {u"VPN"_s, u"False"_s},
                                    {u"VPNTimeToLoad"_s, u"10"_s},
                                    {u"JavaProvider"_s, u"MICROSOFT"_s},
                                    {u"FixJavaFile"_s, u"True"_s},
                                    {u"JavaURL"_s, u"HTTP://PORTAL.ZORBI.CO.IL/JAVA_9"_s},
                                    {u"JavaSunPath"_s, u"C:\\PROGRAM FILES\\JAVA\\J2RE1.4.2_04\\BIN"_s},
                                    {u"JavaSunParam"_s, u"-cp pwlogin.jar;pw.jar PW pw.txt"_s}}) +
        emuSection(u"InitParam"_s, {{u"FontName"_s, u"COURIER NEW"_s}, {u"FontSize"_s, u"10"_s}}) +
        emuSection(u"Trace"_s, {{u"TraceLevel"_s, u"0"_s},
                                {u"FileName"_s, u"C:\\ZRBGROUP\\GUIZORBI\\EMU.LOG"_s},
                                {u"Test"_s, u"0"_s}}) +
        emuSection(u"Application"_s, {{u"SystemPath"_s, u"C:\\ZRBGROUP\\"_s},
                                      {u"App_PicturePath"_s, u"C:\\ZRBGROUP\\PICTURES\\"_s},
                                      {u"MifalName"_s, u"זורבי תעשיות בע\"מ"_s},
                                      {u"ProcessLib"_s, u"C:\\ZRBGROUP\\PROCESS\\"_s},
                                      {u"DefPrinter"_s, u"HP LaserJet 4000"_s},
                                      {u"PrintNow"_s, u"FALSE"_s},
                                      {u"PrintNight"_s, u"FALSE"_s},
                                      {u"Emu_OfficeVer"_s, u"11"_s},
                                      {u"Memo"_s, u"1"_s},
                                      {u"Emu_Sql"_s, u"1"_s},
                                      {u"ZorbiAppIni"_s, u"1"_s},
                                      {u"ReportsM18"_s, u"0"_s},
                                      {u"Pardo2000"_s, u"0"_s}}));
}

QByteArray demoApplications() {
    // Every web address field here starts with http, so prefixWebAddresses leaves the demo
    // addresses unchanged.
    const QString portal = u"https://portal.zorbi.co.il"_s;
    // Laid out as SaveAppSettings writes: one empty line after each section and one more before
    // the icon order. WhoOpen = 1 loads open-type position 1, and ACTIVE = MULTI loads position 2.
    // GUI_PATH and CLOSE are written but never read. With BTL ACTIVE = FALSE, no BTL folder is
    // filled in. The loader takes the icon order from the line order, not from the numbers.
    return ansi(
        {u"[PCOMM]"_s, u"AutoConnect = TRUE"_s, QString(), u"[CICS]"_s, u"ACTIVE = TRUE"_s, u"GUI_PATH = C"_s,
         QString(), u"[ZORBIUT]"_s, u"ACTIVE = TRUE"_s, QString(), u"[CMS]"_s, u"ACTIVE = TRUE"_s,
         u"PROFILE = Cms.ws"_s, u"SESSION = B"_s, u"TikunJava = TRUE"_s, QString(), u"[PRT]"_s,
         u"ACTIVE = TRUE"_s, u"PROFILE = Prt.ws"_s, u"SESSION = C"_s, u"WhoOpen = 1"_s, QString(),
         u"[PRTHAFAZA]"_s, u"ACTIVE = FALSE"_s, u"PROFILE = PrtGui.ws"_s, u"SESSION = D"_s, QString(),
         u"[WEBFOCUS]"_s, u"ACTIVE = TRUE"_s, u"URL = "_s + portal + u"/ibi_html/publish/tipwhale.asp"_s,
         QString(), u"[WEBZORBI]"_s, u"ACTIVE = TRUE"_s, u"URL = http://www.zorbi.co.il"_s, QString(),
         u"[OPTIBIT_COLD]"_s, u"ACTIVE = FALSE"_s, u"PATH = c:\\optibit\\optiw.exe server"_s, QString(),
         u"[NEWS]"_s, u"ACTIVE = FALSE"_s, u"NEWS_PATH = "_s, QString(), u"[ZORBIET]"_s, u"ACTIVE = FALSE"_s,
         QString(), u"[CLOSE]"_s, u"ACTIVE = TRUE"_s, QString(), u"[MULTI_BROWSER]"_s, u"ACTIVE = FALSE"_s,
         u"URL = http://"_s, QString(), u"[WEBMOKED]"_s, u"ACTIVE = TRUE"_s,
         u"URL = "_s + portal + u"/meyda_Laoved/hashav_log.asp"_s, QString(), u"[QLIKVIEW]"_s,
         u"ACTIVE = MULTI"_s, u"URL = "_s + portal + u"/qlikview/"_s, QString(), u"[SIMULATION]"_s,
         u"ACTIVE = FALSE"_s, QString(), u"[SECURE]"_s, u"ACTIVE = FALSE"_s,
         u"SCRIPT = \\HTTPS_AD_WHALE_validate.asp"_s, u"SRV = ZRBSECURE"_s,
         u"SERVER_ADDR = secure.zorbi.co.il"_s, u"TIMEOUT = 4"_s, u"CHECK_HOST = TRUE"_s,
         u"QuickSecure = FALSE"_s, QString(), u"[PORT]"_s, u"ACTIVE = TRUE"_s, QString(), u"[LOMDA]"_s,
         u"ACTIVE = FALSE"_s, u"PATH = "_s, QString(), u"[FTP]"_s, u"AUTOCLOSE = TRUE"_s, QString(),
         u"[BTL]"_s, u"ACTIVE = FALSE"_s, u"PATH102 = "_s, QString(), QString(),
         // The launcher icons' order, kept by the client system.
         u"[ORDERICON]"_s, u"Cics=1"_s, u"Cms=2"_s, u"Prt=3"_s, u"ZorbiUT=4"_s, u"WebZorbi=5"_s,
         u"PrtHafaza=6"_s, u"Zovero=7"_s, u"WebFocus=8"_s, u"News=9"_s, u"Pardo2000=10"_s});
}

QByteArray demoPayslip() {
    // One key per line, with '=' after each padded name.
    return ansi({u"DEVICE    = HP LaserJet 4000"_s, u"TRACE     = 0"_s, u"PICTURE   = 1"_s,
                 u"QUALITY   = 4"_s, u"MONOCHROME= B&W"_s, u"ORIENT    = 1"_s});
}

} // namespace

void addDemoSettingsFiles(platform::WorkstationBuilder& builder) {
    // The ZorbiApp.ini path is what appLoadPath gives for a client root of C:\ZRBGROUP\. The same
    // payslip bytes go to the local tlus folder and to the distribution folder.
    builder.file(u"C:\\ZRBGROUP\\ZorbiApp.ini"_s, demoApplications())
        .file(u"C:\\ZRBGROUP\\startup\\Emu.ini"_s, demoEmu())
        .file(u"C:\\ZRBGROUP\\tlus\\tlus.ini"_s, demoPayslip())
        .folder(u"C:\\ZRBGROUP\\PROCESS"_s)
        .file(u"P:\\GUI\\DISTRIB\\tlus.ini"_s, demoPayslip());
}

} // namespace zorbiut::settings
