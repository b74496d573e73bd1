#pragma once

#include "forms/Prompts.h"
#include "gui/PathMapping.h"

#include <QPointer>

namespace zorbiut::gui {

class ProgressWindow;

// The prompts of the GUI: Qt's message box, input box and file dialogs, and
// the wait cursor. The file dialogs show host folders and answer Windows paths.
class QtPrompts : public forms::Prompts {
public:
    explicit QtPrompts(PathMapping paths);
    ~QtPrompts() override;
    QtPrompts(const QtPrompts&) = delete;
    QtPrompts& operator=(const QtPrompts&) = delete;

    // Where the folder browser opens (a Windows path); C:\ unless told.
    void setBrowseStart(const QString& windowsPath) { browseStart_ = windowsPath; }

    forms::MessageAnswer message(const forms::Message& message) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& defaultText) override;
    std::optional<QString> browseFolder(const QString& prompt) override;
    std::optional<QString> openFile(const QString& startFolder, const QString& filter) override;
    void setBusy(bool busy) override;
    void showProgress(const forms::Progress& progress) override;
    void endProgress() override;
    // How long work runs before its progress window shows (half a second
    // unless told, so that quick work does not flash a window), and how often
    // the event loop turns while it is up (every 50 ms unless told).
    void setProgressTiming(int delayMs, int paceMs) {
        progressDelayMs_ = delayMs;
        progressPaceMs_ = paceMs;
    }

    int busyDepth() const { return busyDepth_; }

private:
    // The Windows path of a chosen host path, or nullopt after telling the
    // user that it lies outside the workstation's drives.
    std::optional<QString> windowsPathOf(const QString& hostPath);

    PathMapping paths_;
    QString browseStart_ = QStringLiteral("C:\\");
    int busyDepth_ = 0;
    int progressDelayMs_ = 500;
    int progressPaceMs_ = 50;
    // Owned here, though parented to the window it stands over.
    QPointer<ProgressWindow> progress_;
};

} // namespace zorbiut::gui
