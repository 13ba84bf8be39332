// SPDX-License-Identifier: GPL-3.0-or-later
// The program scripts/bench/kill_writes.sh builds and runs. It starts
// itself as a writer that replaces one file through WriteFileAtomically,
// kills it with SIGKILL at a random moment, and right after the kill counts
// the temporary files (".kelvo-*") left in the folder, once every process
// the writer had started has ended too, and checks that the file is the old
// one or the new one, whole.
//
// Both kinds of temporary file are measured in the same run, taking turns:
// the unnamed ones the writer makes where the file system allows, and the
// named ones it falls back to elsewhere, which the "named" writer gets by
// refusing unnamed files through the writer's seam, as such a file system
// does. Two writers: one that saves once and ends, as a program does, killed
// within its run time; one that saves again and again without a pause, the
// worst case, killed within its first 20 ms.
//
//   kill_writes_bench measure FOLDER ROUNDS BYTES
//   kill_writes_bench write TARGET BYTES named|unnamed TIMES   (0: until killed)

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::microseconds;

constexpr const char* Kinds[] = {"named", "unnamed"};

std::vector<std::uint8_t> Contents(std::size_t size, unsigned which) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + which * 101 + i / 4096);
    }
    return bytes;
}

int RefuseUnnamed(const char*, mode_t) {
    errno = EOPNOTSUPP;
    return -1;
}

int Write(const std::string& target, std::size_t size, const std::string& kind, long times) {
    if (kind == "named") {
        kelvo::files::WriteOperations operations = kelvo::files::ReplaceWriteOperations({});
        operations.OpenUnnamed = RefuseUnnamed;
        kelvo::files::ReplaceWriteOperations(operations);
    }
    const std::vector<std::uint8_t> contents[] = {Contents(size, 0), Contents(size, 1)};
    for (long i = 0; times == 0 || i < times; ++i) {
        const kelvo::Result<void> written =
            kelvo::files::WriteFileAtomically(target, contents[i % 2]);
        if (!written) {
            std::fprintf(stderr, "%s: %s\n", target.c_str(), written.Error().Text.c_str());
            return 1;
        }
    }
    return 0;
}

struct Bench {
    std::string Self;
    std::string Folder;
    std::size_t Bytes;
    std::mt19937_64 Random{12};

    std::string FolderOf(const char* writer, const char* kind) const {
        return Folder + "/" + writer + "-" + kind;
    }

    pid_t Start(const std::string& folder, const char* kind, long times) const {
        const std::string target = folder + "/season.kvd";
        const std::string bytes = std::to_string(Bytes);
        const std::string count = std::to_string(times);
        std::vector<char*> argv = {const_cast<char*>(Self.c_str()),
                                   const_cast<char*>("write"),
                                   const_cast<char*>(target.c_str()),
                                   const_cast<char*>(bytes.c_str()),
                                   const_cast<char*>(kind),
                                   const_cast<char*>(count.c_str()),
                                   nullptr};
        pid_t pid = -1;
        if (::posix_spawn(&pid, Self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            std::perror("posix_spawn");
            std::exit(2);
        }
        return pid;
    }

    static int Wait(pid_t pid) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }

    // The shortest of a few whole runs of the writer that saves once.
    Microseconds RunTime(const std::string& folder, const char* kind) const {
        Microseconds best = Microseconds::max();
        for (int run = 0; run < 20; ++run) {
            const Clock::time_point start = Clock::now();
            const int status = Wait(Start(folder, kind, 1));
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(2);
            best = std::min(best, std::chrono::duration_cast<Microseconds>(Clock::now() - start));
        }
        return best;
    }

    // Counts them and removes them, so that each kill is counted by itself
    // (the next write of the file would remove them too).
    static int TakeTemporaries(const std::string& folder) {
        int found = 0;
        DIR* entries = ::opendir(folder.c_str());
        if (entries == nullptr) std::exit(2);
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(entries)) {
            if (std::string(entry->d_name).starts_with(".kelvo-")) names.push_back(entry->d_name);
        }
        ::closedir(entries);
        for (const std::string& name : names) {
            ::unlink((folder + "/" + name).c_str());
            ++found;
        }
        return found;
    }

    bool Whole(const std::string& folder) const {
        const kelvo::Result<kelvo::files::Bytes> read =
            kelvo::files::ReadWholeFile(folder + "/season.kvd", Bytes);
        return read && (*read == Contents(Bytes, 0) || *read == Contents(Bytes, 1));
    }

    struct Count {
        int Left = 0;
        int Torn = 0;
        int KilledWhileRunning = 0;
    };

    Count KillRound(const std::string& folder, const char* kind, long times, Microseconds within) {
        Count count;
        std::uniform_int_distribution<long> delay(0, within.count());
        const pid_t writer = Start(folder, kind, times);
        std::this_thread::sleep_for(Microseconds(delay(Random)));
        ::kill(writer, SIGKILL);
        const int status = Wait(writer);
        count.KilledWhileRunning = WIFSIGNALED(status) ? 1 : 0;
        // A child the writer had started for its rename comes back to us
        // (we reap orphans); counted once it is gone too, as it would be
        // a moment later anyway.
        while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
        count.Left = TakeTemporaries(folder);
        count.Torn = Whole(folder) ? 0 : 1;
        return count;
    }
};

int Measure(const std::string& self, const std::string& folder, int rounds, std::size_t bytes) {
    Bench bench{self, folder, bytes};
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("prctl");
        return 2;
    }
    struct Writer {
        const char* Name;
        const char* Title;
        long Times;
    };
    const Writer writers[] = {
        {"once", "a program that saves once and ends, killed within its run time", 1},
        {"loop", "a program that saves without a pause (worst case), killed within 20 ms", 0},
    };
    bool goal = true;
    for (const Writer& writer : writers) {
        // The same spread for both kinds: the longer run time of the two.
        Microseconds within(writer.Times == 1 ? 0 : 20000);
        for (const char* kind : Kinds) {
            const std::string place = bench.FolderOf(writer.Name, kind);
            if (::mkdir(place.c_str(), 0700) != 0) return 2;
            const Microseconds runTime = bench.RunTime(place, kind);
            if (writer.Times == 1) within = std::max(within, runTime * 6 / 5);
        }
        Bench::Count counts[2];
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                const Bench::Count one = bench.KillRound(bench.FolderOf(writer.Name, Kinds[k]),
                                                         Kinds[k], writer.Times, within);
                counts[k].Left += one.Left;
                counts[k].Torn += one.Torn;
                counts[k].KilledWhileRunning += one.KilledWhileRunning;
            }
        }
        std::printf("%s (kills spread over %.1f ms)\n", writer.Title,
                    static_cast<double>(within.count()) / 1000);
        std::printf("  %-26s %12s %14s %16s\n", "temporary files", "kills", "files left",
                    "files torn");
        for (int k = 0; k < 2; ++k) {
            std::printf("  %-26s %12d %14d %16d\n",
                        k == 0 ? "named (the fallback)" : "unnamed until the rename",
                        counts[k].KilledWhileRunning, counts[k].Left, counts[k].Torn);
            goal = goal && counts[k].Torn == 0;
        }
        if (writer.Times == 1) goal = goal && counts[1].Left * 500 <= std::max(rounds, 500);
    }
    std::printf("(kills: those that found the writer still running, of %d)\n", rounds);
    std::printf(
        "goal (a program that saves once: at most 1 file left per 500 kills with "
        "unnamed temporary files; no file ever torn): %s\n",
        goal ? "met" : "NOT met");
    return goal ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "write") {
        return Write(args[1], std::strtoul(args[2].c_str(), nullptr, 10), args[3],
                     std::atol(args[4].c_str()));
    }
    if (args.size() == 4 && args[0] == "measure") {
        return Measure(argv[0], args[1], std::atoi(args[2].c_str()),
                       std::strtoul(args[3].c_str(), nullptr, 10));
    }
    std::fprintf(stderr,
                 "usage: kill_writes_bench measure FOLDER ROUNDS BYTES\n"
                 "       kill_writes_bench write TARGET BYTES named|unnamed TIMES\n");
    return 2;
}
