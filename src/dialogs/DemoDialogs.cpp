#include "dialogs/DemoDialogs.h"

#include "dialogs/ActuarialFiles.h"
#include "settings/EmuBinding.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

namespace {

const QString client = u"C:\\ZRBGROUP\\GUIZORBI\\"_s;
// The terminal-server user whose parameters the utilities' demo holds.
const QString terminalUser = u"C:\\ZRBTSR\\USER1\\"_s;

QByteArray ansi(const QStringList& lines) {
    return text::encodeAnsi(text::joinLines(lines));
}

// The module's own preference line; only its third character is this program's.
QByteArray preferences(bool excelOnly) {
    return ansi({actuarial::preferenceLine(u"P01 12 2026 MONTHLY RATES=STANDARD"_s, excelOnly)});
}

void addActuarialModule(platform::WorkstationBuilder& builder) {
    builder.file(client + u"MIFALIM.DAT"_s, ansi({u"0012 זורבי תעשיות בע\"מ"_s, u"0047 מפעלי הצפון"_s}))
        .file(client + u"ACTUPREF.0012"_s, preferences(true))
        .file(client + u"ACTUPREF.0047"_s, preferences(false))
        .file(client + u"ACTU.INI"_s, ansi({u"USER=IDP12345"_s, u"MIFAL=0012"_s}))
        .file(client + u"BKUPACTU.INI"_s, ansi({u"bkupdir=P:\\GUI\\BKUP\\ACTUARIA\\"_s}))
        .file(client + u"UPLOAD.INI"_s,
              ansi({u"HTTP=https"_s, u"INTERNET=portal.zorbi.co.il"_s, u"SERVERCO=testim/upfiles2.asp"_s}));
}

// The terminal-server user's client settings, and the server's AllUsers.ini
// with a key of the client system's besides the five the window shows.
void addTerminalServer(platform::WorkstationBuilder& builder) {
    builder
        .file(terminalUser + u"startup\\Emu.ini"_s,
              ansi({u"[Application]"_s, settings::emuLine(u"SystemPath"_s, terminalUser),
                    settings::emuLine(u"Emu_Sql"_s, u"1"_s), QString()}))
        .file(u"C:\\ZRBTSR\\ZRBGROUP\\Startup\\AllUsers.ini"_s,
              ansi({u"[Global]"_s, u"Port=8080"_s, u"JavaUrl=http://portal.zorbi.co.il/java_9"_s,
                    u"MifalName=זורבי תעשיות בע\"מ"_s, u"NatAddress=10.20.1.1"_s, u"SessionLimit=40"_s}));
}

} // namespace

void addSideDialogsDemo(platform::WorkstationBuilder& builder) {
    builder.file(client + u"Sql.ini"_s, ansi({u"SSL = 1 "_s, u"CERT = ZorbiSql.cer"_s, u"PORT = 443"_s,
                                              u"SERVER = portal.zorbi.co.il"_s,
                                              u"URL = /meyda_nihuly/ardosql.asp"_s, u"TIMEOUT = 5000"_s}));
    addActuarialModule(builder);
    addTerminalServer(builder);
}

} // namespace zorbiut::dialogs
