#include "gui/Application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace zorbiut::gui {

QString hebrewFontFamily() {
    // Culmus families, plain sans-serif first; Nachlieli's digits stand as
    // tall as its letters, where Miriam's old-style digits read as small
    // print in user ids and paths.
    static const QStringList preferred{QStringLiteral("Nachlieli CLM"), QStringLiteral("Miriam CLM"),
                                       QStringLiteral("Simple CLM"), QStringLiteral("David CLM")};
    const QStringList families = QFontDatabase::families(QFontDatabase::Hebrew);
    for (const QString& family : preferred) {
        if (families.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return {};
}

void configureApplication(QApplication& app) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setQuitOnLastWindowClosed(false);

    if (const QString family = hebrewFontFamily(); !family.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamilies({family});
        QApplication::setFont(font);
    }

    // Qt's own dialogs (file and folder choosers, input boxes) speak Hebrew.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Hebrew, QLocale::Israel), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace zorbiut::gui
