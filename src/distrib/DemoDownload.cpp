#include "distrib/DemoDownload.h"

#include "archive/ZipBytes.h"
#include "text/CodePage.h"

#include <QRandomGenerator>

namespace zorbiut::distrib {

namespace {

QByteArray program(qsizetype size, char fill) {
    QByteArray bytes("MZ");
    bytes.append(size - bytes.size(), fill);
    return bytes;
}

// A program's worth of bytes that do not compress, so that the download has
// the size of a real one (always the same bytes, for the same demo each time).
QByteArray compiledProgram(qsizetype size) {
    QRandomGenerator random(4502);
    QByteArray bytes("MZ");
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes.append(char(random.generate() & 0xFF));
    return bytes;
}

// The package of the next edition as the download site sends it: a few
// files in folders, which the command extracts flat into the package folder.
QByteArray downloadedPackage() {
    return archive::zipBytes({
        {QStringLiteral("CALC1.EXE"), program(12288, 'c')},
        {QStringLiteral("ZORBIVER.DAT"),
         text::encodeAnsi(
             QStringLiteral("ZORBIVER 2026.12 build 4502 - edition file of the client system\r\n"))},
        {QStringLiteral("BIN/ZORBIPRO.EXE"), compiledProgram(1300 * 1024)},
        {QStringLiteral("BIN/ZrbCrypt.dll"), program(8192, 'k')},
        {QStringLiteral("REPORTS/TLUS.RPT"), text::encodeAnsi(QStringLiteral("תלוש שכר - דוגמה\r\n"))},
    });
}

} // namespace

bool writeDemoDownload(platform::Platform& host, QString* error) {
    const QByteArray package = downloadedPackage();
    const QString zipFolder = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\ZIP");
    platform::IoResult written = package.isEmpty()
                                     ? platform::IoResult::failure(QStringLiteral("the zip library failed"))
                                     : host.createFolder(zipFolder);
    if (written)
        written = host.writeFile(zipFolder + QStringLiteral("\\INT.ZIP"), package);
    if (!written) {
        if (error)
            *error = zipFolder + QStringLiteral("\\INT.ZIP: ") + written.error;
        return false;
    }
    return true;
}

} // namespace zorbiut::distrib
