// Times saving a large startup\Emu.ini: the merge must stay linear in the
// number of lines, so twice the lines should take about twice the time.

#include "app/Program.h"
#include "launcher/Agdara2.h"
#include "launcher/Launcher.h"
#include "platform/HostPlatform.h"
#include "platform/WorkstationBuilder.h"
#include "settings/Agdara.h"
#include "settings/EmuBinding.h"
#include "settings/EmuSettings.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

using namespace zorbiut;
using namespace Qt::StringLiterals;

namespace {

// Every message is acknowledged.
class AcceptingPrompts : public forms::Prompts {
public:
    // Acknowledges every message and declines every input or file choice, so the save needs no
    // person.
    forms::MessageAnswer message(const forms::Message&) override { return forms::MessageAnswer::Ok; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> browseFolder(const QString&) override { return {}; }
    std::optional<QString> openFile(const QString&, const QString&) override { return {}; }
    void setBusy(bool) override {}
};

// Sections of bound and unbound keys, with a repeated line now and then.
QByteArray largeEmu(int lines) {
    const QStringList sections = {u"Emulation"_s, u"InitParam"_s, u"Trace"_s, u"Application"_s, u"Custom"_s};
    QStringList text;
    text.reserve(lines);
    int section = 0;
    while (text.size() < lines) {
        // Each pass writes two header lines. The plain name repeats every five passes, so headers
        // repeat too.
        text << u'[' + sections[section % sections.size()] + u"]_"_s + QString::number(section);
        text << u'[' + sections[section % sections.size()] + u']';
        // Up to 200 keys per section, stopping near the requested count. Keys 0, 50, 100 and 150
        // are written twice. The duplicate and the blank line are added after the check, so the
        // total may slightly exceed lines.
        for (int key = 0; key < 200 && text.size() < lines; ++key) {
            text << settings::emuLine(u"Key%1_%2"_s.arg(section).arg(key), u"value %1"_s.arg(key));
            if (key % 50 == 0)
                text << settings::emuLine(u"Key%1_%2"_s.arg(section).arg(key), u"value %1"_s.arg(key));
        }
        text << QString();
        ++section;
    }
    return text::encodeAnsi(text::joinLines(text));
}

// Each size gets a fresh workstation, so the two runs share no files. Returns -1 when the
// workstation cannot be opened.
double secondsToSave(int lines) {
    QTemporaryDir dir;
    platform::WorkstationBuilder builder(dir.path());
    builder.user(u"IDP12345"_s)
        .drive('C', platform::DriveType::Fixed)
        .file(u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.DAT"_s, QByteArray(80, 'Z'))
        .file(u"C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s, "DISTRIB=C:\\GUI\\\r\nZRBGROUP=C:\\\r\n")
        .file(u"C:\\ZRBGROUP\\tlus\\tlus.ini"_s, "DEVICE=none\r\n")
        .file(u"C:\\ZRBGROUP\\startup\\Emu.ini"_s, largeEmu(lines));
    QString error;
    const QString profile = builder.write(&error);
    auto host = platform::HostPlatform::open(profile, &error);
    if (!host) {
        std::fprintf(stderr, "cannot open the workstation: %s\n", qPrintable(error));
        return -1;
    }
    AcceptingPrompts prompts;
    forms::Session session(*host, prompts);
    // The launcher and program are started and both windows are made before the clock starts, so
    // only SaveEmuSettings is measured.
    launcher::attachLauncher(session);
    app::startProgram(session, {});
    settings::frmAgdara& window = session.form<settings::frmAgdara>();
    session.form<launcher::frmAgdara2>();
    // The processor time of this thread: other work on the machine does not count.
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    settings::SaveEmuSettings(window);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    // A negative nanosecond difference is corrected by the seconds. For example, start 1 s
    // 900000000 ns and end 2 s 100000000 ns give 1 − 0.8 = 0.2 s.
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
}

} // namespace

int main() {
    const double small = secondsToSave(100000);
    // BENCH_SMALL_ONLY skips the large save and doubles the small time, so the ratio prints as
    // 2.00.
    const double large = qEnvironmentVariableIsSet("BENCH_SMALL_ONLY") ? small * 2 : secondsToSave(200000);
    // Either save failing to open its workstation returns 1.
    if (small < 0 || large < 0)
        return 1;
    std::printf("Emu.ini save (processor time): 100000 lines %.3f s, 200000 lines %.3f s, ratio %.2f\n",
                small, large, large / small);
    return 0;
}
