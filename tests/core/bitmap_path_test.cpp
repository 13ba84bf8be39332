// SPDX-License-Identifier: GPL-3.0-or-later
// Where the editor looks for a bitmap named in the settings.

#include "platform/bitmap_path.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(ResolveBitmapPath, a_bare_name_lies_beside_the_last_settings_file_else_in_the_start_folder) {
    struct Case {
        const char* Path;
        const char* LastFile;
        const char* StartDirectory;
        const char* Resolved;
    };
    const Case cases[] = {
        // As on DOS: the folder of the last settings file, then the start folder.
        {"williams.bmp", "c:\\seasons\\1996.kvd", "c:\\kv", "c:\\seasons\\williams.bmp"},
        {"williams.bmp", "", "c:\\kv", "c:\\kv/williams.bmp"},
        // And on this system.
        {"Williams.BMP", "/home/me/Seasons/1996.kvd", "/home/me", "/home/me/Seasons/Williams.BMP"},
        {"williams.bmp", "", "/home/me/kv", "/home/me/kv/williams.bmp"},
        {"williams.bmp", "", "/home/me/kv/", "/home/me/kv/williams.bmp"},
        {"williams.bmp", "", "/", "/williams.bmp"},
        // A last file without a folder part gives no folder either.
        {"williams.bmp", "1996.kvd", "/start", "/start/williams.bmp"},
        {"williams.bmp", "a:1996.kvd", "/start", "a:williams.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paths::ResolveBitmapPath(c.Path, c.LastFile, c.StartDirectory), c.Resolved)
            << c.Path << " with " << c.LastFile << " from " << c.StartDirectory;
    }
}

TEST(ResolveBitmapPath, a_path_with_a_folder_part_is_used_unchanged) {
    for (const char* path :
         {"/art/Car1.bmp", "art/car1.bmp", "c:\\art\\car1.bmp", "a:car1.bmp", "art\\"}) {
        EXPECT_EQ(paths::ResolveBitmapPath(path, "/seasons/1996.kvd", "/start"), path);
    }
}

}  // namespace
}  // namespace kelvo
