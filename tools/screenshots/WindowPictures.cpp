// Shows every window of the program on a demo workstation, one at a time,
// for scripts/screenshots: for each it prints the picture's name and the
// window's id, then waits for a line on standard input (the picture is
// taken) before it goes on. Runs on the display it is given (Xvfb).
#include "forms/Session.h"
#include "gui/Application.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/Views.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"
#include "program/WindowTour.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

using namespace zorbiut;

namespace {

// Long enough for the window to be mapped and painted by the X server.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(700, &loop, &QEventLoop::quit);
    loop.exec();
}

bool pictured(const QString& name, QWidget& window) {
    window.move(0, 0);
    settle();
    std::printf("%s 0x%llx\n", name.toUtf8().constData(), static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    std::string taken;
    return bool(std::getline(std::cin, taken));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: window-pictures DEMO-FOLDER\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    gui::configureApplication(application);
    QString error;
    const QString profile = program::writeDemoWorkstation(QString::fromLocal8Bit(argv[1]), &error);
    auto host = profile.isEmpty() ? nullptr : platform::HostPlatform::open(profile, &error);
    if (!host) {
        std::fprintf(stderr, "window-pictures: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    platform::HostPlatform& workstation = *host;
    gui::QtPrompts prompts(
        {[&workstation](const QString& hostPath) { return workstation.windowsPathOf(hostPath); },
         [&workstation](const QString& windowsPath) { return workstation.hostPath(windowsPath); }});
    forms::Session session(workstation, prompts);
    gui::ViewFactory views;
    gui::registerViews(views);
    gui::GuiPresenter presenter(session, views);
    session.setPresenter(&presenter);
    presenter.call([&] { program::start(session, QString()); });

    for (const program::WindowVisit& visit : program::windowTour()) {
        forms::Form* form = nullptr;
        presenter.call([&] {
            form = &visit.open(session);
            session.show(*form);
        });
        QWidget* window = form != nullptr ? presenter.windowOf(*form) : nullptr;
        if (window == nullptr) {
            std::fprintf(stderr, "window-pictures: %s was not shown\n",
                         visit.picture.toLocal8Bit().constData());
            return 1;
        }
        if (!pictured(visit.picture, *window))
            return 1;
        // Each window alone on the screen, above the main window.
        if (form != session.mainForm())
            presenter.call([&] { session.unload(*form); });
    }
    return 0;
}
