// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/files.h"
#include "platform/paths.h"

extern char** environ;

namespace kelvo::process {

namespace {

// posix_spawn's file actions are freed on every path out of Start.
class FileActions {
public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
public:
    SpawnAttributes() { ::posix_spawnattr_init(&attributes_); }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    posix_spawnattr_t* Get() { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

// The child enters the working folder before it runs the program, so a
// relative "./tool" would be looked for there; it is meant from here.
std::string ProgramFromHere(const std::string& program) {
    if (program.empty() || program.front() == '/' || program.find('/') == std::string::npos)
        return program;
    return paths::Join(files::CurrentFolder(), program);
}

Ending EndingOf(int status) {
    if (WIFEXITED(status)) return Ending{WEXITSTATUS(status)};
    return Ending{std::nullopt};
}

}  // namespace

std::optional<int> RunAndWait(const std::string& program,
                              const std::vector<std::string>& arguments) {
    Result<ChildProcess> child = ChildProcess::Start(program, arguments);
    if (!child) return std::nullopt;
    return child->Wait().ExitStatus;
}

namespace {

void OpenClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open() returns the lowest free descriptor, which is this one.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) ::close(opened);
    }
}

std::string Reason(int error) { return std::generic_category().message(error); }

// 0 when every byte of text went to fd, else the reason of the write that
// failed; a write that took nothing and gave no reason is a failure too.
int WriteWhole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

void PrepareDescriptors() {
    OpenClosedStandardStreams();
    ::signal(SIGXFSZ, SIG_IGN);
}

std::optional<std::string> WriteStandardOutput(std::string_view text) {
    if (const int error = WriteWhole(STDOUT_FILENO, text); error != 0) return Reason(error);
    return std::nullopt;
}

void WriteStandardError(std::string_view text) {
    [[maybe_unused]] const int ignored = WriteWhole(STDERR_FILENO, text);
}

std::optional<std::string> Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

Result<ChildProcess> ChildProcess::Start(const std::string& program,
                                         const std::vector<std::string>& arguments,
                                         const StartOptions& options) {
    const std::string path = ProgramFromHere(program);
    std::vector<std::string> argvStrings;
    argvStrings.reserve(arguments.size() + 1);
    argvStrings.push_back(program);
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : argvStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    FileActions actions;
    if (!options.WorkingFolder.empty()) {
        const int added =
            ::posix_spawn_file_actions_addchdir_np(actions.Get(), options.WorkingFolder.c_str());
        if (added != 0) return SystemError(added);
    }
    if (!options.OutputFile.empty()) {
        const int opened = ::posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO,
                                                              options.OutputFile.c_str(),
                                                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (opened != 0) return SystemError(opened);
        const int copied =
            ::posix_spawn_file_actions_adddup2(actions.Get(), STDOUT_FILENO, STDERR_FILENO);
        if (copied != 0) return SystemError(copied);
    }
    // The program ignores SIGXFSZ for itself; the one it starts gets the
    // default back, as it would from any other caller.
    SpawnAttributes attributes;
    sigset_t defaults;
    ::sigemptyset(&defaults);
    ::sigaddset(&defaults, SIGXFSZ);
    ::posix_spawnattr_setsigdefault(attributes.Get(), &defaults);
    short flags = POSIX_SPAWN_SETSIGDEF;
    if (options.OwnProcessGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        ::posix_spawnattr_setpgroup(attributes.Get(), 0);
    }
    ::posix_spawnattr_setflags(attributes.Get(), flags);
    pid_t child = 0;
    // posix_spawnp gives its failure as its value, not in errno.
    const int spawned =
        ::posix_spawnp(&child, path.c_str(), actions.Get(), attributes.Get(), argv.data(), environ);
    if (spawned != 0) return SystemError(spawned);
    return ChildProcess(child, options.OwnProcessGroup);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)), ownGroup_(other.ownGroup_), ending_(other.ending_) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        if (Running()) Stop();
        pid_ = std::exchange(other.pid_, 0);
        ownGroup_ = other.ownGroup_;
        ending_ = other.ending_;
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    if (Running()) Stop();
}

void ChildProcess::Signal(int signal) const { ::kill(ownGroup_ ? -pid_ : pid_, signal); }

std::optional<Ending> ChildProcess::Collect(bool block) {
    if (ending_ || pid_ <= 0) return ending_;
    int status = 0;
    for (;;) {
        const pid_t result = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
        if (result == pid_) {
            ending_ = EndingOf(status);
            return ending_;
        }
        if (result == 0) return std::nullopt;
        if (errno != EINTR) {
            // Someone else collected it (a handler of SIGCHLD): it has ended,
            // and how is lost.
            ending_ = Ending{std::nullopt};
            return ending_;
        }
    }
}

std::optional<Ending> ChildProcess::Poll() { return Collect(false); }

Ending ChildProcess::Wait() { return *Collect(true); }

Ending ChildProcess::Stop(std::chrono::milliseconds grace) {
    if (!Running()) return ending_.value_or(Ending{});
    Signal(SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto ended = Poll()) {
            // The program is gone; what it left in its group goes too.
            if (ownGroup_) Signal(SIGKILL);
            return *ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Signal(SIGKILL);
    return Wait();
}

}  // namespace kelvo::process
