/*
 * Tests the notice that names the program starts the platform records, once announceRecordedStarts
 * ties the notice to the platform. Each test writes a SETUP.BAT on drive C and shortens the
 * notice's lifetime. The lifetime is static, so TearDown restores the value read before SetUp
 * changed it. Tests find the notice by scanning widgets and read its commands label.
 */
#include "gui/RecordedStartNotice.h"

#include "GuiFixture.h"
#include "SampleForms.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace zorbiut::testing {
namespace {

class RecordedStartNoticeTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        gui::announceRecordedStarts(*platform);
        gui::RecordedStartNotice::setLifetimeMs(300);
        ASSERT_TRUE(platform->writeFile(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\SETUP.BAT"), "@echo off"));
    }
    void TearDown() override {
        gui::RecordedStartNotice::setLifetimeMs(defaultLifetime);
        GuiFixture::TearDown();
    }

    // Walks every widget, so the test needs no handle from the code that created the notice.
    // Returns null when no notice is visible.
    static QPointer<gui::RecordedStartNotice> shownNotice() {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* notice = dynamic_cast<gui::RecordedStartNotice*>(widget); notice && notice->isVisible())
                return notice;
        }
        return nullptr;
    }
    static QString commandsOf(const gui::RecordedStartNotice& notice) {
        return notice.findChild<QLabel*>(QStringLiteral("recordedCommands"))->text();
    }

    // Initialised when the fixture is built, before SetUp shortens the lifetime, so TearDown can
    // restore the value the next test expects.
    const int defaultLifetime = gui::RecordedStartNotice::lifetimeMs();
};

TEST_F(RecordedStartNoticeTest, NamesTheRecordedStartsAndGoesByItself) {
    showMain<SampleForm>();
    const QString setup = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\SETUP.BAT /Q");
    EXPECT_EQ(platform->startProgram(setup, platform::WindowStyle::Minimized), 0);
    QPointer<gui::RecordedStartNotice> notice = shownNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(commandsOf(*notice), setup);
    // It holds nothing up: no modal window, the start already answered.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(notice->isModal());

    // A failed start is the window's to report; the next recorded one joins the notice.
    EXPECT_EQ(platform->startProgram(QStringLiteral("C:\\NOWHERE\\X.EXE"), platform::WindowStyle::Normal),
              53);
    platform->startProgram(QStringLiteral("EXPLORER C:\\ZRBGROUP"), platform::WindowStyle::Normal);
    EXPECT_EQ(shownNotice(), notice);
    EXPECT_EQ(commandsOf(*notice), setup + QStringLiteral("\nEXPLORER C:\\ZRBGROUP"));
    savePicture(*notice, QStringLiteral("RecordedStartNotice"));

    // The notice must remove itself: with the 300 ms lifetime set in SetUp, the guarded pointer
    // must become null within the 5 second wait.
    EXPECT_TRUE(QTest::qWaitFor([&notice] { return notice.isNull(); }, 5000));
}

TEST_F(RecordedStartNoticeTest, ClosesWhenThePersonClosesIt) {
    // A one-minute lifetime keeps the notice from going by itself, so only the close button can
    // remove it within the 2 second wait.
    gui::RecordedStartNotice::setLifetimeMs(60000);
    showMain<SampleForm>();
    platform->startProgram(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\SETUP.BAT"),
                           platform::WindowStyle::Normal);
    QPointer<gui::RecordedStartNotice> notice = shownNotice();
    ASSERT_TRUE(notice);
    QTest::mouseClick(notice->findChild<QPushButton*>(QStringLiteral("closeNotice")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&notice] { return notice.isNull(); }, 2000));
}

} // namespace
} // namespace zorbiut::testing
