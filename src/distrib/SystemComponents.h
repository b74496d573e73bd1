#pragma once

#include <QString>

namespace zorbiut::app {
class Phafprm;
}

// The shared components (.DLL and .OCX) of the distribution package: choosing
// one, having the version program copy it into place and registering it, and
// deleting the installation's own.
namespace zorbiut::distrib {

// The package folder with a final "\" (P:\GUI\DISTRIB\), where the components lie.
QString componentPackageFolder(const app::Phafprm& main);

// CMB_COPY_DLL gaining the focus: the package's components, OCX first.
void fillComponentList(app::Phafprm& main);
// A click on CMB_COPY_DLL: the copy command is there only for a chosen name.
void chooseComponent(app::Phafprm& main);
// CMD_COPY_DLL.
void copyAndRegisterComponent(app::Phafprm& main);
// CMD_ERASE_ALL_DLLS.
void eraseComponentFiles(app::Phafprm& main);

void attachSystemComponents(app::Phafprm& main);

} // namespace zorbiut::distrib
