/*
 * Holds the non-virtual parts of Platform. Settings map onto a fixed registry key under
 * HKEY_CURRENT_USER, and the default cipher component is built over this platform. Program starts
 * and keyboard layouts are passed on to observer callbacks, either of which may be unset.
 */
#include "platform/Platform.h"

#include "platform/FileCipher.h"

namespace zorbiut::platform {

namespace {
// Application "GUI" with section "Main" gives HKEY_CURRENT_USER\Software\VB and VBA Program
// Settings\GUI\Main.
QString settingsKey(const QString& application, const QString& section) {
    return u"HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\" + application + u'\\' + section;
}
} // namespace

QString Platform::setting(const QString& application, const QString& section, const QString& key) const {
    const auto value = registryValue(settingsKey(application, section), key);
    if (!value)
        return {};
    if (const auto* text = std::get_if<QString>(&*value))
        return *text;
    // A number value reads as decimal text, so 42 gives "42".
    return QString::number(std::get<quint32>(*value));
}

IoResult Platform::saveSetting(const QString& application, const QString& section, const QString& key,
                               const QString& value) {
    // The value is always stored as text, never as a number.
    return setRegistryValue(settingsKey(application, section), key, value);
}

std::unique_ptr<CipherComponent> Platform::createCipherComponent() {
    return std::make_unique<FileCipher>(*this);
}

void Platform::reportStart(const QString& commandLine, WindowStyle style, int error) const {
    // An unset callback is skipped, so reporting works before any observer is set.
    if (observer_.programStarted)
        observer_.programStarted(commandLine, style, error);
}

void Platform::reportKeyboardLayout(const QString& layout) const {
    if (observer_.keyboardLayoutActivated)
        observer_.keyboardLayoutActivated(layout);
}

} // namespace zorbiut::platform
