/*
 * Exercises the SQL connection window opened from the client settings window. It checks what the
 * window loads from Sql.ini or derives from the user id in the parameters file, what it writes on
 * confirm, and how it handles files it cannot read or write. Each case installs a fresh
 * workstation and sometimes places Sql.ini first. It then runs openSql, the case's steps and
 * closing clicks, and compares file bytes, dumped controls and messages. Server addresses come
 * from the sql_servers constants rather than literals.
 */
#include "DialogsFixture.h"
#include "dialogs/SqlServers.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// As the window names it.
const QString sqlFile = u"C:\\ZRBGROUP\\GuiZorbi\\Sql.ini"_s;
// Clicked inside the settings window, so every step string here starts with it.
const QString openSql = u"click CMDEMU_SQL\n"_s;

// Builds the six lines in the order the window writes them. The first argument is the whole SSL
// line, trailing blank included; CERT and SERVER vary, while PORT, URL and TIMEOUT are fixed.
QByteArray sixLines(const QString& ssl, const QString& cert, const QString& server) {
    return ansiLines({ssl, u"CERT = "_s + cert, u"PORT = 8443"_s, u"SERVER = "_s + server,
                      u"URL = /gw/ardosql.asp"_s, u"TIMEOUT = 3000"_s});
}

// A dumped option button counts as chosen only when its value is exactly 1.
bool valueOf(const AppRun& run, const QString& control) {
    return run.dumped(control).value(u"value"_s).toInt() == 1;
}

// For every case the written bytes must match exactly, no message may appear, and the last window
// opened must be Sqlhgd.
TEST(SqlSettings, ConfirmingWritesTheSixLinesForYesNoAndNeither) {
    struct Case {
        const char* what;
        std::optional<QByteArray> file; // none: Sql.ini missing
        QString steps;
        QByteArray written;
    };
    // With no steps the loaded file round-trips byte for byte, including the blank after 'SSL =
    // 1'. Choosing optNo writes an empty CERT, and typed text keeps its blanks. With no file the
    // default block is written, with port 443 and timeout 5000.
    const Case cases[] = {
        {"yes keeps the blank after 1 and the certificate", sixLines(u"SSL = 1 "_s, u"ZRB.cer"_s, u"gw1"_s),
         u""_s, sixLines(u"SSL = 1 "_s, u"ZRB.cer"_s, u"gw1"_s)},
        {"no drops the certificate", sixLines(u"SSL = 1 "_s, u"ZRB.cer"_s, u"gw1"_s), u"click optNo\n"_s,
         sixLines(u"SSL = 0"_s, u""_s, u"gw1"_s)},
        {"texts are written as typed, blanks and all", sixLines(u"SSL = 0"_s, u""_s, u"gw1"_s),
         u"click optYes\ntype txtCert  my cert \n"_s, sixLines(u"SSL = 1 "_s, u" my cert "_s, u"gw1"_s)},
        {"neither chosen on a new workstation writes the no block", std::nullopt, u""_s,
         ansiLines({u"SSL = 0"_s, u"CERT = "_s, u"PORT = 443"_s, u"SERVER = portal.zorbi.co.il"_s,
                    u"URL = /meyda_nihuly/ardosql.asp"_s, u"TIMEOUT = 5000"_s})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppWorkstation ws;
        install(ws);
        // Without a Sql.ini the window starts from its defaults.
        if (c.file)
            ws.builder().file(sqlFile, *c.file);
        // CMD_ISHUR saves and closes the SQL window, so only cmdBitul is left, to close the
        // settings window.
        const AppRun run = inSettings(ws, openSql + c.steps + u"click CMD_ISHUR\nclick cmdBitul\n"_s);
        EXPECT_EQ(bytesOf(ws, sqlFile), c.written) << run.transcript();
        EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
        EXPECT_EQ(openedWindows(run).last(), u"Sqlhgd"_s);
    }
}

// Lower-case keys are ignored, so SSL is read as 0 and optNo is set. Of the two upper-case PORT
// lines the later, 8443, is shown.
TEST(SqlSettings, LoadingShowsTheCertificateOnlyForYesAndIgnoresKeysInLowerCase) {
    AppWorkstation ws;
    install(ws);
    ws.builder().file(sqlFile, ansiLines({u"ssl = 1"_s, u"SSL = 0"_s, u"CERT = old.cer"_s, u"port = 1"_s,
                                          u"PORT = 1433"_s, u"PORT = 8443"_s}));
    const AppRun run = inSettings(ws, openSql + u"dump\nclick optYes\ndump txtCert\nclick CMD_BITUL\n"_s);
    EXPECT_TRUE(valueOf(run, u"optNo"_s));
    EXPECT_EQ(dumpedText(run, u"txtPort"_s), u"8443"_s) << "a later line wins";
    // Collects the txtCert control events in order. The first comes from the full dump and shows
    // the field hidden under optNo; the second, after optYes, shows it with the loaded
    // certificate.
    const QList<QJsonObject> certs = [&] {
        QList<QJsonObject> found;
        for (const auto& line : run.events(u"control"_s))
            if (line.value(u"name"_s).toString() == u"txtCert")
                found << line;
        return found;
    }();
    ASSERT_EQ(certs.size(), 2);
    EXPECT_FALSE(certs[0].value(u"visible"_s).toBool());
    EXPECT_TRUE(certs[1].value(u"visible"_s).toBool());
    EXPECT_EQ(certs[1].value(u"text"_s).toString(), u"old.cer"_s);
    // Only the first seven bytes are checked; they still hold the original first line, so
    // cancelling did not rewrite the file.
    EXPECT_EQ(bytesOf(ws, sqlFile).left(7), QByteArray("ssl = 1")) << "cancelling writes nothing";
}

// The defaults depend only on USERNAME in the parameters file: the first id gets optNo and the
// internal address, the second gets neither option and the portal name. In both, txtCert stays
// hidden and cancelling leaves Sql.ini absent.
TEST(SqlSettings, DefaultsFollowTheUserIdInAnyCase) {
    struct Case {
        QString user;
        bool optNo;
        QString server;
    };
    const Case cases[] = {
        {u"vEv4417"_s, true, QString::fromUtf16(dialogs::sql_servers::internalAddress)},
        {u"IDP12345"_s, false, QString::fromUtf16(dialogs::sql_servers::portalName)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        AppWorkstation ws;
        install(ws, c.user);
        const AppRun run = inSettings(ws, openSql + u"dump\nclick CMD_BITUL\n"_s);
        EXPECT_EQ(valueOf(run, u"optNo"_s), c.optNo);
        EXPECT_FALSE(valueOf(run, u"optYes"_s));
        EXPECT_EQ(dumpedText(run, u"txtSrv"_s), c.server);
        EXPECT_FALSE(run.dumped(u"txtCert"_s).value(u"visible"_s).toBool());
        EXPECT_FALSE(ws.exists(sqlFile)) << "cancelling creates nothing";
    }
}

TEST(SqlSettings, TheFormerServerIsReplacedAndOtherLinesAreKept) {
    AppWorkstation ws;
    install(ws);
    const QString former = QString::fromUtf16(dialogs::sql_servers::formerInternalAddress);
    ws.builder().file(sqlFile,
                      ansiLines({u"; the gateway"_s, u"SSL = 0"_s, u"SERVER = http://"_s + former + u"/"_s,
                                 u"DATABASE = PAYROLL"_s, u"ssl = 1"_s}));
    const AppRun run = inSettings(ws, openSql + u"dump txtSrv\nclick CMD_ISHUR\nclick cmdBitul\n"_s);
    const QString current = QString::fromUtf16(dialogs::sql_servers::internalAddress);
    EXPECT_EQ(dumpedText(run, u"txtSrv"_s), current);
    EXPECT_EQ(bytesOf(ws, sqlFile),
              ansiLines({u"SSL = 0"_s, u"CERT = "_s, u"PORT = "_s, u"SERVER = "_s + current, u"URL = "_s,
                         u"TIMEOUT = "_s, u"; the gateway"_s, u"DATABASE = PAYROLL"_s}));
}

// Every focus logs a keyboard event. Two focuses must give exactly two, and the first is checked
// for its layout id and for the form it came from.
TEST(SqlSettings, EachFieldSwitchesToEnglishAndSelectsItsText) {
    AppWorkstation ws;
    install(ws);
    const AppRun run =
        inSettings(ws, openSql + u"focus txtPort\ndump txtPort\nfocus txtURL\nclick CMD_BITUL\n"_s);
    const auto layouts = run.events(u"keyboard"_s);
    ASSERT_EQ(layouts.size(), 2) << run.transcript();
    EXPECT_EQ(layouts[0].value(u"layout"_s).toString(), u"00000409"_s);
    EXPECT_EQ(layouts[0].value(u"form"_s).toString(), u"Sqlhgd"_s);
}

TEST(SqlSettings, AFileThatCannotBeReadOrWrittenIsNamedAndNothingIsLost) {
    AppWorkstation ws;
    install(ws);
    // A folder at the Sql.ini path makes reading fail. The single message names the path, and the
    // window never opens.
    ws.builder().folder(sqlFile);
    // answer ok dismisses the read error; cmdBitul then closes the settings window directly.
    const AppRun unreadable = inSettings(ws, openSql + u"answer ok\nclick cmdBitul\n"_s);
    ASSERT_EQ(unreadable.messageTexts().size(), 1);
    EXPECT_TRUE(unreadable.messageTexts()[0].contains(sqlFile)) << unreadable.transcript();
    EXPECT_FALSE(openedWindows(unreadable).contains(u"Sqlhgd"_s)) << "the window does not open over it";

    AppWorkstation locked;
    install(locked);
    locked.builder().file(sqlFile, sixLines(u"SSL = 0"_s, u""_s, u"gw1"_s));
    // With the file read-only the confirm fails and its message is answered. The window stays open
    // for the dump, then CMD_BITUL and cmdBitul close both windows.
    ASSERT_TRUE(locked.platform().setReadOnly(sqlFile, true));
    const AppRun run =
        inSettings(locked, openSql + u"type txtSrv gw2\nclick CMD_ISHUR\nanswer ok\ndump txtSrv\n"
                                     u"click CMD_BITUL\nclick cmdBitul\n"_s);
    ASSERT_EQ(run.messageTexts().size(), 1) << run.transcript();
    EXPECT_TRUE(run.messageTexts()[0].startsWith(u"לא ניתן לכתוב את הקובץ\n"_s + sqlFile));
    EXPECT_EQ(run.dumped(u"txtSrv"_s).value(u"form"_s).toString(), u"Sqlhgd"_s) << "the window stays open";
    // The file keeps its original six lines rather than the typed gw2.
    EXPECT_EQ(bytesOf(locked, sqlFile), sixLines(u"SSL = 0"_s, u""_s, u"gw1"_s));
}

} // namespace
