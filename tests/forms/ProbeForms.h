#pragma once

#include "forms/Session.h"

#include <QStringList>

namespace zorbiut::testing {

// A modal child window that refuses to close by its title bar while its
// text reads "stay".
class ChildForm : public forms::Form {
public:
    explicit ChildForm(forms::Session& session);
    QStringList* log = nullptr;

protected:
    void load() override;
    bool queryUnload(forms::UnloadMode mode) override;
    void unloaded() override;
};

// A small window with one control of each kind the runner drives, logging
// every event it receives in order.
class ProbeForm : public forms::Form {
public:
    explicit ProbeForm(forms::Session& session);
    QStringList log;

protected:
    void load() override;
};

} // namespace zorbiut::testing
