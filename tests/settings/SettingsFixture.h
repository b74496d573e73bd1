/*
 * Builds a temporary workstation with an installation under C:\ZRBGROUP, then opens it and starts
 * the program in-process with a Session whose prompts come from a queue. Tests can then reach the
 * settings window, the launcher window and the shared values directly, without a script. The order
 * is install, any extra builder files, then start; start calls install with the default id if no
 * test did. The constants give the installation paths that tests share.
 */
#pragma once

#include "app/Program.h"
#include "launcher/Agdara2.h"
#include "launcher/Launcher.h"
#include "settings/Agdara.h"
#include "settings/SettingsValues.h"
#include "support/AppWorkstation.h"
#include "support/QueuedPrompts.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

// A workstation with an installation under C:\ZRBGROUP on which the settings
// windows are loaded directly, their prompts answered in advance.
namespace zorbiut::testing {

inline const QString clientRoot = QStringLiteral("C:\\ZRBGROUP\\");
inline const QString emuPath = clientRoot + QStringLiteral("startup\\Emu.ini");
inline const QString appPath = clientRoot + QStringLiteral("ZorbiApp.ini");
inline const QString payslipPath = clientRoot + QStringLiteral("tlus\\tlus.ini");

class SettingsFixture : public ::testing::Test {
protected:
    // The workstation's user and the user id the parameters file holds.
    void install(const QString& userId = QStringLiteral("IDP12345")) {
        // The workstation user is always IDP12345; userId only sets the USERNAME line in
        // HAFAZA.INI, so passing another id makes the two differ.
        ws_.builder()
            .user(QStringLiteral("IDP12345"))
            .today(QDate(2026, 12, 12))
            .now(QTime(14, 5, 9))
            .drive('C', platform::DriveType::Fixed)
            .printer(QStringLiteral("HP LaserJet 4000"))
            .printer(QStringLiteral("Canon iR2270 PCL6"))
            .file(clientRoot + QStringLiteral("GUIZORBI\\ZORBIVER.DAT"), QByteArray(80, 'Z'))
            .file(clientRoot + QStringLiteral("GUIZORBI\\HAFAZA.INI"),
                  ansiLines({QStringLiteral("DISTRIB=P:\\GUI\\"), QStringLiteral("USERNAME=") + userId,
                             QStringLiteral("ZRBGROUP=C:\\")}))
            .file(payslipPath, ansiLines({QStringLiteral("DEVICE=HP LaserJet 4000")}));
        // Lets start skip its own install, so a test's earlier call and its chosen id stand.
        installed_ = true;
    }
    // Files added here must come before start opens the workstation; after that, changes go
    // through platform().
    platform::WorkstationBuilder& builder() { return ws_.builder(); }

    // Starts the program (its main window) with the launcher attached.
    void start() {
        if (!installed_)
            install();
        platform_ = ws_.open();
        // On failure this returns from start, so no session is made and the window accessors must
        // not be used.
        ASSERT_TRUE(platform_);
        // Every message box shown from here on takes its answer from the prompts queue.
        session_ = std::make_unique<forms::Session>(*platform_, prompts);
        // The launcher is attached before the program starts, so it is in place when startProgram
        // runs.
        launcher::attachLauncher(*session_);
        app::startProgram(*session_, {});
    }

    // These accessors are valid only after start has made the session and platform.
    settings::frmAgdara& settingsWindow() { return session_->form<settings::frmAgdara>(); }
    launcher::frmAgdara2& launcherWindow() { return session_->form<launcher::frmAgdara2>(); }
    settings::SettingsValues& values() { return session_->shared<settings::SettingsValues>(); }
    forms::Session& session() { return *session_; }
    platform::Platform& platform() { return *platform_; }

    QByteArray bytes(const QString& path) {
        // A missing file reads as <missing>, so a comparison with expected content fails visibly
        // instead of matching empty bytes.
        return platform_->readFile(path).value_or(QByteArray("<missing>"));
    }

    // The message texts shown so far.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : prompts.messages)
            texts << message.text;
        return texts;
    }

    // Public so tests can queue answers before an action and read the messages shown afterwards.
    QueuedPrompts prompts;

private:
    TempWorkstation ws_;
    bool installed_ = false;
    std::unique_ptr<platform::HostPlatform> platform_;
    // Declared after platform_, so it is destroyed first, while the platform it was built on still
    // exists.
    std::unique_ptr<forms::Session> session_;
};

} // namespace zorbiut::testing
