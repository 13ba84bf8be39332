// SPDX-License-Identifier: GPL-3.0-or-later
// Version detection on short and odd executables. The input picks a row
// (byte 0), a file size around that row's name offset (bytes 1..2, signed)
// and the bytes placed from 8 bytes before the name offset on; the file is
// sparse, so each run stays cheap. The detected version must be the first
// row whose whole name the file holds at its offset, and none without one.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/game_version.h"
#include "platform/random_access_file.h"

namespace {

const std::string& ScratchPath() {
    static const std::string path = "/tmp/kelvo-fuzz-gp2-" + std::to_string(::getpid()) + ".exe";
    return path;
}

constexpr std::uint32_t LeadBytes = 8;

bool WriteFile(const std::uint8_t* data, std::size_t size, std::uint64_t fileSize,
               std::uint64_t at) {
    const int fd = ::open(ScratchPath().c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    bool ok = ::ftruncate(fd, static_cast<off_t>(fileSize)) == 0;
    if (ok && at < fileSize) {
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::uint64_t>(size, fileSize - at));
        ok = ::pwrite(fd, data, count, static_cast<off_t>(at)) == static_cast<ssize_t>(count);
    }
    return ::close(fd) == 0 && ok;
}

bool HoldsName(const kelvo::files::RandomAccessFile& file, const kelvo::game::GameVersionRow& row) {
    std::string held(row.Name.size(), '\0');
    return file.ReadAt(row.NameOffset,
                       std::span(reinterpret_cast<std::uint8_t*>(held.data()), held.size())) &&
           held == row.Name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo;
    if (size < 3) return 0;
    const auto& row = game::GameVersions[data[0] % game::GameVersions.size()];
    const auto delta = static_cast<std::int16_t>(data[1] | (data[2] << 8));
    const std::int64_t wanted = static_cast<std::int64_t>(row.NameOffset) + delta;
    const std::uint64_t fileSize = wanted < 0 ? 0 : static_cast<std::uint64_t>(wanted);
    if (!WriteFile(data + 3, size - 3, fileSize, row.NameOffset - LeadBytes)) return 0;

    const auto file =
        files::RandomAccessFile::Open(ScratchPath(), files::RandomAccessFile::Mode::Read);
    // The open file outlives its name, and libFuzzer ends without running
    // exit handlers: nothing is left behind.
    ::unlink(ScratchPath().c_str());
    if (!file) return 0;
    WorkingState state;
    state.GameVersion = 9;
    const bool found = game::DetectGameVersion(*file, state);
    if (found != (state.GameVersion != 0)) std::abort();
    // The first row whose whole name the file holds, or none.
    std::uint8_t expected = 0;
    for (std::size_t i = 0; i < game::GameVersions.size() && expected == 0; ++i) {
        if (HoldsName(*file, game::GameVersions[i])) expected = static_cast<std::uint8_t>(i + 1);
    }
    if (state.GameVersion != expected) std::abort();
    if (found) {
        const auto& match = game::GameVersions[state.GameVersion - 1u];
        if (state.OffsetShift != match.OffsetShift) std::abort();
        if (game::VersionName(state.GameVersion).empty()) std::abort();
    }
    return 0;
}
