/*
 * Drives the application through scripts on a simulated workstation to check the distribution
 * field TXT_DISTRIB and the drive-mapping field Txt_Map. The cases cover what typing a drive
 * letter shows and sets, the notice for users whose name starts with vev, and the NETUSE line
 * appended to the parameters file on leaving the field. They also cover which controls each
 * distribution type shows. Each case builds a fresh workstation and runs a script of set, type,
 * answer, leave, select and dump steps. It then checks the dumped controls, the messages and the
 * file's bytes.
 */
#include "FieldChecks.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;
using platform::DriveType;

namespace {

const QString share = u"\\\\SERVER\\SHARE"_s;
const QString oldMapping = u"\\\\OLD\\PATH"_s;
const QString notMapped =
    u"...שים לב\r\nטרם מופה כונן כזה\r\nלא לשכוח לרשום מיפוי לכונן\r\nבשדה - מיפוי כונן הפצה"_s;
const QString vevNotice =
    u"...שים לב\r\nVEV... השדה זיהוי משתמש מתחיל במחרוזת \r\nP - לכן ההתייחסות תהיה לכונן "_s;

// Every kind of drive a letter can name, and the share P: is connected to.
void addDrives(AppWorkstation& ws) {
    // C comes from installOn, and X is named by no drive at all; P is connected to the share,
    // which is what the mapping picks up.
    ws.builder()
        .drive('A', DriveType::Removable)
        .drive('D', DriveType::CdRom)
        .drive('R', DriveType::RamDisk)
        .drive('U', DriveType::Unknown)
        .share(share)
        .networkDrive('P', share);
}

TEST(DistribField, TypingTheDriveLetterChecksTheDriveType) {
    struct Case {
        const char16_t* typed;
        const char16_t* title; // nullptr: no message
        const char16_t* message;
        const char16_t* icon;
        const char16_t* distribAfter;
        QString mapAfter;
    };
    // Removable, CD and RAM drives are refused with a critical message, the field emptied and the
    // mapping kept. An unknown type or an absent letter keeps the letter, clears the mapping and
    // shows the not-mapped notice. The installation drive and the network drive show nothing, with
    // P taking its share as the mapping, and a non-letter changes nothing. Lower-case d and p show
    // that the letter's case is ignored.
    const Case cases[] = {
        {u"A", u"זורבי פרו - שגיאה בהגדרות", u"הפצה לא יכולה להתבצע מכונן דיסקטים", u"critical", u"",
         oldMapping},
        {u"d", u"זורבי פרו - שגיאה בהגדרות", u"הפצה לא יכולה להתבצע מכונן התקליטורים", u"critical", u"",
         oldMapping},
        {u"R", u"זורבי פרו - שגיאה בהגדרות", u"הפצה לא יכולה להתבצע מהכונן אליו הופנה", u"critical", u"",
         oldMapping},
        {u"U", u"זורבי פרו - הודעה", nullptr, u"information", u"U", QString()},
        {u"X", u"זורבי פרו - הודעה", nullptr, u"information", u"X", QString()},
        {u"C", nullptr, nullptr, nullptr, u"C", QString()},
        {u"p", nullptr, nullptr, nullptr, u"p", share},
        {u"#", nullptr, nullptr, nullptr, u"#", oldMapping},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        addDrives(ws);
        const QString typed = QString::fromUtf16(c.typed);
        // The mapping is preset to the old path, so each case shows whether it was kept, cleared
        // or replaced.
        QString script = u"set Txt_Map "_s + oldMapping + u"\ntype TXT_DISTRIB "_s + typed + u'\n';
        if (c.title != nullptr)
            script += u"answer ok\n"_s;
        script += u"dump TXT_DISTRIB\ndump Txt_Map\n"_s;
        const AppRun run = ws.run(script);
        ASSERT_EQ(run.status, 0) << typed.toStdString() << run.transcript();
        EXPECT_EQ(shown(run, u"TXT_DISTRIB"_s), QString::fromUtf16(c.distribAfter)) << typed.toStdString();
        EXPECT_EQ(shown(run, u"Txt_Map"_s), c.mapAfter) << typed.toStdString();
        if (c.title == nullptr) {
            EXPECT_TRUE(run.messages().isEmpty()) << typed.toStdString() << run.transcript();
            continue;
        }
        ASSERT_EQ(run.messages().size(), 1) << typed.toStdString() << run.transcript();
        const QJsonObject message = run.messages().first();
        EXPECT_EQ(textOf(message, "title"), QString::fromUtf16(c.title)) << typed.toStdString();
        // A null message with a title stands for the not-mapped notice.
        EXPECT_EQ(textOf(message, "text"), c.message ? QString::fromUtf16(c.message) : notMapped)
            << typed.toStdString();
        EXPECT_EQ(textOf(message, "icon"), QString::fromUtf16(c.icon)) << typed.toStdString();
        // Each message checked here must have its right flag set.
        EXPECT_TRUE(message.value("right"_L1).toBool()) << typed.toStdString();
    }
}

TEST(DistribField, OnlyTheFirstCharacterTypedChecksTheDrive) {
    AppWorkstation ws;
    ws.installOn('C');
    addDrives(ws);
    // "C:\A" types an A, but not as the first character: no floppy message.
    const AppRun run = ws.run(u"type TXT_DISTRIB C:\\A\ndump TXT_DISTRIB\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(shown(run, u"TXT_DISTRIB"_s), u"C:\\A"_s);
}

TEST(DistribField, VevUserIsToldDriveP_IsUsedAndGetsItsMappingWhenItIsANetworkDrive) {
    struct Case {
        bool pIsNetwork;
        const char16_t* typed;
        bool notice;
        QString mapAfter;
    };
    // The notice comes for any drive but P. After it, the mapping follows P when P is a network
    // drive.
    const Case cases[] = {
        {true, u"C", true, share},
        {false, u"C", true, QString()}, // then the typed fixed drive's rule: the mapping is cleared
        {true, u"P", false, share},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        // A USERNAME starting with vev, in lower case here, brings the notice.
        ws.builder().share(share).file(
            parametersPath, ansiLines({u"USERNAME=vev1234"_s, u"NETUSE="_s + oldMapping, u"MIFAL=1"_s}));
        if (c.pIsNetwork)
            ws.builder().networkDrive('P', share);
        QString script = u"type TXT_DISTRIB "_s + QString::fromUtf16(c.typed) + u'\n';
        if (c.notice)
            script += u"answer ok\n"_s;
        const AppRun run = ws.run(script + u"dump Txt_Map\n"_s);
        const std::string label =
            QString::fromUtf16(c.typed).toStdString() + (c.pIsNetwork ? " P network" : "");
        ASSERT_EQ(run.status, 0) << label << run.transcript();
        EXPECT_EQ(shown(run, u"Txt_Map"_s), c.mapAfter) << label;
        if (!c.notice) {
            EXPECT_TRUE(run.messages().isEmpty()) << label;
            continue;
        }
        ASSERT_EQ(run.messages().size(), 1) << label << run.transcript();
        EXPECT_EQ(textOf(run.messages().first(), "text"), vevNotice) << label;
        EXPECT_EQ(textOf(run.messages().first(), "title"), u"זורבי פרו - הודעה"_s) << label;
        EXPECT_EQ(textOf(run.messages().first(), "icon"), u"information"_s) << label;
    }
}

TEST(DistribField, LeavingTheChangedFieldOnANetworkDriveAppendsItsMappingEachTime) {
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder().share(share).networkDrive('P', share);
    // DISTRIB on P: with no NETUSE line lets start-up derive the mapping and append it.
    const QByteArray original = ansiLines({u"DISTRIB=P:\\GUI\\"_s, u"USERNAME=IDP12345"_s});
    ws.builder().file(parametersPath, original);
    // Start-up derives the mapping once (allowed to append), each leave once more.
    const AppRun run = ws.run(u"leave TXT_DISTRIB\nleave TXT_DISTRIB\ndump Txt_Map\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(shown(run, u"Txt_Map"_s), share);
    const QByteArray line = "NETUSE=\\\\SERVER\\SHARE\r\n";
    // Three identical NETUSE lines are expected: one from start-up and one for each of the two
    // leaves.
    EXPECT_EQ(ws.bytes(parametersPath), original + line + line + line);

    // Typing derives the mapping too, but never appends.
    const QByteArray before = ws.bytes(parametersPath);
    // Clearing the mapping first shows that typing P by itself sets it again.
    const AppRun typed = ws.run(u"set Txt_Map\ntype TXT_DISTRIB P\ndump Txt_Map\n"_s);
    ASSERT_EQ(typed.status, 0) << typed.transcript();
    EXPECT_EQ(shown(typed, u"Txt_Map"_s), share);
    EXPECT_EQ(ws.bytes(parametersPath), before) << "start-up found NETUSE= and derived nothing";
}

TEST(DistribField, LeavingDoesNothingUntilTheTextChangedOrWhenItNamesNoDrive) {
    struct Case {
        const char* what;
        QStringList lines;
        QString mapAfter;
    };
    // The file is compared byte for byte after each case, so leaving must write nothing in any of
    // them.
    const Case cases[] = {
        // No DISTRIB= line: the field keeps its design text, its marker stays clear.
        {"unchanged", {u"USERNAME=IDP12345"_s, u"MIFAL=1234"_s, u"HOST=1"_s}, oldMapping},
        // Filled at start-up from the file: the marker is set, the mapping of C: is none.
        {"filled", {u"DISTRIB=C:\\DIST\\"_s, u"USERNAME=IDP12345"_s}, QString()},
        {"no drive", {u"DISTRIB=#\\\\SERVER\\GUI\\"_s, u"USERNAME=IDP12345"_s}, oldMapping},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().file(parametersPath, ansiLines(c.lines));
        const AppRun run = ws.run(u"set Txt_Map "_s + oldMapping + u"\nleave TXT_DISTRIB\ndump Txt_Map\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(shown(run, u"Txt_Map"_s), c.mapAfter) << c.what;
        EXPECT_EQ(ws.bytes(parametersPath), ansiLines(c.lines)) << c.what;
    }
}

TEST(DistribField, ChoosingATypeShowsTheControlsItNeedsWithTheirCaptions) {
    AppWorkstation ws;
    ws.installOn('C');
    const QStringList shownTogether[] = {
        {u"Cmb_WebZorbi"_s, u"lblCmb_WebZorbi"_s},
        {u"txt_HAFAZA_9"_s, u"cmd_HAFAZA_9"_s, u"lblTxt_HAFAZA_9"_s},
    };
    QString script;
    // Each type adds one select and six dumps: Cmb_WebZorbi, then the site pair (Cmb_WebZorbi
    // again and its label), then the folder trio. That gives 4 × 6 = 24 dumps in script order.
    for (const int type : {9, 6, 3, 7}) {
        script += u"select CMB_SUGHAFAZA "_s + QString::number(type) + u"\ndump Cmb_WebZorbi\n"_s;
        for (const QStringList& group : shownTogether)
            for (const QString& name : group)
                script += u"dump "_s + name + u"\n"_s;
    }
    const AppRun run = ws.run(script);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto dumps = run.events(u"control"_s);
    ASSERT_EQ(dumps.size(), 24);
    struct Shown {
        bool site, siteEnabled, folder;
    };
    // Type 9 shows only the folder controls; types 6 and 7 show the site list enabled, and type 3
    // shows it disabled.
    const Shown expected[] = {
        {false, false, true}, {true, true, false}, {true, false, false}, {true, true, false}};
    for (int i = 0; i < 4; ++i) {
        // dumps[6 * i] is the first dump after the i-th select.
        const auto* dump = &dumps[6 * i];
        if (expected[i].site) {
            // Enabled is checked only where the site controls are shown.
            EXPECT_EQ(dump[0].value("enabled"_L1).toBool(), expected[i].siteEnabled) << i;
        }
        for (int k = 1; k < 3; ++k)
            EXPECT_EQ(dump[k].value("visible"_L1).toBool(), expected[i].site) << i << " " << k;
        for (int k = 3; k < 6; ++k)
            EXPECT_EQ(dump[k].value("visible"_L1).toBool(), expected[i].folder) << i << " " << k;
    }
}

} // namespace
