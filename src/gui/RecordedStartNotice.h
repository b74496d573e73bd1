#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QTimer;

namespace zorbiut::platform {
class HostPlatform;
}

namespace zorbiut::gui {

// On a simulated workstation a program the host cannot run (a batch file,
// one of the client system's programs) is only recorded. A small notice in
// the corner of the window says so, naming the command line; it never takes
// the focus or waits for anyone, and goes when closed or after a few
// seconds. Starts in quick succession share one notice.
class RecordedStartNotice : public QFrame {
public:
    explicit RecordedStartNotice(QWidget* owner);

    void add(const QString& commandLine);
    // How long a notice stays once its last start was added.
    static int lifetimeMs();
    static void setLifetimeMs(int milliseconds);

private:
    void placeInCorner();

    QLabel* commands_;
    QTimer* timer_;
    QStringList lines_;
};

// Shows every start that the workstation only records.
void announceRecordedStarts(platform::HostPlatform& workstation);

} // namespace zorbiut::gui
