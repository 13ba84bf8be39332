#include "tests/support/reachable_path.h"

#include <cstdlib>

namespace kelvo::testing {

std::string ReachablePath(const char* variable, const char* built) {
    const char* copy = std::getenv(variable);
    return copy != nullptr && *copy != '\0' ? std::string(copy) : std::string(built);
}

}  // namespace kelvo::testing
