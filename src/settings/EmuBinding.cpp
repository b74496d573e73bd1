/*
 * Binds the fields of the settings windows to keys of Emu.ini and turns their state into file
 * lines. A field counts as bound by its name prefix, its tab position and a tag that parses.
 * boundFields collects such fields together with their parsed tag, slot and kind. emuValueText
 * then gives the text a field writes, and emuLine gives the padded line that holds it.
 * CheckBindingSlots compares the bound fields of two windows to find any slot claimed under two
 * names.
 */
#include "settings/EmuBinding.h"

#include "app/params/Blanks.h"
#include "forms/Prompts.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using app::params::trimBlanks;

namespace {

constexpr int lastSlot = emuSlotCount - 1;
constexpr qsizetype keyWidth = 26;
// The value column is one more than keyWidth plus "= ", so emuLineValue starts at the blank after
// the equals sign and trims it away.
constexpr qsizetype valueColumn = 28; // counted from 1

bool isOneOf(const QString& name, std::initializer_list<const char16_t*> names) {
    for (const char16_t* candidate : names)
        if (name.compare(QString::fromUtf16(candidate), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Lists whose value is their text rather than their position.
bool isTextList(const QString& name) {
    return isOneOf(name, {u"cmbSessionld", u"cmbSessionName1", u"cmbSessionName2", u"cmbDoRefresh",
                          u"cmbDisconnModem", u"cmbFontName", u"cmbFontSize", u"cmbSavePass", u"cmbPrintNow",
                          u"cmbMsgNlnOrModem", u"cmbTraceLevel", u"cmbPrintNight", u"cmbEmulator",
                          u"cmbVPNConnection", u"cmbJavaProvider", u"cmbOfficeVer", u"cmbDefPrinter",
                          u"cmbTimeToLoad"});
}

} // namespace

std::optional<EmuTag> parseTag(const QString& tag) {
    // Only the first "#$" and the first "&*" count. For example, "Main#$Port&*1" gives section
    // "Main", key "Port" and default "1". A tag whose first "&*" starts before its first "#$" ends
    // gives nullopt. An "&*" right after "#$" leaves the key empty, and the default may also be
    // empty.
    const qsizetype keyStart = tag.indexOf(u"#$");
    const qsizetype defaultStart = tag.indexOf(u"&*");
    if (keyStart < 0 || defaultStart < keyStart + 2)
        return std::nullopt;
    return EmuTag{tag.left(keyStart), tag.mid(keyStart + 2, defaultStart - keyStart - 2),
                  tag.mid(defaultStart + 2)};
}

QString makeTag(const EmuTag& tag) {
    return tag.section + u"#$" + tag.key + u"&*" + tag.defaultValue;
}

bool isBound(const forms::Control& control) {
    const QString& name = control.name();
    const bool text = control.kind() == forms::ControlKind::TextBox && name.startsWith(u"txt");
    const bool list = control.kind() == forms::ControlKind::ComboBox && name.startsWith(u"cmb");
    if (!text && !list)
        return false;
    // A tab index above 68 would fall outside the line table. txtFilePlay is excluded by its name,
    // whatever its tag.
    if (name.compare(u"txtFilePlay", Qt::CaseInsensitive) == 0 || control.tabIndex() > lastSlot)
        return false;
    return parseTag(control.tag()).has_value();
}

EmuKind kindOf(const forms::Control& control) {
    const QString& name = control.name();
    // The kind goes by name alone, not by control kind: any "txt" name is text, and the lists
    // named in isTextList read and write their shown text.
    if (name.startsWith(u"txt") || isTextList(name))
        return EmuKind::Text;
    if (isOneOf(name, {u"cmbLetter", u"cmbVPN", u"cmbFixJavaFile", u"cmbPcommRevHeb"}))
        return EmuKind::YesNo;
    if (isOneOf(name, {u"cmbTerminal"}))
        return EmuKind::Terminal;
    if (isOneOf(name, {u"cmbHebOrEng"}))
        return EmuKind::Language;
    return EmuKind::Position;
}

std::vector<BoundField> boundFields(const forms::Form& window) {
    std::vector<BoundField> fields;
    for (const auto& control : window.controls()) {
        if (!isBound(*control))
            continue;
        // The tag is parsed a second time here to keep its parts; isBound has just shown that it
        // parses.
        fields.push_back({control.get(), *parseTag(control->tag()), control->tabIndex(), kindOf(*control)});
    }
    return fields;
}

QString OfficeVersionValue(const forms::Control& field) {
    const QString& text = field.text();
    if (text == u"ללא")
        return {};
    if (const qsizetype dash = text.indexOf(u'-'); dash >= 0)
        return trimBlanks(text.mid(dash + 1));
    return trimBlanks(text);
}

std::optional<QString> emuValueText(const BoundField& field) {
    const forms::Control& control = *field.control;
    if (field.kind == EmuKind::Text) {
        if (control.name().compare(u"cmbOfficeVer", Qt::CaseInsensitive) == 0)
            return OfficeVersionValue(control);
        return trimBlanks(control.text());
    }
    // A list with nothing chosen has position -1 and yields nullopt, so it offers no value at all.
    const int position = control.listIndex();
    if (position < 0)
        return std::nullopt;
    switch (field.kind) {
    case EmuKind::YesNo:
        // Any position other than 0 counts as the second value, so a third item would also write
        // "True".
        return position == 0 ? u"False"_s : u"True"_s;
    case EmuKind::Terminal:
        return position == 0 ? u"3270"_s : u"5250"_s;
    case EmuKind::Language:
        return position == 0 ? u"HEB"_s : u"ENG"_s;
    default:
        return QString::number(position);
    }
}

QString emuLine(const QString& key, const QString& value) {
    // For example, "Port" has four characters, so 22 blanks follow it, "= " fills columns 27 and
    // 28, and the value starts in column 29. A key of 26 or more characters gets no blanks at all.
    return key + QString(std::max<qsizetype>(0, keyWidth - key.size()), u' ') + u"= " + value;
}

QString emuLineValue(const QString& line) {
    return trimBlanks(line.mid(valueColumn - 1));
}

bool CheckBindingSlots(forms::Prompts& prompts, const forms::Form& first, const forms::Form& second) {
    bool unique = true;
    const std::vector<BoundField> others = boundFields(second);
    for (const BoundField& field : boundFields(first)) {
        for (const BoundField& other : others) {
            // Fields with the same name in both windows may share a slot. Each other pair on one
            // slot gets its own message, and checking goes on after the first one, so every clash
            // is shown.
            if (field.slot != other.slot || field.control->name() == other.control->name())
                continue;
            prompts.message({u"Zorbiut"_s, u"Control1: "_s + field.control->name() + u", Control2: "_s +
                                               other.control->name()});
            unique = false;
        }
    }
    return unique;
}

} // namespace zorbiut::settings
