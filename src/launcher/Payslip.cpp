/*
 * Loads and saves the payslip program's parameter file, a list of "key = value" lines under the
 * client root. Tlush first fetches a missing file from the distribution folder. It then sets each
 * of the six lists from its known key, gives lists left unset their defaults, and fills the
 * printer list, matching the Device value. BuildTlush keeps unknown lines as they are and rewrites
 * known keys from the lists. It appends any key the file lacks, in table order, and replaces the
 * file through a temporary name. positionOf and valueOf translate between a value and a list
 * position, one way each, for each PayslipValue kind.
 */
#include "launcher/Payslip.h"

#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "launcher/Agdara2.h"
#include "settings/SettingsValues.h"
#include "settings/VbNumbers.h"
#include "text/TextFile.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

using app::params::trimBlanks;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// How a key's value stands for its list's position.
enum class PayslipValue {
    Printer,  // the printer's name
    Position, // the position itself
    Capped,   // the position; anything above 1 reads as 1
    Quality,  // the position + 1
    Colour,   // "B&W" at 0, "COLOR" at 1
};

struct PayslipKey {
    const char16_t* key; // as appended when missing
    const char16_t* list;
    PayslipValue value;
    // -1 means no default, so the Device list is left unselected.
    int defaultPosition;
};

// In the order missing keys are appended.
constexpr PayslipKey payslipKeys[] = {
    {u"Device", u"comboDevice", PayslipValue::Printer, -1},
    {u"Trace", u"ComboTrace", PayslipValue::Position, 0},
    {u"Picture", u"ComboPicture", PayslipValue::Capped, 0},
    {u"Quality", u"ComboQuality", PayslipValue::Quality, 3},
    {u"Monochrome", u"ComboMonochrome", PayslipValue::Colour, 0},
    {u"Orient", u"ComboOrient", PayslipValue::Position, 1},
};

// Keys are padded to this width; payslipLine("Trace", "0") gives "Trace     = 0".
constexpr qsizetype keyWidth = 10;

const PayslipKey* keyNamed(const QString& key) {
    for (const PayslipKey& candidate : payslipKeys)
        if (key.compare(QString::fromUtf16(candidate.key), Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

std::optional<int> wholePosition(const QString& value) {
    const auto number = settings::wholeNumber(value);
    // Only whole numbers count: "2" gives 2, while "2.5" or text gives nullopt.
    if (!number || *number != std::floor(*number))
        return std::nullopt;
    return int(*number);
}

// The position a value stands for; nullopt when it does not fit the list.
std::optional<int> positionOf(const PayslipKey& key, const QString& value) {
    switch (key.value) {
    case PayslipValue::Colour:
        // Exactly "B&W" is 0; any other text, "b&w" included, reads as 1.
        return value == u"B&W" ? 0 : 1;
    case PayslipValue::Capped: {
        const auto position = wholePosition(value);
        // "3" reads as 1 and "0" as 0; unreadable text stays nullopt.
        return position && *position > 1 ? 1 : position;
    }
    case PayslipValue::Quality: {
        const auto quality = wholePosition(value);
        // The file keeps quality one above the position: "4" selects position 3, and valueOf
        // writes it back as "4".
        return quality ? std::optional(*quality - 1) : std::nullopt;
    }
    default:
        return wholePosition(value);
    }
}

QString valueOf(const PayslipKey& key, const forms::Control& list) {
    switch (key.value) {
    case PayslipValue::Printer:
        return trimBlanks(list.text());
    case PayslipValue::Quality:
        return QString::number(list.listIndex() + 1);
    case PayslipValue::Colour:
        return list.listIndex() == 0 ? u"B&W"_s : u"COLOR"_s;
    default:
        return QString::number(list.listIndex());
    }
}

struct KeyLine {
    QString key; // trimmed, as spelled
    QString value;
};

KeyLine split(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {trimBlanks(line), {}};
    return {trimBlanks(line.left(equals)), trimBlanks(line.mid(equals + 1))};
}

QString payslipPath(const frmAgdara2& window) {
    return window.values().clientRoot + QString::fromUtf16(payslipFileName);
}

// The payslip program cannot run without its parameters: fetch them from
// the distribution folder where the workstation lost them.
bool ensurePayslipFile(frmAgdara2& window, const QString& path) {
    platform::Platform& platform = window.session().platform();
    if (platform.fileExists(path))
        return true;
    app::Phafprm& main = window.session().form<app::Phafprm>();
    const QString source = main.TXT_DISTRIB.text() + main.program().packageFolderName + u"\\tlus.ini"_s;
    if (platform.fileExists(source)) {
        // The parameter file's folder is created before copying into it.
        platform.createFolder(path.left(path.lastIndexOf(u'\\')));
        if (platform.copyFile(source, path))
            return true;
    }
    window.session().prompts().message({u"תלוש - קובץ פרמטרים חסר"_s,
                                        u"חסר קובץ חיוני להפעלת תוכנית התלוש"_s + u"\r\n"_s + path,
                                        MessageIcon::Critical, MessageButtons::Ok, true, false});
    return false;
}

} // namespace

QString payslipLine(const QString& key, const QString& value) {
    return key.leftJustified(keyWidth, u' ') + u"= " + value;
}

void Tlush(frmAgdara2& window) {
    const QString path = payslipPath(window);
    if (!ensurePayslipFile(window, path))
        return;
    forms::Control& device = window.comboDevice;
    // Cleared here and refilled from the installed printers once the file has been read.
    device.clearItems();
    QString deviceValue;
    for (const QString& line : text::readLines(window.session().platform(), path).value_or(QStringList())) {
        const KeyLine read = split(line);
        const PayslipKey* key = keyNamed(read.key);
        // Unknown keys and empty values leave their list as it was.
        if (key == nullptr || read.value.isEmpty())
            continue;
        if (key->value == PayslipValue::Printer) {
            // The Device value is kept until the printer list exists to match it against.
            deviceValue = read.value;
            continue;
        }
        forms::Control& list = window.control(QString::fromUtf16(key->list));
        const auto position = positionOf(*key, read.value);
        // A position the list cannot hold clears the selection, and the default loop below then
        // fills it.
        list.setListIndex(position && *position < list.listCount() ? *position : -1);
    }
    for (const PayslipKey& key : payslipKeys) {
        forms::Control& list = window.control(QString::fromUtf16(key.list));
        if (key.defaultPosition >= 0 && list.listIndex() < 0)
            list.setListIndex(key.defaultPosition);
    }

    int match = -1;
    for (const QString& printer : window.session().platform().printers()) {
        device.addItem(printer);
        // The first printer equal after trimming is selected; its index is that of the item just
        // added.
        if (match < 0 && trimBlanks(printer) == trimBlanks(deviceValue))
            match = device.listCount() - 1;
    }
    if (match >= 0) {
        device.setListIndex(match);
    } else if (!deviceValue.isEmpty()) {
        window.session().prompts().message(
            {u"תלוש"_s, u"מדפסת התלוש אשר הוגדרה בקובץ הפרמטרים אינה תואמת למדפסת הקיימת בפועל במחשב"_s,
             MessageIcon::None, MessageButtons::Ok, true, false});
    }
}

bool BuildTlush(frmAgdara2& window) {
    platform::Platform& platform = window.session().platform();
    const QString path = payslipPath(window);
    const auto failed = [&window, &path](const QString& reason) {
        window.session().prompts().message(
            {QString(), u"Error: "_s + path + u' ' + reason, MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    };
    const auto lines = text::readLines(platform, path);
    if (!lines)
        return failed(platform.fileExists(path) ? u"75 Path/File access error"_s : u"53 File not found"_s);

    QStringList written;
    std::vector<const PayslipKey*> seen;
    for (const QString& line : *lines) {
        // Blank lines are dropped from the rewritten file.
        if (trimBlanks(line).isEmpty())
            continue;
        const KeyLine read = split(line);
        const PayslipKey* key = keyNamed(read.key);
        if (key == nullptr) {
            written.append(line);
            continue;
        }
        // The key keeps its spelling from the file, and only its value comes from the list.
        written.append(payslipLine(read.key, valueOf(*key, window.control(QString::fromUtf16(key->list)))));
        // Table entries are compared by address below, to find the keys the file never had.
        seen.push_back(key);
    }
    for (const PayslipKey& key : payslipKeys) {
        if (std::find(seen.begin(), seen.end(), &key) == seen.end())
            written.append(payslipLine(QString::fromUtf16(key.key),
                                       valueOf(key, window.control(QString::fromUtf16(key.list)))));
    }
    // Written beside the old file and renamed over it in one step.
    if (const auto replaced = text::writeLines(platform, path, written, QString::fromUtf16(payslipTempName));
        !replaced)
        return failed(replaced.error);
    return true;
}

} // namespace zorbiut::launcher
