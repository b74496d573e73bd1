/*
 * Keeps the answer timers that ModalAnswers::when starts in one static list of guarded pointers,
 * and ends them. A timer is finished once its window is answered or after 20000 fruitless ticks.
 * expectModalsAnswered fails the test for each timer still pending, then drops them all.
 */
#include "ModalAnswers.h"

namespace zorbiut::testing {

QList<QPointer<QTimer>>& ModalAnswers::pending() {
    static QList<QPointer<QTimer>> timers;
    return timers;
}

void ModalAnswers::finish(QTimer* timer) {
    timer->stop();
    pending().removeAll(timer);
    timer->deleteLater();
}

void ModalAnswers::giveUpAfterManyTurns(QTimer* timer) {
    constexpr int maxTurns = 20000;
    // The tick count is kept on the timer as a dynamic property. An unset property converts to 0,
    // so the first tick counts 1.
    const int turns = timer->property("turns").toInt() + 1;
    timer->setProperty("turns", turns);
    if (turns < maxTurns)
        return;
    finish(timer);
    ADD_FAILURE() << "the expected modal window did not appear";
    // Let a dialog that stands in the way go, so that the test ends.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->done(QDialog::Rejected);
}

void ModalAnswers::expectModalsAnswered() {
    for (const QPointer<QTimer>& timer : pending()) {
        if (timer) {
            ADD_FAILURE() << "a modal window that was to be answered never appeared";
            timer->stop();
            timer->deleteLater();
        }
    }
    pending().clear();
}

} // namespace zorbiut::testing
