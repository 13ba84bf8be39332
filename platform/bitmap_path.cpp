// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap_path.h"

#include "platform/paths.h"

namespace kelvo::paths {

// Takes the first folder that applies, without testing whether the bitmap exists there.
std::string ResolveBitmapPath(std::string_view path, std::string_view lastFile,
                              std::string_view startDirectory) {
    if (!FolderPart(path).empty()) return std::string(path);
    const std::string_view settingsFolder = FolderPart(lastFile);
    // The folder part keeps its final separator: cars/a.set and x.bmp give cars/x.bmp.
    if (!settingsFolder.empty()) return std::string(settingsFolder) + std::string(path);
    return Join(startDirectory, path);
}

}  // namespace kelvo::paths
