#include "app/MainWindow.h"
#include "app/params/Blanks.h"
#include "app/params/CompanionFiles.h"
#include "app/params/ParametersTable.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::app {

namespace {

// The key a line begins with, compared exactly and case-sensitively, in the
// table's order. (The system pads each line with 80 blanks before comparing,
// so that a short line never fails the comparison; a prefix test is the same.)
const params::ParameterKey* keyOfLine(const QString& line) {
    for (const params::ParameterKey& key : params::parameterKeys()) {
        if (key.readBack && line.startsWith(key.key))
            return &key;
    }
    return nullptr;
}

// "D:\ZRBGROUP\" names the drive only: the field holds "D:\".
QString driveOnly(const QString& folder) {
    if (folder.size() > 3 && folder.mid(1, 2) == u":\\")
        return folder.left(3);
    return folder;
}

} // namespace

void Phafprm::loadParameters() {
    const QString path = clientFile(QString::fromUtf16(params::parametersFileName));
    // Measuring opens the file, which leaves an empty one where none was.
    const auto length = text::measure(platform(), path, text::WhenAbsent::Create);
    QString updateMessage;
    if (length && *length >= params::parametersMinimumLength) {
        checkMode = u"DateTime"_s;
        // Line by line: a file of any size is read in about its own size.
        text::visitLines(platform(), path, [&](const QString& line) {
            const params::ParameterKey* key = keyOfLine(line);
            if (key == nullptr)
                return true;
            const QString value = params::trimBlanks(line.mid(key->key.size()));
            switch (key->role) {
            case params::KeyRole::Field:
                control(key->control).setText(value);
                break;
            case params::KeyRole::CheckMode:
                checkMode = value;
                break;
            case params::KeyRole::UpdateMessage:
                updateMessage = value;
                break;
            }
            if (key->key == params::distributionFolderKey)
                parametersComplete = true;
            return true;
        });
        TXT_ZRBGROUP.setText(driveOnly(TXT_ZRBGROUP.text()));
    }

    CHK_HATRAOT.setValue(platform().fileExists(clientFile(QString::fromUtf16(params::alertsFileName))) ? 1
                                                                                                       : 0);
    if (!updateMessage.isEmpty())
        cmbYesNo.setListIndex(updateMessage == u"TRUE" ? 1 : 0);
}

void Phafprm::loadCompanionFiles() {
    for (const params::CompanionFile& file : params::companionFiles()) {
        const QString path = clientFile(file.name);
        const auto length = text::measure(platform(), path, text::WhenAbsent::Create);
        if (!length || *length < file.minimumLength) {
            if (!file.keptWhenShort)
                platform().deleteFile(path);
            continue;
        }
        const auto line = text::readFirstLine(platform(), path);
        if (!line)
            continue;
        control(file.control)
            .setText(file.trimEnd ? params::trimBlanks(*line) : params::trimLeadingBlanks(*line));
    }
}

} // namespace zorbiut::app
