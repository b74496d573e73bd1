#pragma once

#include <QStringList>

// Sql.ini: the SQL gateway's connection, six "KEY = value" lines in a fixed
// order, no sections. Keys are read exactly as written, in upper case; a
// later line overwrites an earlier one. Lines of any other key, and lines
// without "=", belong to someone else and are kept after the six.
namespace zorbiut::dialogs {

enum class SslChoice { Unset, Yes, No };

struct SqlSettings {
    SslChoice ssl = SslChoice::Unset;
    QString cert;
    QString port;
    QString server;
    QString url;
    QString timeout;
    // Which of the five texts the file gave, in the order cert, port, server, url, timeout.
    bool given[5] = {};
    QStringList otherLines;

    bool operator==(const SqlSettings&) const = default;
};

// A SERVER line that names the former internal address reads as the current one.
SqlSettings readSqlSettings(const QStringList& lines);
// With SSL not chosen (or neither option chosen) the certificate is left out.
QStringList sqlLines(const SqlSettings& settings);

} // namespace zorbiut::dialogs
