// ZorbiApp.ini, startup\Emu.ini and tlus\tlus.ini, loaded by the two settings
// windows and saved back: whatever they held, nothing crashes, Emu.ini is
// never lost, and a second load and save of ZorbiApp.ini and tlus.ini writes
// the very bytes the first wrote. The input holds the three files one after
// the other, split by 0x01.
#include "FuzzSupport.h"
#include "app/Program.h"
#include "forms/Session.h"
#include "launcher/Agdara2.h"
#include "launcher/Payslip.h"
#include "program/WholeProgram.h"
#include "settings/Agdara.h"
#include "settings/AppSettings.h"
#include "settings/EmuSettings.h"

#include <QDate>
#include <QTime>

using namespace Qt::StringLiterals;
using namespace zorbiut;

namespace {

// All three files lie under this root, and loadAndSave reads them back from root plus each name.
const QString root = u"C:\\ZRBGROUP\\"_s;
// The order matters: index 0 is ZorbiApp.ini, 1 is Emu.ini and 2 is tlus.ini, matching both the
// input parts split by 0x01 and the indices compared at the end.
const QStringList fileNames{u"ZorbiApp.ini"_s, u"startup\\Emu.ini"_s, u"tlus\\tlus.ini"_s};

// Every message is acknowledged, every question answered no.
class AnsweringPrompts : public forms::Prompts {
public:
    // YesNo questions get No and every other message gets Ok, so a run never waits on a window and
    // never takes the path a Yes would open.
    forms::MessageAnswer message(const forms::Message& m) override {
        return m.buttons == forms::MessageButtons::YesNo ? forms::MessageAnswer::No
                                                         : forms::MessageAnswer::Ok;
    }
    // Text input, folder choice and file choice all come back empty, as if cancelled.
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> browseFolder(const QString&) override { return {}; }
    std::optional<QString> openFile(const QString&, const QString&) override { return {}; }
    void setBusy(bool) override {}
};

// One full load and save: start the program, save the app and Emu settings from frmAgdara, then
// run BuildTlush on frmAgdara2; answers the three files' bytes in fileNames order.
QList<QByteArray> loadAndSave(const fuzz::ScratchWorkstation& workstation) {
    const auto host = workstation.open();
    AnsweringPrompts prompts;
    forms::Session session(*host, prompts);
    program::attachAllParts(session);
    app::startProgram(session, {});
    settings::frmAgdara& window = session.form<settings::frmAgdara>();
    // Whether Emu.ini exists is taken after startup but before the saves, so the check that
    // follows covers only the saves.
    const bool hadEmu = host->fileExists(root + fileNames[1]);
    settings::SaveAppSettings(window);
    settings::SaveEmuSettings(window);
    launcher::BuildTlush(session.form<launcher::frmAgdara2>());
    fuzz::require(host->fileExists(root + fileNames[1]) == hadEmu, "saving never loses Emu.ini");
    QList<QByteArray> files;
    for (const QString& name : fileNames)
        files << host->readFile(root + name).value_or("(none)");
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once per process with a fixed user, date, time, fixed drive C, a printer, the startup
    // and tlus folders and two GUIZORBI files.
    static const fuzz::ScratchWorkstation workstation(
        fuzz::ScratchWorkstation::built([](platform::WorkstationBuilder& b) {
            b.user(u"IDP12345"_s)
                .today(QDate(2026, 12, 12))
                .now(QTime(14, 5, 9))
                .drive('C', platform::DriveType::Fixed)
                .printer(u"HP LaserJet 4000"_s)
                .folder(root + u"startup"_s)
                .folder(root + u"tlus"_s)
                .file(root + u"GUIZORBI\\ZORBIVER.DAT"_s, QByteArray(80, 'Z'))
                .file(root + u"GUIZORBI\\HAFAZA.INI"_s, "DISTRIB=C:\\GUI\\\r\nZRBGROUP=C:\\\r\n");
        }));
    // Fewer than three parts leave the later files deleted: input "abc" gives one part, so
    // ZorbiApp.ini holds "abc" and Emu.ini and tlus.ini are removed; parts past the third are
    // ignored.
    const QList<QByteArray> parts = fuzz::bytesOf(data, size).split('\x01');
    {
        // Scoped so this host is released before loadAndSave opens the workstation again.
        const auto host = workstation.open();
        for (qsizetype i = 0; i < fileNames.size(); ++i) {
            const QString path = root + fileNames.at(i);
            if (i < parts.size())
                host->writeFile(path, parts.at(i));
            else
                host->deleteFile(path);
        }
    }
    // The first run loads the raw input and saves it; the second loads what the first saved.
    const QList<QByteArray> first = loadAndSave(workstation);
    const QList<QByteArray> second = loadAndSave(workstation);
    // Emu.ini (index 1) is left out here; for it only "never lost" is checked.
    for (const qsizetype i : {0, 2})
        fuzz::require(second.at(i) == first.at(i), "a second load and save writes the same bytes",
                      fileNames.at(i) + u":\n"_s + QString::fromLatin1(first.at(i).toHex()) + u"\n---\n"_s +
                          QString::fromLatin1(second.at(i).toHex()));
    return 0;
}
