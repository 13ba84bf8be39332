#pragma once
// The program of this build that a test starts, or the copy that an
// environment variable of the same name names: the test command runs the
// core suites again as another user from a scratch folder, where the
// build's own paths may be out of that user's reach.

#include <string>

namespace kelvo::testing {

// `variable` is the variable's name, `built` the program's path in the build.
std::string ProgramPath(const char* variable, const char* built);

}  // namespace kelvo::testing
