// Line reading: splitting, joining and splitting again gives the same lines,
// and reading a file line by line gives what splitting its text gives.
#include "FuzzSupport.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The workstation and the opened host are both static, so every input reuses one host and one
    // file path, written again for each input.
    static const fuzz::ScratchWorkstation workstation(fuzz::ScratchWorkstation::built(
        [](platform::WorkstationBuilder& b) { b.drive('C', platform::DriveType::Fixed); }));
    static const auto host = workstation.open();

    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = text::splitLines(text::decodeAnsi(bytes));
    // Joining must put back line ends that splitting reads as the same breaks, or the lines would
    // differ.
    fuzz::require(text::splitLines(text::joinLines(lines)) == lines,
                  "split, join, split gives the same lines");
    for (const QString& line : lines)
        fuzz::require(!line.contains(u'\r') && !line.contains(u'\n'), "no line holds a line end", line);

    const QString path = u"C:\\LINES.TXT"_s;
    fuzz::require(bool(host->writeFile(path, bytes)), "the file can be written");
    // readLines gets the raw bytes written, so it must decode and split them as decodeAnsi and
    // splitLines do.
    const auto read = text::readLines(*host, path);
    fuzz::require(read.has_value() && *read == lines, "reading the file gives the lines of its text");
    const auto first = text::readFirstLine(*host, path);
    // When the text splits into no lines, readFirstLine must answer nothing rather than an empty
    // line.
    fuzz::require(lines.isEmpty() ? !first.has_value() : first == lines.first(),
                  "the first line is the first");
    return 0;
}
