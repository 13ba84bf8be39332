#include <iostream>

#include "jamtool/jam_tool.h"

int main(int argc, char** argv) {
    return kelvo::jamtool::RunJamTool(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                      std::cerr);
}
