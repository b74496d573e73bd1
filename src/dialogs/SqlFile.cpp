/*
 * Parses and formats Sql.ini's six KEY = value lines. readSqlSettings walks the lines once and
 * sorts each into the SSL choice, one of five texts (marked in given) or otherLines. sqlLines
 * writes the six in fixed order and appends otherLines, so a read followed by a write keeps
 * foreign lines after the six.
 */
#include "dialogs/SqlFile.h"

#include "app/params/Blanks.h"
#include "dialogs/SqlServers.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

using app::params::trimBlanks;

namespace {

// These values index given[] and the array in textOf, so all three must stay in the same order.
enum Text { Cert, Port, Server, Url, Timeout };

struct SqlKey {
    const char16_t* key;
    int text; // -1: the SSL line
};
constexpr SqlKey sqlKeys[] = {
    {u"SSL", -1}, {u"CERT", Cert}, {u"PORT", Port}, {u"SERVER", Server}, {u"URL", Url}, {u"TIMEOUT", Timeout},
};

QString& textOf(SqlSettings& settings, int text) {
    QString* texts[] = {&settings.cert, &settings.port, &settings.server, &settings.url, &settings.timeout};
    return *texts[text];
}

const SqlKey* keyOf(const QString& key, Qt::CaseSensitivity cs) {
    for (const SqlKey& known : sqlKeys)
        if (key.compare(QStringView(known.key), cs) == 0)
            return &known;
    return nullptr;
}

} // namespace

SqlSettings readSqlSettings(const QStringList& lines) {
    SqlSettings settings;
    for (const QString& line : lines) {
        // A line without "=" gets an empty key and is kept as a foreign line.
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals < 0 ? QString() : trimBlanks(line.left(equals));
        // A key of the six in another case is no key of ours, yet writing
        // it back beside ours would give the file two of it.
        if (equals < 0 || !keyOf(key, Qt::CaseInsensitive)) {
            settings.otherLines << line;
            continue;
        }
        // A key that matched only when case was ignored ends here and is dropped, neither read nor
        // kept: "Port = 80" is gone after the next write.
        const SqlKey* known = keyOf(key, Qt::CaseSensitive);
        if (!known)
            continue;
        const QString value = trimBlanks(line.mid(equals + 1));
        if (known->text < 0) {
            // Only a value of exactly "1" after trimming means Yes: "SSL = 1 " reads Yes, while
            // "SSL = yes" reads No.
            settings.ssl = value == u"1" ? SslChoice::Yes : SslChoice::No;
            continue;
        }
        if (known->text == Server && line.contains(QStringView(sql_servers::formerInternalAddress)))
            settings.server = QString::fromUtf16(sql_servers::internalAddress);
        else
            textOf(settings, known->text) = value;
        // Marked even when the value is empty, so an empty field from the file still replaces the
        // window's text.
        settings.given[known->text] = true;
    }
    return settings;
}

QStringList sqlLines(const SqlSettings& settings) {
    const bool ssl = settings.ssl == SslChoice::Yes;
    // Yes is written with a trailing blank, "SSL = 1 "; No and Unset both give "SSL = 0".
    QStringList lines{ssl ? u"SSL = 1 "_s : u"SSL = 0"_s, u"CERT = "_s + (ssl ? settings.cert : QString()),
                      u"PORT = "_s + settings.port,       u"SERVER = "_s + settings.server,
                      u"URL = "_s + settings.url,         u"TIMEOUT = "_s + settings.timeout};
    return lines + settings.otherLines;
}

} // namespace zorbiut::dialogs
