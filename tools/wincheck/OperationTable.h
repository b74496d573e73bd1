#pragma once

// The table of operations that both checkers run, and the answers they print.
// Plain C++ without Qt: the Windows checker is built with the cross compiler
// alone.
//
// A table line is an id, an operation and its arguments, separated by tabs;
// blank lines and lines starting with '#' are skipped. Arguments are taken
// exactly, with "%HH" standing for the byte HH (so that "%20" is a blank that
// no editor trims) and the argument "(null)" for no text at all. Every answer
// is one JSON line {"id": ..., "answer": ...}; texts are the bytes the system
// handed back, each byte above 0x7E written as \u00HH.

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace wincheck {

struct Operation {
    int line = 0;
    std::string id;
    std::string name;
    std::vector<std::optional<std::string>> arguments;

    // The argument's text; an absent or "(null)" argument reads as empty.
    std::string text(size_t index) const {
        return index < arguments.size() && arguments[index] ? *arguments[index] : std::string();
    }
    const char* textOrNull(size_t index) const {
        return index < arguments.size() && arguments[index] ? arguments[index]->c_str() : nullptr;
    }
    bool has(size_t index) const { return index < arguments.size() && arguments[index].has_value(); }
};

inline int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

inline std::optional<std::string> decodeArgument(const std::string& field) {
    if (field == "(null)")
        return std::nullopt;
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size() && hexDigit(field[i + 1]) >= 0 &&
            hexDigit(field[i + 2]) >= 0) {
            text += char(hexDigit(field[i + 1]) * 16 + hexDigit(field[i + 2]));
            i += 2;
        } else {
            text += field[i];
        }
    }
    return text;
}

inline std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

inline std::vector<Operation> readTable(const char* path, std::string* error) {
    std::vector<Operation> operations;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = std::string("cannot read ") + path;
        return operations;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = splitTabs(line);
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) {
            *error = std::string(path) + ":" + std::to_string(number) + ": no id and operation";
            return {};
        }
        Operation operation{number, fields[0], fields[1], {}};
        for (size_t i = 2; i < fields.size(); ++i)
            operation.arguments.push_back(decodeArgument(fields[i]));
        operations.push_back(std::move(operation));
    }
    return operations;
}

// JSON texts for the answers.
namespace json {

inline std::string text(const std::string& bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

inline std::string text(const std::optional<std::string>& bytes) {
    return bytes ? text(*bytes) : std::string("null");
}

inline std::string boolean(bool value) {
    return value ? "true" : "false";
}

inline std::string texts(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + text(items[i]);
    return out + ']';
}

inline std::string numbers(const std::vector<long long>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + std::to_string(items[i]);
    return out + ']';
}

// {"ok":true} or {"ok":false,"error":N}
inline std::string outcome(bool ok, long long error) {
    return ok ? std::string("{\"ok\":true}") : "{\"ok\":false,\"error\":" + std::to_string(error) + '}';
}

inline std::string line(const Operation& operation, const std::string& answer) {
    return "{\"id\":" + text(operation.id) + ",\"answer\":" + answer + "}\n";
}

} // namespace json

// Names compare without regard to ASCII case, ties by their bytes, so that both
// sides list in one order whatever order the file system keeps.
inline bool lessByName(const std::string& a, const std::string& b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const auto x = static_cast<unsigned char>(fold(a[i]));
        const auto y = static_cast<unsigned char>(fold(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

} // namespace wincheck
