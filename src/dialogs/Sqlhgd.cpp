/*
 * Runs the SQL settings window. Its controls come from a design table. Loading fills them from
 * Sql.ini in the client folder, or from defaults when no file exists. Confirming writes the six
 * lines back, followed by the lines loading kept, so loading must run first because it sets folder
 * and kept_. A file that exists but cannot be read closes the window while loading, so defaults
 * never replace it.
 */
#include "dialogs/Sqlhgd.h"

#include "app/MainWindow.h"
#include "dialogs/FileFailure.h"
#include "dialogs/KeyboardLanguage.h"
#include "dialogs/SqlFile.h"
#include "dialogs/SqlServers.h"
#include "settings/Agdara.h"
#include "settings/FormDesign.h"
#include "settings/SettingsValues.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

namespace {

using forms::ControlKind;
// Short aliases so that each row of the design table reads as kind, name and caption.
constexpr auto Label = ControlKind::Label;
constexpr auto Text = ControlKind::TextBox;
constexpr auto Option = ControlKind::OptionButton;
constexpr auto Button = ControlKind::CommandButton;

const QString windowCaption = u"הגדרות SQL"_s;

constexpr settings::ControlDesign design[] = {
    {Label, u"Label1", u"SSL"},
    {Option, u"optYes", u"כן"},
    {Option, u"optNo", u"לא"},
    {Label, u"Label2", u"Certificate"},
    {Text, u"txtCert"},
    {Label, u"Label3", u"מספר פורט"},
    {Text, u"txtPort"},
    {Label, u"Label4", u"כתובת שרת"},
    {Text, u"txtSrv"},
    {Label, u"Label5", u"כתובת URL"},
    {Text, u"txtURL"},
    {Label, u"Label6", u"TimeOut"},
    {Text, u"txtTime"},
    {Button, u"CMD_ISHUR", u"אישור"},
    {Button, u"CMD_BITUL", u"ביטול"},
};

} // namespace

Sqlhgd::Sqlhgd(forms::Session& session) : Form(session, u"Sqlhgd"_s), controlsBuilt_(buildControls()) {
    optYes.onClick = [this] { showCertificate(true); };
    optNo.onClick = [this] { showCertificate(false); };
    // The five fields take English: addresses, numbers and a certificate name.
    for (forms::Control* field : {&txtCert, &txtPort, &txtSrv, &txtURL, &txtTime})
        field->onGotFocus = [this, field] {
            // Every time a field gets focus the English layout comes on and its whole text is
            // selected, so typing replaces it.
            SetKeyboardLanguage(platform(), englishKeyboard, 0);
            field->setSelection(0, int(field->text().size()));
        };
    CMD_ISHUR.onClick = [this] { confirm(); };
    CMD_BITUL.onClick = [this] { this->session().unload(*this); };
}

bool Sqlhgd::buildControls() {
    setCaption(windowCaption);
    settings::addControls(*this, design);
    // Shown only once SSL is chosen.
    for (const QString& name : {u"Label2"_s, u"txtCert"_s})
        control(name).setVisible(false);
    return true;
}

void Sqlhgd::showCertificate(bool shown) {
    Label2.setVisible(shown);
    txtCert.setVisible(shown);
}

void Sqlhgd::load() {
    // The client root is the one the client settings window formed when it opened.
    session().form<settings::frmAgdara>();
    folder = session().shared<settings::SettingsValues>().clientRoot + u"GuiZorbi\\"_s;
    const QString path = folder + QString::fromUtf16(sqlFileName);
    // Only existence is tested here. A missing Sql.ini shows defaults and leaves kept_ empty, so
    // confirming writes just the six lines.
    if (!isPresent(platform(), path)) {
        fillDefaults();
        return;
    }
    const auto lines = text::readLines(platform(), path);
    if (!lines) {
        // Defaults shown over a file that could not be read would replace it on confirming.
        session().prompts().message(unreadableFile(windowCaption, path, whyUnreadable(platform(), path)));
        session().unload(*this);
        return;
    }
    const SqlSettings settings = readSqlSettings(*lines);
    // With no SSL line neither option is set; confirm then writes SSL = 0, because optYes is not
    // 1.
    if (settings.ssl != SslChoice::Unset)
        (settings.ssl == SslChoice::Yes ? optYes : optNo).setValue(1);
    forms::Control* fields[] = {&txtCert, &txtPort, &txtSrv, &txtURL, &txtTime};
    const QString texts[] = {settings.cert, settings.port, settings.server, settings.url, settings.timeout};
    // Only texts the file gave overwrite a field; no defaults are filled in, so a key missing from
    // the file leaves its field as it was built.
    for (int i = 0; i < 5; ++i)
        if (settings.given[i])
            fields[i]->setText(texts[i]);
    // Held until confirm, which appends these lines after the six.
    kept_ = settings.otherLines;
}

void Sqlhgd::fillDefaults() {
    txtURL.setText(u"/meyda_nihuly/ardosql.asp"_s);
    txtPort.setText(u"443"_s);
    txtTime.setText(u"5000"_s);
    showCertificate(false);
    const QString user = session().form<app::Phafprm>().TXT_USERNAME.text();
    // Only the first three characters count, compared upper-cased: "vev01" matches and "AVEV" does
    // not.
    if (user.left(3).toUpper() == u"VEV") {
        optNo.setValue(1);
        txtSrv.setText(QString::fromUtf16(sql_servers::internalAddress));
    } else {
        // For portal users neither option is chosen, and confirming writes SSL = 0.
        optNo.setValue(0);
        txtSrv.setText(QString::fromUtf16(sql_servers::portalName));
    }
}

void Sqlhgd::confirm() {
    SqlSettings settings;
    // The settings are rebuilt from the controls alone, and given stays all false, which sqlLines
    // does not read.
    settings.ssl = optYes.value() == 1 ? SslChoice::Yes : SslChoice::No;
    settings.cert = txtCert.text();
    settings.port = txtPort.text();
    settings.server = txtSrv.text();
    settings.url = txtURL.text();
    settings.timeout = txtTime.text();
    settings.otherLines = kept_;
    const QString path = folder + QString::fromUtf16(sqlFileName);
    // On failure the box is shown and the window stays open, so the user can try again or cancel.
    if (const auto written = text::writeLines(platform(), path, sqlLines(settings)); !written) {
        session().prompts().message(unwritableFile(windowCaption, path, written.error));
        return;
    }
    session().unload(*this);
}

} // namespace zorbiut::dialogs
