/*
 * Two end-to-end tests run the whole program on a demo workstation written into a temporary
 * folder. Each test opens the host on the profile path that writeDemoWorkstation returns, and an
 * empty path ends the test with the error text. The first test loads the three settings files into
 * the settings window through a Session with queued prompts. It checks a few loaded values, saves
 * through both save functions and compares each file's decoded text with its text before loading.
 * The second test drives the program with a HeadlessRun script and checks that the chosen values
 * reach Emu.ini and ZorbiApp.ini.
 */
#include "app/Program.h"
#include "forms/HeadlessRun.h"
#include "forms/Session.h"
#include "launcher/Launcher.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"
#include "settings/Agdara.h"
#include "settings/AppSettings.h"
#include "settings/EmuSettings.h"
#include "settings/SettingsValues.h"
#include "support/QueuedPrompts.h"
#include "text/CodePage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The demo workstation's settings files load into the windows and save back
// unchanged: they are written the way this program writes them.
TEST(DemoSettings, TheFilesLoadAndSaveBackUnchanged) {
    // QTemporaryDir removes its folder when the test ends, so each run writes a fresh workstation.
    QTemporaryDir dir;
    QString error;
    const QString profile = program::writeDemoWorkstation(dir.path(), &error);
    ASSERT_FALSE(profile.isEmpty()) << error.toStdString();
    auto host = platform::HostPlatform::open(profile, &error);
    ASSERT_TRUE(host) << error.toStdString();
    const QStringList files = {u"C:\\ZRBGROUP\\ZorbiApp.ini"_s, u"C:\\ZRBGROUP\\startup\\Emu.ini"_s,
                               u"C:\\ZRBGROUP\\tlus\\tlus.ini"_s};
    // Bytes are captured before any window loads; a file that cannot be read is recorded as empty
    // bytes, so the comparison at the end still runs.
    QList<QByteArray> before;
    for (const QString& file : files)
        before << host->readFile(file).value_or(QByteArray());

    QueuedPrompts prompts;
    forms::Session session(*host, prompts);
    // Parts are attached to the session before the program starts, and the settings form and
    // shared values are looked up only after startProgram returns.
    program::attachAllParts(session);
    app::startProgram(session, {});
    settings::frmAgdara& window = session.form<settings::frmAgdara>();
    // An empty message list shows that the demo files loaded without raising any message.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window.ComboYesNo(19).listIndex(), 2);
    EXPECT_EQ(session.shared<settings::SettingsValues>().appIconOrder[6], 4);
    EXPECT_EQ(window.control(u"cmbDefPrinter"_s).text(), u"HP LaserJet 4000"_s);

    // SaveAppSettings runs with no answer queued, while SaveEmuSettings shows a message, so an Ok
    // answer is queued just before it.
    ASSERT_TRUE(settings::SaveAppSettings(window));
    prompts.answer(forms::MessageAnswer::Ok);
    ASSERT_TRUE(settings::SaveEmuSettings(window));
    // The texts are compared decoded, so a failure prints readable lines, and the file name is
    // streamed to show which of the three files differs.
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_EQ(text::decodeAnsi(host->readFile(files[i]).value_or(QByteArray())).toStdString(),
                  text::decodeAnsi(before[i]).toStdString())
            << files[i].toStdString();
}

} // namespace

namespace {

// A technician's session on the demo workstation: the settings window opens
// from the main window, a change is confirmed, and the files carry it.
TEST(DemoSettings, ATechnicianChangesTheTerminalTypeAndConfirms) {
    QTemporaryDir dir;
    QString error;
    const QString profile = program::writeDemoWorkstation(dir.path(), &error);
    ASSERT_FALSE(profile.isEmpty()) << error.toStdString();
    auto host = platform::HostPlatform::open(profile, &error);
    ASSERT_TRUE(host) << error.toStdString();
    QByteArray transcript;
    // Each script line is one action: a click on a named control, a selection by list index, or an
    // answer; the ok answer comes between cmdIshur and cmdBitul. Every line the run writes goes to
    // transcript, which is printed on failure and searched at the end.
    forms::HeadlessRun run(
        *host,
        u"click CMD_EMU_INI\nselect cmbTerminal 1\nclick cmdZorbiApp(0)\nselect ComboYesNo(17) 1\n"
        u"click cmdZorbiApp(1)\nclick cmdIshur\nanswer ok\nclick cmdBitul\n"_s,
        [&transcript](const QByteArray& line) { transcript += line; });
    // A status of 0 is expected from the run. program::start is used here, where the first test
    // attached the parts and called app::startProgram itself.
    EXPECT_EQ(run.run([](forms::Session& session) { program::start(session, {}); }), 0)
        << transcript.toStdString();
    const QString emu =
        text::decodeAnsi(host->readFile(u"C:\\ZRBGROUP\\startup\\Emu.ini"_s).value_or(QByteArray()));
    const QString apps =
        text::decodeAnsi(host->readFile(u"C:\\ZRBGROUP\\ZorbiApp.ini"_s).value_or(QByteArray()));
    // Selecting list index 1 of cmbTerminal saves as 5250, written padded: the key left-justified
    // to 26 columns, then "= ", then the value and a CRLF.
    EXPECT_TRUE(emu.contains(u"Terminal                  = 5250\r\n"_s));
    EXPECT_TRUE(apps.contains(u"[FTP]\r\nAUTOCLOSE = FALSE\r\n"_s));
    EXPECT_TRUE(transcript.contains(QStringLiteral(".הקובץ עודכן").toUtf8()));
}

} // namespace
