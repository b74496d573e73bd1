/*
 * Runs one headless script over the demo workstation, pressing the launcher's commands panel by
 * panel, and checks everything the run reports. HeadlessRun writes one JSON event per line to the
 * callback. After the run, start commands, message texts and the left edge of the last control
 * event are gathered from those lines. The script opens panels 0, 1 and 3 in turn, then swaps the
 * first two button boxes, arranges, confirms with Ok and cancels out.
 */
#include "app/Program.h"
#include "forms/HeadlessRun.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorbiut;
using namespace Qt::StringLiterals;

namespace {

// A newcomer on the demo workstation presses each command of the launcher
// window: each starts what it stands for, and nothing is said but the saved
// file.
TEST(DemoLauncher, EveryPanelsCommandsDoTheirWork) {
    QTemporaryDir dir;
    QString error;
    const QString profile = program::writeDemoWorkstation(dir.path(), &error);
    ASSERT_FALSE(profile.isEmpty()) << error.toStdString();
    const auto host = platform::HostPlatform::open(profile, &error);
    ASSERT_TRUE(host) << error.toStdString();
    const QString script =
        u"click CMD_EMU_INI\n"
        u"click cmdOpen(0)\nclick cmdTlush\nclick cmdClose(0)\n"
        u"click cmdOpen(1)\nselect cmbVPN 1\nselect cmbJavaProvider 0\nclick CmdJavaTry\n"
        u"type txtNumOfPing 10.1.1.1\nclick cmdPing\nclick cmdClose(1)\n"
        u"click cmdOpen(3)\nselect cmbPardo2000 1\nclick cmdZorbiAdmin\nclick cmdClose(2)\n"
        u"click Cmd_ZorbiApp\ntype TxtZorbiApp(1) 2\ntype TxtZorbiApp(2) 1\n"
        u"click CMD_Arrange\ndump ZorbiAppBut(1)\nclick cmdIshur\nanswer ok\n"
        u"click cmdBitul\n"_s;
    QByteArray output;
    // Output arrives in chunks that are joined here; it is split on newlines only after the run.
    forms::HeadlessRun run(*host, script, [&output](const QByteArray& line) { output += line; });
    const int status = run.run([](forms::Session& session) {
        program::attachAllParts(session);
        app::startProgram(session, {});
    });
    QStringList starts;
    QStringList messages;
    int left = -1;
    for (const QByteArray& line : output.split('\n')) {
        // A line that is not JSON, such as the empty text after the last newline, gives an empty
        // object whose kind matches nothing.
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        const QString kind = event.value(u"event"_s).toString();
        if (kind == u"start")
            starts << event.value(u"command"_s).toString();
        if (kind == u"message")
            messages << event.value(u"text"_s).toString();
        if (kind == u"control")
            left = event.value(u"left"_s).toInt();
    }
    ASSERT_EQ(status, 0) << output.toStdString();
    // The four starts follow the order in which their commands are clicked in the script.
    EXPECT_EQ(starts, (QStringList{u"C:\\ZRBGROUP\\Tlus\\Tlus.exe"_s,
                                   u"\"C:\\Program Files\\Internet Explorer\\iexplore.exe\" "
                                   u"http://portal.zorbi.co.il/JAVA_9/JAVA.htm"_s,
                                   u"Ping 10.1.1.1"_s, u"C:\\ZRBGROUP\\PARDO2000\\ZorbiAdmin.exe"_s}))
        << output.toStdString();
    EXPECT_EQ(messages, QStringList{u".הקובץ עודכן"_s}) << output.toStdString();
    EXPECT_EQ(left, 720) << "the first button stands in the second place";
}

} // namespace
