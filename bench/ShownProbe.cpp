// Preloaded (LD_PRELOAD) into a Qt Widgets program, says "shown" on standard
// output once the first top-level window has been shown and the event loop
// has turned once after it, so that it has been laid out and painted. The
// program and its reference are timed by the same probe.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class FirstWindowShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
            });
        }
        return false;
    }
};

void watchForTheFirstWindow() {
    QCoreApplication::instance()->installEventFilter(new FirstWindowShown);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstWindow)
