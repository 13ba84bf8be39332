// Any bytes, given to every image reader, which must leave the document
// alone unless the size is its layout's; then classified as a file of that
// size would be and read with the reader the classification picks; the
// image reread must round-trip.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/binary_settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::formats;
    const std::span<const std::uint8_t> input(data, size);
    kelvo::SettingsDocument doc{};
    kelvo::SettingsDocument probe{};
    ReadCurrentLayout(input, probe);
    if (size != CurrentLayoutSize && !(probe == doc)) std::abort();
    probe = {};
    ReadOldLayout(input, probe);
    ReadOldLayoutExtraJamPaths(input, probe);
    if (size != OldLayoutSize && !(probe == doc)) std::abort();
    switch (ClassifyBinaryImage(input, size)) {
        case FileType::BinaryV212: {
            ReadCurrentLayout(input, doc);
            const auto image = WriteCurrentLayout(doc);
            kelvo::SettingsDocument again{};
            ReadCurrentLayout(image, again);
            if (!(again == doc)) std::abort();
            break;
        }
        case FileType::BinaryOld:
            ReadOldLayout(input, doc);
            ReadOldLayoutExtraJamPaths(input, doc);
            break;
        default:
            break;
    }
    return 0;
}
