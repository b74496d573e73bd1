#include "gui/ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zorbiut::gui {

namespace {

constexpr double designPoints = 8.25;
constexpr double designScreenWidth = 640;
constexpr double designScreenHeight = 480;
// Below this the Hebrew letters no longer read well; a screen that small
// gets scroll bars rather than smaller print.
constexpr double smallestPoints = 6.5;
// A desktop's title bar and borders around a window.
constexpr QSize frameAllowance{16, 48};

constexpr char ownSizeProperty[] = "zorbiutOwnSize";
constexpr char designPointsProperty[] = "zorbiutDesignPoints";

QSize roomOn(QSize screen) {
    return (screen - frameAllowance).expandedTo(QSize(1, 1));
}

bool fits(QSize needed, QSize room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// A widget the design gave a font of its own (a heading) keeps its size
// relative to the window's font.
void recordDesignFonts(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->property(designPointsProperty).isValid())
            continue;
        if (widget->testAttribute(Qt::WA_SetFont) &&
            (widget->font().resolveMask() & QFont::SizeResolved) != 0)
            widget->setProperty(designPointsProperty, widget->font().pointSizeF());
    }
}

void applyFont(QWidget& window, double points) {
    QFont font = QApplication::font();
    const double designed = font.pointSizeF() > 0 ? font.pointSizeF() : designPoints;
    font.setPointSizeF(points);
    window.setFont(font);
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        bool recorded = false;
        const double own = widget->property(designPointsProperty).toDouble(&recorded);
        if (!recorded)
            continue;
        QFont scaled = widget->font();
        scaled.setPointSizeF(own * points / designed);
        widget->setFont(scaled);
    }
    // The layouts keep the sizes they computed for the old font until each
    // widget says its size changed; the window is measured at once.
    for (QWidget* widget : widgets)
        widget->updateGeometry();
    for (QLayout* layout : window.findChildren<QLayout*>())
        layout->invalidate();
}

// The room the window needs, counting the frames it hides until a command
// shows them over the others (they share the window's own layout).
QSize neededSize(QWidget& window) {
    QSize needed = window.sizeHint();
    const auto* layout = window.layout();
    if (layout == nullptr || layout->count() != 1 || layout->itemAt(0)->widget() == nullptr)
        return needed;
    QWidget* content = layout->itemAt(0)->widget();
    const QMargins around =
        layout->contentsMargins() +
        (content->layout() != nullptr ? content->layout()->contentsMargins() : QMargins());
    for (QWidget* part : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part->isHidden() && !part->isWindow())
            needed = needed.expandedTo(part->sizeHint().grownBy(around));
    }
    return needed;
}

} // namespace

double designScreenScale(QSize screen) {
    if (screen.isEmpty())
        return 1.0;
    return std::min(screen.width() / designScreenWidth, screen.height() / designScreenHeight);
}

void fitToScreen(QWidget& window, QSize screen) {
    window.ensurePolished();
    recordDesignFonts(window);
    const QSize room = roomOn(screen);
    double points = std::max(smallestPoints, designPoints * designScreenScale(screen));
    applyFont(window, points);
    for (QSize needed = neededSize(window); !fits(needed, room) && points > smallestPoints;
         needed = neededSize(window)) {
        // Text and controls shrink with the font, margins do not: aim by the
        // share of room missing, then step down until it fits.
        const double share =
            std::min(double(room.width()) / needed.width(), double(room.height()) / needed.height());
        points = std::max(smallestPoints, std::min(points - 0.25, std::floor(points * share * 4) / 4));
        applyFont(window, points);
    }
    const QSize size = window.sizeHint().boundedTo(room);
    window.setProperty(ownSizeProperty, size);
    window.resize(size);
}

void refitToScreen(QWidget& window, QSize screen) {
    QSize own = window.property(ownSizeProperty).toSize();
    if (!own.isValid())
        own = window.size();
    if (QLayout* layout = window.layout())
        layout->activate();
    window.resize(own.expandedTo(window.sizeHint()).boundedTo(roomOn(screen)));
}

} // namespace zorbiut::gui
