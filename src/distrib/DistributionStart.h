#pragma once

namespace zorbiut::app {
class Phafprm;
}

// Starting an update from an installation medium, and checking that a test
// distribution has arrived.
namespace zorbiut::distrib {

// StartDistrib: adapts the medium's setup.bat into c:\setup1.bat and starts it.
void updateFromCd(app::Phafprm& main);
// Command2: the folder that holds the update, into TXT_DiskDrive.
void chooseUpdateFolder(app::Phafprm& main);
// CMD_TEST_HAFAZA: has the test program reached the package folder?
void checkTestDistribution(app::Phafprm& main);

void attachDistributionStart(app::Phafprm& main);

} // namespace zorbiut::distrib
