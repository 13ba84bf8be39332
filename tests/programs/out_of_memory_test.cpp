// SPDX-License-Identifier: GPL-3.0-or-later
// Both command-line programs with memory running out at each allocation in
// turn: every run ends with its result or with a message that memory ran
// out, never with an abort, and no file is left half written or behind.
//
// The global operator new of this test program refuses one allocation, the
// one a countdown armed around the run under test reaches; the ones after
// it succeed again, as they do when one large request cannot be met.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "exporter/exporter.h"
#include "formats/settings_file.h"
#include "tests/game/game_fixtures.h"

namespace {

long allocationsLeft = -1;  // -1: never fail
long allocationsMade = 0;

void* Allocate(std::size_t size) {
    ++allocationsMade;
    if (allocationsLeft >= 0 && allocationsLeft-- == 0) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
// The library asks for some memory without exceptions (stable_sort's
// temporary buffer); it must come from the same place, and a refusal there
// is a null pointer.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace kelvo::testing {
namespace {

// Runs the call with the allocation `failing` (counted from 0) refused.
template <class Call>
void WithAllocationFailing(long failing, Call&& call) {
    allocationsLeft = failing;
    try {
        call();
    } catch (...) {
        allocationsLeft = -1;
        throw;
    }
    allocationsLeft = -1;
}

// How many allocations the call makes when none fails.
template <class Call>
long AllocationsOf(Call&& call) {
    const long before = allocationsMade;
    call();
    return allocationsMade - before;
}

// A stream whose buffer is there before the run, as the standard streams'
// are, so that printing itself needs no allocation.
std::ostringstream PreparedStream() {
    std::string buffer;
    buffer.reserve(4096);
    return std::ostringstream(std::move(buffer));
}

TEST(OutOfMemory, the_cli_says_so_at_every_allocation_and_leaves_the_old_output_whole) {
    TempFolder folder;
    const std::string input = folder.File("in.kvt");
    const std::string output = folder.File("out.kvd");
    ASSERT_TRUE(formats::SaveSettingsFile(input, SampleDocument()).Ok());
    std::ostringstream ignored;
    ASSERT_EQ(cli::RunCli({"convert", input, folder.File("expected.kvd")}, ignored, ignored), 0);
    const Bytes expected = ReadWholeFile(folder.File("expected.kvd"));
    std::filesystem::remove(folder.File("expected.kvd"));
    ASSERT_TRUE(formats::SaveSettingsFile(output, SettingsDocument{}).Ok());
    const Bytes old = ReadWholeFile(output);
    const cli::Arguments arguments{"convert", input, output};
    const long allocations = AllocationsOf([&] {
        std::ostringstream out = PreparedStream();
        std::ostringstream err = PreparedStream();
        cli::RunCli(arguments, out, err);
    });
    long outOfMemory = 0;
    for (long failing = 0; failing < allocations; ++failing) {
        ASSERT_TRUE(formats::SaveSettingsFile(output, SettingsDocument{}).Ok());
        std::ostringstream out = PreparedStream();
        std::ostringstream err = PreparedStream();
        int code = -1;
        WithAllocationFailing(failing, [&] { code = cli::RunCli(arguments, out, err); });
        ASSERT_EQ(folder.Entries(), (std::vector<std::string>{"in.kvt", "out.kvd"}))
            << "allocation " << failing;
        if (code == 0) {
            // A failure the standard library overcame on its own.
            ASSERT_EQ(ReadWholeFile(output), expected) << "allocation " << failing;
            continue;
        }
        ++outOfMemory;
        ASSERT_EQ(code, 1) << "allocation " << failing;
        ASSERT_EQ(err.str(), "kelvo-cli: out of memory\n") << "allocation " << failing;
        ASSERT_EQ(ReadWholeFile(output), old) << "allocation " << failing;
    }
    EXPECT_GT(outOfMemory, 0) << allocations << " allocations";
}

TEST(OutOfMemory,
     the_exporter_says_so_at_every_allocation_and_writes_each_file_whole_or_not_at_all) {
    TempFolder game;
    TempFolder work;
    const std::string settings = work.File("season.kvd");
    ASSERT_TRUE(formats::SaveSettingsFile(settings, SampleDocument()).Ok());
    const Bytes oldSav = ValidOptionsImage();
    const std::vector<std::string> parameters{settings, game.Path(), "/NoCarJam", "/NoOtherJam"};
    const auto makeGame = [&] {
        MakeExecutable(game.File("gp2.exe"), VersionAt(1));
        WriteWholeFile(game.File("f1gstate.sav"), oldSav);
    };
    makeGame();
    std::ostringstream whole;
    ASSERT_EQ(exporter::RunExporter(parameters, whole, {}), 0);
    const Bytes newSav = ReadWholeFile(game.File("f1gstate.sav"));
    const std::string wholeOutput = whole.str();

    const std::string memoryLine =
        "Not enough memory: the steps not reported above were not done.\n";
    const long allocations = AllocationsOf([&] {
        makeGame();
        std::ostringstream out = PreparedStream();
        exporter::RunExporter(parameters, out, {});
    });
    long outOfMemory = 0;
    for (long failing = 0; failing < allocations; ++failing) {
        makeGame();
        std::ostringstream out = PreparedStream();
        int code = -1;
        WithAllocationFailing(failing, [&] { code = exporter::RunExporter(parameters, out, {}); });
        ASSERT_EQ(code, 0);
        ASSERT_EQ(game.Entries(), (std::vector<std::string>{"f1gstate.sav", "gp2.exe"}))
            << "allocation " << failing;
        const Bytes sav = ReadWholeFile(game.File("f1gstate.sav"));
        ASSERT_TRUE(sav == oldSav || sav == newSav) << "allocation " << failing;
        if (out.str() == wholeOutput) {
            // A failure the standard library overcame on its own.
            ASSERT_EQ(sav, newSav) << "allocation " << failing;
            continue;
        }
        ++outOfMemory;
        // The lines so far are a beginning of the whole run's, then the line
        // that says why it stopped.
        const std::string text = out.str();
        ASSERT_GE(text.size(), memoryLine.size()) << "allocation " << failing << ": " << text;
        ASSERT_EQ(text.substr(text.size() - memoryLine.size()), memoryLine)
            << "allocation " << failing;
        ASSERT_EQ(wholeOutput.rfind(text.substr(0, text.size() - memoryLine.size()), 0), 0u)
            << text;
        const bool savReported = text.find("f1gstate.sav updated.") != std::string::npos;
        ASSERT_EQ(sav == newSav, savReported) << "allocation " << failing;
    }
    EXPECT_GT(outOfMemory, 0) << allocations << " allocations";
}

}  // namespace
}  // namespace kelvo::testing
