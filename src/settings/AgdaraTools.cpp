#include "settings/Agdara.h"
#include "settings/ReportConversion.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

// The tools that act on the workstation rather than on a settings file.
void frmAgdara::wireTools() {
    control(u"CmdArdoRep"_s).onClick = [this] { ConvertReports(*this); };
}

} // namespace zorbiut::settings
