// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "jamtool/jam_tool.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    // Run once for every texture of a batch: written without iostreams,
    // whose set-up would take a good part of each run.
    kelvo::process::PrepareDescriptors();
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string out;
    std::string err;
    int code = kelvo::jamtool::RunJamTool(arguments, out, err);
    kelvo::process::WriteStandardError(err);
    // A conversion that was done stays done, but a caller that reads what
    // was converted must not take silence for success.
    if (const auto error = kelvo::process::WriteStandardOutput(out)) {
        kelvo::process::WriteStandardError("kelvo-jam: write error on standard output: " + *error +
                                           '\n');
        code = kelvo::jamtool::ExitFailed;
    }
    return code;
}
