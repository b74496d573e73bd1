#include "distrib/EditionBatch.h"

#include "text/CodePage.h"

namespace zorbiut::distrib {

namespace {

// The console shows code page 862 from left to right: the Hebrew words are
// stored in that code page with their characters reversed, so that they read
// right on the screen.

// " הועתקה אל התיקיה" (was copied to the folder), reversed, a blank behind it.
constexpr unsigned char copiedToTheFolder[] = {0x84, 0x89, 0x97, 0x89, 0x9A, 0x84, 0x20, 0x8C, 0x80,
                                               0x20, 0x84, 0x97, 0x9A, 0x92, 0x85, 0x84, 0x20};
// "התיקיה" (the folder), reversed.
constexpr unsigned char theFolder[] = {0x84, 0x89, 0x97, 0x89, 0x9A, 0x84};
// "שחזור מהדורת התוכנה הקודמת הסתיים." (restoring the previous edition has
// finished), reversed, so that its full stop comes first.
constexpr unsigned char restoreFinished[] = {
    0x8D, 0x89, 0x89, 0x9A, 0x91, 0x84, 0x20, 0x9A, 0x8E, 0x83, 0x85, 0x97, 0x84, 0x20, 0x84, 0x90, 0x8B,
    0x85, 0x9A, 0x84, 0x20, 0x9A, 0x98, 0x85, 0x83, 0x84, 0x8E, 0x20, 0x98, 0x85, 0x86, 0x87, 0x99};

template <std::size_t N> QByteArray consoleBytes(const unsigned char (&bytes)[N]) {
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(N));
}

// Builds the script line by line: ANSI text and console byte runs, each line
// ended by CR LF.
class Script {
public:
    Script& text(const QString& part) {
        bytes_ += text::encodeAnsi(part);
        return *this;
    }
    Script& console(const QByteArray& run) {
        bytes_ += run;
        return *this;
    }
    Script& line(const QString& whole) { return text(whole).end(); }
    Script& end() {
        bytes_ += "\r\n";
        return *this;
    }
    QByteArray bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

const QString ruler = QStringLiteral("Echo ") + QString(75, u'-');

} // namespace

QByteArray backupBatch(const QString& root, const QString& packageName) {
    Script script;
    script.line(QStringLiteral("@Echo off"))
        .line(QStringLiteral("COPY ") + root + packageName + QStringLiteral("\\*.* ") + root +
              QStringLiteral("bkup"))
        .line(ruler)
        .text(QStringLiteral("ECHO -----") + root + QStringLiteral("bkup :"))
        .console(consoleBytes(copiedToTheFolder))
        .text(root + packageName + QStringLiteral(" :"))
        .console(consoleBytes(theFolder))
        .end()
        .line(QStringLiteral("ECHO ."))
        .line(QStringLiteral("Pause"));
    return script.bytes();
}

QByteArray restoreBatch(const QString& source, const QString& root, const QString& packageName) {
    Script script;
    script.line(QStringLiteral("@Echo off"))
        .line(QStringLiteral("DEL ") + source + QStringLiteral("\\ZORBIUT.EXE"))
        .line(QStringLiteral("COPY ") + source + QStringLiteral("\\*.* ") + root + packageName)
        .line(ruler)
        .text(QStringLiteral("ECHO -------- ."))
        .console(consoleBytes(restoreFinished))
        .end()
        .line(QStringLiteral("ECHO ."))
        .line(QStringLiteral("Pause"));
    return script.bytes();
}

} // namespace zorbiut::distrib
