/*
 * Fills a settings window from Emu.ini and records the line that each found key would have.
 * OpenEmuSettings works out the client root, warns when the file is missing, resets the reports
 * flag, and then calls LoadEmuSettings and UpdateUserIdAccess in that order. LoadEmuSettings reads
 * the file once. Then, for each bound field in control order, it reads the field's value, shows it
 * either as text or as a list choice, and writes the key's line into the field's slot of emuLines.
 */
#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "settings/Agdara.h"
#include "settings/ClientRoot.h"
#include "settings/EmuBinding.h"
#include "settings/EmuFile.h"
#include "settings/EmuSettings.h"
#include "settings/SettingsValues.h"
#include "settings/VbNumbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// The colours of an open field and of a closed one.
constexpr unsigned menuColour = 0xF0F0F0;

bool named(const forms::Control& control, const char16_t* name) {
    return control.name().compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0;
}

// A choice the file makes, where the list has it; another value leaves the list as it was.
void choose(forms::Control& list, int position) {
    // The positions ignored here include the -1 that positionOf gives, so a value that cannot be
    // read keeps the list's current choice.
    if (position >= 0 && position < list.listCount())
        list.setListIndex(position);
}

int positionOf(EmuKind kind, const QString& value) {
    switch (kind) {
    case EmuKind::YesNo:
        // Any value other than TRUE, 5250 or ENG, an empty one included, selects position 0.
        return value.toUpper() == u"TRUE" ? 1 : 0;
    case EmuKind::Terminal:
        return wholeNumber(value) == 5250.0 ? 1 : 0;
    case EmuKind::Language:
        return value.toUpper() == u"ENG" ? 1 : 0;
    default: {
        const double number = leadingNumber(value);
        // The number is rounded down; a negative number gives -1, which choose ignores.
        return number >= 0 ? int(std::floor(number)) : -1;
    }
    }
}

void fillPrinters(const platform::Platform& platform, forms::Control& list, const QString& value) {
    // The list is rebuilt from the installed printers on each load, and an empty value sets no
    // choice.
    list.clearItems();
    for (const QString& printer : platform.printers())
        list.addItem(printer);
    if (value.isEmpty())
        return;
    for (int i = 0; i < list.listCount(); ++i) {
        // Printer names match without regard to case, and the first match wins.
        if (list.items().at(i).compare(value, Qt::CaseInsensitive) == 0) {
            list.setListIndex(i);
            return;
        }
    }
    // A printer that is not installed right now (a network printer out of
    // reach) stays the setting rather than vanishing at the next save.
    list.setText(value);
}

void loadText(frmAgdara& settings, const BoundField& field, const EmuValue& read) {
    forms::Control& control = *field.control;
    // An empty value from the file is treated like a missing one, so the tag's default is shown
    // instead.
    QString text = read.value.isEmpty() ? field.tag.defaultValue : read.value;
    // txtUser_Id gets "101" only when its key is in the file with no value and the tag has no
    // default either.
    if (named(control, u"txtUser_Id") && read.found && text.isEmpty())
        text = u"101"_s;
    if (named(control, u"cmbOfficeVer") && text.isEmpty())
        text = u"ללא"_s;
    if (named(control, u"cmbSavePass") || named(control, u"cmbDisconnModem")) {
        SettingsValues& values = settings.values();
        values.modemValuesLoaded = true;
        // Filling the list from the file is no change that needs the change code.
        values.modemPromptSuppressed = control.text() != text;
    }
    if (named(control, u"cmbDefPrinter"))
        fillPrinters(settings.platform(), control, text);
    else
        control.setText(text);
}

void loadChoice(frmAgdara& settings, const BoundField& field, const EmuValue& read) {
    forms::Control& control = *field.control;
    const int position = positionOf(field.kind, read.value);
    choose(control, position);
    if (field.kind != EmuKind::Position)
        return;
    // Position 0 of cmbZorbiApp hides the first cmdZorbiApp button, and position 0 of cmbMemo
    // hides cmdOpen(4). Position 1 of cmbReportsM18 sets reportsFlag, which lets a txtUser_Id met
    // later in the loop be loaded.
    if (named(control, u"cmbZorbiApp") && position == 0)
        settings.cmdZorbiApp(0).setVisible(false);
    if (named(control, u"cmbMemo") && position == 0)
        settings.cmdOpen(4).setVisible(false);
    if (named(control, u"cmbReportsM18") && position == 1)
        settings.reportsFlag = true;
}

} // namespace

void OpenEmuSettings(frmAgdara& settings, forms::Form& window) {
    settings.emuFilePresent = true;
    settings.emuChanged = false;
    SettingsValues& values = settings.values();
    values.clientRoot = formClientRoot(settings.platform(), settings.mainWindow().TXT_ZRBGROUP.text(),
                                       settings.mainWindow().program().rootFolderName);
    const QString path = values.clientRoot + QString::fromUtf16(emuFileName);
    // A missing file clears emuFilePresent after the message, but loading still goes ahead, so
    // every field takes its default.
    if (!settings.platform().fileExists(path)) {
        settings.prompts().message({u"שגיאה"_s, u"לא נמצא קובץ"_s + u"\r\n"_s + path, MessageIcon::Critical,
                                    MessageButtons::Ok, true, false});
        settings.emuFilePresent = false;
    }
    // The flag is reset before loading, so during the load only what this load reads for
    // cmbReportsM18 can set it.
    settings.reportsFlag = false;
    LoadEmuSettings(settings, window);
    UpdateUserIdAccess(settings);
}

void LoadEmuSettings(frmAgdara& settings, forms::Form& window) {
    const QString path = settings.values().clientRoot + QString::fromUtf16(emuFileName);
    // Read once; a missing or unreadable file gives every field its default.
    const EmuFileIndex file(settings.platform().readFile(path).value_or(QByteArray()));
    const EmuSqlFallback sql{settings.mainWindow().TXT_USERNAME.text(), settings.cmbEmuSql.itemData(2),
                             settings.cmbEmuSql.itemData(0)};
    for (const BoundField& field : boundFields(window)) {
        forms::Control& control = *field.control;
        // txtUser_Id is skipped unless reportsFlag is already true. Within this load, that happens
        // only when cmbReportsM18 comes earlier in control order and reads position 1.
        if (field.kind == EmuKind::Text && named(control, u"txtUser_Id") && !settings.reportsFlag)
            continue;
        // Only txtSunParam keeps the case of its value. Every other key, unless it is one kept as
        // written, is read from the upper-cased line.
        const bool upperCase = !named(control, u"txtSunParam");
        const EmuValue read =
            GetEmuValue(file, field.tag.section, field.tag.key, field.tag.defaultValue, upperCase, sql);
        if (field.kind == EmuKind::Text)
            loadText(settings, field, read);
        else
            loadChoice(settings, field, read);
        QString& slot = settings.emuLines[size_t(field.slot)];
        // The slot gets the line as the field now shows it, rebuilt with the standard padding, not
        // the file's own line. A key that is not found leaves its slot unchanged, except that
        // cmbVPNConnection's slot is emptied.
        if (read.found)
            slot = emuLine(field.tag.key, emuValueText(field).value_or(QString()));
        else if (named(control, u"cmbVPNConnection"))
            slot.clear();
    }
}

void UpdateUserIdAccess(frmAgdara& settings) {
    // Any other position, such as -1 when nothing is chosen, leaves txtUser_Id as it is.
    switch (settings.cmbReportsM18.listIndex()) {
    case 0:
        settings.txtUser_Id.setEnabled(false);
        settings.txtUser_Id.setColor(menuColour);
        break;
    case 1:
        settings.reportsFlag = true;
        settings.txtUser_Id.setEnabled(true);
        settings.txtUser_Id.setColor(std::nullopt);
        break;
    default:
        break;
    }
}

void SelectOnFocus(frmAgdara& settings, forms::Control& field) {
    settings.emuChanged = true;
    // Focusing a field already marks the settings as changed, before any edit is made; only text
    // boxes get their whole text selected.
    if (field.name().startsWith(u"txt"))
        field.setSelection(0, int(field.text().size()));
}

} // namespace zorbiut::settings
