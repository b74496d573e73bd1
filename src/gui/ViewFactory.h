#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace zorbiut::gui {

// The designed views of the windows, by form name. A window with a Designer
// file registers it here (widgets named as its controls); a window without
// one gets the generic view.
class ViewFactory {
public:
    using Creator = std::function<QWidget*()>;

    void registerView(const QString& formName, Creator creator);
    // Registers a Designer class: registerUi<Ui::Phafprm>(u"Phafprm"_s).
    template <typename Ui> void registerUi(const QString& formName) {
        registerView(formName, [] {
            auto* widget = new QWidget;
            Ui ui;
            ui.setupUi(widget);
            return widget;
        });
    }
    // Fields of the window that hold paths, addresses or codes: laid out left
    // to right inside the right-to-left window, so that P:\GUI\ reads as typed.
    void setLeftToRight(const QString& formName, const QStringList& controlNames);

    // A new view for the window, or nullptr when it has no design of its own.
    QWidget* create(const QString& formName) const;
    QStringList leftToRight(const QString& formName) const;
    // The windows with a designed view, in lower case.
    QStringList formNames() const { return creators_.keys(); }

private:
    static QString key(const QString& formName) { return formName.toLower(); }
    QHash<QString, Creator> creators_;
    QHash<QString, QStringList> leftToRight_;
};

} // namespace zorbiut::gui
