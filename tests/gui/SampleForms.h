#pragma once

#include "forms/Session.h"

#include <QStringList>

namespace zorbiut::testing {

// A window with one control of every kind, recording its events in order.
class SampleForm : public forms::Form {
public:
    explicit SampleForm(forms::Session& session);
    QStringList events;
    // Events of one sort only ("Click:", "Change:", ...).
    QStringList eventsStartingWith(const QString& prefix) const;
    int ticks = 0;
    bool dialogRefusesFirstClose = false;
};

// A modal window opened by SampleForm's cmdOpen; its OK button unloads it.
class SampleDialog : public forms::Form {
public:
    explicit SampleDialog(forms::Session& session);
    QStringList* log = nullptr;
    bool refuseNextClose = false;

protected:
    bool queryUnload(forms::UnloadMode mode) override;
};

// A small window whose view is the Designer file SampleView.ui.
class CompactForm : public forms::Form {
public:
    explicit CompactForm(forms::Session& session);
    QStringList events;
};

} // namespace zorbiut::testing
