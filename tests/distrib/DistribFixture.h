/*
 * Builds the workstations that the distribution tests share. Parameters holds the fields of
 * HAFAZA.INI, parametersFile writes them as ANSI lines, and prepare installs on C, maps P: to the
 * share, writes that file and attaches the maintenance commands before each start. Shown turns a
 * message from the run transcript into a value compared whole, and messagesOf does so for every
 * message of a run in order. Tests call prepare first, add their own files through the builder,
 * and then run.
 */
#pragma once

#include "distrib/MaintenanceCommands.h"
#include "support/AppWorkstation.h"

#include <QJsonObject>
#include <gtest/gtest.h>

// Workstations for the maintenance commands: an installation on C, the
// distribution folder on the network drive P, and the commands attached.
namespace zorbiut::testing {

// The final backslash lets tests append file and folder names directly.
inline const QString clientFolder = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");
inline const QString share = QStringLiteral("\\\\SERVER\\SHARE");

// Each with-method returns a changed copy, so case tables can derive variants from a default
// Parameters inline.
struct Parameters {
    QString distrib = QStringLiteral("P:\\GUI\\");
    QString user = QStringLiteral("IDP12345");
    QString clientDrive = QStringLiteral("C:\\");
    QString mapping; // NETUSE=, when not empty
    QString type = QStringLiteral("4 - שיגור קבצים ועדכון תוכנה");

    // Leaving netuse out also clears any mapping, so a NETUSE= line appears only when asked for.
    Parameters withDistrib(QString value, QString netuse = {}) const {
        Parameters p = *this;
        p.distrib = std::move(value);
        p.mapping = std::move(netuse);
        return p;
    }
    Parameters withUser(QString value) const {
        Parameters p = *this;
        p.user = std::move(value);
        return p;
    }
    Parameters withType(QString value) const {
        Parameters p = *this;
        p.type = std::move(value);
        return p;
    }
};

inline QByteArray parametersFile(const Parameters& p) {
    QStringList lines = {
        QStringLiteral("DISTRIB=") + p.distrib,      QStringLiteral("USERNAME=") + p.user,
        QStringLiteral("PRINTER=HP LaserJet 4000"),  QStringLiteral("SUGHAFAZA=") + p.type,
        QStringLiteral("ZRBGROUP=") + p.clientDrive, QStringLiteral("MIFAL=1234"),
    };
    // An empty mapping writes no NETUSE line at all rather than an empty value.
    if (!p.mapping.isEmpty())
        lines.append(QStringLiteral("NETUSE=") + p.mapping);
    return ansiLines(lines);
}

// An installation on C with its parameters file, P: connected to \\SERVER\SHARE
// and the maintenance commands attached to each run.
inline void prepare(AppWorkstation& ws, const Parameters& p = {}) {
    ws.installOn('C');
    ws.builder()
        .share(share)
        .networkDrive('P', share)
        .file(clientFolder + QStringLiteral("HAFAZA.INI"), parametersFile(p));
    // The hook runs for each later ws.run, so every run of the workstation has the commands
    // attached.
    ws.beforeStart([](forms::Session& session) { distrib::attachMaintenanceCommands(session); });
}

// A missing or non-string key yields an empty string, which is how absent titles compare equal to
// QString().
inline QString textOf(const QJsonObject& line, const char* key) {
    return line.value(QLatin1String(key)).toString();
}

// A message box as the transcript shows it, for comparing whole.
struct Shown {
    QString title;
    QString text;
    QString icon;
    QString buttons;
    bool rtl;
    bool right;

    // Missing rtl or right keys read as false.
    static Shown of(const QJsonObject& m) {
        return {textOf(m, "title"),
                textOf(m, "text"),
                textOf(m, "icon"),
                textOf(m, "buttons"),
                m.value(QLatin1String("rtl")).toBool(),
                m.value(QLatin1String("right")).toBool()};
    }
    // The defaulted equality compares all six fields, so a test that expects a Shown pins the
    // title, text, icon, buttons and both direction flags.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this overload, so failures print a Shown field by field instead of as raw
// bytes.
inline void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.title.toStdString() << " | " << s.text.toStdString() << " | " << s.icon.toStdString()
        << " | " << s.buttons.toStdString() << " | rtl " << s.rtl << " | right " << s.right << "}";
}

inline QList<Shown> messagesOf(const AppRun& run) {
    QList<Shown> shown;
    for (const auto& m : run.messages())
        shown.append(Shown::of(m));
    return shown;
}

} // namespace zorbiut::testing
