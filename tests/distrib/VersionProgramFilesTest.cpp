/*
 * Drives a scripted workstation that clicks the copy button, then checks which folder the version
 * program files come from and what message follows. In the first test, each case builds a
 * workstation, fills its expected source folder with the three files, runs the script and compares
 * every copied file byte for byte with its source. In the second test, one file is missing from
 * the package and one target is read-only, so two copies fail while the third still lands.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString title = u"תחזוקת מערכת זורבי פרו"_s;
const QStringList names{u"ZORBIVER.DAT"_s, u"ZORBIVER.EXE"_s, u"ZORBIREN.EXE"_s};

// Builds the expected summary text. The source folder and clientFolder sit between fixed lines
// joined by CRLF, so changing either the wording or the line ends breaks the exact equality in the
// first test.
QString copiedText(const QString& source) {
    return u"ZORBIVER קבצי \r\nהועתקו מתיקיית ההפצה\r\n"_s + source + u"\r\nאל ספריית העבודה\r\n"_s +
           clientFolder;
}

// Gives each file distinct content (its name, its folder and 100 dots), so a copy from the wrong
// folder or of the wrong file shows up as a byte mismatch.
void packageWith(AppWorkstation& ws, const QString& folder, const QStringList& files) {
    for (const QString& name : files)
        ws.builder().file(folder + name, (name + u" of "_s + folder).toUtf8() + QByteArray(100, '.'));
}

TEST(VersionProgramFiles, CopiedFromThePackageOrFromPGuiForTheSparedUsers) {
    const struct {
        const char* what;
        QString script;
        Parameters parameters;
        QString source;
    } cases[] = {
        {"distribution folder", {}, {}, u"P:\\GUI\\DISTRIB\\"_s},
        {"folder without final backslash",
         {},
         Parameters().withDistrib(u"P:\\NET"_s),
         u"P:\\NET\\DISTRIB\\"_s},
        {"hash convention", {}, Parameters().withDistrib(u"#"_s, share), share + u"\\DISTRIB\\"_s},
        {"user typed in lower case with blanks",
         u"set TXT_USERNAME   vev4711 \nset TXT_DISTRIB C:\\NOWHERE\\\n"_s,
         {},
         u"P:\\GUI\\DISTRIB\\"_s},
        {"IDH user", u"set TXT_USERNAME IDH0001\n"_s, Parameters().withDistrib(u"P:\\NET\\"_s),
         u"P:\\GUI\\DISTRIB\\"_s},
    };
    // Each case runs on a fresh workstation, so files packaged for one case's source folder cannot
    // satisfy another case.
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws, c.parameters);
        packageWith(ws, c.source, names);
        const AppRun run = ws.run(c.script + u"click CMD_COPY_ZORBIVER\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(messagesOf(run),
                  (QList<Shown>{{title, copiedText(c.source), u"information"_s, u"ok"_s, true, false}}))
            << c.what;
        for (const QString& name : names)
            EXPECT_EQ(ws.bytes(clientFolder + name), ws.bytes(c.source + name))
                << c.what << name.toStdString();
    }
}

TEST(VersionProgramFiles, EachFailedCopyIsReportedAndNoSummaryClaimsIt) {
    AppWorkstation ws;
    prepare(ws);
    packageWith(ws, u"P:\\GUI\\DISTRIB\\"_s, {u"ZORBIVER.DAT"_s, u"ZORBIREN.EXE"_s});
    // The old target is written and then made read-only, so its copy must fail and its old bytes
    // must survive while ZORBIVER.DAT is still copied.
    ws.builder().file(clientFolder + u"ZORBIREN.EXE"_s, "the old one");
    ws.platform().setReadOnly(clientFolder + u"ZORBIREN.EXE"_s, true);
    const AppRun run = ws.run(u"click CMD_COPY_ZORBIVER\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto shown = messagesOf(run);
    ASSERT_EQ(shown.size(), 2) << run.transcript();
    EXPECT_TRUE(shown[0].text.startsWith(u"ZORBIVER.EXE not copied\n\nError = 53  File not found"_s))
        << run.transcript();
    EXPECT_TRUE(shown[1].text.startsWith(u"ZORBIREN.EXE not copied\n\nError = 75  "_s)) << run.transcript();
    for (const Shown& s : shown) {
        EXPECT_EQ(s.title, title);
        EXPECT_EQ(s.icon, u"exclamation"_s);
        EXPECT_FALSE(s.rtl);
    }
    EXPECT_EQ(ws.bytes(clientFolder + u"ZORBIVER.DAT"_s), ws.bytes(u"P:\\GUI\\DISTRIB\\ZORBIVER.DAT"_s));
    EXPECT_EQ(ws.bytes(clientFolder + u"ZORBIREN.EXE"_s), "the old one");
}

} // namespace
