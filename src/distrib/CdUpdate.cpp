#include "app/MainWindow.h"
#include "app/SharedHelpers.h"
#include "app/params/Blanks.h"
#include "distrib/DistributionRoot.h"
#include "distrib/DistributionStart.h"
#include "distrib/FolderChoice.h"
#include "distrib/SetupScript.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

using forms::Message;
using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString workstationScript = QStringLiteral("c:\\setup1.bat");

void tell(app::Phafprm& main, const QString& text, bool rightAligned = false) {
    main.prompts().message({QString(), text, MessageIcon::None, MessageButtons::Ok, false, rightAligned});
}

// The first required field left empty, with what the technician is told.
// Blanks alone count as empty: they name no drive and no folder.
bool requiredFieldsFilled(app::Phafprm& main) {
    const struct {
        const forms::Control& field;
        const char16_t* missing;
    } required[] = {
        {main.TXT_ZRBGROUP, u"עליך לספק את כונן זורבי פרו - 6"},
        {main.TXT_DiskDrive, u"עליך לספק את הנתיב בו נמצא העידכון - 6א"},
        {main.TXT_DISTRIB, u"עליך לספק את תיקיית ההפצה - 2"},
    };
    for (const auto& check : required) {
        if (app::params::trimBlanks(check.field.text()).isEmpty()) {
            tell(main, QString::fromUtf16(check.missing));
            return false;
        }
    }
    return true;
}

SetupPlaceholders placeholdersOf(const app::Phafprm& main) {
    SetupPlaceholders values;
    values.distributionDrive =
        namesNoDrive(main) ? main.Txt_Map.text() : app::params::trimBlanks(main.TXT_DISTRIB.text()).left(1);
    values.clientDrive = app::params::trimBlanks(main.TXT_ZRBGROUP.text()).left(1);
    values.updateFolder = main.TXT_DiskDrive.text();
    return values;
}

} // namespace

void updateFromCd(app::Phafprm& main) {
    const MessageAnswer answer =
        main.prompts().message({QStringLiteral("הפצה"), QStringLiteral("? האם ברצונך לבצע עדכון"),
                                MessageIcon::None, MessageButtons::YesNo, false, true});
    if (answer != MessageAnswer::Yes)
        return;
    if (!requiredFieldsFilled(main))
        return;
    const SetupPlaceholders values = placeholdersOf(main);

    const QString source = main.TXT_DiskDrive.text() + QStringLiteral("setup.bat");
    platform::Platform& platform = main.platform();
    if (!platform.fileExists(source)) {
        tell(main, QStringLiteral(" לא קיים ") + source + QStringLiteral(" הקובץ "), true);
        return;
    }
    // A medium that cannot be read, or a copy that cannot be written, ends the
    // command quietly; what was never written is never started, so an older
    // c:\setup1.bat left from an earlier update does not run in its place.
    const auto lines = text::readLines(platform, source);
    if (!lines)
        return;
    if (!text::writeLines(platform, workstationScript, rewriteSetupScript(*lines, values)))
        return;
    platform.startProgram(workstationScript, platform::WindowStyle::Normal);
}

void chooseUpdateFolder(app::Phafprm& main) {
    const QString folder = chooseFolder(main);
    if (!folder.isEmpty())
        main.TXT_DiskDrive.setText(folder.toLower());
}

void attachDistributionStart(app::Phafprm& main) {
    main.StartDistrib.onClick = [&main] { updateFromCd(main); };
    main.control(QStringLiteral("Command2")).onClick = [&main] { chooseUpdateFolder(main); };
    main.control(QStringLiteral("CMD_TEST_HAFAZA")).onClick = [&main] { checkTestDistribution(main); };
}

} // namespace zorbiut::distrib
