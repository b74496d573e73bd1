// The code pages: every byte comes back unchanged, also the ones a code page
// leaves undefined (decode, encode: the same bytes).
#include "FuzzSupport.h"
#include "text/CodePage.h"

using namespace zorbiut;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString ansi = text::decodeAnsi(bytes);
    fuzz::require(text::encodeAnsi(ansi) == bytes, "windows-1255: decode, encode gives the same bytes");
    const QString oem = text::decodeOem(bytes);
    fuzz::require(text::encodeOem(oem) == bytes, "code page 862: decode, encode gives the same bytes");
    // Text from elsewhere (UTF-8 here) encodes to something that decodes and encodes to itself.
    const QByteArray encoded = text::encodeAnsi(QString::fromUtf8(bytes));
    fuzz::require(text::encodeAnsi(text::decodeAnsi(encoded)) == encoded, "encoded text is stable");
    return 0;
}
