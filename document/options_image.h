// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options image of the game: the first 15946 bytes of f1gstate.sav,
// which the old binary settings layout also begins with. One description
// of where each field of the three groups (standard options, names, cockpit
// colours) lies, walked by the decoder and the encoder, serves the game's
// options file and the old layout alike. It lives with the document, below
// both of their layers. The checksum trailer is not part of this
// description: each file checks it over its own length (file_checksum.h).

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/settings_document.h"

namespace kelvo::options_image {

inline constexpr std::size_t ImageSize = 15946;

struct Groups {
    bool StandardOptions = false;
    bool Names = false;
    bool CockpitColors = false;
};
inline constexpr Groups EveryGroup{true, true, true};

// image must hold at least ImageSize bytes; a shorter one is left alone.
// Decoding keeps the name of a driver whose car number has no record, and
// reads a flag as set only from FF; encoding writes the second copies the
// game keeps of some options, and a car number without a record as 0.
void Decode(std::span<const std::uint8_t> image, SettingsDocument& doc, Groups groups);
void Encode(std::span<std::uint8_t> image, const SettingsDocument& doc, Groups groups);

}  // namespace kelvo::options_image
