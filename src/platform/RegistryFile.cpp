/*
 * Reads registry export text into a RegistryTree and writes a tree back as that text. parse
 * decodes the bytes by their leading byte order mark, splits them into lines without CR and hands
 * them to Parser, which walks the lines once: it checks the header, keeps the current key as [key]
 * lines arrive, and stores each value line under it as text, a dword or raw hex lines. format
 * walks the tree depth first from the hives and writes a section only for keys that are listed or
 * hold values. read puts the host file in front of parse and takes a missing file as an empty
 * tree.
 */
#include "platform/RegistryFile.h"

#include "platform/HostFile.h"
#include "platform/ShownText.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace zorbiut::platform::RegistryFile {

namespace {

// format writes this header; parseAll accepts it or "REGEDIT4".
const QString header = u"Windows Registry Editor Version 5.00"_s;
const QString lineEnd = u"\r\n"_s;

QString decode(const QByteArray& bytes) {
    // Bytes after a UTF-16LE byte order mark are decoded as UTF-16LE; bytes with a UTF-8 mark, or
    // no mark, as UTF-8.
    if (bytes.startsWith("\xFF\xFE")) {
        auto toUtf16 = QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return toUtf16(bytes.mid(2));
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

QString quoted(const QString& text) {
    QString escaped = text;
    // Backslashes are escaped before quotes; the other order would double the backslash added
    // before each quote. C:\x becomes "C:\\x".
    escaped.replace(u'\\', uR"(\\)"_s);
    escaped.replace(u'"', uR"(\")"_s);
    return u'"' + escaped + u'"';
}

// hex(1): the text as UTF-16LE with its final NUL, for texts the quoted form cannot carry.
QString textAsHex(const QString& text) {
    // Each UTF-16 unit gives its low byte, then its high byte, as two lower-case hex digits: "A"
    // gives hex(1):41,00,00,00 with the final NUL.
    const QString withNul = text + QChar(0);
    QStringList bytes;
    for (const QChar c : withNul) {
        bytes << u"%1"_s.arg(uint(c.unicode() & 0xFF), 2, 16, QChar(u'0'))
              << u"%1"_s.arg(uint(c.unicode() >> 8), 2, 16, QChar(u'0'));
    }
    return u"hex(1):"_s + bytes.join(u',');
}

std::optional<QString> textFromHex(const QString& hexList) {
    QByteArray bytes;
    // SkipEmptyParts lets a trailing or doubled comma pass; a piece that is not a hex number up to
    // 0xFF rejects the whole list, and the caller then keeps it raw.
    for (const auto& piece : hexList.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint byte = piece.trimmed().toUInt(&ok, 16);
        if (!ok || byte > 0xFF)
            return std::nullopt;
        bytes.append(char(byte));
    }
    // An odd byte count cannot make whole UTF-16 units.
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
    // Only one final NUL goes, matching the one textAsHex appends; NULs before it stay in the
    // text.
    if (text.endsWith(QChar(0)))
        text.chop(1);
    // Text with an unpaired surrogate has no form but its bytes: kept as
    // bytes, it is written back as it came.
    if (!QStringView(text).isValidUtf16())
        return std::nullopt;
    return text;
}

// Holds all the file's lines and walks them once. number_ is the current line index, shared by
// parseAll and valueData so that continuation lines taken by a hex list are not read again, and
// run reports it as the failing line. key_ is the key that values go to; after a removal section
// it is null and skipping_ is set.
class Parser {
public:
    Parser(QString fileName, QStringList lines) : fileName_(std::move(fileName)), lines_(std::move(lines)) {}

    std::optional<RegistryTree> run(QString* error) {
        if (!parseAll()) {
            // number_ counts from 0, hence the + 1; error_ is escaped so that control characters
            // taken from the file show as \xNN.
            if (error)
                *error =
                    fileName_ + u':' + QString::number(number_ + 1) + u": "_s + withControlsEscaped(error_);
            return std::nullopt;
        }
        return std::move(tree_);
    }

private:
    bool fail(const QString& what) {
        error_ = what;
        return false;
    }

    bool parseAll() {
        bool sawHeader = false;
        // number_ is a member so that valueData can move it past continuation lines and run can
        // report where parsing stopped.
        for (number_ = 0; number_ < lines_.size(); ++number_) {
            const QString line = lines_.at(number_).trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (!sawHeader) {
                // Comments and blank lines may come before the header; the first other line must
                // equal one of the two headers exactly, after trimming.
                if (line != header && line != u"REGEDIT4")
                    return fail(u"not a registry export: it must begin with \"%1\""_s.arg(header));
                sawHeader = true;
                continue;
            }
            if (line.startsWith(u'[')) {
                if (!section(line))
                    return false;
            } else if (!valueLine(line)) {
                return false;
            }
        }
        return true;
    }

    bool section(const QString& line) {
        if (!line.endsWith(u']'))
            return fail(u"a key name must end with ']'"_s);
        // The brackets are dropped and the rest is the key path.
        const QString name = line.mid(1, line.size() - 2);
        if (name.startsWith(u'-')) {
            // A removal request, as an import file may hold; there is nothing to keep.
            key_ = nullptr;
            skipping_ = true;
            return true;
        }
        skipping_ = false;
        // ensure gives null for an unknown hive; it marks the key listed, so an empty section is
        // written back by format.
        key_ = tree_.ensure(name);
        if (!key_)
            return fail(u"unknown root key in [%1]"_s.arg(name));
        return true;
    }

    // Reads a quoted text from position pos, undoing "\\" and "\"".
    std::optional<QString> quotedText(const QString& line, qsizetype& pos) {
        QString text;
        for (++pos; pos < line.size(); ++pos) {
            const QChar c = line.at(pos);
            if (c == u'"') {
                ++pos;
                return text;
            }
            if (c == u'\\' && pos + 1 < line.size())
                ++pos;
            text.append(line.at(pos));
        }
        return std::nullopt;
    }

    bool valueLine(const QString& line) {
        // Values under a removal section are still checked for their form, then dropped, since
        // key_ is null.
        if (!key_ && !skipping_)
            return fail(u"a value must follow a [key] line"_s);
        qsizetype pos = 0;
        QString name;
        if (line.startsWith(u'@')) {
            pos = 1;
        } else if (line.startsWith(u'"')) {
            const auto text = quotedText(line, pos);
            if (!text)
                return fail(u"the value name has no closing quote"_s);
            name = *text;
        } else {
            return fail(u"expected \"name\"=value or @=value"_s);
        }
        // Blanks may stand between the name and "="; the data after it is trimmed.
        while (pos < line.size() && line.at(pos).isSpace())
            ++pos;
        if (pos >= line.size() || line.at(pos) != u'=')
            return fail(u"expected '=' after the value name"_s);
        const QString rest = line.mid(pos + 1).trimmed();
        auto data = valueData(rest);
        if (!data)
            return false;
        // A removal ("-") and any value under a skipped section leave the tree as it is.
        if (key_ && !std::holds_alternative<std::monostate>(*data)) {
            if (auto* raw = std::get_if<RawRegistryValue>(&*data))
                key_->setValue(RegistryEntry{name, std::move(*raw)});
            else if (auto* text = std::get_if<QString>(&*data))
                key_->setValue(RegistryEntry{name, std::move(*text)});
            else
                key_->setValue(RegistryEntry{name, std::get<quint32>(*data)});
        }
        return true;
    }

    using Data = std::variant<std::monostate, QString, quint32, RawRegistryValue>;

    std::optional<Data> valueData(const QString& rest) {
        if (rest == u"-")
            return Data{}; // a removal request: no value
        if (rest.startsWith(u'"')) {
            qsizetype pos = 0;
            const auto text = quotedText(rest, pos);
            // pos must reach the end: "a" b fails, since whatever follows the closing quote would
            // be lost.
            if (!text || pos != rest.size()) {
                fail(u"the text value is not one quoted text"_s);
                return std::nullopt;
            }
            return Data{*text};
        }
        if (rest.startsWith(u"dword:", Qt::CaseInsensitive)) {
            const QString digits = rest.mid(6);
            bool ok = false;
            const quint32 number = digits.toUInt(&ok, 16);
            // Eight hex digits at most: the length check refuses nine even when leading zeros keep
            // the number in range. dword:1a gives 26.
            if (!ok || digits.isEmpty() || digits.size() > 8) {
                fail(u"'%1' is not dword:XXXXXXXX"_s.arg(rest));
                return std::nullopt;
            }
            return Data{number};
        }
        if (rest.startsWith(u"hex", Qt::CaseInsensitive)) {
            // The first line keeps all the text after "=", type prefix included, so format writes
            // it back as it came.
            RawRegistryValue raw{{rest}};
            // Long lists go on over lines that end in a backslash. A backslash
            // with nothing to continue (the end of the file, a blank line, the
            // next key or value) ends the list: kept, it would swallow whatever
            // line is written after the value next time.
            while (raw.lines.last().endsWith(u'\\') && continuesList(number_ + 1))
                raw.lines.append(lines_.at(++number_).trimmed());
            endList(raw.lines);
            // A hex(1) list that decodes to valid text becomes a plain text value; otherwise, like
            // every other hex type, it stays raw. mid(7) skips "hex(1):".
            if (raw.lines.first().startsWith(u"hex(1):", Qt::CaseInsensitive)) {
                QString list = raw.lines.join(QString());
                // The backslashes left at the ends of joined lines are removed before decoding.
                list.remove(u'\\');
                if (const auto text = textFromHex(list.mid(7)))
                    return Data{*text};
            }
            return Data{raw};
        }
        fail(u"unknown value '%1'"_s.arg(rest));
        return std::nullopt;
    }

    // Drops the dangling backslashes at the list's end, with the blanks
    // before them and a last line they leave empty: lines are read trimmed,
    // so what stayed would read back otherwise than it is written.
    static void endList(QStringList& lines) {
        for (;;) {
            QString& last = lines.last();
            while (!last.isEmpty() && (last.endsWith(u'\\') || last.back().isSpace()))
                last.chop(1);
            // A last line left empty is removed and the loop trims the line before it; the first
            // line, which holds the type prefix, always stays. "02, \" becomes "02,".
            if (!last.isEmpty() || lines.size() == 1)
                return;
            lines.removeLast();
        }
    }

    // A continuation line holds more of the list; a line that begins a key,
    // a value or a comment does not.
    bool continuesList(qsizetype index) const {
        if (index >= lines_.size())
            return false;
        const QString line = lines_.at(index).trimmed();
        // Hex data never begins with "[", "\"", "@" or ";", so a line starting with one of them
        // always begins something new.
        return !line.isEmpty() && !line.startsWith(u'[') && !line.startsWith(u'"') &&
               !line.startsWith(u'@') && !line.startsWith(u';');
    }

    QString fileName_;
    QStringList lines_;
    qsizetype number_ = 0;
    QString error_;
    RegistryTree tree_;
    RegistryKey* key_ = nullptr;
    bool skipping_ = false;
};

// Writes a section for a key that is listed or holds values, then recurses into its children in
// map order with the path grown by one name; a key with neither writes nothing itself but still
// passes on its children.
void formatKey(const RegistryKey& key, const QString& path, QString& out) {
    if (key.listed || !key.values().empty()) {
        out += u'[' + path + u']' + lineEnd;
        for (const auto& entry : key.values()) {
            out += entry.name.isEmpty() ? u"@"_s : quoted(entry.name);
            out += u'=';
            if (const auto* text = std::get_if<QString>(&entry.data)) {
                // A text with CR, LF or NUL cannot stand on one quoted line, so it goes out as
                // hex(1), which textFromHex reads back as text.
                const bool plain =
                    !text->contains(u'\r') && !text->contains(u'\n') && !text->contains(QChar(0));
                out += plain ? quoted(*text) : textAsHex(*text);
            } else if (const auto* number = std::get_if<quint32>(&entry.data)) {
                // Always eight lower-case hex digits: 26 is dword:0000001a.
                out += u"dword:%1"_s.arg(*number, 8, 16, QChar(u'0'));
            } else {
                // Raw lines are joined with CR LF and two blanks, which reading trims off; every
                // line but the last still ends in the backslash that continues the list.
                out += std::get<RawRegistryValue>(entry.data).lines.join(lineEnd + u"  "_s);
            }
            out += lineEnd;
        }
        // A blank line closes each section.
        out += lineEnd;
    }
    for (const RegistryKey* child : key.children())
        formatKey(*child, path + u'\\' + child->name(), out);
}

} // namespace

std::optional<RegistryTree> read(const QString& hostPath, QString* error) {
    QString reason;
    bool missing = false;
    const auto bytes = readRegularHostFile(hostPath, &reason, &missing);
    // A missing file is no error: it reads as a tree holding only the five hives.
    if (missing)
        return RegistryTree();
    if (!bytes) {
        if (error)
            *error = hostPath + u": "_s + reason;
        return std::nullopt;
    }
    return parse(hostPath, *bytes, error);
}

std::optional<RegistryTree> parse(const QString& fileName, const QByteArray& bytes, QString* error) {
    // Splitting on LF and then chopping one CR reads both CR LF and LF files.
    QStringList lines = decode(bytes).split(u'\n');
    for (auto& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return Parser(fileName, std::move(lines)).run(error);
}

QByteArray format(const RegistryTree& tree) {
    // The header and a blank line, then each hive under its full name.
    QString out = header + lineEnd + lineEnd;
    for (const RegistryKey* hive : tree.top().children())
        formatKey(*hive, hive->name(), out);
    // Always UTF-8 without a byte order mark, whatever encoding was read.
    return out.toUtf8();
}

} // namespace zorbiut::platform::RegistryFile
