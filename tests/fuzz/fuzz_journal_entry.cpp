// SPDX-License-Identifier: GPL-3.0-or-later
// The undo journal's entry reader on damaged and made-up entries: it must
// refuse or read without reading past the input, and what it reads must be
// written back to bytes that read the same.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/export_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::game::journal;
    const auto entry = DecodeEntry(std::span(data, size));
    if (!entry) return 0;
    const auto again = DecodeEntry(EncodeEntry(*entry));
    if (!again || !(*again == *entry)) std::abort();
    return 0;
}
