// The grid file the Run-As window keeps its settings in. A file that reads
// is written back the same way it read (read, write, read: equal; and a
// second write gives the very bytes of the first), and loads into a grid
// control as it read; a file that does not read is refused with a reason
// that says which line, if any, and leaves the grid as it was.
#include "FuzzSupport.h"
#include "forms/Form.h"
#include "forms/GridFile.h"
#include "forms/Session.h"
#include "forms/UnattendedPrompts.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;

namespace {

const QString gridPath = u"C:\\GRID\\RunAs.dat"_s;

// Field-by-field equality, so whole grid states can be compared before and after loading.
bool operator==(const forms::GridContents& a, const forms::GridContents& b) {
    return a.fixedRows == b.fixedRows && a.fixedCols == b.fixedCols && a.cols == b.cols &&
           a.texts == b.texts && a.cellValues == b.cellValues && a.rowValues == b.rowValues;
}

class GridForm : public forms::Form {
public:
    // A form named frmGrid holding one grid control named Vs, enough for loadGrid and saveGrid to
    // work on.
    explicit GridForm(forms::Session& session)
        : Form(session, u"frmGrid"_s), grid(add(forms::ControlKind::Grid, u"Vs"_s)) {}
    forms::Control& grid;
};

void checkReason(const QString& reason, const QByteArray& bytes) {
    const QString prefix = u"damaged grid file"_s;
    fuzz::require(reason.startsWith(prefix), "the reason says the grid file is damaged", reason);
    // More than two characters must follow the prefix, so a bare separator after it is not enough.
    fuzz::require(reason.size() > prefix.size() + 2, "the reason says what is wrong", reason);
    for (const QChar c : reason)
        fuzz::require(c.unicode() >= 0x20 && c.unicode() != 0x7F, "the reason holds no control character",
                      reason);
    const QString linePrefix = prefix + u", line "_s;
    // Only a reason of the form "damaged grid file, line N: ..." names a line; other reasons are
    // not checked further.
    if (!reason.startsWith(linePrefix))
        return;
    const qsizetype numberEnd = reason.indexOf(u':', linePrefix.size());
    bool ok = false;
    const qsizetype line = reason.mid(linePrefix.size(), numberEnd - linePrefix.size()).toLongLong(&ok);
    fuzz::require(numberEnd > 0 && ok && line >= 1 && line <= bytes.count('\n') + 1,
                  "the reason's line is one of the file's", reason);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the folder C:\GRID is written once and reopened for each input.
    static const fuzz::ScratchWorkstation workstation(
        fuzz::ScratchWorkstation::built([](platform::WorkstationBuilder& b) {
            b.drive('C', platform::DriveType::Fixed).folder(u"C:\\GRID"_s);
        }));
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QString reason;
    // Decoding alone first gives an outcome to compare with loading the same bytes through the
    // host.
    const std::optional<forms::GridContents> read = forms::decodeGrid(bytes, &reason);

    const auto host = workstation.open();
    forms::UnattendedPrompts prompts([](const QString&) {});
    forms::Session session(*host, prompts);
    forms::Control& grid = session.form<GridForm>().grid;
    // The grid gets known content, hidden cell data included, so a refused load that touches any
    // of it shows up.
    grid.setCells({{u"kept"_s, u"as it was"_s}});
    grid.setCellData(0, 1, u"hidden"_s);
    const forms::GridContents before = forms::contentsOf(grid);
    fuzz::require(bool(host->writeFile(gridPath, bytes)), "the grid file can be written");
    const platform::IoResult loaded = forms::loadGrid(*host, grid, gridPath);
    // loaded converts to true on success; otherwise its error holds the reason.
    fuzz::require(bool(loaded) == read.has_value(), "the grid loads exactly when the file reads",
                  loaded.error);

    if (!read) {
        checkReason(reason, bytes);
        fuzz::require(loaded.error == reason, "loading gives the reading's reason", loaded.error);
        fuzz::require(forms::contentsOf(grid) == before, "a refused file leaves the grid as it was");
        return 0;
    }
    // After a successful load the grid must hold exactly the decoded contents.
    fuzz::require(forms::contentsOf(grid) == *read, "the grid holds what the file reads as");
    const QByteArray written = forms::encodeGrid(*read);
    const std::optional<forms::GridContents> reread = forms::decodeGrid(written, &reason);
    fuzz::require(reread.has_value(), "what was written reads", reason);
    fuzz::require(*reread == *read, "what was written reads as the file did");
    fuzz::require(forms::encodeGrid(*reread) == written, "a second write gives the same bytes");
    // Saving the grid as loaded must write the very bytes encodeGrid produced.
    fuzz::require(bool(forms::saveGrid(*host, grid, gridPath)), "the grid can be saved");
    fuzz::require(host->readFile(gridPath) == written, "saving the grid writes what the file read as");
    return 0;
}
