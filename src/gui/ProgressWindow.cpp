#include "gui/ProgressWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

namespace zorbiut::gui {

namespace {
// The share done in thousandths: byte counts of large packages pass the
// range of an int.
constexpr int steps = 1000;
} // namespace

ProgressWindow::ProgressWindow(QWidget* parent, int delayMs, int paceMs)
    : QProgressDialog(parent), delayMs_(delayMs), paceMs_(paceMs) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowModality(Qt::ApplicationModal);
    setCancelButton(nullptr);
    setAutoReset(false);
    setAutoClose(false);
    // The window shows itself when this class says so, never on Qt's own
    // estimate of the time left.
    setMinimumDuration(std::numeric_limits<int>::max());
    setRange(0, steps);
    setMinimumWidth(420);
    sinceStart_.start();
}

void ProgressWindow::report(const forms::Progress& progress) {
    if (windowTitle() != progress.title)
        setWindowTitle(progress.title);
    if (labelText() != progress.text)
        setLabelText(progress.text);
    const qint64 share = progress.total > 0 ? progress.done * steps / progress.total : 0;
    setValue(int(std::clamp<qint64>(share, 0, steps)));
    if (!isVisible()) {
        if (sinceStart_.elapsed() < delayMs_)
            return;
        show();
    } else if (sinceEvents_.isValid() && sinceEvents_.elapsed() < paceMs_) {
        return;
    }
    QCoreApplication::processEvents();
    sinceEvents_.start();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QProgressDialog::keyPressEvent(event);
}

} // namespace zorbiut::gui
