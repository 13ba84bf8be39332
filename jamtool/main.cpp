// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "jamtool/jam_tool.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    kelvo::process::PrepareProcess();
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int code = kelvo::jamtool::RunJamTool(arguments, std::cout, std::cerr);
    // A conversion that was done stays done, but a caller that reads what
    // was converted must not take silence for success.
    if (const auto error = kelvo::process::FlushStandardOutput()) {
        std::cerr << "kelvo-jam: write error on standard output: " << *error << '\n';
        return kelvo::jamtool::ExitFailed;
    }
    return code;
}
