// The version program's files: ZORBIVER.DAT's component entries and the
// edition number stamped into LISTDLL.DAT and SCRINFO.DAT. The input's first
// line is the component name looked for, the rest the file.
#include "FuzzSupport.h"
#include "distrib/EditionFiles.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;

namespace {

// A blank line or one starting with '*' is not an entry.
bool isEntryLine(const QString& line) {
    return !line.isEmpty() && !line.startsWith(u'*');
}

void checkEntry(const QString& name, const QStringList& lines) {
    const auto entry = distrib::findComponentEntry(lines, name);
    const QString upperName = name.toUpper();
    qsizetype first = -1;
    // Finds the first entry line holding the name anywhere, case-insensitively by upper-casing
    // both; the loop stops at the first hit.
    for (qsizetype i = 0; i < lines.size() && first < 0; ++i)
        if (isEntryLine(lines[i]) && lines[i].toUpper().contains(upperName))
            first = i;
    // findComponentEntry must find an entry exactly when this scan does.
    fuzz::require(entry.has_value() == (first >= 0), "an entry is found exactly when a line holds the name");
    if (!entry)
        return;
    // The fields joined with commas must rebuild the whole upper-cased line, so nothing of it is
    // dropped.
    fuzz::require(entry->fields.join(u',') == lines[first].toUpper(),
                  "the entry is the first such line, upper-cased", lines[first]);
    fuzz::require(!entry->isUsable() || entry->fields.size() >= 2, "a usable entry has a path to copy to");
    // value(1) is empty when the entry has a single field, so installedPath must then be empty
    // too.
    fuzz::require(entry->installedPath() == entry->fields.value(1), "the path is the second field");
}

void checkStamp(const QByteArray& file) {
    const QByteArray field = distrib::editionNumberField(file);
    fuzz::require(field.size() <= 8, "the edition number is at most 8 bytes");
    // Offset 64 is the 65th byte; mid stops at the file's end, so a file of 64 bytes or fewer must
    // give an empty field.
    fuzz::require(field == file.mid(64, field.size()), "the edition number lies at positions 65 to 72");
    fuzz::require(!field.contains('\r') && !field.contains('\n'), "the edition number is on the first line");
    const QByteArray blanked = distrib::withBlankEditionNumber(file);
    fuzz::require(blanked.size() == file.size(), "blanking keeps the file's size");
    for (qsizetype i = 0; i < file.size(); ++i) {
        // Every byte is compared: inside the field it must be a space, outside it the original
        // byte.
        const bool inField = i >= 64 && i < 64 + field.size();
        fuzz::require(inField ? blanked.at(i) == ' ' : blanked.at(i) == file.at(i),
                      "blanking changes the field's bytes and no other", QString::number(i));
    }
    fuzz::require(distrib::isBlankEditionNumber(distrib::editionNumberField(blanked)),
                  "a blanked number is blank");
    fuzz::require(distrib::withBlankEditionNumber(blanked) == blanked, "blanking twice changes nothing more");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The input splits at its first newline: before it the name with carriage returns removed,
    // after it the file. "ZRB\r\nabc" gives name ZRB and file abc; with no newline the file is
    // empty.
    const qsizetype end = bytes.indexOf('\n');
    const QString name = text::decodeAnsi(end < 0 ? bytes : bytes.left(end)).remove(u'\r');
    const QByteArray file = end < 0 ? QByteArray() : bytes.mid(end + 1);
    // An empty name is never looked for: the command asks for one first.
    if (!name.isEmpty())
        checkEntry(name, text::splitLines(text::decodeAnsi(file)));
    // The stamp is checked even when no name is given.
    checkStamp(file);
    return 0;
}
