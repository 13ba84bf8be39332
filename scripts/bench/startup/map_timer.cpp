// SPDX-License-Identifier: GPL-3.0-or-later
// map_timer [--timeout SECONDS] -- PROGRAM [ARGUMENTS...]
//
// Starts PROGRAM and prints, on one line, the milliseconds from just before
// its start to the moment the X server maps its first top-level window,
// then its resident and proportional set sizes at that moment in KiB; then
// ends the program. The timer listens to the root window's structure
// events before the program starts, so the map is seen as it happens, with
// no polling (and, with no window manager, with no reparenting between).

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double Milliseconds(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 +
           static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

// A "Name:   123 kB" line of a /proc file, in KiB, or -1.
long Field(const std::string& file, const char* name) {
    std::ifstream in(file);
    std::string line;
    const std::size_t length = std::strlen(name);
    while (std::getline(in, line)) {
        if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':') {
            return std::atol(line.c_str() + length + 1);
        }
    }
    return -1;
}

void End(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    double timeoutSeconds = 20;
    if (first + 1 < argc && std::strcmp(argv[first], "--timeout") == 0) {
        timeoutSeconds = std::atof(argv[first + 1]);
        first += 2;
    }
    if (first < argc && std::strcmp(argv[first], "--") == 0) ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: map_timer [--timeout SECONDS] -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 1;
    }
    const int connection = ConnectionNumber(display);
    fcntl(connection, F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("map_timer: exec");
        _exit(127);
    }
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect)
                continue;
            timespec mapped{};
            clock_gettime(CLOCK_MONOTONIC, &mapped);
            const std::string status = "/proc/" + std::to_string(child) + "/status";
            const std::string rollup = "/proc/" + std::to_string(child) + "/smaps_rollup";
            const long rss = Field(status, "VmRSS");
            const long pss = Field(rollup, "Pss");
            std::printf("%.2f %ld %ld\n", Milliseconds(start, mapped), rss, pss);
            End(child);
            return 0;
        }
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double left = timeoutSeconds * 1e3 - Milliseconds(start, now);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "map_timer: %s ended before showing a window\n", argv[first]);
            return 1;
        }
        if (left <= 0) {
            std::fprintf(stderr, "map_timer: %s showed no window in %.0f s\n", argv[first],
                         timeoutSeconds);
            End(child);
            return 1;
        }
        pollfd wait{connection, POLLIN, 0};
        poll(&wait, 1, left < 50 ? static_cast<int>(left) + 1 : 50);
    }
}
