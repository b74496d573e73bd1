// The registry file: parse, write, parse gives the same tree (compared by
// what it writes); an error names the file and the line.
#include "FuzzSupport.h"
#include "platform/RegistryFile.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;
using platform::RegistryFile::format;
using platform::RegistryFile::parse;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString path = u"registry.reg"_s;
    QString error;
    auto tree = parse(path, bytes, &error);
    if (!tree) {
        // A UTF-16 file has a line per "\n" too, but in twice the bytes.
        fuzz::requireFileAndLine(error, path, bytes);
        return 0;
    }
    const QByteArray written = format(*tree);
    const auto again = parse(path, written, &error);
    fuzz::require(again.has_value(), "what was written reads back", error);
    fuzz::require(format(*again) == written, "what was written reads as the same tree",
                  QString::fromUtf8(written) + u"\n---\n"_s + QString::fromUtf8(format(*again)));

    // A value the program adds after whatever was read is there at the next read.
    if (auto* user = tree->ensure(u"HKEY_CURRENT_USER"_s)) {
        user->setValue(platform::RegistryEntry{u"fuzz-added"_s, u"kept"_s});
        const auto withAdded = parse(path, format(*tree), &error);
        fuzz::require(withAdded.has_value(), "a tree with an added value reads back", error);
        const auto* added = withAdded->find(u"HKEY_CURRENT_USER"_s)->value(u"fuzz-added"_s);
        fuzz::require(added && std::get_if<QString>(&added->data) &&
                          *std::get_if<QString>(&added->data) == u"kept",
                      "an added value is read back");
    }
    return 0;
}
