#include "runas/DemoRunAs.h"

namespace zorbiut::runas {

void addRunAsDemo(platform::WorkstationBuilder& builder) {
    // The settings themselves are left for the technician to record: the
    // demo starts, as a new workstation does, without RunAs.dat.
    QByteArray program("MZ");
    program.append(16382, 'r');
    builder.file(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE"), program);
}

} // namespace zorbiut::runas
