// Grid files saved by the client system's grid control. A file that reads
// is written back in the form it came in and reads again as the same table
// in the same form, and a second write gives the very bytes of the first; a
// file that does not read is refused with a reason free of control
// characters. Nothing is ever read beyond the file's end.
#include "FuzzSupport.h"
#include "forms/GridSaveFile.h"

using namespace zorbiut;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QString reason;
    const std::optional<forms::GridSave> read = forms::decodeGridSave(bytes, &reason);
    if (!read) {
        fuzz::require(!reason.isEmpty(), "a refusal says why");
        for (const QChar c : reason)
            fuzz::require(c.unicode() >= 0x20 && c.unicode() != 0x7F, "the reason holds no control character",
                          reason);
        return 0;
    }
    const QByteArray written = forms::encodeGridSave(read->table, read->form);
    const std::optional<forms::GridSave> reread = forms::decodeGridSave(written, &reason);
    fuzz::require(reread.has_value(), "what was written reads", reason);
    fuzz::require(reread->form == read->form, "what was written reads in the same form");
    fuzz::require(reread->table == read->table, "what was written reads as the same table");
    fuzz::require(forms::encodeGridSave(reread->table, reread->form) == written,
                  "a second write gives the same bytes");
    return 0;
}
