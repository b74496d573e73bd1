// Windows paths: a parsed path has only names Windows can hold and never
// climbs above its root; formatting it and parsing again gives the same path.
// The input is a current folder and a path, one a line.
#include "FuzzSupport.h"
#include "platform/WindowsPath.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;
using platform::PathPattern;
using platform::WindowsPath;

namespace {

// Checks one parsed path: it has a root, its text parses back to the same root and names, and
// every name is a plain, non-empty name free of the characters refused below.
void requireSound(const WindowsPath& path, const QString& input) {
    fuzz::require(!path.root.isEmpty(), "a path has a root", input);
    // Parsed without a current folder, so the formatted text must stand on its own.
    const auto again = WindowsPath::parse(path.toString());
    fuzz::require(again.has_value(), "a formatted path parses", path.toString());
    fuzz::require(again->root == path.root && again->names == path.names, "a formatted path parses as itself",
                  input + u" -> "_s + path.toString() + u" -> "_s + again->toString());
    for (const QString& name : path.names) {
        fuzz::require(!name.isEmpty() && name != u"." && name != u"..", "no name is empty or a dot step",
                      name);
        fuzz::require(!name.contains(u'\\') && !name.contains(u'/'), "no name holds a separator", name);
        fuzz::require(!name.endsWith(u' ') && !name.endsWith(u'.'), "no name ends in a blank or a dot", name);
        for (const QChar c : name)
            fuzz::require(c.unicode() >= 0x20 && !QStringView(u"<>:\"|").contains(c),
                          "no name holds a character Windows refuses", name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(fuzz::bytesOf(data, size));
    const qsizetype lineEnd = input.indexOf(u'\n');
    // Without a newline the whole input is the path and the current folder falls back to
    // C:\ZRBGROUP\GUIZORBI; "x\ny" gives current "x" and path "y".
    const QString currentText = lineEnd < 0 ? u"C:\\ZRBGROUP\\GUIZORBI"_s : input.left(lineEnd);
    const QString pathText = lineEnd < 0 ? input : input.mid(lineEnd + 1);
    const auto current = WindowsPath::parse(currentText);
    if (current)
        requireSound(*current, currentText);
    // current is nullopt when the first line did not parse, and the path is then parsed with no
    // current folder.
    const auto path = WindowsPath::parse(pathText, current);
    if (path) {
        requireSound(*path, pathText);
        // Relative here means no "..", no leading separator and no colon as the second character;
        // with current C:\X, "A\B" must keep the root of C:\X and have names beginning with X.
        if (current && !pathText.contains(u"..") && !pathText.startsWith(u'\\') &&
            !pathText.startsWith(u'/') && !(pathText.size() >= 2 && pathText.at(1) == u':')) {
            // A relative path without ".." stays below the current folder.
            fuzz::require(path->root == current->root &&
                              path->names.mid(0, current->names.size()) == current->names,
                          "a relative path stays below the current folder", pathText);
        }
    }
    if (const auto pattern = PathPattern::parse(pathText, current))
        requireSound(pattern->folder, pathText);
    // The result is unused; the call only runs isShareName on arbitrary text.
    platform::isShareName(pathText);
    return 0;
}
