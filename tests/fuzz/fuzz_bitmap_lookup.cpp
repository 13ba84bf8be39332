// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's bitmap lookup with any path and start folder (split at the
// first NUL of the input), in a folder holding one bitmap and one folder
// named like a bitmap: whatever it finds must be a regular file, the path
// as given or the start folder joined with it.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exporter/exporter.h"
#include "platform/files.h"

namespace {

char scratch[] = "/tmp/kelvo-fuzz-XXXXXX";

void RemoveScratchFolder() {
    if (::chdir("/") != 0) return;
    const std::string folder = scratch;
    ::unlink((folder + "/car1.bmp").c_str());
    ::rmdir((folder + "/folder.bmp").c_str());
    ::rmdir((folder + "/start").c_str());
    ::rmdir(scratch);
}

// A scratch folder made once and entered, as the gamejams folder is
// during a run; removed when the run ends.
bool EnterScratchFolder() {
    if (::mkdtemp(scratch) == nullptr || ::chdir(scratch) != 0) return false;
    std::atexit(RemoveScratchFolder);
    std::FILE* bitmap = std::fopen("car1.bmp", "wb");
    if (bitmap == nullptr) return false;
    std::fclose(bitmap);
    return ::mkdir("folder.bmp", 0700) == 0 && ::mkdir("start", 0700) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = EnterScratchFolder();
    if (!ready) std::abort();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string path(input.substr(0, split));
    const std::string startFolder(split == std::string_view::npos ? std::string_view{}
                                                                  : input.substr(split + 1));

    const auto found = kelvo::exporter::FindBitmap(path, startFolder);
    if (found && !kelvo::files::IsRegularFile(*found)) std::abort();
    if (found && *found != path && (found->size() < path.size() || !found->ends_with(path)))
        std::abort();
    if (path == "car1.bmp" && found != path) std::abort();
    return 0;
}
