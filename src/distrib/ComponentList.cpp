#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "distrib/DistributionRoot.h"
#include "distrib/SystemComponents.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// The list holds this many names at most; a package with more offers the
// first of them (its OCX files first).
constexpr qsizetype listSlots = 1000;

const QString title = QStringLiteral("העתקת ורישום קבצי מערכת");

void tell(app::Phafprm& main, const QString& text) {
    main.prompts().message({title, text, MessageIcon::Information, MessageButtons::Ok, true, false});
}

QStringList componentsIn(const platform::Platform& platform, const QString& folder) {
    QStringList names = platform.list(folder + QStringLiteral("*.OCX"));
    names += platform.list(folder + QStringLiteral("*.DLL"));
    if (names.size() > listSlots)
        names.resize(listSlots);
    return names;
}

} // namespace

QString componentPackageFolder(const app::Phafprm& main) {
    // A root without its final "\" (a mapped share such as \\SERVER\SHARE)
    // still names the package folder below it.
    return packageFolder(main) + u'\\';
}

void fillComponentList(app::Phafprm& main) {
    if (distributionRoot(main).isEmpty()) {
        tell(main, QStringLiteral("יש למלא את שם תיקיית ההפצה"));
        main.setFocus(&main.TXT_DISTRIB);
        return;
    }
    QStringList names;
    QString folder;
    {
        forms::BusyPointer busy(main.prompts());
        if (!main.TXT_DISTRIB.text().endsWith(u'\\'))
            main.TXT_DISTRIB.setText(main.TXT_DISTRIB.text() + u'\\');
        folder = componentPackageFolder(main);
        names = componentsIn(main.platform(), folder);
    }
    if (names.isEmpty()) {
        tell(main, QStringLiteral("לא נמצאו קבצי") + QStringLiteral("\n\n") + QStringLiteral(" DLL / OCX") +
                       QStringLiteral("\n\n") + QStringLiteral("בתיקייה") + QStringLiteral("\n\n") + folder);
        return;
    }
    // Each filling shows the package as it is now, not added to an older one.
    forms::Control& list = main.control(QStringLiteral("CMB_COPY_DLL"));
    list.clearItems();
    for (const QString& name : names)
        list.addItem(name);
}

void chooseComponent(app::Phafprm& main) {
    forms::Control& copy = main.control(QStringLiteral("CMD_COPY_DLL"));
    copy.setEnabled(false);
    if (!app::params::trimBlanks(main.control(QStringLiteral("CMB_COPY_DLL")).text()).isEmpty())
        copy.setEnabled(true);
}

void attachSystemComponents(app::Phafprm& main) {
    forms::Control& list = main.control(QStringLiteral("CMB_COPY_DLL"));
    list.onGotFocus = [&main] { fillComponentList(main); };
    list.onClick = [&main] { chooseComponent(main); };
    main.control(QStringLiteral("CMD_COPY_DLL")).onClick = [&main] { copyAndRegisterComponent(main); };
    main.control(QStringLiteral("CMD_ERASE_ALL_DLLS")).onClick = [&main] { eraseComponentFiles(main); };
}

} // namespace zorbiut::distrib
