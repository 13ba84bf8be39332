// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program tells the user about a failure. The core's
// operations that end in a message hand it to a Reporter; the editor shows
// each message in an error box, the command-line tools print it. Messages
// are the program's fixed texts, "\r\n" line breaks included.

#include <string>
#include <vector>

namespace kelvo {

class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void Error(const std::string& message) = 0;
};

// Keeps the messages, to show or check them together.
struct CollectingReporter : Reporter {
    std::vector<std::string> Messages;
    void Error(const std::string& message) override { Messages.push_back(message); }
};

}  // namespace kelvo
