// The actuarial module's company list and preference lines: a company read
// from a MIFALIM.DAT line and written back reads as the same company; a
// preference line is always 80 characters whose flag reads back as set, and
// setting it twice changes nothing more.
#include "FuzzSupport.h"
#include "dialogs/ActuarialFiles.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;
using namespace zorbiut::dialogs::actuarial;

namespace {

// Requires the number as read to have at most four characters. A line that stores a company is
// written back with companyLine and must read again with the same number, suffix and name.
void checkCompany(const QString& line) {
    const CompanyColumns columns = companyColumns(line);
    fuzz::require(companyNumber(columns.number).size() <= 4, "a company number has at most four characters");
    const auto company = storedCompany(columns.number, columns.name);
    // A line that stores no company ends the check; only stored companies must round-trip.
    if (!company)
        return;
    fuzz::require(company->number.size() == 4 && company->number.toInt() >= 1,
                  "a stored company number is four digits, at least 1", company->number);
    const QString written = companyLine(*company);
    const CompanyColumns reread = companyColumns(written);
    fuzz::require(companyNumber(reread.number) == company->number, "the stored number reads back", written);
    const auto again = storedCompany(reread.number, reread.name);
    fuzz::require(again && again->number == company->number && again->suffix == company->suffix &&
                      again->name == company->name,
                  "a stored company reads back as itself", line + u"\n---\n"_s + written);
}

void checkPreferences(const QString& line) {
    // Both flag values are tried on every line, so each input is checked with the flag set and
    // with it cleared.
    for (const bool excelOnly : {false, true}) {
        const QString written = preferenceLine(line, excelOnly);
        fuzz::require(written.size() == preferenceWidth, "a preference line is 80 characters", written);
        fuzz::require(isExcelOnly(written) == excelOnly, "the Excel-only flag reads back", written);
        // Feeding the written line back with the same flag must give it unchanged.
        fuzz::require(preferenceLine(written, excelOnly) == written,
                      "setting the flag again changes nothing");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes are decoded with decodeAnsi and split; every line is then checked both as a
    // company line and as a preference line.
    const QStringList lines = text::splitLines(text::decodeAnsi(fuzz::bytesOf(data, size)));
    for (const QString& line : lines) {
        checkCompany(line);
        checkPreferences(line);
    }
    for (const QString& prefix : {u"bkupdir="_s, u"USER="_s, u"HTTP="_s}) {
        // Only the USER= lookup passes true as the third argument.
        const auto value = prefixedValue(lines, prefix, prefix == u"USER=");
        // An absent setting passes; a found one must have no space at its start or end.
        fuzz::require(!value || (!value->startsWith(u' ') && !value->endsWith(u' ')),
                      "a setting's value is trimmed", *value);
    }
    return 0;
}
