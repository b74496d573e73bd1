// Runs the table of operations through the host layer, on the workstation a
// profile describes, and prints each answer as a JSON line in the form the
// Windows checker prints.
//
//   wincheck-host --workstation PROFILE TABLE

#include "OperationTable.h"
#include "platform/HostPlatform.h"
#include "text/CodePage.h"

#include <QCoreApplication>
#include <functional>
#include <map>

using namespace wincheck;
using namespace zorbiut;
using platform::IoResult;
using platform::Platform;

namespace {

QString windowsText(const std::string& bytes) {
    return text::decodeAnsi(QByteArray::fromStdString(bytes));
}

std::string ansi(const QString& text) {
    return text::encodeAnsi(text).toStdString();
}

std::vector<std::string> ansi(const QStringList& texts) {
    std::vector<std::string> out;
    for (const QString& text : texts)
        out.push_back(ansi(text));
    return out;
}

std::string outcome(const IoResult& result) {
    return json::outcome(result.ok, result.code);
}

QString arg(const Operation& op, size_t index) {
    return windowsText(op.text(index));
}

QByteArray bytes(const Operation& op, size_t index) {
    return QByteArray::fromStdString(op.text(index));
}

// Mirrors GetFileAttributesEx on the Windows side. When the path is neither a file nor a folder,
// the answer is null. Only a file gets a length, and a length the host cannot read prints as -1.
std::string attributesAnswer(const Platform& platform, const Operation& op) {
    const QString path = arg(op, 0);
    const bool file = platform.fileExists(path);
    if (!file && !platform.folderExists(path))
        return "null";
    std::string answer = "{\"readonly\":" + json::boolean(platform.isReadOnly(path));
    if (file)
        answer += ",\"length\":" + std::to_string(platform.fileLength(path).value_or(-1));
    return answer + '}';
}

std::string listAnswer(const Platform& platform, const Operation& op) {
    // The list kind defaults to "files", and any word other than "both" or "folders" also falls to
    // Files, as it does in the Windows checker.
    const std::string kind = op.has(1) ? op.text(1) : "files";
    const auto listKind = kind == "both"      ? Platform::ListKind::Both
                          : kind == "folders" ? Platform::ListKind::Folders
                                              : Platform::ListKind::Files;
    return json::texts(ansi(platform.list(arg(op, 0), listKind)));
}

std::string regSetAnswer(Platform& platform, const Operation& op) {
    // Both sides read the number with base 0, so "16", "0x10" and "020" all store 16. A text that
    // is not a number makes std::stoul throw, and nothing here catches it.
    if (op.text(2) == "dword")
        return outcome(
            platform.setRegistryValue(arg(op, 0), arg(op, 1), quint32(std::stoul(op.text(3), nullptr, 0))));
    // Every type word other than "dword" stores the value as text.
    return outcome(platform.setRegistryValue(arg(op, 0), arg(op, 1), arg(op, 3)));
}

std::string regGetAnswer(const Platform& platform, const Operation& op) {
    // The value holds either a QString or a quint32. The text case is tested first, and anything
    // else is read as the number.
    const auto value = platform.registryValue(arg(op, 0), arg(op, 1));
    if (!value)
        return "null";
    if (const auto* textValue = std::get_if<QString>(&*value))
        return "{\"sz\":" + json::text(ansi(*textValue)) + '}';
    return "{\"dword\":" + std::to_string(std::get<quint32>(*value)) + '}';
}

std::string profileGetAnswer(const Platform& platform, const Operation& op) {
    // The buffer size defaults to 500 on both sides. The section, key and default go in undecoded,
    // and the answer prints as raw bytes.
    const int size = op.has(4) ? std::stoi(op.text(4)) : 500;
    return json::text(
        platform.profileString(arg(op, 0), bytes(op, 1), bytes(op, 2), bytes(op, 3), size).toStdString());
}

std::string profileSetAnswer(Platform& platform, const Operation& op) {
    // With only a file and a section given, the whole section is deleted.
    if (!op.has(2))
        return outcome(platform.deleteProfileSection(arg(op, 0), bytes(op, 1)));
    // Without a value argument the optional stays empty, which removes the key instead of writing
    // it.
    const auto value = op.has(3) ? std::optional(bytes(op, 3)) : std::nullopt;
    return outcome(platform.writeProfileString(arg(op, 0), bytes(op, 1), bytes(op, 2), value));
}

// --- code pages: 1255 is the ANSI code page, 862 the console's

QString decodedPage(const std::string& page, const QByteArray& bytes) {
    // Any page name other than "862" decodes with the ANSI page.
    return page == "862" ? text::decodeOem(bytes) : text::decodeAnsi(bytes);
}

QByteArray encodedPage(const std::string& page, const QString& text) {
    return page == "862" ? text::encodeOem(text) : text::encodeAnsi(text);
}

// Decodes one byte alone. It answers -1 unless the byte becomes exactly one UTF-16 unit, so a byte
// that yields nothing or two units gives -1.
long long decoded(const std::string& page, int byte) {
    const QString text = decodedPage(page, QByteArray(1, char(byte)));
    return text.size() == 1 ? text.at(0).unicode() : -1;
}

// Encodes one UTF-16 unit alone. It answers -1 unless the unit becomes exactly one byte.
long long encoded(const std::string& page, char16_t character) {
    const QByteArray bytes = encodedPage(page, QString(QChar(character)));
    return bytes.size() == 1 ? static_cast<unsigned char>(bytes.at(0)) : -1;
}

// Prints 256 numbers, and the position of each is the byte value that was decoded.
std::string decodeAnswer(const Operation& op) {
    std::vector<long long> characters;
    for (int byte = 0; byte < 256; ++byte)
        characters.push_back(decoded(op.text(0), byte));
    return json::numbers(characters);
}

std::string roundTripAnswer(const Operation& op) {
    std::vector<long long> out;
    for (int byte = 0; byte < 256; ++byte) {
        const long long character = decoded(op.text(0), byte);
        // A byte that does not decode gives -1 without trying to encode. Otherwise the decoded
        // character is encoded again, so the entry equals its own index whenever the page
        // round-trips that byte.
        out.push_back(character < 0 ? -1 : encoded(op.text(0), char16_t(character)));
    }
    return json::numbers(out);
}

std::string encodeAnswer(const Operation& op) {
    std::vector<long long> out;
    // The arguments after the page are hexadecimal code units. For example, "5D0" is 0x5D0, which
    // is 1488. The cast to char16_t keeps only the low 16 bits.
    for (size_t i = 1; i < op.arguments.size(); ++i)
        out.push_back(encoded(op.text(0), char16_t(std::stoul(op.text(i), nullptr, 16))));
    return json::numbers(out);
}

using Answer = std::function<std::string(Platform&, const Operation&)>;

const std::map<std::string, Answer>& operations() {
    // The table is built once, on the first call, and shared by every later lookup. Its keys are
    // the operation names at the start of each table line and match the Windows checker's keys, so
    // the two outputs line up.
    static const std::map<std::string, Answer> table = {
        {"file", [](Platform& p, const Operation& op) { return json::boolean(p.fileExists(arg(op, 0))); }},
        {"folder",
         [](Platform& p, const Operation& op) { return json::boolean(p.folderExists(arg(op, 0))); }},
        {"attributes", attributesAnswer},
        {"list", listAnswer},
        {"drive",
         [](Platform& p, const Operation& op) { return std::to_string(int(p.driveType(arg(op, 0)))); }},
        {"drives", [](Platform& p, const Operation&) { return json::texts(ansi(p.driveRoots())); }},
        {"connect",
         [](Platform& p, const Operation& op) {
             // Prints connectDrive's number as it comes, in the same form as the WNetAddConnection
             // result on Windows.
             return std::to_string(p.connectDrive(arg(op, 0), arg(op, 1), arg(op, 2)));
         }},
        {"disconnect",
         [](Platform& p, const Operation& op) {
             // Only the text "1" forces the disconnect.
             return std::to_string(p.disconnectDrive(arg(op, 0), op.text(1) == "1"));
         }},
        {"write",
         [](Platform& p, const Operation& op) { return outcome(p.writeFile(arg(op, 0), bytes(op, 1))); }},
        {"read",
         [](Platform& p, const Operation& op) {
             const auto content = p.readFile(arg(op, 0));
             // A file that cannot be read prints null. Its content prints as bytes, without
             // decoding.
             return content ? json::text(content->toStdString()) : std::string("null");
         }},
        {"readonly",
         [](Platform& p, const Operation& op) {
             return outcome(p.setReadOnly(arg(op, 0), op.text(1) == "1"));
         }},
        {"copy",
         [](Platform& p, const Operation& op) { return outcome(p.copyFile(arg(op, 0), arg(op, 1))); }},
        {"rename",
         [](Platform& p, const Operation& op) { return outcome(p.rename(arg(op, 0), arg(op, 1))); }},
        {"delete", [](Platform& p, const Operation& op) { return outcome(p.deleteFile(arg(op, 0))); }},
        {"mkdir", [](Platform& p, const Operation& op) { return outcome(p.createFolder(arg(op, 0))); }},
        {"rmdir", [](Platform& p, const Operation& op) { return outcome(p.removeFolder(arg(op, 0))); }},
        {"cd", [](Platform& p, const Operation& op) { return outcome(p.setCurrentFolder(arg(op, 0))); }},
        {"regset", regSetAnswer},
        {"regget", regGetAnswer},
        {"regexists",
         [](Platform& p, const Operation& op) { return json::boolean(p.registryKeyExists(arg(op, 0))); }},
        {"regkeys",
         [](Platform& p, const Operation& op) { return json::texts(ansi(p.registrySubkeys(arg(op, 0)))); }},
        {"regdelkey",
         [](Platform& p, const Operation& op) { return outcome(p.deleteRegistryKey(arg(op, 0))); }},
        {"regdelvalue",
         [](Platform& p, const Operation& op) {
             return outcome(p.deleteRegistryValue(arg(op, 0), arg(op, 1)));
         }},
        {"profget", profileGetAnswer},
        {"profset", profileSetAnswer},
        // The host's texts are always in the Hebrew code pages.
        {"codepages",
         [](Platform&, const Operation&) {
             return json::numbers({1255, 862});
         }},
        {"decode", [](Platform&, const Operation& op) { return decodeAnswer(op); }},
        {"roundtrip", [](Platform&, const Operation& op) { return roundTripAnswer(op); }},
        {"encode", [](Platform&, const Operation& op) { return encodeAnswer(op); }},
        {"start",
         [](Platform& p, const Operation& op) {
             // Starts the program with a normal window and wraps its result as {"error":N}, as the
             // Windows side does.
             return "{\"error\":" +
                    std::to_string(p.startProgram(arg(op, 0), platform::WindowStyle::Normal)) + '}';
         }},
    };
    return table;
}

} // namespace

// Every failure before or during the run exits with 2: wrong usage, a profile that cannot be
// opened, an unreadable table, or an unknown operation.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4 || arguments.at(1) != u"--workstation") {
        std::fprintf(stderr, "usage: wincheck-host --workstation PROFILE TABLE\n");
        return 2;
    }
    QString error;
    // open fills error when the workstation profile cannot be loaded, and returns an empty handle
    // in that case.
    const auto host = platform::HostPlatform::open(arguments.at(2), &error);
    if (!host) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    std::string tableError;
    const std::vector<Operation> table = readTable(argv[3], &tableError);
    // readTable reports failure only through a non-empty tableError.
    if (!tableError.empty()) {
        std::fprintf(stderr, "%s\n", tableError.c_str());
        return 2;
    }
    for (const Operation& op : table) {
        const auto found = operations().find(op.name);
        // An unknown name stops the run at once, so later operations are not run. Lines already
        // printed stay on stdout.
        if (found == operations().end()) {
            std::fprintf(stderr, "%s:%d: unknown operation %s\n", argv[3], op.line, op.name.c_str());
            return 2;
        }
        const std::string line = json::line(op, found->second(*host, op));
        std::fwrite(line.data(), 1, line.size(), stdout);
        // Flushing after each answer makes every finished line reach the reader, even if a later
        // operation ends the process.
        std::fflush(stdout);
    }
    return 0;
}
