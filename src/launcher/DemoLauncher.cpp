/*
 * Adds to a demo workstation everything the launcher window's commands look for. That means the
 * payslip program and the Pardo 2000 administration program with its two databases. It also adds
 * the SharedConnect setting pointing at the departments database, and a browser registered to open
 * .htm files.
 */
#include "launcher/DemoLauncher.h"

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

namespace {

const QString browser = u"C:\\Program Files\\Internet Explorer\\iexplore.exe"_s;
// Where the installation keeps the Pardo 2000 module, and where it runs from.
const QString pardoSource = u"C:\\ZRBGROUP\\pardo2000\\"_s;

} // namespace

void addLauncherDemo(platform::WorkstationBuilder& builder) {
    builder.file(u"C:\\ZRBGROUP\\Tlus\\Tlus.exe"_s, "MZ payslip program")
        .file(pardoSource + u"ZorbiAdmin.exe"_s, "MZ Pardo 2000 administration")
        .file(pardoSource + u"DB\\Departaments.mdb"_s, "Standard Jet DB departments")
        .file(pardoSource + u"DB\\Pardo_Zorbi.mdb"_s, "Standard Jet DB personnel files")
        .setting(u"Optibit\\Document Manager"_s, u"Database"_s, u"SharedConnect"_s,
                 pardoSource + u"DB\\Departaments.mdb"_s)
        .file(browser, "MZ browser")
        .registryValue(u"HKEY_CLASSES_ROOT\\.htm"_s, QString(), u"htmlfile"_s)
        .registryValue(u"HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command"_s, QString(),
                       u'"' + browser + u"\" -nohome"_s);
}

} // namespace zorbiut::launcher
