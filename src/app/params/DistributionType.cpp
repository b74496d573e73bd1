#include "app/MainWindow.h"

using namespace Qt::StringLiterals;

namespace zorbiut::app {

void Phafprm::applyDistributionType(int type) {
    const bool internet = type == 6 || type == 7;
    const bool networkFile = type == 9;
    forms::Control& chooseFolder = control(u"cmd_HAFAZA_9"_s);

    Cmb_WebZorbi.setVisible(!networkFile);
    if (!networkFile)
        Cmb_WebZorbi.setEnabled(internet);
    txt_HAFAZA_9.setVisible(networkFile);
    chooseFolder.setVisible(networkFile);
}

} // namespace zorbiut::app
