// Sql.ini: whatever it holds, writing what was read and reading that again
// gives the same file; the six lines come first, SSL chosen survives, and
// every line that is not the window's is kept, in order.
#include "FuzzSupport.h"
#include "dialogs/SqlFile.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;

namespace {

QStringList linesOf(const QByteArray& bytes) {
    return text::splitLines(text::decodeAnsi(bytes));
}

QByteArray bytesOf(const QStringList& lines) {
    return text::encodeAnsi(text::joinLines(lines));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const dialogs::SqlSettings read = dialogs::readSqlSettings(linesOf(fuzz::bytesOf(data, size)));
    const QByteArray written = bytesOf(dialogs::sqlLines(read));
    const dialogs::SqlSettings again = dialogs::readSqlSettings(linesOf(written));
    const QByteArray rewritten = bytesOf(dialogs::sqlLines(again));
    fuzz::require(rewritten == written, "a second save writes the same bytes",
                  QString::fromLatin1(written.toHex()) + u"\n---\n"_s +
                      QString::fromLatin1(rewritten.toHex()));
    fuzz::require((again.ssl == dialogs::SslChoice::Yes) == (read.ssl == dialogs::SslChoice::Yes),
                  "SSL chosen reads back as chosen");
    fuzz::require(again.otherLines == read.otherLines, "the lines that are not the window's are kept");
    fuzz::require(again.port == read.port && again.url == read.url && again.timeout == read.timeout,
                  "the texts read back as they were written");
    return 0;
}
