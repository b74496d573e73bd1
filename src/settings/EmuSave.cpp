#include "settings/Agdara.h"
#include "settings/ClientRoot.h"
#include "settings/EmuMerge.h"
#include "settings/EmuSettings.h"
#include "settings/LauncherLink.h"
#include "settings/SettingsValues.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// The system's own words for a file it could not open.
QString openFailure(const platform::Platform& platform, const QString& path) {
    if (!platform.fileExists(path))
        return u"53 File not found"_s;
    return u"75 Path/File access error"_s;
}

} // namespace

bool SaveEmuSettings(frmAgdara& settings) {
    settings.emuChanged = false;
    platform::Platform& platform = settings.platform();
    const QString path = settings.values().clientRoot + QString::fromUtf16(emuFileName);
    const auto failed = [&settings, &path](const QString& reason) {
        settings.prompts().message({u"תחזוקת מערכת"_s, u"Error: "_s + path + u' ' + reason,
                                    MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    };

    const auto bytes = platform.readFile(path);
    if (!bytes)
        return failed(openFailure(platform, path));

    // The launcher window's fields are saved with this window's, also when
    // the technician never opened it: it loads now, from the same file.
    std::vector<std::vector<BoundField>> windows{boundFields(settings)};
    forms::Form* launcher = nullptr;
    if (const auto& link = settings.session().shared<LauncherLink>(); link.window) {
        launcher = &link.window(settings.session());
        windows.push_back(boundFields(*launcher));
    }

    const SettingsValues& values = settings.values();
    EmuMerge merge(settings.emuLines, windows,
                   {values.vpnChoice == 1, values.javaProvider, settings.reportsFlag});
    const QStringList lines = merge.merge(text::splitLines(text::decodeAnsi(*bytes)));
    // The new file takes the old one's place in one step: the old file is
    // never gone before the new one is complete.
    if (const auto written = text::writeLines(platform, path, lines, QString::fromUtf16(emuTempName));
        !written)
        return failed(written.error);

    if (const auto& link = settings.session().shared<LauncherLink>(); launcher && link.writePayslipParameters)
        link.writePayslipParameters(*launcher);
    settings.prompts().message(
        {u"שינוי הגדרות"_s, u".הקובץ עודכן"_s, MessageIcon::Information, MessageButtons::Ok});
    return true;
}

} // namespace zorbiut::settings
