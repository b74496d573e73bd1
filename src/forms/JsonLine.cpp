/*
 * Builds one-line JSON objects by appending raw UTF-8 into a single byte buffer. The constructor
 * writes the opening brace and the event field, each add writes a comma, the quoted key and a
 * value, and finish closes the object with a brace and a line feed. Keys are appended as given,
 * with no escaping.
 */
#include "forms/JsonLine.h"

namespace zorbiut::forms {

QByteArray jsonString(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 2);
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (byte < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out.append("\\u00");
                out.append(hex[byte >> 4]);
                out.append(hex[byte & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
    return out;
}

JsonLine::JsonLine(const QString& event) {
    body_ = "{\"event\":" + jsonString(event);
}

void JsonLine::key(const char* name) {
    body_.append(",\"").append(name).append("\":");
}

JsonLine& JsonLine::add(const char* name, const QString& value) {
    key(name);
    body_.append(jsonString(value));
    return *this;
}

// An absent value still writes the key, with JSON null as its value.
JsonLine& JsonLine::add(const char* name, const std::optional<QString>& value) {
    return value ? add(name, *value) : addNull(name);
}

JsonLine& JsonLine::add(const char* name, const char* value) {
    return add(name, QString::fromUtf8(value));
}

JsonLine& JsonLine::add(const char* name, bool value) {
    key(name);
    body_.append(value ? "true" : "false");
    return *this;
}

JsonLine& JsonLine::add(const char* name, int value) {
    key(name);
    body_.append(QByteArray::number(value));
    return *this;
}

JsonLine& JsonLine::add(const char* name, std::optional<int> value) {
    return value ? add(name, *value) : addNull(name);
}

JsonLine& JsonLine::add(const char* name, const QStringList& values) {
    key(name);
    body_.append('[');
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            body_.append(',');
        body_.append(jsonString(values[i]));
    }
    body_.append(']');
    return *this;
}

// Each row becomes an inner array of strings, so a row with no cells gives []; for example, rows
// {"a"} and {} give [["a"],[]].
JsonLine& JsonLine::add(const char* name, const QVector<QStringList>& rows) {
    key(name);
    body_.append('[');
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (row > 0)
            body_.append(',');
        body_.append('[');
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            if (column > 0)
                body_.append(',');
            body_.append(jsonString(rows[row][column]));
        }
        body_.append(']');
    }
    body_.append(']');
    return *this;
}

JsonLine& JsonLine::addNull(const char* name) {
    key(name);
    body_.append("null");
    return *this;
}

// finish is const and returns a copy, so it can be called again, and later adds keep extending the
// same body.
QByteArray JsonLine::finish() const {
    return body_ + "}\n";
}

} // namespace zorbiut::forms
