#include "app/MainWindow.h"

using namespace Qt::StringLiterals;

namespace zorbiut::app {

void Phafprm::applyDistributionType(int type) {
    const bool internet = type == 6 || type == 7;
    const bool networkFile = type == 9;
    forms::Control& chooseFolder = control(u"cmd_HAFAZA_9"_s);

    // A caption goes with its field: one left behind names nothing.
    Cmb_WebZorbi.setVisible(!networkFile);
    control(u"lblCmb_WebZorbi"_s).setVisible(!networkFile);
    if (!networkFile)
        Cmb_WebZorbi.setEnabled(internet);
    txt_HAFAZA_9.setVisible(networkFile);
    control(u"lblTxt_HAFAZA_9"_s).setVisible(networkFile);
    chooseFolder.setVisible(networkFile);
}

} // namespace zorbiut::app
