/*
 * Loads ZorbiApp.ini into the settings window. LoadAppSettings shows the path, then either applies
 * the table's missing-file defaults or reads the file and prefixes the web addresses; finish runs
 * in every case. AppLoader walks the file section by section: a recognised header selects that
 * section's readable keys from sectionsByHeader, and each following line is matched only against
 * the key expected at its place. An ORDERICON header ends the reading and fills appIconOrder.
 * autoConnectLoadFlag tells the auto-connect click handler to ask nothing for loader moves, and
 * autoConnectSeen_ decides the auto-connect default at the end.
 */
#include "app/MainWindow.h"
#include "app/params/Blanks.h"
#include "settings/Agdara.h"
#include "settings/AppSettings.h"
#include "settings/AppSettingsTable.h"
#include "settings/ClientRoot.h"
#include "settings/SettingsValues.h"
#include "settings/VbNumbers.h"
#include "text/TextFile.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using app::params::trimBlanks;

namespace {

// The address fields that hold web addresses rather than paths.
constexpr int webAddressFields[] = {0, 1, 2, 4, 8};
// appIconOrder is used at places 1 through 10; place 0 is never written here.
constexpr int iconPlaces = 10;

// The loader's work on one window, line by line.
class AppLoader {
public:
    explicit AppLoader(frmAgdara& window) : window_(window), values_(window.values()) {}

    void setMissingFileDefaults();
    void read(const QStringList& lines);
    // What the end of the file brings: web addresses and the auto-connect default.
    void prefixWebAddresses();
    void finish();

private:
    // An index of -1 in the table names a single control rather than an array member.
    forms::Control& fieldOf(const AppKey& key) const {
        return window_.control(key.field, key.index >= 0 ? std::optional(key.index) : std::nullopt);
    }
    // Moves the auto-connect list as the loader does: its click asks nothing.
    void choose(forms::Control& list, int position);
    void apply(const AppKey& key, const QString& line);
    void readIconOrder(const QStringList& lines, qsizetype from);
    void fillBtlPath();

    frmAgdara& window_;
    SettingsValues& values_;
    bool autoConnectSeen_ = false;
};

// The keys each recognised header introduces, in the order they are expected.
const QHash<QString, std::vector<const AppKey*>>& sectionsByHeader() {
    // Built on the first call only. The pointers stay valid because appKeys returns a static
    // vector. Keys that are never read are left out, so [CICS] expects only ACTIVE and [CLOSE] has
    // no entry at all.
    static const auto sections = [] {
        QHash<QString, std::vector<const AppKey*>> byHeader;
        for (const AppKey& key : appKeys())
            if (key.isRead())
                byHeader[u'[' + key.section + u']'].push_back(&key);
        return byHeader;
    }();
    return sections;
}

void AppLoader::choose(forms::Control& list, int position) {
    // Only ComboYesNo member 0 raises the flag, and only for a move that actually changes its
    // position.
    const bool autoConnect = list.name() == u"ComboYesNo" && list.index() == 0;
    if (autoConnect && list.listIndex() != position && position < list.listCount())
        values_.autoConnectLoadFlag = true;
    // An out-of-range position is ignored, and the list keeps what it had.
    if (position >= 0 && position < list.listCount())
        list.setListIndex(position);
}

void AppLoader::setMissingFileDefaults() {
    for (const AppKey& key : appKeys()) {
        // An empty default leaves the field as the window's design gave it.
        if (!key.isRead() || key.missingFileDefault.isEmpty())
            continue;
        forms::Control& field = fieldOf(key);
        // Text keys take the default literally; list keys parse it as a position, "0" for yes and
        // "1" for no.
        if (key.value == AppValue::Text)
            field.setText(key.missingFileDefault);
        else
            choose(field, key.missingFileDefault.toInt());
    }
}

void AppLoader::apply(const AppKey& key, const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    // The value is everything after the first '=', trimmed; "SESSION = B" gives "B". A line
    // without '=' is used whole.
    const QString value = trimBlanks(equals < 0 ? line : line.mid(equals + 1));
    forms::Control& field = fieldOf(key);
    const QString upper = value.toUpper();
    switch (key.value) {
    case AppValue::YesNo:
        // The comparison ignores case; anything but TRUE, including an empty value, is no.
        choose(field, upper == u"TRUE" ? 0 : 1);
        break;
    case AppValue::YesNoMulti:
        // MULTI maps to position 2, the third entry of the list.
        choose(field, upper == u"TRUE" ? 0 : upper == u"MULTI" ? 2 : 1);
        break;
    case AppValue::OpenType:
        // A number the list does not have leaves it as it was.
        if (const auto number = wholeNumber(value))
            choose(field, int(*number));
        break;
    case AppValue::Text:
        field.setText(value);
        break;
    default:
        break;
    }
    // Set only when this key's line matched, so a missing or misplaced AutoConnect line lets the
    // end-of-file default apply.
    if (key.effect == AppEffect::AutoConnect)
        autoConnectSeen_ = true;
    if (key.effect == AppEffect::PortButton)
        window_.cmdPort.setVisible(field.listIndex() == 0);
}

void AppLoader::fillBtlPath() {
    // Mirrors the BTL case in yesNoClicked. It is called at the BTL path key's place whether or
    // not that line matched, so it sees the loaded yes/no position.
    const QString user = window_.mainWindow().TXT_USERNAME.text().toUpper();
    if ((user.startsWith(u"VEV") || user.startsWith(u"IDH")) && window_.ComboYesNo(20).listIndex() == 0 &&
        trimBlanks(window_.TXT_URL(9).text()).isEmpty())
        window_.TXT_URL(9).setText(u"P:\\GUI\\Wizard\\BTL\\T102\\"_s);
}

void AppLoader::readIconOrder(const QStringList& lines, qsizetype from) {
    // Cleared as soon as the section is found; finish sets it back if no icon name was recognised.
    values_.orderDefaulted = false;
    int place = 1;
    const QStringList& names = AppIconNames();
    // Places are filled in the order of the lines, and the numbers after '=' are ignored. Lines
    // without '=' and unknown names take no place, and reading stops once all ten places are
    // filled.
    for (qsizetype i = from; i < lines.size() && place <= iconPlaces; ++i) {
        const qsizetype equals = lines[i].indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = trimBlanks(lines[i].left(equals)).toUpper();
        for (int icon = 1; icon <= iconPlaces; ++icon) {
            if (names[icon - 1].toUpper() == key) {
                // Stores the icon's 1-based position in AppIconNames; for example, a first line
                // naming the second icon sets place 1 to 2.
                values_.appIconOrder[size_t(place++)] = icon;
                break;
            }
        }
    }
}

void AppLoader::read(const QStringList& lines) {
    const auto& sections = sectionsByHeader();
    qsizetype next = 0;
    // A known header met while a section was being read starts the next one.
    std::optional<QString> header;
    while (header || next < lines.size()) {
        // A header held over from the previous section is reprocessed without consuming a line.
        const QString line = header ? *header : lines[next++];
        header.reset();
        const QString upper = line.toUpper();
        if (upper == u'[' + QString::fromUtf16(iconOrderSection) + u']') {
            readIconOrder(lines, next);
            // Everything after the icon-order section's header belongs to it, so reading ends
            // here.
            return;
        }
        const auto section = sections.find(upper);
        // Blank lines, unknown sections and their lines are all skipped here.
        if (section == sections.end())
            continue;
        // Each line is tested only against the key expected at its place.
        bool ended = false;
        // Each expected key consumes exactly one line; running out of lines ends the reading.
        for (const AppKey* key : *section) {
            if (next >= lines.size())
                return;
            const QString& keyLine = lines[next++];
            // Only the headers IsKnownSectionHeader lists end a section early; any other header in
            // a key's place is just a non-matching line.
            if (IsKnownSectionHeader(keyLine)) {
                header = keyLine;
                ended = true;
                break;
            }
            // A substring test that ignores case: "ACTIVE = TRUE" matches ACTIVE. A line holding a
            // different key leaves this key's field unchanged.
            if (keyLine.toUpper().contains(key->key.toUpper()))
                apply(*key, keyLine);
            if (key->effect == AppEffect::BtlPath)
                fillBtlPath();
        }
        if (ended)
            continue;
        if (next >= lines.size())
            return;
        // The line after the section's last key: a known header, or dropped.
        if (IsKnownSectionHeader(lines[next]))
            header = lines[next];
        // Trace for [CICS], whose only read key is ACTIVE: "GUI_PATH = C" then comes next, is not
        // a known header and is dropped; the blank line after it is skipped by the header lookup.
        ++next;
    }
}

void AppLoader::prefixWebAddresses() {
    for (const int index : webAddressFields) {
        forms::Control& field = window_.TXT_URL(index);
        if (!trimBlanks(field.text()).toUpper().startsWith(u"HTTP"))
            field.setText(u"http://"_s + field.text());
    }
    if (!autoConnectSeen_)
        choose(window_.ComboYesNo(0), 1);
}

void AppLoader::finish() {
    // A zero at place 1 means no icon was placed: a missing file, no section, or no known names.
    // The order then defaults to 1 through 10.
    if (values_.appIconOrder[1] == 0) {
        for (int place = 1; place <= iconPlaces; ++place)
            values_.appIconOrder[size_t(place)] = place;
        values_.orderDefaulted = true;
    }
    for (forms::Control* member : window_.array(u"ComboYesNo"_s))
        if (member->listIndex() < 0)
            choose(*member, int(leadingNumber(member->tag())));
}

} // namespace

void LoadAppSettings(frmAgdara& settings) {
    const QString path = appLoadPath(settings.values().clientRoot);
    settings.LblPath.setCaption(path);
    AppLoader loader(settings);
    if (!settings.platform().fileExists(path)) {
        loader.setMissingFileDefaults();
    } else if (const auto lines = text::readLines(settings.platform(), path)) {
        loader.read(*lines);
        loader.prefixWebAddresses();
    }
    loader.finish();
}

} // namespace zorbiut::settings
