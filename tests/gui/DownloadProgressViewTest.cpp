/*
 * Watches the progress window while the designed main window opens a downloaded package. The setup
 * writes a workstation whose client folder holds a three-file zip, then builds prompts, session,
 * views and presenter and starts the program. While the test clicks through the download commands,
 * a zero-interval timer samples the active modal progress dialog each time the event loop turns.
 * It then checks every sample's title, label, layout direction and modality, and confirms no
 * button was offered. The bar must move by bytes, stay within each file's share and never go back.
 */
#include "ModalAnswers.h"
#include "app/Program.h"
#include "archive/ZipBytes.h"
#include "distrib/MaintenanceCommands.h"
#include "forms/Session.h"
#include "gui/FormView.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/ViewFactory.h"
#include "gui/Views.h"
#include "support/AppWorkstation.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zorbiut::testing {
namespace {

// Windows-style path of the client folder. The workstation maps it to a host path.
const QString clientFolder = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");

// What the progress window showed each time the event loop turned while the
// package was being opened.
struct Seen {
    QString title;
    QString label;
    int value = 0;
    int maximum = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool modal = false;
    bool hasButton = false;
    bool busyPointer = false;
};

class DownloadProgressViewTest : public ::testing::Test {
protected:
    // The zip holds 600000, 300000 and 100 bytes, 900100 in all, and the test's byte spans are
    // worked out from these sizes.
    void SetUp() override {
        workstation.installOn('C');
        workstation.builder()
            .file(clientFolder + QStringLiteral("HAFAZA.INI"),
                  ansiLines({QStringLiteral("DISTRIB=C:\\GUI\\"), QStringLiteral("USERNAME=IDP12345"),
                             QStringLiteral("ZRBGROUP=C:\\")}))
            .file(clientFolder + QStringLiteral("unzip32.dll"), "MZ")
            .file(clientFolder + QStringLiteral("ZIP\\INT.ZIP"),
                  archive::zipBytes({{QStringLiteral("ZORBIPRO.EXE"), QByteArray(600000, 'z')},
                                     {QStringLiteral("CALC1.EXE"), QByteArray(300000, 'c')},
                                     {QStringLiteral("ZORBIVER.DAT"), QByteArray(100, 'v')}}))
            .folder(QStringLiteral("C:\\GUI\\DISTRIB"));
        platform::HostPlatform& host = workstation.platform();
        // The prompts convert paths both ways through the workstation's platform, which outlives
        // them because it is a member declared earlier.
        prompts = std::make_unique<gui::QtPrompts>(
            gui::PathMapping{[&host](const QString& hostPath) { return host.windowsPathOf(hostPath); },
                             [&host](const QString& windowsPath) { return host.hostPath(windowsPath); }});
        // Shown at once and the event loop turned on every step, so that a
        // package this small is watched as closely as a large one.
        prompts->setProgressTiming(0, 0);
        // The order is fixed by the references: the session needs the prompts, and the presenter
        // needs the session and the registered views. The session is given the presenter only
        // after both exist.
        session = std::make_unique<forms::Session>(host, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        presenter->setEndHandler([this] { ++programEnds; });
        session->setPresenter(presenter.get());
        presenter->call([this] {
            distrib::attachMaintenanceCommands(*session);
            app::startProgram(*session, QString());
        });
        // The main form exists only once startProgram has run inside the presenter's call.
        form = session->mainForm();
        ASSERT_NE(form, nullptr);
        QCoreApplication::processEvents();
    }

    // No test may end the program. The presenter goes before the session it refers to. Widgets
    // deleted later are flushed before checking that every expected modal was answered.
    void TearDown() override {
        EXPECT_EQ(programEnds, 0);
        presenter.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModalAnswers::expectModalsAnswered();
    }

    // Clicks the real widget behind a named control. The cast fails, and the test stops, when that
    // control is not a push button.
    void click(const QString& name) {
        auto* button = qobject_cast<QPushButton*>(presenter->viewOf(*form)->widgetOf(form->control(name)));
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    AppWorkstation workstation;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    int programEnds = 0;
    forms::Form* form = nullptr;
};

TEST_F(DownloadProgressViewTest, OpeningThePackageShowsEachFileAndTheShareDone) {
    QList<Seen> seen;
    QTimer watch;
    watch.setInterval(0);
    // With a zero interval, the timer fires whenever the loop has no pending events, including
    // inside the progress window's own loop, so every shown step is sampled.
    QObject::connect(&watch, &QTimer::timeout, [&seen] {
        auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible())
            return;
        const auto* label = window->findChild<QLabel*>();
        seen.append(
            {window->windowTitle(), label ? label->text() : QString(), window->value(), window->maximum(),
             window->layoutDirection(), window->windowModality() == Qt::ApplicationModal,
             !window->findChildren<QPushButton*>().isEmpty(),
             QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor});
    });
    watch.start();

    QString confirmation;
    QString outcome;
    // The first message box is the confirmation. The handler for the outcome box is queued before
    // Yes is clicked, so it is already in place when the next message box opens.
    ModalAnswers::when<QMessageBox>([&](QMessageBox& box) {
        confirmation = box.text();
        ModalAnswers::when<QMessageBox>([&](QMessageBox& done) {
            outcome = done.text();
            done.accept();
        });
        box.button(QMessageBox::Yes)->click();
    });
    click(QStringLiteral("CmdProblems"));
    click(QStringLiteral("CmdCompleteDownLoad"));
    // Stopped at once so that later windows add no samples.
    watch.stop();

    EXPECT_TRUE(confirmation.contains(QStringLiteral("INT.ZIP"))) << confirmation.toStdString();
    EXPECT_TRUE(outcome.startsWith(QStringLiteral("הקובץ נפתח בהצלחה"))) << outcome.toStdString();
    EXPECT_EQ(workstation.bytes(QStringLiteral("C:\\GUI\\DISTRIB\\CALC1.EXE")), QByteArray(300000, 'c'));

    ASSERT_FALSE(seen.isEmpty()) << "no progress window was seen";
    for (const Seen& shown : seen) {
        EXPECT_EQ(shown.title, QStringLiteral("השלמת ההורדה"));
        EXPECT_TRUE(shown.label.startsWith(QStringLiteral("פותח את הקובץ: "))) << shown.label.toStdString();
        EXPECT_EQ(shown.direction, Qt::RightToLeft);
        EXPECT_TRUE(shown.modal) << "the windows below take no input meanwhile";
        EXPECT_FALSE(shown.hasButton) << "nothing offers to stop half-way";
        EXPECT_TRUE(shown.busyPointer);
    }
    // By bytes, not by files: each file's share lies between the bytes before
    // it and the bytes up to its end, and the bar moves within a large file.
    const qint64 total = 900100;
    const QMap<QString, std::pair<qint64, qint64>> span = {
        {QStringLiteral("ZORBIPRO.EXE"), {0, 600000}},
        {QStringLiteral("CALC1.EXE"), {600000, 900000}},
        {QStringLiteral("ZORBIVER.DAT"), {900000, 900100}}};
    QMap<QString, QSet<int>> valuesOf;
    int last = 0;
    for (const Seen& shown : seen) {
        // The file name is the label's last blank-separated word.
        const QString file = shown.label.section(u' ', -1);
        ASSERT_TRUE(span.contains(file)) << shown.label.toStdString();
        // Each value must lie within its file's share of the maximum. With a maximum of 100, for
        // example, CALC1.EXE must show between 600000×100/900100 = 66 and 900000×100/900100 = 99.
        EXPECT_GE(shown.value, int(span.value(file).first * shown.maximum / total)) << file.toStdString();
        EXPECT_LE(shown.value, int(span.value(file).second * shown.maximum / total)) << file.toStdString();
        EXPECT_GE(shown.value, last) << "the bar never goes back";
        last = shown.value;
        valuesOf[file].insert(shown.value);
    }
    // At least three different values while the 600000-byte file was open show the bar moving
    // inside one file.
    EXPECT_GE(valuesOf.value(QStringLiteral("ZORBIPRO.EXE")).size(), 3) << "the bar advanced within the file";
    EXPECT_TRUE(valuesOf.contains(QStringLiteral("CALC1.EXE")));
    EXPECT_EQ(qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()), nullptr)
        << "the window went";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is normal again";
}

} // namespace
} // namespace zorbiut::testing
