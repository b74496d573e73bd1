/*
 * Opens the launcher window headless from the client settings window, after SetUp installs a
 * workstation on C with one registry setting and three settings files. open wraps the given steps
 * between the click that opens the window and two cancel clicks that close both windows, and it
 * requires exit status 0. dumpPanels dumps all four panel frames, so a test can check that only
 * the expected one is visible.
 */
#include "program/WholeProgram.h"
#include "support/AppWorkstation.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString client = u"C:\\ZRBGROUP\\"_s;
const QStringList panels{u"FrameTlush"_s, u"FramePrj33"_s, u"FramePardo2000"_s, u"FrmZorbiApp"_s};

// The launcher window opened headless from the client settings window.
class LauncherWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ws.installOn('C');
        ws.builder()
            .setting(u"Optibit\\Document Manager"_s, u"Database"_s, u"SharedConnect"_s,
                     u"C:\\ZRBGROUP\\Pardo2000\\DB\\Departaments.mdb"_s)
            .file(client + u"GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP12345"_s, u"ZRBGROUP=C:\\"_s}))
            .file(client + u"startup\\Emu.ini"_s,
                  ansiLines({u"[Application]"_s, u"Memo                      = 1"_s, QString()}))
            .file(client + u"tlus\\tlus.ini"_s, ansiLines({u"TRACE=0"_s}));
        ws.beforeStart([](forms::Session& session) { program::attachAllParts(session); });
    }
    AppRun open(const QString& steps) {
        const AppRun run = ws.run(u"click CMD_EMU_INI\n"_s + steps + u"click cmdBitul\nclick cmdBitul\n"_s);
        EXPECT_EQ(run.status, 0) << run.transcript();
        return run;
    }
    static QString dumpPanels() {
        QString steps;
        for (const QString& panel : panels)
            steps += u"dump "_s + panel + u'\n';
        return steps;
    }
    AppWorkstation ws;
};

TEST_F(LauncherWindow, EachOpenerShowsItsOwnPanel) {
    // Modes 2 and 4 both open the button-order panel; each mode must show exactly its panel and
    // hide the other three.
    const std::pair<int, QString> opened[] = {{0, u"FrameTlush"_s},
                                              {1, u"FramePrj33"_s},
                                              {2, u"FrmZorbiApp"_s},
                                              {3, u"FramePardo2000"_s},
                                              {4, u"FrmZorbiApp"_s}};
    for (const auto& [mode, panel] : opened) {
        const AppRun run = open(u"click cmdOpen("_s + QString::number(mode) + u")\n"_s + dumpPanels());
        EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
        for (const QString& frame : panels)
            EXPECT_EQ(run.dumped(frame).value(u"visible"_s).toBool(), frame == panel)
                << "mode " << mode << ", " << frame.toStdString();
    }
}

TEST_F(LauncherWindow, ASinglePanelHasTheConfirmButtonsBelowIt) {
    const AppRun run = open(u"click cmdOpen(0)\ndump FrameTlush\ndump cmdBitul\ndump cmdIshur\n"_s);
    const int panelHeight = run.dumped(u"FrameTlush"_s).value(u"height"_s).toInt();
    EXPECT_GT(panelHeight, 0);
    // Both confirm buttons sit 100 below the single panel's height.
    EXPECT_EQ(run.dumped(u"cmdBitul"_s).value(u"top"_s).toInt(), panelHeight + 100);
    EXPECT_EQ(run.dumped(u"cmdIshur"_s).value(u"top"_s).toInt(), panelHeight + 100);
}

TEST_F(LauncherWindow, TheButtonOrderCommandSlidesThePanelInAndCloseHidesIt) {
    // This script is not built by open: after CMD_Close it ends with "close" and a single
    // cmdBitul.
    const AppRun run = ws.run(u"click CMD_EMU_INI\nclick Cmd_ZorbiApp\ndump FrmZorbiApp\n"
                              u"type TxtZorbiApp(3) 3\nclick CMD_Arrange\nclick CMD_Close\n"
                              u"dump FrmZorbiApp\nclose\nclick cmdBitul\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const QList<QJsonObject> states = run.events(u"control"_s);
    // The only control events are the two FrmZorbiApp dumps, before and after CMD_Close.
    ASSERT_EQ(states.size(), 2);
    EXPECT_TRUE(states[0].value(u"visible"_s).toBool());
    // While shown, the panel's top is between 235 and 239, just above 240.
    EXPECT_LT(states[0].value(u"top"_s).toInt(), 240);
    EXPECT_GE(states[0].value(u"top"_s).toInt(), 235);
    EXPECT_FALSE(states[1].value(u"visible"_s).toBool());
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
}

} // namespace
