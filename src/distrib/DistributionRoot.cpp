/*
 * Derives the distribution root and the package folder from the form's trimmed fields, and joins a
 * folder and a name with a single "\".
 */
#include "distrib/DistributionRoot.h"

#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"

namespace zorbiut::distrib {

// Blanks are trimmed first, so a field that starts with blanks and then "#" also counts.
bool namesNoDrive(const app::Phafprm& main) {
    return app::params::trimBlanks(main.TXT_DISTRIB.text()).startsWith(u'#');
}

QString distributionRoot(const app::Phafprm& main) {
    if (namesNoDrive(main))
        return app::params::trimBlanks(main.Txt_Map.text());
    return app::params::trimBlanks(main.TXT_DISTRIB.text());
}

QString packageFolder(const app::Phafprm& main) {
    return below(distributionRoot(main), main.program().packageFolderName);
}

QString below(const QString& folder, const QString& name) {
    // An empty folder leaves the name relative, as it always was.
    if (folder.isEmpty() || folder.endsWith(u'\\') || folder.endsWith(u'/'))
        return folder + name;
    return folder + u'\\' + name;
}

} // namespace zorbiut::distrib
