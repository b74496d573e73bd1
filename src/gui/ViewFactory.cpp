/*
 * Keeps view creators and left-to-right field lists in hashes keyed by the lower-cased form name,
 * so lookups ignore case.
 */
#include "gui/ViewFactory.h"

namespace zorbiut::gui {

void ViewFactory::registerView(const QString& formName, Creator creator) {
    creators_.insert(key(formName), std::move(creator));
}

void ViewFactory::setLeftToRight(const QString& formName, const QStringList& controlNames) {
    leftToRight_.insert(key(formName), controlNames);
}

QWidget* ViewFactory::create(const QString& formName) const {
    const auto it = creators_.constFind(key(formName));
    // An unknown name or an empty creator gives nullptr.
    return it != creators_.cend() && *it ? (*it)() : nullptr;
}

QStringList ViewFactory::leftToRight(const QString& formName) const {
    return leftToRight_.value(key(formName));
}

} // namespace zorbiut::gui
