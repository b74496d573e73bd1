// Every designed window on the screens technicians have: fitted to the
// screen, its captions, labels and list entries shown in full.
#include "CaptionFit.h"
#include "forms/Session.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/Views.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"
#include "program/WindowTour.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zorbiut;
using namespace zorbiut::testing;

namespace {

// The demo workstation in the GUI, on a screen of the given size.
class WindowsOnScreen : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QString error;
        const QString profile = program::writeDemoWorkstation(dir.path() + QStringLiteral("/demo"), &error);
        ASSERT_FALSE(profile.isEmpty()) << error.toStdString();
        host = platform::HostPlatform::open(profile, &error);
        ASSERT_TRUE(host) << error.toStdString();
        platform::HostPlatform& workstation = *host;
        prompts = std::make_unique<gui::QtPrompts>(gui::PathMapping{
            [&workstation](const QString& hostPath) { return workstation.windowsPathOf(hostPath); },
            [&workstation](const QString& windowsPath) { return workstation.hostPath(windowsPath); }});
        session = std::make_unique<forms::Session>(*host, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        presenter->setScreenSize(GetParam());
        presenter->setEndHandler([this] { ++programEnds; });
        session->setPresenter(presenter.get());
        presenter->call([this] { program::start(*session, QString()); });
        ASSERT_EQ(programEnds, 0);
    }

    void TearDown() override {
        presenter.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* show(const program::WindowVisit& visit) {
        forms::Form* form = nullptr;
        presenter->call([&] {
            form = &visit.open(*session);
            session->show(*form);
        });
        QCoreApplication::processEvents();
        return form != nullptr ? presenter->windowOf(*form) : nullptr;
    }

    void expectFitsTheScreen(const QWidget& window) const {
        EXPECT_LE(window.width(), GetParam().width());
        EXPECT_LE(window.height(), GetParam().height());
        const QStringList cut = captionsThatDoNotFit(window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }

    QTemporaryDir dir;
    std::unique_ptr<platform::HostPlatform> host;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    int programEnds = 0;
};

TEST_P(WindowsOnScreen, EveryWindowShowsItsCaptionsInFull) {
    for (const program::WindowVisit& visit : program::windowTour()) {
        SCOPED_TRACE(visit.picture.toStdString());
        QWidget* window = show(visit);
        ASSERT_NE(window, nullptr);
        expectFitsTheScreen(*window);
    }
}

// The settings panel slides over the client settings window; once closed,
// the window is as it was.
TEST_P(WindowsOnScreen, TheSettingsWindowTakesItsOwnSizeAgainWhenThePanelCloses) {
    const auto& tour = program::windowTour();
    const auto settings = std::find_if(tour.begin(), tour.end(),
                                       [](const auto& visit) { return visit.picture == u"frmAgdara"; });
    ASSERT_NE(settings, tour.end());
    QWidget* window = show(*settings);
    ASSERT_NE(window, nullptr);
    const QSize before = window->size();
    auto* panel = window->findChild<QGroupBox*>(QStringLiteral("FrameZorbiApp"));
    ASSERT_NE(panel, nullptr);

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdZorbiApp_0")), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdZorbiApp_1")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(window->size(), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsOnScreen,
                         ::testing::Values(QSize(1024, 768), QSize(1400, 1000), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

// A window given a designed view is checked above only when it is on the tour.
TEST(WindowTour, VisitsEveryDesignedWindow) {
    gui::ViewFactory views;
    gui::registerViews(views);
    for (const QString& name : views.formNames()) {
        const bool visited = std::any_of(program::windowTour().begin(), program::windowTour().end(),
                                         [&](const program::WindowVisit& visit) {
                                             return visit.form.compare(name, Qt::CaseInsensitive) == 0;
                                         });
        EXPECT_TRUE(visited) << name.toStdString() << " has a designed view but is not on the window tour";
    }
}

} // namespace
