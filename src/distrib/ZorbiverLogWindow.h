#pragma once

#include "forms/Session.h"

namespace zorbiut::distrib {

// The version program's log, shown read-only from its last line, the newest.
class frmZorbiverLog : public forms::Form {
public:
    explicit frmZorbiverLog(forms::Session& session);

    forms::Control& txtLog;
    forms::Control& cmdClose;

    // The log's text, with the caret after its last character.
    void showLog(const QString& path, const QString& text);
};

} // namespace zorbiut::distrib
