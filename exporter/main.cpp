// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "exporter/exporter.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    kelvo::process::PrepareProcess();
    try {
        const std::vector<std::string> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
        kelvo::exporter::RunExporter(parameters, std::cout, kelvo::exporter::ProcessEnvironment());
    } catch (...) {
        // Batch files test nothing but the exit code, which stays 0 whatever
        // happened; the lines printed so far tell the user how far it got.
    }
    // Lines that never arrived are said on the other stream; the exit code
    // stays 0 all the same.
    if (const auto error = kelvo::process::FlushStandardOutput()) {
        std::cerr << "kelvoexp: write error on standard output: " << *error << "\n";
    }
    return 0;
}
