// SPDX-License-Identifier: GPL-3.0-or-later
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
    // A reader succeeds exactly for its layout's size, and a failure
    // leaves the document alone.
    if (ReadCurrentLayout(input, probe).Ok() != (size == CurrentLayoutSize)) std::abort();
    if (size != CurrentLayoutSize && !(probe == doc)) std::abort();
    probe = {};
    const kelvo::Result<void> old = ReadOldLayout(input, probe, ExporterReading);
    if (size != OldLayoutSize && (old.Ok() || !(probe == doc))) std::abort();
    if (!old.Ok() && !(probe == doc)) std::abort();
    switch (ClassifyBinaryImage(input, size)) {
        case FileType::BinaryV212: {
            if (!ReadCurrentLayout(input, doc)) std::abort();
            const auto image = WriteCurrentLayout(doc);
            kelvo::SettingsDocument again{};
            if (!ReadCurrentLayout(image, again) || !(again == doc)) std::abort();
            break;
        }
        case FileType::BinaryOld:
            // The editor reads an old layout whatever its trailer holds.
            if (!ReadOldLayout(input, doc)) std::abort();
            break;
        default:
            break;
    }
    return 0;
}
