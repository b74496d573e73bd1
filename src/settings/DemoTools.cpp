/*
 * Adds to a demo workstation builder the files that the settings window's tools open, by chaining
 * the builder's file calls. Two grid-save tables for plant 1234 go in binary form into the client
 * folder. Four report parameter files, each a fixed-width header followed by tab-separated
 * entries, go ANSI-encoded into the reports folder. A backup folder gets a list of three system
 * paths and a file for each one, and the port-fix program is added last. Rows and entries are
 * built from sparse index and text pairs, so any column that is not named stays empty.
 */
#include "settings/DemoTools.h"

#include "forms/GridSaveFile.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

namespace {

const QString client = u"C:\\ZRBGROUP\\GUIZORBI\\"_s;
const QString reports = u"C:\\ARDO2000\\RECHIVIM\\Rep\\"_s;

// The lines are joined first and the whole text is encoded once, so each report file comes out as
// a single ANSI byte array.
QByteArray ansi(const QStringList& lines) {
    return text::encodeAnsi(text::joinLines(lines));
}

// A table row with the given columns filled in, up to column 12.
QStringList row(std::initializer_list<std::pair<int, QString>> cells) {
    // This gives thirteen empty cells, indexes 0 to 12, so cells may only name those indexes; if
    // an index is repeated, the last text given for it wins.
    QStringList texts(13);
    for (const auto& [at, text] : cells)
        texts[at] = text;
    return texts;
}

// The header row names columns 1, 2, 3 and 11, and every later row fills the same columns, so
// column 0, columns 4 to 10 and column 12 stay empty.
forms::CellTable dictionary() {
    return {{
        row({{1, u"ארוע"_s}, {2, u"תאור"_s}, {3, u"קבוצה"_s}, {11, u"שם שדה"_s}}),
        row({{1, u"001"_s}, {2, u"שכר יסוד"_s}, {3, u"10"_s}, {11, u"SACHAR_YESOD"_s}}),
        row({{1, u"001"_s}, {2, u"שכר יסוד - שעות"_s}, {3, u"20"_s}, {11, u"SHAOT"_s}}),
        row({{1, u"145"_s}, {2, u"נסיעות"_s}, {3, u"10"_s}, {11, u"NESIOT"_s}}),
        row({{1, u"278"_s}, {2, u"סעיף כללי"_s}, {3, u"20"_s}, {11, u"SEIF_KLALI"_s}}),
    }};
}

// Event 701 (a loan) with one block of sub-fields: amount, payments, balance.
forms::CellTable events7xx() {
    // Unlike the dictionary, this table keeps its field name in column 12 and its marking and
    // width in columns 4 and 6. The bare 701 row carries only the event number and its caption.
    return {{
        row({{1, u"ארוע"_s}, {2, u"תאור"_s}, {4, u"סימון"_s}, {6, u"רוחב"_s}, {12, u"שם שדה"_s}}),
        row({{1, u"701"_s}, {2, u"הלוואה"_s}}),
        row({{1, u"701"_s}, {2, u"מספר הלוואה"_s}, {4, u"*"_s}, {6, u"4"_s}}),
        row({{1, u"701"_s}, {2, u"תאריך"_s}, {4, u"*"_s}, {6, u"8"_s}}),
        row({{1, u"701"_s}, {2, u"סכום"_s}, {4, u"*"_s}, {6, u"62"_s}, {12, u"SCHUM_HALVAA"_s}}),
        row({{1, u"701"_s}, {2, u"תשלומים"_s}, {4, u"*"_s}, {6, u"3"_s}, {12, u"MIS_TASHLUMIM"_s}}),
        row({{1, u"701"_s}, {2, u"יתרה"_s}, {4, u"*"_s}, {6, u"9"_s}, {12, u"YITRA"_s}}),
    }};
}

QString header(const QString& title, const QString& plant) {
    // The title is padded with blanks to 63 characters, then "0" and the plant follow, and the
    // whole is padded to 94 characters before "REP". For plant 1234, "0" sits in column 64, the
    // plant in columns 65 to 68 and "REP" in columns 95 to 97. A title longer than 63 characters
    // is not cut, so it pushes everything after it to the right.
    return QString(title.leftJustified(63, u' ') + u'0' + plant).leftJustified(94, u' ') + u"REP"_s;
}

QString entry(std::initializer_list<std::pair<int, QString>> fields) {
    // Sixteen fields joined by tabs give fifteen tabs in every entry, whichever fields are filled.
    QStringList line(16);
    for (const auto& [at, text] : fields)
        line[at] = text;
    return line.join(u'\t');
}

QString regular(const QString& code, const QString& number, const QString& caption) {
    return entry({{0, u"M01"_s}, {1, caption}, {2, code}, {4, number}});
}

QString event(const QString& numbers, const QString& caption) {
    // Every event entry is for event 701 and carries its digit string in the last field, index 15.
    return entry({{0, u"M07"_s}, {1, caption}, {2, u"701"_s}, {15, numbers}});
}

} // namespace

void addDemoToolFiles(platform::WorkstationBuilder& builder) {
    builder.file(client + u"ml1234.grd"_s, forms::encodeGridSave(dictionary(), forms::GridSaveForm::Binary))
        .file(client + u"ml1234.vsf"_s, forms::encodeGridSave(events7xx(), forms::GridSaveForm::Binary))
        .file(reports + u"r101.prm"_s,
              ansi({header(u"דוח שכר חודשי"_s, u"1234"_s), regular(u"001"_s, u"12"_s, u"שכר יסוד"_s),
                    regular(u"145"_s, u"15"_s, u"נסיעות"_s), regular(u"278"_s, u"35"_s, u"סעיף"_s),
                    regular(u"278"_s, u"41"_s, u"סעיף משני"_s), regular(u"218"_s, u"72"_s, u"קידומת"_s)}))
        .file(reports + u"r102.prm"_s,
              ansi({header(u"דוח הלוואות"_s, u"1234"_s), event(u"7010012"_s, u"מינוי"_s),
                    event(u"7010047"_s, u"תאריך"_s), event(u"7010063"_s, u"תשלומים"_s),
                    regular(u"278"_s, u"25"_s, u"סעיף כללי"_s)}))
        .file(reports + u"r205.prm"_s,
              ansi({header(u"דוח נוכחות"_s, u"1234"_s), regular(u"001"_s, u"22"_s, u"שעות"_s),
                    entry({{0, u"M81"_s}, {1, u"נוכחות"_s}, {2, u"812"_s}})}))
        .file(reports + u"r101001.prm"_s,
              ansi({header(u"דוח שכר שנתי"_s, u"1234"_s), regular(u"001"_s, u"11"_s, u"שכר יסוד"_s),
                    regular(u"597"_s, u"90"_s, u"קידומת"_s)}));

    // System files backed up before the last update replaced them.
    const QString backups = client + u"BackupFiles\\"_s;
    const QString system = u"C:\\WINDOWS\\SYSTEM32\\"_s;
    // FileList.dat names each backed-up file by its full system path, one per line, and a file of
    // the same name sits beside it in the backup folder.
    builder
        .file(backups + u"FileList.dat"_s,
              ansi({system + u"ZrbCrypt.dll"_s, system + u"MSCOMCTL.OCX"_s, system + u"VSFLEX7L.OCX"_s}))
        .file(backups + u"ZrbCrypt.dll"_s, QByteArray("MZ crypt component, edition 2026.10"))
        .file(backups + u"MSCOMCTL.OCX"_s, QByteArray("MZ common controls, edition 2026.10"))
        .file(backups + u"VSFLEX7L.OCX"_s, QByteArray("MZ grid control, edition 2026.10"))
        .file(u"C:\\ZRBGROUP\\Port\\FreePort.exe"_s, QByteArray("MZ port-fix program"));
}

} // namespace zorbiut::settings
