#include "app/MainWindow.h"
#include "app/params/Blanks.h"
#include "app/params/ParametersTable.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::app {

using forms::MessageButtons;
using forms::MessageIcon;
using platform::DriveType;

namespace {

const QString crlf = u"\r\n"_s;

bool namesNoDrive(const QString& distrib) {
    return distrib.startsWith(u'#');
}

// The network path of a drive-list entry such as "p: [\\SERVER\SHARE]";
// empty for a local drive, nullopt for an entry that opens a bracket and
// never closes it.
std::optional<QString> bracketedPath(const QString& entry) {
    const qsizetype open = entry.indexOf(u'[');
    if (open < 0)
        return QString();
    const qsizetype close = entry.indexOf(u']');
    if (close <= open)
        return std::nullopt;
    return entry.mid(open + 1, close - open - 1);
}

} // namespace

void Phafprm::wireParameterEvents() {
    TXT_DISTRIB.onChange = [this] {
        distribChanged = true;
        // Only the first character names the drive: check it just after it was typed.
        if (TXT_DISTRIB.selStart() == 1 && !namesNoDrive(TXT_DISTRIB.text()))
            distribTyped();
    };
    TXT_DISTRIB.onLostFocus = [this] { distribLeft(); };
    CMB_SUGHAFAZA.onClick = [this] { applyDistributionType(CMB_SUGHAFAZA.listIndex()); };
}

void Phafprm::distribTyped() {
    const QString letter = TXT_DISTRIB.text().left(1);
    const DriveType typed = platform().driveType(letter + u":\\"_s);

    if (letter.toUpper() != u"P" && TXT_USERNAME.text().left(3).toUpper() == u"VEV") {
        prompts().message({u"זורבי פרו - הודעה"_s,
                           u"...שים לב"_s + crlf + u"VEV..."_s + u" השדה זיהוי משתמש מתחיל במחרוזת "_s +
                               crlf + u"P - לכן ההתייחסות תהיה לכונן "_s,
                           MessageIcon::Information, MessageButtons::Ok, false, true});
        if (platform().driveType(u"P:\\"_s) == DriveType::Network) {
            Txt_Map.setText(QString());
            deriveMapping(false);
            return;
        }
    }

    const auto refuse = [this](const QString& reason) {
        prompts().message(
            {u"זורבי פרו - שגיאה בהגדרות"_s, reason, MessageIcon::Critical, MessageButtons::Ok, false, true});
        // Put back as the program sets a text, caret at the start, so that
        // the shortened text is not taken for a newly typed first character.
        TXT_DISTRIB.setSelection(0, 0);
        TXT_DISTRIB.setText(TXT_DISTRIB.text().mid(1));
    };

    switch (typed) {
    case DriveType::Unknown:
    case DriveType::NoRootFolder:
        Txt_Map.setText(QString());
        prompts().message({u"זורבי פרו - הודעה"_s,
                           u"...שים לב"_s + crlf + u"טרם מופה כונן כזה"_s + crlf +
                               u"לא לשכוח לרשום מיפוי לכונן"_s + crlf + u"בשדה - מיפוי כונן הפצה"_s,
                           MessageIcon::Information, MessageButtons::Ok, false, true});
        break;
    case DriveType::Removable:
        refuse(u"הפצה לא יכולה להתבצע מכונן דיסקטים"_s);
        break;
    case DriveType::Fixed:
        Txt_Map.setText(QString());
        break;
    case DriveType::Network:
        Txt_Map.setText(QString());
        deriveMapping(false);
        break;
    case DriveType::CdRom:
        refuse(u"הפצה לא יכולה להתבצע מכונן התקליטורים"_s);
        break;
    case DriveType::RamDisk:
        refuse(u"הפצה לא יכולה להתבצע מהכונן אליו הופנה"_s);
        break;
    }
}

void Phafprm::distribLeft() {
    if (!distribChanged || namesNoDrive(TXT_DISTRIB.text()))
        return;
    Txt_Map.setText(QString());
    deriveMapping(true);
}

void Phafprm::deriveMapping(bool mayAppend) {
    if (namesNoDrive(TXT_DISTRIB.text()) || !params::trimBlanks(Txt_Map.text()).isEmpty())
        return;
    const QString letter =
        TXT_USERNAME.text().toUpper().left(3) == u"VEV" ? u"P"_s : TXT_DISTRIB.text().toUpper().left(1);
    if (letter.isEmpty() || letter == u"\\")
        return;

    // A letter the drive list does not know ends the derivation, as
    // choosing an absent drive in the list fails.
    const QString entry = driveListEntry(letter);
    if (entry.isEmpty())
        return;
    const auto path = bracketedPath(entry);
    if (!path)
        return;

    if (entry.contains(u'[') && mayAppend) {
        const auto appended = text::appendLine(
            platform(), clientFile(QString::fromUtf16(params::parametersFileName)), u"NETUSE="_s + *path);
        if (!appended)
            return;
    }
    Txt_Map.setText(*path);
}

} // namespace zorbiut::app
