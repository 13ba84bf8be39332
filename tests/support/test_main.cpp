// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the suites without a GUI: the tests run in an environment of
// their own making.

#include <gtest/gtest.h>

#include "tests/support/test_environment.h"

int main(int argc, char** argv) {
    const kelvo::testing::TestEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
