#pragma once

#include "forms/Prompts.h"

#include <QElapsedTimer>
#include <QProgressDialog>

namespace zorbiut::gui {

// How far long work has come, in a window over the program's: what is being
// done and the share done. Work such as extracting a package cannot stop
// half-way without leaving its folder half-filled, so the window offers no
// cancel and neither Escape nor its close button takes it away. While it is
// up the program keeps painting; the windows below take no input.
class ProgressWindow : public QProgressDialog {
public:
    // The window comes once the work has taken delayMs; from then on the
    // event loop turns at most every paceMs, so that the desktop sees the
    // program answer without the work slowing down for it.
    ProgressWindow(QWidget* parent, int delayMs, int paceMs);
    void report(const forms::Progress& progress);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int delayMs_;
    int paceMs_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceEvents_;
};

} // namespace zorbiut::gui
