#pragma once

#include <QString>

namespace zorbiut::archive {

// Text collected from a library's print callback. A piece that begins with a
// line feed gets CR LF instead, so the text has the system's line ends.
class MessageText {
public:
    void print(const QString& piece);
    void clear() { text_.clear(); }
    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace zorbiut::archive
