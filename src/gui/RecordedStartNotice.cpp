/*
 * Shows a small, frameless tool window in the bottom-right corner of an owner window, listing the
 * last four command lines that the workstation only recorded. One notice at a time is kept in a
 * static guarded pointer, so starts that come in quick succession append to the same notice. Each
 * addition restarts a single-shot timer, and the timer or the close button closes the notice,
 * which deletes it. The listener installed by announceRecordedStarts builds a new notice whenever
 * the owner it should sit over has changed.
 */
#include "gui/RecordedStartNotice.h"

#include "gui/MessageBoxes.h"
#include "platform/HostPlatform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zorbiut::gui {

namespace {

// Not constexpr, so setLifetimeMs can change it; each add reads it, so a change applies from the
// next recorded start.
int noticeLifetimeMs = 6000;
// The few last commands are enough to tell what happened.
constexpr qsizetype linesShown = 4;

// The guarded pointer turns null by itself once the notice, deleted on close, is destroyed, which
// tells the listener to build a new one.
QPointer<RecordedStartNotice>& currentNotice() {
    static QPointer<RecordedStartNotice> notice;
    return notice;
}

} // namespace

RecordedStartNotice::RecordedStartNotice(QWidget* owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      commands_(new QLabel(this)), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("RecordedStartNotice"));
    // Together with WindowDoesNotAcceptFocus, this keeps the keyboard focus in the window being
    // worked in; closing deletes the notice.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    auto* heading =
        new QLabel(QStringLiteral("תחנת עבודה מדומה: התוכנית לא הופעלה, ההפעלה נרשמה בלבד"), this);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    commands_->setObjectName(QStringLiteral("recordedCommands"));
    commands_->setTextFormat(Qt::PlainText);
    // Selectable so that a command line can be copied, though the notice never takes the focus.
    commands_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A command line reads as typed.
    commands_->setLayoutDirection(Qt::LeftToRight);
    commands_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* close = new QPushButton(QStringLiteral("סגירה"), this);
    close->setObjectName(QStringLiteral("closeNotice"));
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(commands_);

    timer_->setObjectName(QStringLiteral("noticeTimer"));
    // Restarted by every add, so the notice closes a lifetime after the last start, not the first.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::close);
}

void RecordedStartNotice::add(const QString& commandLine) {
    lines_.append(commandLine);
    // Keeps the newest four: with four lines shown and a fifth added, the size is 5 and one line
    // is dropped from the front.
    if (lines_.size() > linesShown)
        lines_.remove(0, lines_.size() - linesShown);
    commands_->setText(lines_.join(u'\n'));
    // The size must be settled first, since placeInCorner uses width() and height().
    adjustSize();
    placeInCorner();
    show();
    raise();
    timer_->start(noticeLifetimeMs);
}

void RecordedStartNotice::placeInCorner() {
    const QWidget* owner = parentWidget();
    if (owner == nullptr)
        return;
    const QRect area = owner->frameGeometry();
    constexpr int margin = 12;
    // A margin of 12 pixels inside the owner's corner: with an owner whose right edge is 1000 and
    // a notice 300 wide, x = 1000 - 300 - 12 = 688.
    move(area.right() - width() - margin, area.bottom() - height() - margin);
}

int RecordedStartNotice::lifetimeMs() {
    return noticeLifetimeMs;
}

void RecordedStartNotice::setLifetimeMs(int milliseconds) {
    noticeLifetimeMs = milliseconds;
}

void announceRecordedStarts(platform::HostPlatform& workstation) {
    workstation.setRecordedStartListener([](const QString& commandLine) {
        QPointer<RecordedStartNotice>& notice = currentNotice();
        QWidget* owner = promptParent();
        // A notice sits over one owner; when the prompt parent has changed, the old notice is
        // closed and forgotten so a new one is built under the new owner.
        if (notice && notice->parentWidget() != owner) {
            notice->close();
            notice = nullptr;
        }
        if (!notice)
            notice = new RecordedStartNotice(owner);
        notice->add(commandLine);
    });
}

} // namespace zorbiut::gui
