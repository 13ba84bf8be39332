// kelvo-cli import / export / version: the game installation commands.
#include <ostream>

#include "cli/commands.h"

namespace kelvo::cli {

int CommandImport(const Arguments&, std::ostream&, std::ostream& err) {
  return UsageError(err, "import is not available yet");
}

int CommandExport(const Arguments&, std::ostream&, std::ostream& err) {
  return UsageError(err, "export is not available yet");
}

int CommandVersion(const Arguments&, std::ostream&, std::ostream& err) {
  return UsageError(err, "version is not available yet");
}

}  // namespace kelvo::cli
