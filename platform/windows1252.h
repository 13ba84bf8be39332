// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows-1252 code page of the document's texts, for the core. The
// five bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) stand for
// the C1 controls of the same number, as Windows maps them, so that every
// byte has one character and back.

#include <cstdint>
#include <optional>

namespace kelvo::text {

char32_t CodePointOfWindows1252(std::uint8_t byte);
// nullopt for a character the code page cannot hold.
std::optional<std::uint8_t> Windows1252OfCodePoint(char32_t codePoint);

}  // namespace kelvo::text
