/*
 * Finds window texts that would show cut off. It walks every descendant widget that is visible
 * relative to the window and picks a measure by widget kind. Labels use their content rect, and
 * buttons use their size hint. Group box titles and combo fields use the rects the style gives,
 * and list entries use the viewport width. Each text that needs more room than it has is added as
 * "name: text".
 */
#include "CaptionFit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

namespace zorbiut::testing {

namespace {

QString described(const QWidget& widget, const QString& text) {
    return widget.objectName() + QStringLiteral(": ") + text;
}

// The width of a multi-line text is its widest line. For "ab\nabcd" that is the advance of "abcd".
int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room is the contents rect shrunk by the label's margin on all four sides. The text needs its
// widest line across and one font height per line down.
bool labelFits(const QLabel& label) {
    const QRect room = label.contentsRect().marginsRemoved(
        QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    const QFontMetrics metrics = label.fontMetrics();
    const auto lines = label.text().count(u'\n') + 1;
    return widestLine(metrics, label.text()) <= room.width() && lines * metrics.height() <= room.height();
}

// A button counts as cut when its own size hint wants more than its current size in either
// direction.
bool buttonFits(const QAbstractButton& button) {
    const QSize needed = button.sizeHint();
    return needed.width() <= button.width() && needed.height() <= button.height();
}

// The style places the title. It fits when that rect lies inside the box and is at least as wide
// as the title's advance.
bool titleFits(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return label.left() >= 0 && label.right() < box.width() &&
           box.fontMetrics().horizontalAdvance(box.title()) <= label.width();
}

// Asks the style for the width of the text field, which excludes the arrow, for a combo in its
// current editable state.
int comboTextRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    return combo.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
        .width();
}

} // namespace

QStringList captionsThatDoNotFit(const QWidget& window) {
    QStringList cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Widgets hidden within the window are skipped, even when the window itself is not shown.
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty() && !labelFits(*label))
                cut.append(described(*label, label->text()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (!button->text().isEmpty() && !buttonFits(*button))
                cut.append(described(*button, button->text()));
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            if (!box->title().isEmpty() && !titleFits(*box))
                cut.append(described(*box, box->title()));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // Every entry is measured, not only the current one, because any of them may be shown
            // when the list opens.
            const int room = comboTextRoom(*combo);
            QStringList shown;
            for (int row = 0; row < combo->count(); ++row)
                shown << combo->itemText(row);
            // An editable combo's text may be none of its entries.
            if (combo->isEditable())
                shown << combo->currentText();
            for (const QString& text : std::as_const(shown)) {
                if (combo->fontMetrics().horizontalAdvance(text) > room)
                    cut.append(described(*combo, text));
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            // An entry keeps a few pixels of margin on either side of its text.
            const int room = list->viewport()->width() - 6;
            // Each entry is compared against the viewport width less those margins.
            for (int row = 0; row < list->count(); ++row) {
                if (list->fontMetrics().horizontalAdvance(list->item(row)->text()) > room)
                    cut.append(described(*list, list->item(row)->text()));
            }
        }
    }
    return cut;
}

} // namespace zorbiut::testing
