// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/commands.h"
#include "platform/process.h"

// Prepares the process, passes the arguments without the program name to RunCli and flushes
// standard output last, so that a failed write there turns any exit code into 1.
int main(int argc, char** argv) {
    kelvo::process::PrepareProcess();
    const kelvo::cli::Arguments arguments(argv + 1, argv + argc);
    const int code = kelvo::cli::RunCli(arguments, std::cout, std::cerr);
    if (const auto error = kelvo::process::FlushStandardOutput()) {
        kelvo::cli::PrintingReporter(std::cerr).Error(
            "kelvo-cli: write error on standard output: " + *error);
        return 1;
    }
    return code;
}
