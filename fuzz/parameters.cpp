// HAFAZA.INI and its companions, loaded by the main window and saved back:
// whatever they held, a second load and save writes the very bytes the first
// save wrote. The input holds the files one after the other, split by 0x01.
#include "FuzzSupport.h"
#include "app/params/CompanionFiles.h"
#include "forms/HeadlessRun.h"
#include "program/WholeProgram.h"

#include <QDate>
#include <QTime>

using namespace Qt::StringLiterals;
using namespace zorbiut;

namespace {

const QString clientFolder = u"C:\\ZRBGROUP\\GUIZORBI\\"_s;
const QStringList fileNames{u"HAFAZA.INI"_s, u"RETRO.INI"_s,    u"ARDOPATH.INI"_s,
                            u"VATEL.INI"_s,  u"TREEPATH.INI"_s, u"ALERTS.INI"_s};

// Loads the main window and saves; the files afterwards, or none when the
// save stopped to ask something.
std::optional<QList<QByteArray>> loadAndSave(const fuzz::ScratchWorkstation& workstation) {
    const auto host = workstation.open();
    forms::HeadlessRun run(*host, u"click CMD_ISHUR\n"_s, [](const QByteArray&) {});
    const int status = run.run([](forms::Session& session) { program::start(session, QString()); });
    fuzz::require(status >= 0 && status <= 2, "a run ends with status 0, 1 or 2", QString::number(status));
    if (status != 0)
        return std::nullopt;
    QList<QByteArray> files;
    for (const QString& name : fileNames)
        files << host->readFile(clientFolder + name).value_or("(none)");
    return files;
}

// A companion file shorter than its table's length counts as absent when
// read, whatever line it holds: a value of a few characters (a RETRO folder
// "D:\R\") is saved, and the next start shows the field's design value or
// none. That is the rule the files are read by, so such a file is not
// expected to come out of a second save the same.
bool readBack(const QString& fileName, const QByteArray& saved) {
    for (const app::params::CompanionFile& companion : app::params::companionFiles())
        if (companion.name == fileName)
            return saved.size() >= companion.minimumLength;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchWorkstation workstation(
        fuzz::ScratchWorkstation::built([](platform::WorkstationBuilder& b) {
            b.user(u"IDP12345"_s)
                .today(QDate(2026, 12, 12))
                .now(QTime(14, 5, 9))
                .drive('C', platform::DriveType::Fixed)
                .folder(u"C:\\GUI"_s)
                .file(clientFolder + u"ZORBIVER.DAT"_s, QByteArray(80, 'Z'));
        }));
    const QList<QByteArray> parts = fuzz::bytesOf(data, size).split('\x01');
    {
        const auto host = workstation.open();
        for (qsizetype i = 0; i < fileNames.size() - 1; ++i) {
            const QString path = clientFolder + fileNames.at(i);
            if (i < parts.size())
                host->writeFile(path, parts.at(i));
            else
                host->deleteFile(path);
        }
    }
    const auto first = loadAndSave(workstation);
    if (!first)
        return 0;
    const auto second = loadAndSave(workstation);
    fuzz::require(second.has_value(), "what was saved loads and saves again");
    for (qsizetype i = 0; i < fileNames.size(); ++i)
        if (readBack(fileNames.at(i), first->at(i)))
            fuzz::require(second->at(i) == first->at(i), "a second load and save writes the same bytes",
                          fileNames.at(i) + u":\n"_s + QString::fromLatin1(first->at(i).toHex()) +
                              u"\n---\n"_s + QString::fromLatin1(second->at(i).toHex()));
    return 0;
}
