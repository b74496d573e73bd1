/*
 * Puts a form's content widget into a top-level window or a dialog, each filled edge to edge by a
 * margin-free layout. Closing by the title bar asks the CloseRequest: an empty request lets the
 * window close, and only a false answer keeps it open.
 */
#include "gui/FormWindows.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace zorbiut::gui {

namespace {
void holdContent(QWidget* window, QWidget* content) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

void answerClose(const CloseRequest& closeRequest, QCloseEvent* event) {
    if (closeRequest && !closeRequest())
        event->ignore();
    else
        event->accept();
}
} // namespace

MainFormWindow::MainFormWindow(QWidget* content, CloseRequest closeRequest)
    : closeRequest_(std::move(closeRequest)) {
    holdContent(this, content);
}

void MainFormWindow::closeEvent(QCloseEvent* event) {
    answerClose(closeRequest_, event);
}

SecondaryFormWindow::SecondaryFormWindow(QWidget* parent, QWidget* content, CloseRequest closeRequest)
    : QDialog(parent), closeRequest_(std::move(closeRequest)) {
    holdContent(this, content);
}

void SecondaryFormWindow::closeEvent(QCloseEvent* event) {
    answerClose(closeRequest_, event);
}

} // namespace zorbiut::gui
