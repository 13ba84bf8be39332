// SPDX-License-Identifier: GPL-3.0-or-later
// Times the INI reader on one file and counts the heap it keeps: parsing, a
// lookup of every key the file holds (in file order, in other letter case,
// as the settings readers ask) and of a few that are missing.
//
//   ini_reader_bench FILE [ROUNDS]

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini_file.h"

namespace {

// Heap in use, counted by the allocator's own block sizes.
std::size_t liveBytes = 0;

struct Lookup {
    std::string Section;
    std::string Key;
};

// Changes ASCII letters only and leaves other bytes alone, so "Top Speed" becomes "tOP sPEED".
std::string Swapped(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Every "key=" line under its section, as written, then in swapped case,
// then a missing key per section.
std::vector<Lookup> LookupsOf(const std::string& text) {
    std::vector<Lookup> lookups;
    std::istringstream in(text);
    std::string line;
    std::string section;
    std::vector<std::string> sections;
    while (std::getline(in, line)) {
        // getline leaves the '\r' of a "\r\n" line end, which would hide the closing bracket from
        // the test below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            sections.push_back(section);
        } else if (const auto equals = line.find('=');
                   equals != std::string::npos && !section.empty()) {
            // The key is all that stands before the first '=', with any spaces kept. Lines ahead
            // of the first named section are passed over.
            lookups.push_back({section, line.substr(0, equals)});
        }
    }
    // Taken before the loop below appends to the same vector; testing against the growing size
    // would never end.
    const std::size_t written = lookups.size();
    for (std::size_t i = 0; i < written; ++i)
        lookups.push_back({Swapped(lookups[i].Section), Swapped(lookups[i].Key)});
    for (const std::string& s : sections) lookups.push_back({s, "Not there"});
    return lookups;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; of an even number it
// takes the upper middle one, index 100 of 200.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

// Replaces the global operator new, so the parser's allocations are counted as well. A size of 0
// asks for one byte, since malloc(0) may return null, which here means failure.
void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    liveBytes += malloc_usable_size(block);
    return block;
}
void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    // The size must be read before the block is freed. It is the same figure that operator new
    // added, so the count balances without storing sizes.
    liveBytes -= malloc_usable_size(block);
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
    std::ifstream file(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string text = buffer.str();
    const std::vector<Lookup> lookups = LookupsOf(text);

    // Taken once the text and the lookups are in memory, so that neither counts towards the
    // document.
    const std::size_t before = liveBytes;
    std::size_t held = 0;
    {
        const auto ini = kelvo::ini::IniDocument::Parse(text);
        // Read while the document is still alive: what Parse freed on its way is already
        // subtracted, and the document itself is gone before the timing starts.
        held = liveBytes - before;
    }

    std::vector<double> parseTimes;
    std::vector<double> lookupTimes;
    std::size_t found = 0;
    for (int round = 0; round < rounds; ++round) {
        // Three clock readings split a round into parsing and lookups. The document is destroyed
        // at the end of the round, after the last reading, so its release falls in neither time.
        const auto start = std::chrono::steady_clock::now();
        const auto ini = kelvo::ini::IniDocument::Parse(text);
        const auto parsed = std::chrono::steady_clock::now();
        for (const Lookup& lookup : lookups)
            found += ini.Value(lookup.Section, lookup.Key).has_value() ? 1 : 0;
        const auto looked = std::chrono::steady_clock::now();
        parseTimes.push_back(std::chrono::duration<double, std::micro>(parsed - start).count());
        lookupTimes.push_back(std::chrono::duration<double, std::micro>(looked - parsed).count());
    }
    const double lookupMicros = Median(lookupTimes);
    // The rounds repeat the same lookups on the same text, so the total divided by the rounds is
    // the number found in one.
    std::printf("file %zu bytes, %zu lookups (%zu found per round)\n", text.size(), lookups.size(),
                found / static_cast<std::size_t>(rounds));
    std::printf("heap held by the parsed file: %zu bytes = %.1f x the file\n", held,
                static_cast<double>(held) / static_cast<double>(text.size()));
    // Microseconds times 1000 over the number of lookups: 500 us for 2000 lookups is 250 ns each.
    std::printf("parse: %.1f us; all lookups: %.1f us = %.0f ns a lookup (medians of %d rounds)\n",
                Median(parseTimes), lookupMicros,
                lookupMicros * 1000.0 / static_cast<double>(lookups.size()), rounds);
    return 0;
}
