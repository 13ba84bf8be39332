// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an f1gstate.sav image (cut or padded to the game's size),
// decoded with a selection taken from the input. Writing the decoded
// document back and decoding again must give the same document (numbers
// beyond the 40-entry tables come back as 0, as they are written), the
// written image must carry a valid trailer, and no byte outside the image
// may be touched, whatever car numbers and flags the file holds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "document/file_checksum.h"
#include "game/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo;
    const std::span<const std::uint8_t> input(data, size);
    (void)kelvo::FileChecksum(input);
    (void)kelvo::StoredChecksum(input);

    std::vector<std::uint8_t> image(game::OptionsFileSize, 0);
    std::copy_n(input.begin(), std::min(size, image.size()), image.begin());

    WorkingState selection;
    const std::uint8_t choice = size > 0 ? data[size - 1] : 0xFF;
    selection.AllGroups = (choice & 0x80) != 0;
    selection.ImpExpSelection.Set(ImpExpItem::SavStandardOptions, (choice & 1) != 0);
    selection.ImpExpSelection.Set(ImpExpItem::SavNames, (choice & 2) != 0);
    selection.ImpExpSelection.Set(ImpExpItem::SavCockpitColors, (choice & 4) != 0);

    SettingsDocument doc{};
    game::DecodeOptionsImage(image, doc, selection);

    // Written into a larger buffer whose tail must stay as it was.
    std::vector<std::uint8_t> written(image.size() + 16, 0xA5);
    std::copy(image.begin(), image.end(), written.begin());
    game::EncodeOptionsImage(written, doc, selection);
    if (!std::all_of(written.end() - 16, written.end(), [](std::uint8_t b) { return b == 0xA5; }))
        std::abort();
    const std::span<const std::uint8_t> file(written.data(), image.size());
    if (kelvo::FileChecksum(file) != kelvo::StoredChecksum(file)) std::abort();

    SettingsDocument again = doc;
    game::DecodeOptionsImage(file, again, selection);
    if (selection.AllGroups || selection.ImpExpSelection.IsSet(ImpExpItem::SavNames)) {
        for (auto& number : doc.DriverNumbers) {
            if (number > MaxCarNumber) number = 0;
        }
    }
    if (!(again == doc)) std::abort();
    return 0;
}
