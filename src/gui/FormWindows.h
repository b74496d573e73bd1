#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>

namespace zorbiut::gui {

// Asked when the person closes a window by its title bar; answers whether
// the window may go (its QueryUnload may keep it open).
using CloseRequest = std::function<bool()>;

// The program's main window: a top-level window around a form's view.
class MainFormWindow : public QWidget {
    Q_OBJECT

public:
    MainFormWindow(QWidget* content, CloseRequest closeRequest);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CloseRequest closeRequest_;
};

// A secondary window: a dialog around a form's view, above the window that opened it.
class SecondaryFormWindow : public QDialog {
    Q_OBJECT

public:
    SecondaryFormWindow(QWidget* parent, QWidget* content, CloseRequest closeRequest);

    // Escape closes nothing: the windows close themselves from their buttons.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CloseRequest closeRequest_;
};

} // namespace zorbiut::gui
