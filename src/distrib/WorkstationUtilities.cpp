#include "distrib/WorkstationUtilities.h"

#include "app/MainWindow.h"

namespace zorbiut::distrib {

// Connects the main window's utility buttons to their commands by control name, so each click runs
// its command with the main window.
void attachWorkstationUtilities(app::Phafprm& main) {
    const struct {
        const char16_t* button;
        void (*command)(app::Phafprm&);
    } commands[] = {
        {u"cmdProcKill", cleanLeftovers},
        {u"CmdDelTree", deleteOrganisationTree},
        {u"CMD_DOS", consoleInClientFolder},
        {u"CMD_DOS_DISTRIB", consoleInDistributionFolder},
        {u"CMD_SET", showEnvironment},
        {u"Cmd_Tbl", openTables},
        {u"CMD_EXPLORER_DISTRIB", exploreDistribution},
        {u"CMD_EXPLORER_GUIZORBI", exploreClientFolder},
        {u"CMD_EXPLORER_WINDOWS", exploreWindowsFolder},
        {u"CMD_EXPLORER_ARDO", exploreArdoFolder},
        {u"Cmd_Change_Directory", switchToOtherFolder},
        {u"CMD_HASHLAMAT_HATKANT_ARDO", completeArdoInstallation},
    };
    // The init-capture copies the function pointer, because the table is local and a reference to
    // it would dangle once this function returns.
    for (const auto& [button, command] : commands)
        main.control(QString::fromUtf16(button)).onClick = [&main, run = command] { run(main); };
    // A cmdOpentxt control without an index counts as index 0, so openConfiguredFolder receives 0
    // for it.
    for (forms::Control* button : main.array(QStringLiteral("cmdOpentxt"))) {
        const int index = button->index().value_or(0);
        button->onClick = [&main, index] { openConfiguredFolder(main, index); };
    }
    main.control(QStringLiteral("CMD_FTP_TXT")).onClick = [&main] {
        viewClientFile(main, QStringLiteral("ZORBIFTP.HISTORY.TXT"));
    };
    main.control(QStringLiteral("CMD_FTP_OLD")).onClick = [&main] {
        viewClientFile(main, QStringLiteral("ZORBIFTP.HISTORY.OLD"));
    };
}

} // namespace zorbiut::distrib
