// Runs the table of operations against the Windows API and prints each answer
// as a JSON line: what Windows (or an implementation of its API) answers, for
// the host layer's answers to be held against.
//
//   wincheck.exe TABLE

#include "OperationTable.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <io.h>
#include <map>
#include <windows.h>
#include <winnetwk.h>

using namespace wincheck;

namespace {

std::string fileAnswer(const Operation& op) {
    // True only for a path that exists and is not a directory. A failed lookup gives
    // INVALID_FILE_ATTRIBUTES and answers false.
    const DWORD attributes = GetFileAttributesA(op.text(0).c_str());
    return json::boolean(attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY));
}

std::string folderAnswer(const Operation& op) {
    const DWORD attributes = GetFileAttributesA(op.text(0).c_str());
    return json::boolean(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

// {"readonly":bool,"length":N} for a file, {"readonly":bool} for a folder, null for nothing.
std::string attributesAnswer(const Operation& op) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    // The call fails for a path that does not exist, which answers null.
    if (!GetFileAttributesExA(op.text(0).c_str(), GetFileExInfoStandard, &data))
        return "null";
    std::string answer = "{\"readonly\":" + json::boolean(data.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        answer +=
            ",\"length\":" + std::to_string((unsigned long long)data.nFileSizeHigh << 32 | data.nFileSizeLow);
    return answer + '}';
}

// Names matching a pattern: "files", "folders" or "both"; "." and ".." left out.
std::string listAnswer(const Operation& op) {
    const std::string kind = op.has(1) ? op.text(1) : "files";
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // The first argument is a search pattern. When nothing matches, the handle is invalid and the
    // list prints empty.
    HANDLE search = FindFirstFileA(op.text(0).c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            const bool folder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
            // "both" keeps every entry. "folders" keeps folders only, and any other word, "files"
            // included, keeps non-folders only.
            if (kind == "both" || (kind == "folders") == folder)
                names.push_back(name);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // Sorting with lessByName makes the answer independent of the order the file system enumerates
    // in.
    std::sort(names.begin(), names.end(), lessByName);
    return json::texts(names);
}

std::string drivesAnswer(const Operation&) {
    char buffer[512] = {};
    // The buffer receives the drive roots, each ending in a null, with an extra null after the
    // last. The returned length leaves out that final null, and the zeroed buffer also stops the
    // walk at the first empty root.
    const DWORD length = GetLogicalDriveStringsA(sizeof buffer, buffer);
    std::vector<std::string> roots;
    for (const char* root = buffer; root < buffer + length && *root; root += strlen(root) + 1)
        roots.push_back(root);
    return json::texts(roots);
}

// REMOTE PASSWORD LETTER: the system's number, 0 when connected.
std::string connectAnswer(const Operation& op) {
    // textOrNull lets the table pass a null password.
    return std::to_string(WNetAddConnectionA(op.text(0).c_str(), op.textOrNull(1), op.text(2).c_str()));
}

// LETTER FORCE
std::string disconnectAnswer(const Operation& op) {
    return std::to_string(WNetCancelConnectionA(op.text(0).c_str(), op.text(1) == "1"));
}

std::string outcome(BOOL ok) {
    // GetLastError is read only on failure, and success always reports code 0.
    return json::outcome(ok, ok ? 0 : GetLastError());
}

std::string writeAnswer(const Operation& op) {
    // CREATE_ALWAYS replaces an existing file or makes a new one. Sharing mode 0 keeps others out
    // while writing.
    HANDLE file = CreateFileA(op.text(0).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return outcome(FALSE);
    const std::string bytes = op.text(1);
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    // The error is taken before CloseHandle, which could overwrite it. A short write counts as
    // failure even when WriteFile returned TRUE.
    const DWORD error = GetLastError();
    CloseHandle(file);
    return json::outcome(ok && written == bytes.size(), error);
}

std::string readAnswer(const Operation& op) {
    HANDLE file =
        CreateFileA(op.text(0).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "null";
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    // At end of file ReadFile succeeds with got 0, which ends the loop. A read error also ends it,
    // and the bytes read so far are printed.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return json::text(bytes);
}

std::string setReadOnlyAnswer(const Operation& op) {
    const std::string path = op.text(0);
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return outcome(FALSE);
    // Only the read-only bit changes, and every other attribute is written back as it was.
    const DWORD wanted = op.text(1) == "1" ? attributes | FILE_ATTRIBUTE_READONLY
                                           : attributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
    return outcome(SetFileAttributesA(path.c_str(), wanted));
}

// --- registry: "HKEY_CURRENT_USER\Software\X" and the like

HKEY rootKey(const std::string& key, std::string* rest) {
    static const std::pair<const char*, HKEY> roots[] = {
        {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
        {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
        {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
        {"HKEY_USERS", HKEY_USERS},
    };
    // The root name before the first backslash is matched case-insensitively. A key with no
    // backslash names the root itself, and rest is left empty.
    const size_t slash = key.find('\\');
    const std::string root = key.substr(0, slash);
    *rest = slash == std::string::npos ? std::string() : key.substr(slash + 1);
    for (const auto& [name, handle] : roots)
        if (lstrcmpiA(name, root.c_str()) == 0)
            return handle;
    // An unknown root returns nullptr, which every caller turns into ERROR_FILE_NOT_FOUND.
    return nullptr;
}

LONG openKey(const std::string& key, REGSAM access, HKEY* handle) {
    std::string rest;
    HKEY root = rootKey(key, &rest);
    if (!root)
        return ERROR_FILE_NOT_FOUND;
    return RegOpenKeyExA(root, rest.c_str(), 0, access, handle);
}

std::string status(LONG result) {
    // Registry calls return their error code directly instead of setting GetLastError.
    return json::outcome(result == ERROR_SUCCESS, result);
}

// KEY NAME sz TEXT | KEY NAME dword NUMBER
std::string regSetAnswer(const Operation& op) {
    std::string rest;
    HKEY root = rootKey(op.text(0), &rest);
    if (!root)
        return status(ERROR_FILE_NOT_FOUND);
    HKEY key;
    // RegCreateKeyExA opens the key, or creates it together with any missing keys on its path.
    // This means regset works on keys that do not exist yet.
    LONG result = RegCreateKeyExA(root, rest.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS)
        return status(result);
    const std::string value = op.text(3);
    if (op.text(2) == "dword") {
        const DWORD number = strtoul(value.c_str(), nullptr, 0);
        result = RegSetValueExA(key, op.text(1).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                                sizeof number);
    } else {
        result = RegSetValueExA(key, op.text(1).c_str(), 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(value.c_str()), DWORD(value.size() + 1));
    }
    RegCloseKey(key);
    return status(result);
}

// {"sz":TEXT}, {"dword":N} or null
std::string regGetAnswer(const Operation& op) {
    HKEY key;
    if (openKey(op.text(0), KEY_READ, &key) != ERROR_SUCCESS)
        return "null";
    DWORD type = 0;
    BYTE data[4096] = {};
    // The size is one byte short of the buffer. The zeroed last byte then ends any string that
    // fills the rest.
    DWORD size = sizeof data - 1;
    const LONG result = RegQueryValueExA(key, op.text(1).c_str(), nullptr, &type, data, &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return "null";
    // Only a 4-byte REG_DWORD prints as a number. Types other than REG_DWORD and REG_SZ print
    // their type number.
    if (type == REG_DWORD && size == 4)
        return "{\"dword\":" + std::to_string(*reinterpret_cast<DWORD*>(data)) + '}';
    if (type == REG_SZ) {
        std::string text(reinterpret_cast<char*>(data), size);
        // The stored size may count the terminator or hide embedded nulls, so the text is cut at
        // the first null. For example, "abc\0" prints as abc.
        text.resize(strnlen(text.c_str(), text.size()));
        return "{\"sz\":" + json::text(text) + '}';
    }
    return "{\"type\":" + std::to_string(type) + '}';
}

std::string regExistsAnswer(const Operation& op) {
    HKEY key;
    if (openKey(op.text(0), KEY_READ, &key) != ERROR_SUCCESS)
        return json::boolean(false);
    RegCloseKey(key);
    return json::boolean(true);
}

// Subkeys in the order RegEnumKey hands them out.
std::string regKeysAnswer(const Operation& op) {
    std::vector<std::string> names;
    HKEY key;
    if (openKey(op.text(0), KEY_READ, &key) == ERROR_SUCCESS) {
        char name[256];
        // Enumeration runs until RegEnumKeyA fails, which normally happens when no more subkeys
        // remain.
        for (DWORD index = 0; RegEnumKeyA(key, index, name, sizeof name) == ERROR_SUCCESS; ++index)
            names.push_back(name);
        RegCloseKey(key);
    }
    return json::texts(names);
}

// RegDeleteKey: the key alone, as the program asks for it.
std::string regDeleteKeyAnswer(const Operation& op) {
    std::string rest;
    HKEY root = rootKey(op.text(0), &rest);
    // An unknown root answers ERROR_FILE_NOT_FOUND, the same as openKey gives.
    return status(root ? RegDeleteKeyA(root, rest.c_str()) : ERROR_FILE_NOT_FOUND);
}

std::string regDeleteValueAnswer(const Operation& op) {
    HKEY key;
    LONG result = openKey(op.text(0), KEY_WRITE, &key);
    if (result != ERROR_SUCCESS)
        return status(result);
    result = RegDeleteValueA(key, op.text(1).c_str());
    RegCloseKey(key);
    return status(result);
}

// --- profile strings

// FILE SECTION KEY DEFAULT [BUFFER]
std::string profileGetAnswer(const Operation& op) {
    // The size is read as a decimal number. The buffer is one byte longer and zero-filled, so it
    // always ends in a null.
    const DWORD size = op.has(4) ? strtoul(op.text(4).c_str(), nullptr, 10) : 500;
    std::vector<char> buffer(size + 1, '\0');
    GetPrivateProfileStringA(op.textOrNull(1), op.textOrNull(2), op.textOrNull(3), buffer.data(), size,
                             op.text(0).c_str());
    // The text stops at its first null. When the section is null, Windows fills the buffer with a
    // null-separated list of section names, and only the first name prints.
    return json::text(std::string(buffer.data()));
}

// FILE SECTION KEY VALUE; "(null)" for the key removes the section, for the value the key.
std::string profileSetAnswer(const Operation& op) {
    // textOrNull turns "(null)" into a null pointer for the section, the key or the value.
    return outcome(
        WritePrivateProfileStringA(op.textOrNull(1), op.textOrNull(2), op.textOrNull(3), op.text(0).c_str()));
}

// --- code pages

UINT codePage(const Operation& op) {
    // The page number is read as decimal, for example "1255".
    return strtoul(op.text(0).c_str(), nullptr, 10);
}

long long decoded(UINT page, unsigned char byte) {
    const char in = char(byte);
    wchar_t out[4] = {};
    // With flags 0, the answer is -1 unless exactly one UTF-16 unit comes out.
    const int length = MultiByteToWideChar(page, 0, &in, 1, out, 4);
    return length == 1 ? out[0] : -1;
}

long long encoded(UINT page, wchar_t character) {
    char out[8] = {};
    // With flags 0 and no default character given, an unmappable character usually becomes the
    // page's default character. It still gives one byte rather than -1.
    const int length = WideCharToMultiByte(page, 0, &character, 1, out, sizeof out, nullptr, nullptr);
    return length == 1 ? static_cast<unsigned char>(out[0]) : -1;
}

// Each of the 256 bytes alone, as a character.
std::string decodeAnswer(const Operation& op) {
    std::vector<long long> characters;
    for (int byte = 0; byte < 256; ++byte)
        characters.push_back(decoded(codePage(op), static_cast<unsigned char>(byte)));
    return json::numbers(characters);
}

// Each byte decoded and encoded again.
std::string roundTripAnswer(const Operation& op) {
    std::vector<long long> bytes;
    for (int byte = 0; byte < 256; ++byte) {
        const long long character = decoded(codePage(op), static_cast<unsigned char>(byte));
        // Mirrors the host's round trip: -1 when decoding fails, otherwise the byte that the
        // character encodes back to.
        bytes.push_back(character < 0 ? -1 : encoded(codePage(op), wchar_t(character)));
    }
    return json::numbers(bytes);
}

// PAGE HEX...: characters given by number, each encoded alone.
std::string encodeAnswer(const Operation& op) {
    std::vector<long long> bytes;
    for (size_t i = 1; i < op.arguments.size(); ++i)
        bytes.push_back(encoded(codePage(op), wchar_t(strtoul(op.text(i).c_str(), nullptr, 16))));
    return json::numbers(bytes);
}

// --- programs

// A start as the program's Shell call reports it: 0, or 53 when the program
// file cannot be found (wherever the path fails), else the system's number.
std::string startAnswer(const Operation& op) {
    // CreateProcessA takes a writable command line, so the text is copied into a local string
    // first.
    std::string commandLine = op.text(0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // With no application name, the first token of the command line names the program, which is
    // searched for along the usual paths.
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        const bool notFound = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return "{\"error\":" + std::to_string(notFound ? 53 : error) + '}';
    }
    // Waits at most 10000 ms for the program to exit. The answer is 0 either way, and closing the
    // handles does not end the program.
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return "{\"error\":0}";
}

std::string changeFolderAnswer(const Operation& op) {
    return outcome(SetCurrentDirectoryA(op.text(0).c_str()));
}

const std::map<std::string, std::function<std::string(const Operation&)>>& operations() {
    static const std::map<std::string, std::function<std::string(const Operation&)>> table = {
        {"file", fileAnswer},
        {"folder", folderAnswer},
        {"attributes", attributesAnswer},
        {"list", listAnswer},
        {"drive", [](const Operation& op) { return std::to_string(GetDriveTypeA(op.textOrNull(0))); }},
        {"drives", drivesAnswer},
        {"codepages",
         [](const Operation&) {
             // Reports the system's actual ANSI and OEM code pages, where the host prints fixed
             // numbers.
             return json::numbers({(long long)GetACP(), (long long)GetOEMCP()});
         }},
        {"connect", connectAnswer},
        {"disconnect", disconnectAnswer},
        {"write", writeAnswer},
        {"read", readAnswer},
        {"readonly", setReadOnlyAnswer},
        {"copy",
         [](const Operation& op) {
             // FALSE lets the copy overwrite an existing target.
             return outcome(CopyFileA(op.text(0).c_str(), op.text(1).c_str(), FALSE));
         }},
        {"rename",
         [](const Operation& op) { return outcome(MoveFileA(op.text(0).c_str(), op.text(1).c_str())); }},
        {"delete", [](const Operation& op) { return outcome(DeleteFileA(op.text(0).c_str())); }},
        {"mkdir", [](const Operation& op) { return outcome(CreateDirectoryA(op.text(0).c_str(), nullptr)); }},
        {"rmdir", [](const Operation& op) { return outcome(RemoveDirectoryA(op.text(0).c_str())); }},
        {"cd", changeFolderAnswer},
        {"regset", regSetAnswer},
        {"regget", regGetAnswer},
        {"regexists", regExistsAnswer},
        {"regkeys", regKeysAnswer},
        {"regdelkey", regDeleteKeyAnswer},
        {"regdelvalue", regDeleteValueAnswer},
        {"profget", profileGetAnswer},
        {"profset", profileSetAnswer},
        {"decode", decodeAnswer},
        {"roundtrip", roundTripAnswer},
        {"encode", encodeAnswer},
        {"start", startAnswer},
    };
    return table;
}

} // namespace

int main(int argc, char** argv) {
    // Binary mode keeps "\n" from becoming "\r\n", so the lines stay byte for byte comparable with
    // the host's.
    _setmode(_fileno(stdout), _O_BINARY);
    // Suppresses the system's error dialogs, for example for a drive with no disk, so that an
    // operation fails with a code instead of waiting on a dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    if (argc != 2) {
        std::fprintf(stderr, "usage: wincheck TABLE\n");
        return 2;
    }
    std::string error;
    const std::vector<Operation> table = readTable(argv[1], &error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    for (const Operation& op : table) {
        const auto found = operations().find(op.name);
        // As in the host checker, an unknown name stops the run with exit code 2.
        if (found == operations().end()) {
            std::fprintf(stderr, "%s:%d: unknown operation %s\n", argv[1], op.line, op.name.c_str());
            return 2;
        }
        const std::string line = json::line(op, found->second(op));
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
