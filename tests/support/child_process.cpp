// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace kelvo::testing {

namespace {

// Runs a program in a forked child under the given conditions, waits for it and returns how it
// ended and what it wrote. Output is captured in temporary files, not pipes, so the parent can
// wait first and read afterwards without a full pipe blocking the child. RunChild prepares all
// memory and files before the fork; BecomeProgram then sets limit, folder and descriptors, in that
// order, and replaces itself with the program.
std::string ReadBack(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char chunk[4096];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file)) text.append(chunk, n);
    std::fclose(file);
    return text;
}

// In the child between fork and exec: only system calls, no allocation.
[[noreturn]] void BecomeProgram(char* const* argv, const ChildConditions& conditions, int outFd,
                                int errFd, int fileFd) {
    // Soft and hard limit are equal, so an unprivileged program cannot raise it again. It survives
    // exec and also applies to the captured output. A failed setup exits with 126, a failed exec
    // with 127.
    if (conditions.FileSizeLimit) {
        const rlimit limit{*conditions.FileSizeLimit, *conditions.FileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    }
    if (!conditions.Folder.empty() && ::chdir(conditions.Folder.c_str()) != 0) ::_exit(126);
    ::dup2(fileFd >= 0 ? fileFd : outFd, 1);
    ::dup2(errFd, 2);
    // The test for above 2 keeps the standard descriptors and also skips a fileFd of -1.
    for (const int spare : {outFd, errFd, fileFd}) {
        if (spare > 2) ::close(spare);
    }
    const auto& closed = conditions.ClosedDescriptors;
    // Closing comes last, because dup2 would open 1 and 2 again.
    for (int fd = 0; fd <= 2; ++fd) {
        if (std::find(closed.begin(), closed.end(), fd) != closed.end()) ::close(fd);
    }
    ::execv(argv[0], argv);
    ::_exit(127);
}

}  // namespace

ChildResult RunChild(const std::vector<std::string>& argv, const ChildConditions& conditions) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (out == nullptr || err == nullptr)
        throw std::runtime_error("no temporary file for the child's output");
    int fileFd = -1;
    if (!conditions.StandardOutputFile.empty()) {
        fileFd = ::open(conditions.StandardOutputFile.c_str(), O_WRONLY | O_CLOEXEC);
        if (fileFd < 0) throw std::runtime_error("cannot open " + conditions.StandardOutputFile);
    }
    // A writable copy, as execv takes char* and not const char*. The pointers refer into it, so it
    // must not change after they are collected.
    std::vector<std::string> arguments = argv;
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0)
        BecomeProgram(pointers.data(), conditions, ::fileno(out), ::fileno(err), fileFd);
    // Only the child needs this file; the parent's descriptor is closed at once.
    if (fileFd >= 0) ::close(fileFd);

    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    ChildResult result;
    result.Exited = WIFEXITED(status);
    // WEXITSTATUS means something only after a normal exit; a killed child gets -1 here and its
    // signal number below.
    result.ExitCode = result.Exited ? WEXITSTATUS(status) : -1;
    result.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.Out = ReadBack(out);
    result.Err = ReadBack(err);
    return result;
}

}  // namespace kelvo::testing
