// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows each message of the core's operations in an error box.

#include <QWidget>
#include <string>

#include "platform/report.h"

namespace kelvo::ui {

class ErrorBoxReporter : public Reporter {
public:
    explicit ErrorBoxReporter(QWidget* parent) : parent_(parent) {}
    void Error(const std::string& message) override;

    // Whether any message was shown, so that a caller can tell success.
    bool Reported() const { return reported_; }

private:
    QWidget* parent_;
    bool reported_ = false;
};

}  // namespace kelvo::ui
