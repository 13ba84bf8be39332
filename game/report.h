#pragma once
// The game-file operations report their failures through the program's one
// Reporter (platform/report.h).

#include "platform/report.h"

namespace kelvo::game {

using Reporter = ::kelvo::Reporter;

}  // namespace kelvo::game
