// SPDX-License-Identifier: GPL-3.0-or-later
/* Runs a program and prints its peak resident set in KiB, as the system
 * accounts it for the finished child. A small C program of its own, since a
 * child forked from a large one (Python) starts with the parent's pages
 * counted, and the peak keeps them through the exec.
 *
 * Usage: peak_memory PROGRAM [ARGUMENT ...]
 */
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const pid_t child = fork();
    if (child == 0) {
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, 1);
        dup2(nothing, 2);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return 1;
    printf("%ld\n", usage.ru_maxrss);
    return 0;
}
