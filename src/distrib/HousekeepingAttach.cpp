/*
 * Wires each housekeeping command to its button by control name, so a click calls the matching
 * function with the main window.
 */
#include "app/MainWindow.h"
#include "distrib/Housekeeping.h"

namespace zorbiut::distrib {

void attachHousekeeping(app::Phafprm& main) {
    const struct {
        const char16_t* button;
        void (*command)(app::Phafprm&);
    } commands[] = {
        {u"CMD_ERASE_PRTDSK", erasePackageFiles},
        {u"CMD_RENAME_DISTRIB_OLD", prepareRepeatedDistribution},
        {u"CMD_ERASE_VERSION", eraseEditionNumbers},
        {u"CMD_SHOW_VERSIONS", showEditionMarkers},
        {u"CMD_COPY_ZORBIVER", copyVersionProgramFiles},
        {u"CMD_NOTE_PAD", openVersionLogInNotepad},
        {u"CMD_VIEW_ZORBIVERLOG", viewVersionLog},
        {u"Command3", startVersionProgram},
        {u"CMD_PRINT_NOW", startPrintNow},
    };
    for (const auto& entry : commands) {
        const auto command = entry.command;
        // The lambda captures the function pointer by value but the window by reference, so the
        // window must outlive the handlers set on its controls.
        main.control(QString::fromUtf16(entry.button)).onClick = [&main, command] { command(main); };
    }
}

} // namespace zorbiut::distrib
