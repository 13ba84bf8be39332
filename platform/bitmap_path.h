// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a bitmap named in the settings is looked for by the editor: a path
// with a folder part is taken as it stands; a bare file name lies beside the
// last settings file, or in the folder the program was started in.

#include <string>
#include <string_view>

namespace kelvo::paths {

// The folder part ends at the last ':', '\\' or '/'. A bare name gets the
// folder part of lastFile, or, when lastFile has none, startDirectory and the
// platform separator. Letter case is kept throughout.
std::string ResolveBitmapPath(std::string_view path, std::string_view lastFile,
                              std::string_view startDirectory);

}  // namespace kelvo::paths
