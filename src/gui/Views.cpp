/*
 * Fills the view factory with every Designer view and, per form, the fields that read left to
 * right. Each call is an insert into a hash keyed by form name, so the order of the calls does not
 * matter. Phafprm, for instance, gets its list after other forms were registered.
 */
#include "gui/Views.h"

#include "views/ui_Actuaria.h"
#include "views/ui_AllUsers.h"
#include "views/ui_PSisma.h"
#include "views/ui_Phafprm.h"
#include "views/ui_PrmRunAs.h"
#include "views/ui_Sqlhgd.h"
#include "views/ui_frmAgdara.h"
#include "views/ui_frmAgdara2.h"
#include "views/ui_frmZorbiverLog.h"

namespace zorbiut::gui {

void registerViews(ViewFactory& views) {
    // PrmRunAs, Phafprm's neighbours frmZorbiverLog and AllUsers get no list here, so leftToRight
    // answers an empty list for them.
    views.registerUi<Ui::PSisma>(QStringLiteral("PSisma"));
    views.registerUi<Ui::PrmRunAs>(QStringLiteral("PrmRunAs"));
    // The names must be the widgets' object names in each Designer view.
    views.setLeftToRight(QStringLiteral("PSisma"), {QStringLiteral("Txt_Sisma")});
    views.registerUi<Ui::Phafprm>(QStringLiteral("Phafprm"));
    views.registerUi<Ui::frmZorbiverLog>(QStringLiteral("frmZorbiverLog"));
    views.registerUi<Ui::frmAgdara>(QStringLiteral("frmAgdara"));
    // The list holds more than text boxes: LblPath is a label and LstHlp a list.
    views.setLeftToRight(
        QStringLiteral("frmAgdara"),
        {QStringLiteral("txtSystemPath"), QStringLiteral("txtApp_PicturePath"), QStringLiteral("txtEmuPath"),
         QStringLiteral("txtSessionPath1"), QStringLiteral("txtProcessLib"), QStringLiteral("txtFileName"),
         QStringLiteral("txtUser_Id"), QStringLiteral("TXT_URL"), QStringLiteral("TXT_CMSFile"),
         QStringLiteral("TXT_PrtFile"), QStringLiteral("TXT_DistribFile"), QStringLiteral("SrvName"),
         QStringLiteral("SrvAddr"), QStringLiteral("TimeOut"), QStringLiteral("LblPath"),
         QStringLiteral("LstHlp")});
    views.registerUi<Ui::Sqlhgd>(QStringLiteral("Sqlhgd"));
    // Lists are kept per form, so the same field name in two forms does not clash; Actuaria and
    // Phafprm both name TXT_HTTP, TXT_SERVER_NAME and TXT_COMPONENT.
    views.setLeftToRight(QStringLiteral("Sqlhgd"),
                         {QStringLiteral("txtCert"), QStringLiteral("txtPort"), QStringLiteral("txtSrv"),
                          QStringLiteral("txtURL"), QStringLiteral("txtTime")});
    views.registerUi<Ui::AllUsers>(QStringLiteral("AllUsers"));
    views.registerUi<Ui::Actuaria>(QStringLiteral("Actuaria"));
    views.setLeftToRight(QStringLiteral("Actuaria"),
                         {QStringLiteral("Txt_User"), QStringLiteral("TXT_BKUP"), QStringLiteral("TXT_HTTP"),
                          QStringLiteral("TXT_SERVER_NAME"), QStringLiteral("TXT_COMPONENT")});
    views.registerUi<Ui::frmAgdara2>(QStringLiteral("frmAgdara2"));
    // Confirm_Change and TxtZorbiApp here are control arrays in frmAgdara2's design.
    views.setLeftToRight(
        QStringLiteral("frmAgdara2"),
        {QStringLiteral("txtUseModem"), QStringLiteral("txtUserConn"), QStringLiteral("txtPassConn"),
         QStringLiteral("txtRouteFix"), QStringLiteral("txtNumOfPing"), QStringLiteral("txtJavaURL"),
         QStringLiteral("txtSunPath"), QStringLiteral("txtSunParam"), QStringLiteral("Txt_PardoDB"),
         QStringLiteral("Confirm_Change"), QStringLiteral("TxtZorbiApp")});
    // A second setLeftToRight for the same form would replace this list rather than add to it.
    views.setLeftToRight(QStringLiteral("Phafprm"),
                         {QStringLiteral("TXT_USERNAME"),    QStringLiteral("TXT_DISTRIB"),
                          QStringLiteral("TXT_TrnPath"),     QStringLiteral("TXT_ZRBGROUP"),
                          QStringLiteral("TXT_WINDOWS"),     QStringLiteral("TXT_MIFAL"),
                          QStringLiteral("TXT_HOST"),        QStringLiteral("TXT_HOST2"),
                          QStringLiteral("TXT_TDIRUT"),      QStringLiteral("Txt_Map"),
                          QStringLiteral("TXT_HTTP"),        QStringLiteral("TXT_SERVER_NAME"),
                          QStringLiteral("TXT_COMPONENT"),   QStringLiteral("txt_HAFAZA_9"),
                          QStringLiteral("TXT_RETRO"),       QStringLiteral("TXT_ARDO_PATH"),
                          QStringLiteral("TXT_7XX_PATH"),    QStringLiteral("Txt_TreePath"),
                          QStringLiteral("TXT_CURRENT_DIR"), QStringLiteral("TXT_DiskDrive"),
                          QStringLiteral("Cmb_WebZorbi"),    QStringLiteral("CMB_ZORBIVER")});
}

} // namespace zorbiut::gui
