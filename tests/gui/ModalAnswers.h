#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace zorbiut::testing {

// Answers a modal window from inside its event loop: once a visible modal
// window of type T is on top, the action runs on it. Nothing is waited for:
// the check runs on every turn of the event loop that shows the window.
// A window that never comes fails the test (see expectModalsAnswered).
class ModalAnswers {
public:
    template <typename T> static void when(std::function<void(T&)> action) {
        auto* timer = new QTimer(qApp);
        timer->setInterval(0);
        pending().append(timer);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (window == nullptr || !window->isVisible())
                return giveUpAfterManyTurns(timer);
            finish(timer);
            action(*window);
        });
        timer->start();
    }

    // Fails for every answer that found no window, and drops them.
    static void expectModalsAnswered();

private:
    static QList<QPointer<QTimer>>& pending();
    static void finish(QTimer* timer);
    static void giveUpAfterManyTurns(QTimer* timer);
};

} // namespace zorbiut::testing
