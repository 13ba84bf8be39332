// Any text read as the configuration file; the caps on the texts must hold.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/configuration_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvo::WorkingState state;
    kelvo::formats::ReadConfigurationText(
        std::string_view(reinterpret_cast<const char*>(data), size), state);
    if (state.LastFile.size() > 255 || state.Gp2Path.size() > 79) std::abort();
    for (std::uint8_t flag : state.ImpExpSelection.Flags) {
        if (flag > 1) std::abort();
    }
    return 0;
}
