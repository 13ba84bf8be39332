#pragma once
// How the game-file operations tell the user about a failure. The GUI shows
// each message in an error box; the command-line tools print it. Messages
// are the program's fixed texts, "\r\n" line breaks included.

#include <string>

namespace kelvo::game {

class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void Error(const std::string& message) = 0;
};

}  // namespace kelvo::game
