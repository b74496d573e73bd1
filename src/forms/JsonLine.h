#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zorbiut::forms {

// One JSON object on one line, its fields in the order they were added (the
// transcript reads better with "event" first than with Qt's sorted keys).
class JsonLine {
public:
    explicit JsonLine(const QString& event);
    JsonLine& add(const char* key, const QString& value);
    JsonLine& add(const char* key, const std::optional<QString>& value); // null when absent
    JsonLine& add(const char* key, const char* value);
    JsonLine& add(const char* key, bool value);
    JsonLine& add(const char* key, int value);
    JsonLine& add(const char* key, std::optional<int> value);
    JsonLine& add(const char* key, const QStringList& values);
    JsonLine& add(const char* key, const QVector<QStringList>& rows);
    JsonLine& addNull(const char* key);
    // The finished line, UTF-8, ending in a line feed.
    QByteArray finish() const;

private:
    void key(const char* name);
    QByteArray body_;
};

QByteArray jsonString(const QString& text);

} // namespace zorbiut::forms
