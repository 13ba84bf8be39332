#include <iostream>

#include "cli/commands.h"

int main(int argc, char** argv) {
    const kelvo::cli::Arguments arguments(argv + 1, argv + argc);
    return kelvo::cli::RunCli(arguments, std::cout, std::cerr);
}
