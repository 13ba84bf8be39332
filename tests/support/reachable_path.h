#pragma once
// A program of this build that a test starts, or a file of the source tree
// it reads, or else the copy that an environment variable names: the test
// command runs the core suites again as another user from a scratch folder,
// where the build's and the clone's own paths may be out of that user's
// reach.

#include <string>

namespace kelvo::testing {

// `variable` is the variable's name, `built` the path in the build or clone.
std::string ReachablePath(const char* variable, const char* built);

}  // namespace kelvo::testing
