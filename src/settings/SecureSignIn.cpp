/*
 * Turns on the secure sign-in from the settings window. The user types the day's service code. The
 * workstation user's name is then written as the one line of ZSECURE.DAT under the client root,
 * and the cipher component enciphers that file into ZSECURE.BIN. Each failed step shows a message
 * and resets the window's secure sign-in state to inactive. Only a successful encipherment shows
 * it active.
 */
#include "app/SharedHelpers.h"
#include "app/params/Blanks.h"
#include "platform/CipherComponent.h"
#include "settings/Agdara.h"
#include "settings/SettingsValues.h"
#include "settings/WorkstationTools.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString title = u"הצגת CRS"_s;
// The key the client system's cipher component enciphers the secure file with.
const QString passwordKey = u"QAMTELVORISK"_s;
// Eight hex digits reach at most 0xFFFFFFFF, so a code within this limit always fits the quint32
// that toUInt fills.
constexpr int maximumHexDigits = 8;

bool isHexDigit(QChar c) {
    // Setting bit 0x20 turns ASCII 'A'..'F' into 'a'..'f', so one range test covers both cases.
    const char16_t lower = c.unicode() | 0x20;
    return (c >= u'0' && c <= u'9') || (lower >= u'a' && lower <= u'f');
}

void showState(frmAgdara& settings, bool active) {
    // The button is enabled only while the state shown is inactive.
    settings.txtCRS.setText(active ? u"מופעל"_s : u"הפעל>"_s);
    settings.cmdCRS.setEnabled(!active);
}

} // namespace

bool CheckServiceCode(const QString& entered, const QDate& today) {
    const QString code = app::params::trimBlanks(entered);
    if (code.isEmpty() || code.size() > maximumHexDigits)
        return false;
    // Only hex digits pass, so a sign, a prefix or an inner blank fails here before toUInt is
    // asked. For 2025-01-05 the date number is 20250105, so the code to type is 134FDF9.
    for (const QChar c : code)
        if (!isHexDigit(c))
            return false;
    bool ok = false;
    const quint32 value = code.toUInt(&ok, 16);
    return ok && value == quint32(today.year() * 10000 + today.month() * 100 + today.day());
}

QString EncryptSecureFile(frmAgdara& settings, const QString& source, const QString& target) {
    const std::unique_ptr<platform::CipherComponent> cipher = settings.platform().createCipherComponent();
    // Without a cipher component no message is shown, only the "Error" result is returned.
    if (!cipher)
        return u"Error"_s;
    cipher->setPasswordKey(passwordKey);
    QString errorText;
    if (!cipher->encryptFile(source, target, errorText)) {
        settings.prompts().message(
            {u"Zsecure - תקלה הצפנה"_s, u"EncryptFile_Chilkat :: "_s + errorText, MessageIcon::Critical});
        return u"Error"_s;
    }
    return u"Success"_s;
}

void TurnOnSecureSignIn(frmAgdara& settings) {
    const std::optional<QString> entered = settings.prompts().input(title, u"הזן את הסיסמה"_s);
    // A cancelled prompt returns before anything changes, the state shown included.
    if (!entered)
        return;
    if (!CheckServiceCode(*entered, settings.platform().now().date())) {
        settings.prompts().message(
            {title, u".סיסמה לא נכונה .יש להכניס סיסמה תקינה"_s, MessageIcon::Information});
        showState(settings, false);
        return;
    }
    // A secure file without a user would let no one sign in.
    const QString user = app::GetWindowsUserName(settings.platform());
    const QString plain = settings.values().clientRoot + u"ZSECURE.DAT"_s;
    if (user.isEmpty()) {
        settings.prompts().message({title, u"לא ניתן לקרוא את שם המשתמש של התחנה"_s, MessageIcon::Critical});
        showState(settings, false);
        return;
    }
    if (const auto written = text::writeLines(settings.platform(), plain, {user}); !written) {
        settings.prompts().message({title,
                                    u"לא ניתן לכתוב את הקובץ"_s + u'\n' + plain + u"\n\n"_s + written.error,
                                    MessageIcon::Critical, MessageButtons::Ok, true, true});
        showState(settings, false);
        return;
    }
    const QString result =
        EncryptSecureFile(settings, plain, settings.values().clientRoot + u"ZSECURE.BIN"_s);
    showState(settings, result == u"Success");
}

} // namespace zorbiut::settings
