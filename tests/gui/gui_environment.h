// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every GUI program of the tests needs before a QApplication exists:
// the environment of every suite (its own PATH, home and configuration
// folder, none of the programs' variables), the offscreen platform unless a
// display is chosen and a private runtime folder, so nothing touches the
// user's files or finds what is installed on the system.

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/support/test_environment.h"

namespace kelvo::testing {

class GuiEnvironment {
public:
    // Call before constructing the QApplication; `moreTools` as for
    // TestEnvironment.
    explicit GuiEnvironment(const std::vector<std::string>& moreTools = {});
    // Call after: Fusion style, quiet harmless platform messages.
    static void SetUpApplication();

    QString ConfigurationFolder() const;

private:
    TestEnvironment environment_;
    QTemporaryDir runtime_;
};

}  // namespace kelvo::testing
