/*
 * Entry the GUI module exports to run the program with windows. It opens the workstation profile
 * and the transcript, and returns 1 before any Qt application exists if either fails. It then sets
 * up the application, the prompts, the audit, the session, the views and the presenter, starts the
 * program inside the presenter, and runs the event loop unless the program already ended.
 */
#include "guimode/GuiMode.h"

#include "app/Program.h"
#include "gui/Application.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/RecordedStartNotice.h"
#include "gui/ViewFactory.h"
#include "gui/Views.h"
#include "platform/HostPlatform.h"
#include "program/RunOutput.h"
#include "program/WholeProgram.h"

#include <QApplication>

using namespace zorbiut;

extern "C" Q_DECL_EXPORT int zorbiut_gui_mode(int argc, char** argv, const Options& options,
                                              const QString& profile) {
    // Keeps this function's signature identical to the pointer type the loader casts the symbol
    // to.
    static_assert(std::is_same_v<decltype(&zorbiut_gui_mode), GuiModeEntry>);
    QString error;
    auto host = platform::HostPlatform::open(profile, &error);
    if (!host) {
        program::printLine(stderr, QStringLiteral("zorbiut: ") + error);
        return 1;
    }
    program::TranscriptSink sink;
    if (!sink.open(options.transcript, false)) {
        program::printLine(stderr,
                           QStringLiteral("zorbiut: cannot write the transcript ") + options.transcript);
        return 1;
    }
    // Built only after the checks above pass, and before anything creates a widget.
    QApplication application(argc, argv);
    gui::configureApplication(application);
    host->setLaunchesHostPrograms(true);
    // Notices are built later, as starts are recorded, once the application exists.
    gui::announceRecordedStarts(*host);
    platform::HostPlatform& workstation = *host;
    // The path translators hold a reference to the workstation, which is declared earlier in this
    // scope and so outlives qtPrompts.
    gui::QtPrompts qtPrompts(
        {[&workstation](const QString& hostPath) { return workstation.windowsPathOf(hostPath); },
         [&workstation](const QString& windowsPath) { return workstation.hostPath(windowsPath); }});
    program::Audit audit(sink, qtPrompts);
    forms::Session session(workstation, audit.prompts());
    audit.attach(session, workstation);
    gui::ViewFactory views;
    gui::registerViews(views);
    gui::GuiPresenter presenter(session, views);
    session.setPresenter(&presenter);
    presenter.call([&] { program::start(session, options.commandLine); });
    // A program that ended while starting returns 0 without entering the event loop.
    return presenter.hasEnded() ? 0 : application.exec();
}
