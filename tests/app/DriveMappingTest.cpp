/*
 * Drives the main window's drive-mapping buttons through scripted runs on a simulated workstation,
 * then checks two things: the message boxes recorded in each run, and the simulated platform's
 * drive table afterwards. Each test builds a fresh workstation installed on C and declares its
 * shares and drives with the builder. It then runs a script of set, click, leave, answer and dump
 * commands. Boxes are read with textOf, and field texts with shown. Whether P: is a network drive
 * afterwards tells whether a connection was made or dropped.
 */
#include "FieldChecks.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;
using platform::DriveType;

namespace {

// The one UNC share every test declares; cases connect it under P: or Q: and compare its spelling
// in the reports.
const QString share = u"\\\\SERVER\\SHARE"_s;
const QString mappingTitle = u"זורבי פרו - מיפוי"_s;
const QString errorTitle = u"זורבי פרו - שגיאה"_s;

TEST(DriveMapping, TestMappingReportsTheConnectionsResult) {
    // pConnected says whether P: already holds the share before the click; mapping and distrib are
    // the raw texts typed into Txt_Map and TXT_DISTRIB; pConnectedAfter is the expected state of
    // P: once the run ends.
    struct Case {
        const char* what;
        bool pConnected;
        const char16_t* mapping;
        const char16_t* distrib;
        const char16_t* title; // nullptr: nothing is shown
        QString text;
        const char16_t* icon;
        bool pConnectedAfter;
    };
    // Blanks around the mapping are tolerated in the "already connected" case. An unknown share
    // gives a critical box and leaves P: unmapped. A blank mapping, a distribution path on C:, or
    // one marked with '#' show nothing and map nothing.
    const Case cases[] = {
        {"connects", false, u"\\\\SERVER\\SHARE", u"P:\\GUI\\", u"זורבי פרו - מיפוי",
         u"  מופה בהצלחה  P\r\np: [\\\\SERVER\\SHARE]"_s, u"information", true},
        {"already connected", true, u" \\\\SERVER\\SHARE ", u"P:\\GUI\\", u"זורבי פרו - מיפוי",
         u"  כבר מקושר  P\r\np: [\\\\SERVER\\SHARE]"_s, u"information", true},
        {"unknown share", false, u"\\\\NOWHERE\\X", u"P:\\GUI\\", u"זורבי פרו - שגיאה",
         u"שגיאה מספר 67\r\nבעיה במיפוי כונן ההפצה\r\nייתכן וההפניה לחיבור הכונן אינה תקינה"_s, u"critical",
         false},
        {"empty mapping", false, u"   ", u"P:\\GUI\\", nullptr, {}, nullptr, false},
        {"local disk", false, u"\\\\SERVER\\SHARE", u"C:\\GUI\\", nullptr, {}, nullptr, false},
        {"no drive", false, u"\\\\SERVER\\SHARE", u"#P:\\GUI\\", nullptr, {}, nullptr, false},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().share(share);
        if (c.pConnected)
            ws.builder().networkDrive('P', share);
        // The drive letter comes from TXT_DISTRIB ("P:\GUI\" gives P), so the script fills it
        // before the mapping and the click.
        QString script = u"set TXT_DISTRIB "_s + QString::fromUtf16(c.distrib) + u"\nset Txt_Map "_s +
                         QString::fromUtf16(c.mapping) + u"\nclick Cmd_TstMap\n"_s;
        // Only cases that expect a box get an answer line; silent cases end the script right after
        // the click.
        if (c.title != nullptr)
            script += u"answer ok\n"_s;
        const AppRun run = ws.run(script);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        // Only network-or-not is compared, so a failed or skipped mapping may leave P: of any
        // other type.
        EXPECT_EQ(ws.platform().driveType(u"P:\\"_s) == DriveType::Network, c.pConnectedAfter) << c.what;
        if (c.title == nullptr) {
            EXPECT_TRUE(run.messages().isEmpty()) << c.what << run.transcript();
            continue;
        }
        ASSERT_EQ(run.messages().size(), 1) << c.what << run.transcript();
        const QJsonObject message = run.messages().first();
        EXPECT_EQ(textOf(message, "title"), QString::fromUtf16(c.title)) << c.what;
        EXPECT_EQ(textOf(message, "text"), c.text) << c.what;
        EXPECT_EQ(textOf(message, "icon"), QString::fromUtf16(c.icon)) << c.what;
        // Every box this button shows has the "right" flag set.
        EXPECT_TRUE(message.value("right"_L1).toBool()) << c.what;
    }
}

// With the user name IDH0001, the test mapping still reports success for P: although the
// distribution path names F:. Command1 then acts on F:, not on the P: just mapped, and shows the
// critical disconnect error. P: stays a network drive.
TEST(DriveMapping, IdhUserConnectsDrivePButDisconnectsTheDistributionDrive) {
    AppWorkstation ws;
    ws.installOn('C');
    // F: exists but is declared with an Unknown type rather than as a network drive holding the
    // share.
    ws.builder().share(share).drive('F', DriveType::Unknown);
    const AppRun run =
        ws.run(u"set TXT_USERNAME IDH0001\nset TXT_DISTRIB F:\\GUI\\\nset Txt_Map \\\\SERVER\\SHARE\n"
               u"click Cmd_TstMap\nanswer ok\nclick Command1\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 2) << run.transcript();
    EXPECT_EQ(textOf(run.messages()[0], "text"), u"  מופה בהצלחה  P\r\np: [\\\\SERVER\\SHARE]"_s);
    const QJsonObject refused = run.messages()[1];
    EXPECT_EQ(textOf(refused, "title"), errorTitle);
    EXPECT_EQ(textOf(refused, "text"), u"שגיאה מספר 2250\r\nבעיה בניתוק הכונן"_s);
    EXPECT_EQ(textOf(refused, "icon"), u"critical"_s);
    EXPECT_EQ(ws.platform().driveType(u"P:\\"_s), DriveType::Network);
}

// Command1 drops the network drive named by the distribution path. Its box quotes the share the
// letter pointed at, and P: ends with no root folder. The blanks before "P:" in the script show
// that leading blanks are ignored when the letter is taken.
TEST(DriveMapping, DisconnectRemovesTheNetworkDriveAndShowsItsFormerEntry) {
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder().share(share).networkDrive('P', share);
    const AppRun run = ws.run(u"set TXT_DISTRIB   P:\\GUI\\\nclick Command1\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 1) << run.transcript();
    const QJsonObject message = run.messages().first();
    EXPECT_EQ(textOf(message, "title"), u"זורבי פרו - ניתוק"_s);
    EXPECT_EQ(textOf(message, "text"), u"  נותק  P\r\np: [\\\\SERVER\\SHARE]"_s);
    EXPECT_EQ(textOf(message, "icon"), u"information"_s);
    EXPECT_EQ(ws.platform().driveType(u"P:\\"_s), DriveType::NoRootFolder);

    // A '#'-marked path and a blank one both make Command1 silent; the script supplies no answer
    // lines, and no box appears.
    const AppRun nothing =
        ws.run(u"set TXT_DISTRIB #P:\\GUI\\\nclick Command1\nset TXT_DISTRIB   \nclick Command1\n"_s);
    ASSERT_EQ(nothing.status, 0) << nothing.transcript();
    EXPECT_TRUE(nothing.messages().isEmpty()) << nothing.transcript();
}

// The share is already on Q:, and P is requested through the distribution path. Leaving Txt_Map
// asks a yes/no question. "yes" moves the connection to P: and then shows the mapping report. "no"
// keeps Q:, leaves P: unmapped and clears the field.
TEST(DriveMapping, LeavingTheMappingOffersToMoveAPathConnectedUnderAnotherLetter) {
    const QString question =
        u"q  קיים כבר כונן רשת עם מיפוי האות  \r\nהאם לבצע ניתוק מכונן הרשת\r\nP  ולהתחבר "
        u"מחדש בעזרת מיפוי האות המבוקשת  "_s;
    struct Case {
        const char* what;
        const char16_t* answer;
        bool qAfter, pAfter;
        QString mapAfter;
    };
    const Case cases[] = {
        {"yes", u"yes", false, true, share.toLower()},
        {"no", u"no", true, false, QString()},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().share(share).networkDrive('Q', share);
        // The share is typed in lower case, so spotting it on Q: cannot depend on an exact-case
        // match.
        QString script = u"set TXT_DISTRIB p:\\GUI\\\nset Txt_Map "_s + share.toLower() +
                         u"\nleave Txt_Map\nanswer "_s + QString::fromUtf16(c.answer) + u'\n';
        if (c.pAfter)
            script += u"answer ok\n"_s; // the test mapping's report
        // The dump comes last so it captures the field's text after every box has been answered.
        const AppRun run = ws.run(script + u"dump Txt_Map\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        ASSERT_GE(run.messages().size(), 1) << c.what << run.transcript();
        const QJsonObject asked = run.messages().first();
        EXPECT_EQ(textOf(asked, "text"), question) << c.what;
        EXPECT_EQ(textOf(asked, "title"), mappingTitle) << c.what;
        EXPECT_EQ(textOf(asked, "icon"), u"question"_s) << c.what;
        EXPECT_EQ(textOf(asked, "buttons"), u"yesno"_s) << c.what;
        if (c.pAfter) {
            // Both sides are upper-cased, so the letter's case and the share's spelling in the
            // report do not matter here.
            ASSERT_EQ(run.messages().size(), 2) << c.what;
            // The share is listed as it was spelt when connected.
            EXPECT_EQ(textOf(run.messages()[1], "text").toUpper(),
                      u"  מופה בהצלחה  P\r\nP: [\\\\SERVER\\SHARE]"_s);
        }
        EXPECT_EQ(shown(run, u"Txt_Map"_s), c.mapAfter) << c.what;
        EXPECT_EQ(ws.platform().driveType(u"Q:\\"_s) == DriveType::Network, c.qAfter) << c.what;
        EXPECT_EQ(ws.platform().driveType(u"P:\\"_s) == DriveType::Network, c.pAfter) << c.what;
    }
}

// The share sits only on P:, the letter the distribution path asks for, both for "P:\GUI\" and for
// a '#'-marked UNC path. Leaving the field then shows nothing and keeps its text.
TEST(DriveMapping, LeavingTheMappingAsksNothingWhenOnlyTheRequestedLetterHoldsIt) {
    for (const char16_t* distrib : {u"P:\\GUI\\", u"#\\\\SERVER\\SHARE\\GUI\\"}) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().share(share).networkDrive('P', share);
        const QString script = u"set TXT_DISTRIB "_s + QString::fromUtf16(distrib) + u"\nset Txt_Map "_s +
                               share + u"\nleave Txt_Map\ndump Txt_Map\n"_s;
        const AppRun run = ws.run(script);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
        EXPECT_EQ(shown(run, u"Txt_Map"_s), share);
    }
}

// cmdRegDrive stores TXT_ZRBGROUP without changing case or form ("d:\" stays lower case). It
// reports the stored value in an information box, and the stored value is read back from the
// platform setting.
TEST(DriveMapping, RegisteringTheDriveStoresTheFieldAsItStands) {
    AppWorkstation ws;
    ws.installOn('C');
    const AppRun run = ws.run(u"set TXT_ZRBGROUP d:\\\nclick cmdRegDrive\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 1);
    const QJsonObject message = run.messages().first();
    EXPECT_EQ(textOf(message, "title"), u"תוכנית התחזוקה"_s);
    EXPECT_EQ(textOf(message, "text"), u" נרשם במערכת d:\\ הכונן של זורבי פרו "_s);
    EXPECT_EQ(textOf(message, "icon"), u"information"_s);
    EXPECT_TRUE(message.value("right"_L1).toBool());
    EXPECT_EQ(ws.platform().setting(u"ZRBGroup\\Applications"_s, u"ZorbiUT"_s, u"RegDrive"_s), u"d:\\"_s);
}

} // namespace
