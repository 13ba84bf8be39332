// Any text as an existing configuration file, read and written back with
// what was read: the written text must read back as the same state, and
// writing it once more must change nothing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/configuration_file.h"

namespace {

bool SameConfiguration(const kelvo::WorkingState& a, const kelvo::WorkingState& b) {
    return a.LastFile == b.LastFile && a.Gp2Path == b.Gp2Path &&
           a.ImpExpSelection == b.ImpExpSelection;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::formats;
    const std::string_view existing(reinterpret_cast<const char*>(data), size);
    kelvo::WorkingState read;
    ReadConfigurationText(existing, read);

    const std::string written = ConfigurationText(existing, read);
    kelvo::WorkingState again;
    ReadConfigurationText(written, again);
    if (!SameConfiguration(read, again)) std::abort();
    if (ConfigurationText(written, again) != written) std::abort();
    return 0;
}
