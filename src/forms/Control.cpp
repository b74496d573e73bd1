/*
 * Implements a control's non-grid properties. Each setter stores the value and tells the observer
 * which Property changed. For some kinds it then fires the toolkit event. Most setters return
 * early when nothing changes, so neither the observer nor a handler runs. setText,
 * replaceSelection and setListIndex keep a combo's text and its chosen entry consistent through
 * dropStaleChoice. Option buttons rely on the form to clear their siblings.
 */
#include "forms/Control.h"

#include "forms/Form.h"

namespace zorbiut::forms {

// A value outside the listed kinds gives an empty string.
QString kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return QStringLiteral("text");
    case ControlKind::ComboBox:
        return QStringLiteral("combo");
    case ControlKind::ListBox:
        return QStringLiteral("list");
    case ControlKind::CheckBox:
        return QStringLiteral("check");
    case ControlKind::OptionButton:
        return QStringLiteral("option");
    case ControlKind::CommandButton:
        return QStringLiteral("button");
    case ControlKind::Label:
        return QStringLiteral("label");
    case ControlKind::Frame:
        return QStringLiteral("frame");
    case ControlKind::Grid:
        return QStringLiteral("grid");
    case ControlKind::Timer:
        return QStringLiteral("timer");
    case ControlKind::DriveList:
        return QStringLiteral("drive");
    }
    return {};
}

Control::Control(Form& form, ControlKind kind, QString name, std::optional<int> index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    if (kind_ == ControlKind::Timer)
        enabled_ = true;
}

QString Control::id() const {
    // For example, name "cmdOpen" with index 2 gives "cmdOpen(2)".
    return index_ ? name_ + u'(' + QString::number(*index_) + u')' : name_;
}

void Control::fire(const std::function<void()>& handler) {
    // An unset event is skipped, so firing it does nothing.
    if (handler)
        handler();
}

void Control::notify(Property property) const {
    if (observer)
        observer(*this, property);
}

void Control::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    // Text set by the program leaves the caret at the start, as the toolkit does.
    selStart_ = 0;
    selLength_ = 0;
    // The stale choice is dropped before Change fires, so a handler already sees the updated
    // listIndex.
    dropStaleChoice();
    notify(Property::Text);
    fire(onChange);
}

void Control::dropStaleChoice() {
    // A combo's text may name no entry; typing or setting it never chooses
    // one, but a text that no longer reads as the chosen entry drops it.
    if (kind_ == ControlKind::ComboBox && listIndex_ >= 0 && items_[listIndex_] != text_) {
        listIndex_ = -1;
        notify(Property::ListIndex);
    }
}

void Control::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    notify(Property::Caption);
}

void Control::setSelection(int start, int length) {
    // The start is clamped to the text, then the length to what follows it. With "abc", (5, 2)
    // gives start 3, length 0, and (1, 9) gives start 1, length 2. The observer is notified even
    // when nothing moved.
    selStart_ = std::clamp(start, 0, int(text_.size()));
    selLength_ = std::clamp(length, 0, int(text_.size()) - selStart_);
    notify(Property::Selection);
}

void Control::replaceSelection(const QString& inserted) {
    // With "hello", selStart 1, selLength 3 and "X" inserted: "h" + "X" + "o" gives "hXo", with
    // the caret at 2.
    const QString typed = text_.left(selStart_) + inserted + text_.mid(selStart_ + selLength_);
    const int caret = selStart_ + int(inserted.size());
    const bool changed = typed != text_;
    text_ = typed;
    selStart_ = caret;
    selLength_ = 0;
    dropStaleChoice();
    // The caret moves and the choice is checked even when the text is unchanged, for example when
    // "e" replaces "e". Change fires only on a real change.
    if (!changed)
        return;
    notify(Property::Text);
    fire(onChange);
}

void Control::addItem(const QString& item, int data) {
    items_.append(item);
    itemData_.append(data);
    notify(Property::Items);
}

void Control::removeItem(int index) {
    // An index out of range is ignored.
    if (index < 0 || index >= items_.size())
        return;
    items_.removeAt(index);
    itemData_.removeAt(index);
    // The chosen entry keeps pointing at the same item. With entry 3 chosen, removing entry 1
    // makes it 2. Removing the chosen entry clears the choice without touching a combo's text.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    notify(Property::Items);
}

void Control::clearItems() {
    items_.clear();
    itemData_.clear();
    listIndex_ = -1;
    // Only a combo's text is cleared along with its entries. Only the Items change is notified,
    // and Change does not fire.
    if (kind_ == ControlKind::ComboBox)
        text_.clear();
    notify(Property::Items);
}

int Control::itemData(int index) const {
    // An index out of range reads as 0.
    return index >= 0 && index < itemData_.size() ? itemData_[index] : 0;
}

void Control::setItemData(int index, int data) {
    if (index >= 0 && index < itemData_.size())
        itemData_[index] = data;
}

void Control::setListIndex(int index) {
    // An index beyond the list, such as 7 with 3 items, or below -1, is treated as -1.
    if (index < -1 || index >= items_.size())
        index = -1;
    if (index == listIndex_)
        return;
    listIndex_ = index;
    if (kind_ == ControlKind::ComboBox || kind_ == ControlKind::DriveList) {
        // The text follows the entry without a Change event, as a list choice does.
        text_ = index >= 0 ? items_[index] : QString();
        notify(Property::Text);
    }
    notify(Property::ListIndex);
    // Click fires after the observer hears of the change, for every kind of list.
    fire(onClick);
}

void Control::setValue(int value) {
    if (kind_ == ControlKind::OptionButton) {
        // Any nonzero value counts as 1.
        value = value != 0 ? 1 : 0;
        const bool changed = value != value_;
        value_ = value;
        // The other options are cleared before this one notifies. Click fires each time the button
        // is set to 1, even when it already was, but never for 0.
        if (value_ == 1)
            form_.clearOtherOptions(*this);
        if (changed)
            notify(Property::Value);
        if (value_ == 1)
            fire(onClick);
        return;
    }
    // Other kinds store the value unclamped. Only a check box fires Click.
    if (value == value_)
        return;
    value_ = value;
    notify(Property::Value);
    if (kind_ == ControlKind::CheckBox)
        fire(onClick);
}

void Control::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    notify(Property::Visible);
}

bool Control::isShown() const {
    if (!visible_)
        return false;
    if (container_.isEmpty())
        return true;
    const Control* frame = form_.find(container_);
    // A container name that matches no control counts as shown. Otherwise visibility is checked up
    // through each enclosing frame.
    return frame == nullptr || frame->isShown();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // A timer reports the Timer property, since enabling it starts or stops it.
    notify(kind_ == ControlKind::Timer ? Property::Timer : Property::Enabled);
}

void Control::setToolTip(const QString& toolTip) {
    if (toolTip == toolTip_)
        return;
    toolTip_ = toolTip;
    notify(Property::ToolTip);
}

void Control::setColor(std::optional<unsigned> color) {
    if (color == color_)
        return;
    color_ = color;
    notify(Property::Color);
}

void Control::setGeometry(int left, int top, int width, int height) {
    // Geometry is always notified, with no check for an unchanged value.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Property::Geometry);
}

void Control::setInterval(int milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    notify(Property::Timer);
}

void Control::fireClick() {
    fire(onClick);
}

} // namespace zorbiut::forms
