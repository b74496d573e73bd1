/*
 * Handles the drive-mapping controls of the Phafprm form: testing the distribution drive's
 * mapping, disconnecting it, resolving a conflict when another letter already holds the typed
 * path, and registering the client drive as a setting. wireMappingEvents binds these actions to
 * the controls' clicks and focus loss. The actions refresh the Drive1 list from the platform and
 * select an entry to show in their messages. The letter comes from the first character of
 * TXT_DISTRIB, or is P for VEV and IDH users, and a DISTRIB beginning with "#" turns mapping off.
 * mappingLeft can disconnect the other drive and then call testMapping, so both act on the same
 * path in Txt_Map.
 */
#include "app/MainWindow.h"
#include "app/MainWindowTexts.h"
#include "app/params/Blanks.h"

using namespace Qt::StringLiterals;

namespace zorbiut::app {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;
using platform::DriveType;

namespace {

const QString crlf = u"\r\n"_s;
const QString mappingTitle = u"זורבי פרו - מיפוי"_s;
const QString errorTitle = u"זורבי פרו - שגיאה"_s;

// The password the connection is made with: one fixed digit.
constexpr int connectionPasswordDigit = 7;

// The connection codes that mean the path given for the drive is wrong.
bool isMappingProblem(int code) {
    // Codes outside this set, other than 0 and 85, produce no message at all in testMapping.
    return code == 67 || code == 1203 || code == 1205 || code == 1206 || code == 1222;
}
constexpr int alreadyConnected = 85;

// A "#" at the start of the distribution text means it names no drive, and testMapping,
// disconnectDrive and mappingLeft then return without acting.
bool namesNoDrive(const QString& distrib) {
    return distrib.startsWith(u'#');
}

// The list shows the drives as they are now, connections made since included.
} // namespace

// Binds the four mapping actions to their controls; each handler captures this form.
void Phafprm::wireMappingEvents() {
    Cmd_TstMap.onClick = [this] { testMapping(); };
    Command1.onClick = [this] { disconnectDrive(); };
    Txt_Map.onLostFocus = [this] { mappingLeft(); };
    cmdRegDrive.onClick = [this] { registerDrive(); };
}

void Phafprm::refreshDriveList() {
    Drive1.clearItems();
    for (const QString& entry : platform().driveListEntries())
        Drive1.addItem(entry);
}

void Phafprm::showDrives() {
    // The list shows every drive from the start, the current folder's chosen.
    refreshDriveList();
    // The first two characters of the current folder, lowercased ("C:\X" gives "c:"), are matched
    // against the start of each entry; with no match nothing is selected.
    const QString current = platform().currentFolder().left(2).toLower();
    for (int i = 0; i < Drive1.listCount(); ++i) {
        if (Drive1.items()[i].startsWith(current)) {
            Drive1.setListIndex(i);
            break;
        }
    }
}

QString Phafprm::driveListEntry(const QString& letter) {
    refreshDriveList();
    // Only the first character of letter counts: "P" and "p:" both look for entries beginning
    // "p:". Answers the matching entry's text and leaves it selected, or answers empty when none
    // matches.
    const QString wanted = letter.left(1).toLower() + u':';
    const QStringList& entries = Drive1.items();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(wanted)) {
            Drive1.setListIndex(i);
            return Drive1.text();
        }
    }
    return {};
}

void Phafprm::testMapping() {
    const QString path = params::trimBlanks(Txt_Map.text());
    if (path.isEmpty() || namesNoDrive(TXT_DISTRIB.text()))
        return;
    // The first three characters of the user name, uppercased, pick the letter: VEV and IDH users
    // always map P, and everyone else the first character of TXT_DISTRIB.
    const QString idClass = TXT_USERNAME.text().toUpper().left(3);
    const QString letter = idClass == u"VEV" || idClass == u"IDH" ? u"P"_s : TXT_DISTRIB.text().left(1);
    // Only drives reported as Unknown, NoRootFolder or Network are connected; every other type
    // returns without a message.
    const DriveType type = platform().driveType(letter + u":\\"_s);
    // A local drive is the user's own business.
    if (type != DriveType::Unknown && type != DriveType::NoRootFolder && type != DriveType::Network)
        return;

    const int code = platform().connectDrive(path, QString::number(connectionPasswordDigit), letter + u':');
    // The list entry is read after the connection attempt, so a connection made just now shows in
    // the message.
    const QString entry = driveListEntry(letter);
    // 0 and alreadyConnected both count as success, each with its own outcome text.
    if (code == 0 || code == alreadyConnected) {
        const QString outcome = code == 0 ? u"  מופה בהצלחה  "_s : u"  כבר מקושר  "_s;
        prompts().message({mappingTitle, outcome + letter + crlf + entry, MessageIcon::Information,
                           MessageButtons::Ok, false, true});
    } else if (isMappingProblem(code)) {
        prompts().message({errorTitle,
                           u"שגיאה מספר "_s + QString::number(code) + crlf + u"בעיה במיפוי כונן ההפצה"_s +
                               crlf + u"ייתכן וההפניה לחיבור הכונן אינה תקינה"_s,
                           MessageIcon::Critical, MessageButtons::Ok, false, true});
    }
}

namespace {

void showDisconnectFailure(forms::Prompts& prompts, int code) {
    prompts.message({errorTitle, u"שגיאה מספר "_s + QString::number(code) + crlf + u"בעיה בניתוק הכונן"_s,
                     MessageIcon::Critical, MessageButtons::Ok, false, true});
}

} // namespace

void Phafprm::disconnectDrive() {
    const QString distrib = params::trimBlanks(TXT_DISTRIB.text());
    if (distrib.isEmpty() || namesNoDrive(distrib))
        return;
    const QString letter = distrib.left(1);
    // Selects the drive's entry before disconnecting so that the message below can show it.
    driveListEntry(letter);
    const int code = platform().disconnectDrive(letter + u':', true);
    if (code != 0) {
        showDisconnectFailure(prompts(), code);
        return;
    }
    // The list is not refreshed: it still shows the entry as it was before.
    prompts().message({u"זורבי פרו - ניתוק"_s, u"  נותק  "_s + letter + crlf + Drive1.text(),
                       MessageIcon::Information, MessageButtons::Ok, false, true});
}

void Phafprm::mappingLeft() {
    const QString distrib = TXT_DISTRIB.text();
    if (namesNoDrive(distrib))
        return;
    const QString requested = distrib.left(1);
    // The typed path, trimmed, uppercased and put in brackets, is compared with the trimmed text
    // after the colon in each list entry; "\\server\share" becomes "[\\SERVER\SHARE]" and would
    // match an entry such as "q: [\\SERVER\SHARE]".
    const QString wanted = u'[' + params::trimBlanks(Txt_Map.text()).toUpper() + u']';

    refreshDriveList();
    QString conflict;
    for (const QString& entry : Drive1.items()) {
        const qsizetype colon = entry.indexOf(u':');
        if (colon < 0 || params::trimBlanks(entry.mid(colon + 1)).toUpper() != wanted)
            continue;
        // An entry for the requested letter itself is no conflict; the first entry with another
        // letter holding the same path is taken.
        if (entry.left(1).compare(requested, Qt::CaseInsensitive) != 0) {
            conflict = entry;
            break;
        }
    }
    if (conflict.isEmpty())
        return;

    const MessageAnswer answer = prompts().message(
        {mappingTitle,
         conflict.left(1) + u"  קיים כבר כונן רשת עם מיפוי האות  "_s + crlf + u"האם לבצע ניתוק מכונן הרשת"_s +
             crlf + requested.toUpper() + u"  ולהתחבר מחדש בעזרת מיפוי האות המבוקשת  "_s,
         MessageIcon::Question, MessageButtons::YesNo, false, true});
    // Any answer but Yes, like a failed disconnect below, clears the typed path and leaves every
    // mapping untouched.
    if (answer != MessageAnswer::Yes) {
        Txt_Map.setText(QString());
        return;
    }
    // conflict.left(2) is the other drive's "x:" taken from its list entry.
    const int code = platform().disconnectDrive(conflict.left(2), true);
    if (code != 0) {
        showDisconnectFailure(prompts(), code);
        Txt_Map.setText(QString());
        return;
    }
    // With the other letter freed, testMapping connects the requested letter to the same typed
    // path.
    testMapping();
}

void Phafprm::registerDrive() {
    const QString drive = TXT_ZRBGROUP.text();
    // The drive text is stored as typed, untrimmed, under the application, section and key names
    // from texts.
    const auto stored = platform().saveSetting(QString::fromUtf16(texts::settingsApplication),
                                               QString::fromUtf16(texts::startupSection),
                                               QString::fromUtf16(texts::registeredDriveKey), drive);
    // On failure the message shows the key name and the platform's error, and the success message
    // is skipped.
    if (!stored) {
        prompts().message({errorTitle,
                           u"רישום הכונן נכשל"_s + crlf + QString::fromUtf16(texts::registeredDriveKey) +
                               crlf + stored.error,
                           MessageIcon::Critical, MessageButtons::Ok, false, true});
        return;
    }
    prompts().message({u"תוכנית התחזוקה"_s, u" נרשם במערכת "_s + drive + u" הכונן של זורבי פרו "_s,
                       MessageIcon::Information, MessageButtons::Ok, false, true});
}

} // namespace zorbiut::app
