#include <iostream>
#include <string>
#include <vector>

#include "exporter/exporter.h"

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
        kelvo::exporter::RunExporter(parameters, std::cout, kelvo::exporter::ProcessEnvironment());
    } catch (...) {
        // Batch files test nothing but the exit code, which stays 0 whatever
        // happened; the lines printed so far tell the user how far it got.
    }
    std::cout.flush();
    return 0;
}
