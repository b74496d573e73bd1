#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace zorbiut::platform {

// A file-name pattern as the system's listing understands it: "*" any run of
// characters, "?" exactly one, case-insensitive. A final ".*" may also match
// nothing, so "*.*" takes every name and "ZORBIVER.*" also takes "ZORBIVER".
class NamePattern {
public:
    explicit NamePattern(const QString& pattern);
    bool matches(const QString& name) const;

private:
    QRegularExpression expression_;
};

// Case-insensitive order, ties broken by exact spelling so the order is stable.
void sortNames(QStringList& names);
bool lessByName(const QString& a, const QString& b);

} // namespace zorbiut::platform
