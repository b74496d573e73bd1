/*
 * Tests loading and saving the client's application settings file through the settings window. The
 * AppSettings fixture installs a user, writes a plain emulation file and, when given one, an
 * application file, starts the program and opens the settings window. Its combos, address fields
 * and named fields show what the loader read. The loader matches each line of a section against
 * the key expected at that position, and SaveAppSettings writes every section back in a fixed
 * layout. The file ends with pure helpers and a table for formClientRoot and appSavePath.
 */
#include "settings/AppSettings.h"

#include "settings/ClientRoot.h"
#include "settings/SettingsFixture.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// An emulation file with only an emulator line and a closing empty line, used unchanged by every
// fixture test.
const QByteArray plainEmu = ansiLines({u"[Emulation]"_s, u"Emulator                  = LOGNET"_s, QString()});

class AppSettings : public SettingsFixture {
protected:
    // The files are written before start, so the program finds them when it starts and opens the
    // settings window.
    void startWith(const std::optional<QStringList>& appLines, const QString& userId = u"IDP12345"_s) {
        install(userId);
        builder().file(emuPath, plainEmu);
        if (appLines)
            builder().file(appPath, ansiLines(*appLines));
        start();
        settingsWindow();
    }
    forms::Control& yesNo(int index) { return settingsWindow().ComboYesNo(index); }
    forms::Control& url(int index) { return settingsWindow().TXT_URL(index); }
    QString field(const char16_t* name) { return settingsWindow().control(QString::fromUtf16(name)).text(); }
    // Saves through the window, fails the test if saving fails, and returns the decoded file split
    // into lines.
    QStringList savedLines() {
        EXPECT_TRUE(settings::SaveAppSettings(settingsWindow()));
        return text::splitLines(text::decodeAnsi(bytes(appPath)));
    }
};

TEST_F(AppSettings, AMissingFileGivesTheDefaultsAndSavesEverySectionWithThem) {
    startWith(std::nullopt);
    EXPECT_TRUE(prompts.messages.empty()) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(settingsWindow().LblPath.caption(), appPath);
    // With no file, saving writes every section with its default values, each followed by one
    // empty line.
    ASSERT_TRUE(settings::SaveAppSettings(settingsWindow()));
    const QString portal = u"https://portal.zorbi.co.il"_s;
    EXPECT_EQ(bytes(appPath), ansiLines({u"[PCOMM]"_s,
                                         u"AutoConnect = FALSE"_s,
                                         QString(),
                                         u"[CICS]"_s,
                                         u"ACTIVE = TRUE"_s,
                                         u"GUI_PATH = C"_s,
                                         QString(),
                                         u"[ZORBIUT]"_s,
                                         u"ACTIVE = TRUE"_s,
                                         QString(),
                                         u"[CMS]"_s,
                                         u"ACTIVE = TRUE"_s,
                                         u"PROFILE = Cms.ws"_s,
                                         u"SESSION = B"_s,
                                         u"TikunJava = TRUE"_s,
                                         QString(),
                                         u"[PRT]"_s,
                                         u"ACTIVE = TRUE"_s,
                                         u"PROFILE = Prt.ws"_s,
                                         u"SESSION = C"_s,
                                         u"WhoOpen = 0"_s,
                                         QString(),
                                         u"[PRTHAFAZA]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"PROFILE = PrtGui.ws"_s,
                                         u"SESSION = D"_s,
                                         QString(),
                                         u"[WEBFOCUS]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"URL = "_s + portal + u"/ibi_html/publish/tipwhale.asp"_s,
                                         QString(),
                                         u"[WEBZORBI]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"URL = http://www.zorbi.co.il"_s,
                                         QString(),
                                         u"[OPTIBIT_COLD]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"PATH = c:\\optibit\\optiw.exe server"_s,
                                         QString(),
                                         u"[NEWS]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"NEWS_PATH = "_s,
                                         QString(),
                                         u"[ZORBIET]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         QString(),
                                         u"[CLOSE]"_s,
                                         u"ACTIVE = TRUE"_s,
                                         QString(),
                                         u"[MULTI_BROWSER]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"URL = "_s,
                                         QString(),
                                         u"[WEBMOKED]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"URL = "_s + portal + u"/meyda_Laoved/hashav_log.asp"_s,
                                         QString(),
                                         u"[QLIKVIEW]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"URL = "_s + portal + u"/qlikview/"_s,
                                         QString(),
                                         u"[SIMULATION]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         QString(),
                                         u"[SECURE]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"SCRIPT = \\HTTPS_AD_WHALE_validate.asp"_s,
                                         u"SRV = ZRBSECURE"_s,
                                         u"SERVER_ADDR = secure.zorbi.co.il"_s,
                                         u"TIMEOUT = 4"_s,
                                         u"CHECK_HOST = TRUE"_s,
                                         u"QuickSecure = FALSE"_s,
                                         QString(),
                                         u"[PORT]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         QString(),
                                         u"[LOMDA]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"PATH = "_s,
                                         QString(),
                                         u"[FTP]"_s,
                                         u"AUTOCLOSE = TRUE"_s,
                                         QString(),
                                         u"[BTL]"_s,
                                         u"ACTIVE = FALSE"_s,
                                         u"PATH102 = "_s,
                                         QString(),
                                         QString()}));
    // With no ORDERICON section, the icon order is flagged as defaulted, and entry 10 keeps its
    // own index.
    EXPECT_TRUE(values().orderDefaulted);
    EXPECT_EQ(values().appIconOrder[10], 10);
}

// Each line of a section is tested only against the key expected at its
// place: from a missing line on, the section's keys keep their values.
TEST_F(AppSettings, ASectionMissingALineShiftsItsLaterKeys) {
    // In [CMS] the third line is SESSION where PROFILE is expected. From there on, PROFILE,
    // SESSION and TikunJava keep their values, so "X" and "FALSE" are never taken.
    startWith(QStringList{u"[CMS]"_s, u"ACTIVE = FALSE"_s, u"SESSION = X"_s, u"TikunJava = FALSE"_s,
                          QString(), u"[PRT]"_s, u"ACTIVE = FALSE"_s, u"PROFILE = Mine.ws"_s,
                          u"SESSION = Q"_s, u"WhoOpen = 2"_s});
    EXPECT_EQ(yesNo(2).listIndex(), 1);
    EXPECT_EQ(field(u"TXT_CMSFile"), QString());
    EXPECT_EQ(field(u"Cms_Sess"), QString());
    EXPECT_EQ(yesNo(21).listIndex(), 0) << "no TikunJava was read: the fallback";
    // The [PRT] header ended the shifted section and was read as a header.
    EXPECT_EQ(yesNo(3).listIndex(), 1);
    EXPECT_EQ(field(u"TXT_PrtFile"), u"Mine.ws"_s);
    EXPECT_EQ(field(u"Prt_Sess"), u"Q"_s);
    // WhoOpen = 2 selects list index 2 of the open-type combo.
    EXPECT_EQ(settingsWindow().ComboOpenType.listIndex(), 2);
}

// The member is the index of the ComboYesNo control to check, and the position is the list index
// it must show.
struct ValueCase {
    const char* name;
    QStringList file;
    int member;
    int position;
};

class AppValues : public AppSettings, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(AppValues, SelectThePositionTheFileSays) {
    startWith(GetParam().file);
    EXPECT_EQ(yesNo(GetParam().member).listIndex(), GetParam().position);
}

// Traced cases: TRUE in any case gives index 0 and "1" gives 1. The sign needs no blanks and
// headers match in any case. For QLIKVIEW, MULTI gives 2 and an unknown word gives 1. With no
// AutoConnect line, the combo falls to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppValues,
    ::testing::Values(ValueCase{"TrueInMixedCase", {u"[CICS]"_s, u"ACTIVE = tRuE"_s}, 1, 0},
                      ValueCase{"OneIsNo", {u"[CICS]"_s, u"ACTIVE = 1"_s}, 1, 1},
                      ValueCase{"NoBlanksAroundTheSign", {u"[FTP]"_s, u"AUTOCLOSE=false"_s}, 17, 1},
                      ValueCase{"LowerCaseHeader", {u"[secure]"_s, u"ACTIVE = TRUE"_s}, 13, 0},
                      ValueCase{"QlikViewMulti", {u"[QLIKVIEW]"_s, u"ACTIVE = MULTI"_s}, 19, 2},
                      ValueCase{"QlikViewUnknown", {u"[QLIKVIEW]"_s, u"ACTIVE = MAYBE"_s}, 19, 1},
                      ValueCase{"ZorbietReadLaterWins",
                                {u"[NEWS]"_s, u"ACTIVE = TRUE"_s, u"NEWS_PATH = x"_s, QString(),
                                 u"[ZORBIET]"_s, u"ACTIVE = FALSE"_s},
                                8,
                                1},
                      ValueCase{"NoAutoConnectLineMeansNo", {u"[CICS]"_s, u"ACTIVE = TRUE"_s}, 0, 1},
                      ValueCase{"AutoConnectTrue", {u"[PCOMM]"_s, u"AutoConnect = TRUE"_s}, 0, 0},
                      // [CLOSE] is no header the loader knows: its ACTIVE is not CICS's.
                      ValueCase{"CloseIsSkipped", {u"[CLOSE]"_s, u"ACTIVE = FALSE"_s}, 1, 0},
                      // A header that ends no section early is taken as the missing key's line.
                      ValueCase{"PortHeaderEatenBySecure",
                                {u"[SECURE]"_s, u"ACTIVE = TRUE"_s, u"SCRIPT = s"_s, u"SRV = v"_s,
                                 u"SERVER_ADDR = a"_s, u"TIMEOUT = 4"_s, u"CHECK_HOST = TRUE"_s, QString(),
                                 u"[PORT]"_s, u"ACTIVE = TRUE"_s},
                                15,
                                1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AppSettings, TheLoadersAutoConnectClickAsksNothingAndTakesItsMark) {
    // The loader sets AutoConnect by clicking its combo. That click clears autoConnectLoadFlag and
    // shows no prompt, and the active [PORT] shows cmdPort.
    startWith(QStringList{u"[PCOMM]"_s, u"AutoConnect = TRUE"_s, QString(), u"[PORT]"_s, u"ACTIVE = TRUE"_s});
    EXPECT_TRUE(prompts.messages.empty());
    // The mark is taken by the click it caused: the next click is the technician's.
    EXPECT_FALSE(values().autoConnectLoadFlag);
    EXPECT_EQ(yesNo(0).listIndex(), 0);
    EXPECT_TRUE(settingsWindow().cmdPort.isVisible());
}

TEST_F(AppSettings, WebAddressesWithoutTheirSchemeGetIt) {
    startWith(QStringList{u"[WEBFOCUS]"_s, u"ACTIVE = TRUE"_s, u"URL = portal/reports.asp"_s, QString(),
                          u"[WEBZORBI]"_s, u"ACTIVE = TRUE"_s, u"URL = HTTPS://www.zorbi.co.il"_s, QString(),
                          u"[OPTIBIT_COLD]"_s, u"ACTIVE = TRUE"_s, u"PATH = d:\\optibit\\o.exe"_s, QString(),
                          u"[MULTI_BROWSER]"_s, u"ACTIVE = TRUE"_s, u"URL = "_s, QString(), u"[LOMDA]"_s,
                          u"ACTIVE = TRUE"_s, u"PATH = \\\\srv\\lomda"_s});
    EXPECT_EQ(url(0).text(), u"http://portal/reports.asp"_s);
    EXPECT_EQ(url(1).text(), u"HTTPS://www.zorbi.co.il"_s);
    EXPECT_EQ(url(2).text(), u"http://"_s);
    EXPECT_EQ(url(3).text(), u"d:\\optibit\\o.exe"_s);
    EXPECT_EQ(url(7).text(), u"\\\\srv\\lomda"_s);
    EXPECT_EQ(url(6).text(), QString()) << "paths are never prefixed";
}

TEST_F(AppSettings, TheIconOrderFollowsTheNamesWhateverTheNumbers) {
    // The lower-case header is read. The line without '=' and the unknown name are skipped, and
    // the blank before CICS does not stop it being read.
    startWith(QStringList{u"[BTL]"_s, u"ACTIVE = TRUE"_s, u"PATH102 = x"_s, QString(), u"[ordericon]"_s,
                          u"cms=7"_s, u"no sign here"_s, u"Unknown = 1"_s, u" CICS = 3"_s});
    // The stored entries are 2, 1 and 0, not the 7 and 3 written in the file. Once the section is
    // present, the order is no longer flagged as defaulted.
    EXPECT_EQ(values().appIconOrder[1], 2);
    EXPECT_EQ(values().appIconOrder[2], 1);
    EXPECT_EQ(values().appIconOrder[3], 0);
    EXPECT_FALSE(values().orderDefaulted);
}

TEST_F(AppSettings, AVevUserGetsTheBtlWizardFolder) {
    // For the user "vev1234", an empty PATH102 is filled with the BTL wizard folder under P:\GUI.
    startWith(QStringList{u"[BTL]"_s, u"ACTIVE = TRUE"_s, u"PATH102 = "_s}, u"vev1234"_s);
    EXPECT_EQ(url(9).text(), u"P:\\GUI\\Wizard\\BTL\\T102\\"_s);
}

TEST_F(AppSettings, ALoadedFileSavesBackInTheFixedLayoutAndKeepsTheIconOrder) {
    startWith(QStringList{u"[qlikview]"_s, u"active = multi"_s, u"url = https://q/"_s, QString(), u"[NEWS]"_s,
                          u"ACTIVE = TRUE"_s, u"NEWS_PATH = \\\\srv\\news\\ "_s, QString(), u"[ZORBIET]"_s,
                          u"ACTIVE = TRUE"_s, QString(), u"[ORDERICON]"_s, u"Cms=1"_s, u"Cics=2"_s});
    // Each check takes the header and the two lines that follow it in the saved file.
    const QStringList saved = savedLines();
    const auto after = [&saved](const QString& header) { return saved.mid(saved.indexOf(header), 3); };
    // The lower-case header, key and value are written back upper-case as "[QLIKVIEW]", "ACTIVE =
    // MULTI", while the address keeps its case.
    EXPECT_EQ(after(u"[QLIKVIEW]"_s),
              (QStringList{u"[QLIKVIEW]"_s, u"ACTIVE = MULTI"_s, u"URL = https://q/"_s}));
    // The trailing blank of the news path is dropped when it is saved.
    EXPECT_EQ(after(u"[NEWS]"_s),
              (QStringList{u"[NEWS]"_s, u"ACTIVE = TRUE"_s, u"NEWS_PATH = \\\\srv\\news\\"_s}));
    EXPECT_EQ(after(u"[ZORBIET]"_s), (QStringList{u"[ZORBIET]"_s, u"ACTIVE = TRUE"_s, QString()}));
    // The icon order lines are copied after [BTL] exactly as they were read, without the blanks
    // around '=' that the other sections get.
    EXPECT_EQ(
        saved.mid(saved.indexOf(u"PATH102 = "_s)),
        (QStringList{u"PATH102 = "_s, QString(), QString(), u"[ORDERICON]"_s, u"Cms=1"_s, u"Cics=2"_s}));
}

TEST(AppSettingsValues, ComboValueTextAndKnownHeaders) {
    // Without a list, index 0 gives TRUE and any other index, including -1, gives FALSE. With a
    // '#'-separated list, the text at the index is returned.
    EXPECT_EQ(settings::ComboValueText(0, {}), u"TRUE"_s);
    EXPECT_EQ(settings::ComboValueText(1, {}), u"FALSE"_s);
    EXPECT_EQ(settings::ComboValueText(-1, {}), u"FALSE"_s);
    EXPECT_EQ(settings::ComboValueText(2, u"TRUE#FALSE#MULTI"_s), u"MULTI"_s);
    EXPECT_EQ(settings::ComboValueText(1, u"TRUE#FALSE#MULTI"_s), u"FALSE"_s);
    EXPECT_TRUE(settings::IsKnownSectionHeader(u"[zorbiet]"_s));
    EXPECT_TRUE(settings::IsKnownSectionHeader(u"[Optibit_Cold]"_s));
    // [SECURE] is not a known header, although the loader reads it. A header with a leading blank
    // is not recognized either.
    EXPECT_FALSE(settings::IsKnownSectionHeader(u"[SECURE]"_s));
    EXPECT_FALSE(settings::IsKnownSectionHeader(u" [CMS]"_s));
}

struct RootCase {
    const char* name;
    QString drive;
    QString rootName;
    bool emuBelowRootName;
    QString clientRoot;
    QString savePath;
};

class ClientRoots : public ::testing::TestWithParam<RootCase> {};

TEST_P(ClientRoots, FormTheLoadAndSavePaths) {
    const RootCase& c = GetParam();
    TempWorkstation ws;
    // The workstation has a fixed C drive and the share that the network cases use.
    ws.builder().drive('C', platform::DriveType::Fixed).share(u"\\\\SRV\\APPS"_s);
    // Writes startup\Emu.ini directly under the root name, for the case that takes the root name
    // as a full path.
    if (c.emuBelowRootName)
        ws.builder().file(c.rootName + u"startup\\Emu.ini"_s, "x");
    const auto host = ws.open();
    ASSERT_TRUE(host);
    const QString root = settings::formClientRoot(*host, c.drive, c.rootName);
    EXPECT_EQ(root, c.clientRoot);
    EXPECT_EQ(settings::appSavePath(root, c.drive, c.rootName), c.savePath);
}

// "C:" with "ZRBGROUP\" gives the root "C:ZRBGROUP\", yet the save path still gets the backslash
// after the drive. When the Emu.ini exists, or the drive is empty, the network root name is used
// as the root unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientRoots,
    ::testing::Values(RootCase{"Drive", u"C:\\"_s, u"ZRBGROUP\\"_s, false, u"C:\\ZRBGROUP\\"_s,
                               u"C:\\ZRBGROUP\\ZorbiApp.ini"_s},
                      RootCase{"DriveWithoutBackslash", u"C:"_s, u"ZRBGROUP\\"_s, false, u"C:ZRBGROUP\\"_s,
                               u"C:\\ZRBGROUP\\ZorbiApp.ini"_s},
                      RootCase{"NetworkRootWithEmu", u"\\\\SRV\\APPS"_s, u"\\\\SRV\\APPS\\ZRBGROUP\\"_s, true,
                               u"\\\\SRV\\APPS\\ZRBGROUP\\"_s, u"\\\\SRV\\APPS\\ZRBGROUP\\ZorbiApp.ini"_s},
                      RootCase{"NetworkRootWithoutEmu", u"\\\\SRV\\APPS\\"_s, u"ZRBGROUP\\"_s, false,
                               u"\\\\SRV\\APPS\\ZRBGROUP\\"_s, u"\\\\SRV\\APPS\\ZRBGROUP\\ZorbiApp.ini"_s},
                      RootCase{"EmptyDrive", QString(), u"\\\\SRV\\APPS\\ZRBGROUP\\"_s, false,
                               u"\\\\SRV\\APPS\\ZRBGROUP\\"_s, u"\\\\SRV\\APPS\\ZRBGROUP\\ZorbiApp.ini"_s}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
