// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for scripts/bench/durable_export.py: only the file work
// that kelvoexp does for one export with its texture steps off, and none of
// its decisions. The same small reads of gp2.exe, the settings file read,
// f1gstate.sav read whole and written through a temporary file that is
// flushed and renamed, the folder flushed, the in-place patches of gp2.exe
// (the locations of a US executable, in the order kelvoexp writes them) and
// gp2.exe flushed, then three lines of output.
//
// Usage: reference_export SETTINGS GAMEFOLDER

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One positioned transfer for PatchExecutable: Write picks pwrite over pread. Every transfer goes
// through one buffer of 160 bytes there, so Size must not exceed 160, the largest value in the
// table.
struct Access {
    bool Write;
    std::size_t Size;
    off_t Offset;
};

// After the version name and the settings file: the patches of one export.
const Access Patches[] = {
    {true, 2, 0x138844},   {true, 4, 0x91BDB},   {true, 2, 0x12EF78},   {true, 2, 0x12EF7A},
    {true, 2, 0x12EF7C},   {true, 2, 0xFB59A},   {true, 2, 0x1076AA},   {true, 2, 0xA5A98},
    {true, 2, 0xA5A9F},    {true, 2, 0x1390C8},  {true, 2, 0x1390CC},   {true, 1, 0x1DC867},
    {true, 5, 0xA5B0D},    {true, 1, 0xE4F02},   {true, 16, 0x1DC868},  {true, 1, 0x1DD02F},
    {true, 1, 0x1DD036},   {true, 1, 0x1DD03D},  {true, 1, 0x1DD044},   {true, 1, 0x1DD04B},
    {true, 1, 0x1DD052},   {true, 1, 0x1DD059},  {true, 1, 0x1DD060},   {true, 1, 0x1DD067},
    {true, 1, 0x1DD06E},   {true, 1, 0x1DD075},  {true, 1, 0x1DD07C},   {true, 1, 0x1DD083},
    {true, 1, 0x1DD08A},   {true, 1, 0x1DD091},  {true, 1, 0x1DD098},   {true, 14, 0x1DD12F},
    {true, 16, 0x1E658C},  {true, 16, 0x1E659C}, {true, 16, 0x1E65AC},  {true, 16, 0x1E65BC},
    {true, 16, 0x1E65CC},  {true, 16, 0x1E65DC}, {true, 16, 0x1E65EC},  {true, 16, 0x1E65FC},
    {true, 16, 0x1E660C},  {true, 16, 0x1E661C}, {true, 16, 0x1E662C},  {true, 16, 0x1E663C},
    {true, 16, 0x1E664C},  {true, 16, 0x1E665C}, {true, 5, 0x12AF14},   {true, 28, 0x1D7814},
    {true, 28, 0x1D77EC},  {true, 28, 0x1D797C}, {true, 160, 0x1D783C}, {false, 160, 0x1D78DC},
    {true, 160, 0x1D78DC}, {true, 1, 0x12E5B3},  {true, 1, 0x12E5E8},   {true, 1, 0x12E5B7},
    {true, 1, 0x12E5EC},   {true, 1, 0x12E5BB},  {true, 1, 0x12E5F0},   {true, 1, 0x12E5BF},
    {true, 1, 0x12E5F4},   {true, 1, 0x12E5C3},  {true, 1, 0x12E5F8},   {true, 1, 0x12E5C7},
    {true, 1, 0x12E5FC},   {true, 1, 0x12E5CB},  {true, 1, 0x12E600},   {true, 1, 0x12E5CF},
    {true, 1, 0x12E604},   {true, 1, 0x12E5D3},  {true, 1, 0x12E608},   {true, 1, 0x12E5D7},
    {true, 1, 0x12E60C},   {true, 1, 0x12E5DB},  {true, 1, 0x12E610},   {true, 1, 0x12E5DF},
    {true, 1, 0x12E614},   {true, 1, 0x12E5E3},  {true, 1, 0x12E618},   {true, 1, 0x12E5E7},
    {true, 1, 0x12E61C},
};

// The read of 23 bytes from here ends at 0x568B54, so a gp2.exe shorter than that fails in
// DetectVersion.
constexpr off_t VersionNameOffset = 0x568B3D;
constexpr std::size_t VersionNameSize = 23;
constexpr std::size_t SignatureSize = 8;
constexpr std::size_t SettingsSize = 7528;

// Always returns false, so a caller can end with "ok || Fail(...)", which prints the reason just
// when ok is false.
bool Fail(const char* what) {
    std::perror(what);
    return false;
}

// A short count and the -1 of an error both differ from size, so a file that ends too early is a
// failure, not a partial success.
bool ReadAt(int fd, void* buffer, std::size_t size, off_t offset) {
    return ::pread(fd, buffer, size, offset) == static_cast<ssize_t>(size);
}

// The bytes read are dropped without being compared: success means only that the file is long
// enough. The version line main prints afterwards is fixed text.
bool DetectVersion(const std::string& exe) {
    const int fd = ::open(exe.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail("open gp2.exe");
    char name[VersionNameSize];
    const bool ok = ReadAt(fd, name, sizeof name, VersionNameOffset);
    ::close(fd);
    return ok || Fail("read gp2.exe");
}

bool ReadSettings(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail("open settings");
    std::vector<char> image(SettingsSize);
    // Both reads start at offset 0 and fill the same place, so the second overwrites the first 8
    // bytes. It runs only once those 8 bytes have arrived.
    const bool ok =
        ReadAt(fd, image.data(), SignatureSize, 0) && ReadAt(fd, image.data(), SettingsSize, 0);
    ::close(fd);
    return ok || Fail("read settings");
}

// Puts the same bytes back under the same name, but as a new file. The steps must stay in this
// order: write, flush, rename, flush the folder.
bool ReplaceOptionsFile(const std::string& game) {
    const std::string path = game + "/f1gstate.sav";
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return Fail("open f1gstate.sav");
    std::vector<char> bytes;
    char chunk[65536];
    // A file of 70000 bytes arrives as 65536 and then 4464 bytes, and a further read returning 0
    // ends the loop.
    for (ssize_t n; (n = ::read(in, chunk, sizeof chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    ::close(in);
    // The temporary file lies in the game folder because rename cannot cross file systems.
    // mkostemp replaces the six X characters in place, so the string has to be writable.
    std::string temporary = game + "/.reference-f1gstate.sav.XXXXXX";
    const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) return Fail("mkstemp");
    // The chain stops at the first failure, so the old f1gstate.sav keeps its name unless the new
    // bytes are written and flushed. Renaming before the fsync could leave the name on incomplete
    // data after a crash.
    const bool written =
        ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        ::fsync(out) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    ::close(out);
    if (!written) return Fail("write f1gstate.sav");
    // The fsync of the file does not cover its folder entry; flushing the folder makes the rename
    // itself last.
    const int folder = ::open(game.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool flushed = folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0) ::close(folder);
    return flushed || Fail("flush folder");
}

bool PatchExecutable(const std::string& exe) {
    const int fd = ::open(exe.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return Fail("open gp2.exe");
    // The patches write zeros until the table's one read, at 0x1D78DC, fills the buffer. The next
    // entry puts those 160 bytes back where they were, and the one-byte patches after it write the
    // first of them.
    char buffer[160] = {};
    bool ok = true;
    for (const Access& access : Patches) {
        // After a failed or short transfer ok stays false, and the remaining entries are passed
        // over without touching the file.
        ok = ok && (access.Write ? ::pwrite(fd, buffer, access.Size, access.Offset)
                                 : ::pread(fd, buffer, access.Size, access.Offset)) ==
                       static_cast<ssize_t>(access.Size);
    }
    // fsync stands on the left so that it runs even when a patch has failed.
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    return ok || Fail("patch gp2.exe");
}

}  // namespace

// Exits with 2 for a wrong number of arguments, with 1 when a step fails and with 0 when all are
// done.
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string game = argv[2];
    const std::string exe = game + "/gp2.exe";
    if (!DetectVersion(exe)) return 1;
    std::printf("Version: US English Version 1.0b\n");
    // The settings are read first, so a settings file that cannot be read leaves the game folder
    // unchanged.
    if (!ReadSettings(argv[1]) || !ReplaceOptionsFile(game)) return 1;
    std::printf("f1gstate.sav updated.\n");
    if (!PatchExecutable(exe)) return 1;
    std::printf("gp2.exe updated.\n");
    return 0;
}
