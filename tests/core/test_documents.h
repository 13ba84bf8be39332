// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Documents and folders the core tests share.

#include <string>
#include <vector>

#include "document/settings_document.h"
#include "tests/support/temp_folder.h"

namespace kelvo::testing {

// Every byte of every field set from a running counter, so no field
// equals its default and misplaced offsets show up as mismatches.
SettingsDocument PatternedDocument();
SettingsDocument DefaultDocument();

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

}  // namespace kelvo::testing
