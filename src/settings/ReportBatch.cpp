/*
 * Converts each report parameter file in a folder whose name matches a pattern. One Batch carries
 * the plant, the folder, and the warning and failure state from file to file. For each file,
 * convert clears read-only, copies the file to BAK and reads it. It then checks that the header
 * belongs to the plant and is neither a 7XX nor a TBR report, and passes each non-blank
 * tab-separated line to convertReportLine. The plant's 7XX table is loaded only when a line asks
 * for it. ConvertReportBatch stops at the first failed file, reports it unless that was done
 * already, and removes a leftover work file.
 */
#include "app/params/Blanks.h"
#include "settings/Agdara.h"
#include "settings/ReportConversion.h"
#include "settings/ReportLines.h"
#include "settings/ReportTables.h"
#include "settings/SettingsValues.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// The intermediate file replaceFile writes through; ConvertReportBatch deletes it when a replace
// left it behind.
const QString workFileName = u"TmpRep.prm"_s;

// Header positions, counted from 1.
constexpr int kindMarkAt = 64;
// Positions are 1-based, so each is read with mid(at - 1): the plant is header characters 65 to
// 68.
constexpr int plantAt = 65;
constexpr int plantLength = 4;
constexpr int reportKindAt = 95;
constexpr int reportKindLength = 3;

// A report of another plant, a 7XX definition report and a TBR report are left as they are.
bool headerMatches(const QString& header, const QString& plant) {
    // The plant is compared untrimmed with four header characters, while the report kind is
    // trimmed and upper-cased before it is compared with TBR.
    return header.mid(plantAt - 1, plantLength) == plant && header.mid(kindMarkAt - 1, 1) != u"7" &&
           app::params::trimBlanks(header.mid(reportKindAt - 1, reportKindLength)).toUpper() != u"TBR";
}

// Converted also covers a file whose content came out unchanged and was not rewritten.
enum class FileResult { Converted, LeftAsItWas, Failed };

class Batch {
public:
    Batch(frmAgdara& settings, QString folder, QString plant)
        : settings_(settings), folder_(std::move(folder)), plant_(std::move(plant)) {}

    FileResult convert(const QString& name);
    // Why the last file failed, for the message; empty when it was said already.
    const QString& failure() const { return failure_; }
    // True when ensureEventTable has already shown the load error, so the batch does not show a
    // second message for the same file.
    bool failureTold() const { return failureTold_; }

private:
    FileResult fail(const QString& reason) {
        failure_ = reason;
        return FileResult::Failed;
    }
    // The 7XX table of the plant, loaded when it is first needed.
    std::optional<FileResult> ensureEventTable();
    platform::Platform& platform() { return settings_.platform(); }
    void tell(const QString& title, const QString& text, MessageIcon icon) {
        settings_.prompts().message({title, text, icon, MessageButtons::Ok, true, true});
    }

    frmAgdara& settings_;
    const QString folder_;
    const QString plant_;
    // A missing 7XX table is reported once per batch; later files that need it are left as they
    // were, without a further message.
    bool eventTableWarned_ = false;
    QString failure_;
    bool failureTold_ = false;
};

// Returns nullopt when the table is ready, otherwise the result the current file must end with. A
// loaded table is reused only when its path matches, case-insensitively, so another plant's table
// is never used.
std::optional<FileResult> Batch::ensureEventTable() {
    ReportTables& tables = settings_.reportTables;
    const QString path = plantTablePath(settings_.values().clientRoot, plant_, u"vsf"_s);
    if (tables.events7xx && tables.events7xxPath.compare(path, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    if (!platform().fileExists(path)) {
        if (!eventTableWarned_)
            tell(u"תחזוקת מערכת"_s,
                 u"הקובץ המכיל את ארועי 7XX "_s + u"\r\n" + path + u"\r\n" + u"אינו קיים במערכת"_s + u"\r\n" +
                     u"כל דוחות 7XX לא הוסבו"_s,
                 MessageIcon::Critical);
        eventTableWarned_ = true;
        // The file stays unconverted, but the batch goes on to the next file.
        return FileResult::LeftAsItWas;
    }
    QString error;
    std::optional<forms::CellTable> table = forms::loadGridSave(platform(), path, &error);
    if (!table) {
        tell(u"תחזוקת מערכת"_s, error, MessageIcon::Critical);
        failureTold_ = true;
        return FileResult::Failed;
    }
    tables.events7xx = std::move(table);
    tables.events7xxPath = path;
    return std::nullopt;
}

FileResult Batch::convert(const QString& name) {
    const QString path = folder_ + name;
    // Read-only is cleared first so that the later replace can write the file.
    if (platform().isReadOnly(path))
        if (const auto cleared = platform().setReadOnly(path, false); !cleared)
            return fail(cleared.error);
    // No file is converted without its backup.
    if (const auto copied = platform().copyFile(path, folder_ + u"BAK\\"_s + name); !copied)
        return fail(copied.error);
    const std::optional<QByteArray> bytes = platform().readFile(path);
    if (!bytes)
        return fail(u"the file cannot be read"_s);
    const QStringList lines = text::splitLines(text::decodeAnsi(*bytes));
    // An empty file, or one whose header does not match, is left unconverted, although its backup
    // already exists.
    if (lines.isEmpty() || !headerMatches(lines.first(), plant_))
        return FileResult::LeftAsItWas;

    QStringList converted;
    converted.reserve(lines.size());
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString& line = lines[number];
        if (app::params::trimBlanks(line).isEmpty()) {
            converted.append(line);
            continue;
        }
        QStringList fields = line.split(u'\t');
        // Each line starts with only the dictionary. events7xx stays null, so convertReportLine
        // asks for the 7XX table only on an event line whose name field is empty.
        ReportTableRefs tables{settings_.reportTables.dictionary};
        LineOutcome outcome = convertReportLine(fields, tables);
        if (outcome == LineOutcome::Needs7xxTable) {
            if (const std::optional<FileResult> stopped = ensureEventTable())
                return *stopped;
            // The same fields are converted again, now with the table the line asked for.
            tables.events7xx = &*settings_.reportTables.events7xx;
            outcome = convertReportLine(fields, tables);
        }
        switch (outcome) {
        case LineOutcome::Holds8xx:
            tell(u"הסבת דוחות"_s,
                 u"הדוח "_s + path + u" אינו ניתן להסבה"_s + u"\r\n" + u"מאחר והוא מכיל ארועי 8XX"_s,
                 MessageIcon::Exclamation);
            // Nothing has been written yet, so the file keeps its content, including any lines
            // already converted in memory.
            return FileResult::LeftAsItWas;
        case LineOutcome::Damaged:
            // number counts from 0, so number + 1 is the line number a person sees: the first line
            // reports 1.
            return fail(u"line %1 is not a report definition: too few fields, or a number that is none"_s.arg(
                number + 1));
        case LineOutcome::Write:
        // A second pass always has events7xx set, so it cannot return this again; the case only
        // completes the switch.
        case LineOutcome::Needs7xxTable:
            converted.append(fields.join(u'\t'));
        }
    }
    const QByteArray result = text::encodeAnsi(text::joinLines(converted));
    // Identical bytes skip the write, so no work file is made for that file.
    if (result == *bytes)
        return FileResult::Converted;
    if (const auto replaced = platform().replaceFile(path, result, workFileName); !replaced)
        return fail(replaced.error);
    return FileResult::Converted;
}

} // namespace

bool ConvertReportBatch(frmAgdara& settings, const QString& pattern, const QString& folder,
                        const QString& plant) {
    platform::Platform& platform = settings.platform();
    // convert copies into folder + "BAK\" + name, so the folder is expected to end in a backslash.
    const QString backups = folder + u"BAK"_s;
    if (!platform.folderExists(backups))
        if (const auto created = platform.createFolder(backups); !created) {
            settings.prompts().message({u"תחזוקת מערכת"_s, backups + u"\r\n"_s + created.error,
                                        MessageIcon::Critical, MessageButtons::Ok, true, true});
            return false;
        }
    const QStringList names = platform.list(folder + pattern);
    // A pattern with no matching file counts as false, so ConvertReports skips the long-name batch
    // and the success message.
    if (names.isEmpty())
        return false;
    Batch batch(settings, folder, plant);
    bool stopped = false;
    for (const QString& name : names) {
        if (batch.convert(name) != FileResult::Failed)
            continue;
        if (!batch.failureTold())
            settings.prompts().message({u"המרת קבצי ארדו"_s,
                                        u"קיימת בעיה בקובץ: "_s + folder + name + u"\r\n"_s +
                                            u"ההסבה נכשלה"_s + u"\r\n"_s + batch.failure(),
                                        MessageIcon::Exclamation, MessageButtons::Ok, true, true});
        stopped = true;
        break;
    }
    // What a save cut short left behind.
    if (platform.fileExists(folder + workFileName))
        platform.deleteFile(folder + workFileName);
    return !stopped;
}

} // namespace zorbiut::settings
