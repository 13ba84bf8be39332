// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI suites run inside one QApplication on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

#include "gui_environment.h"

int main(int argc, char** argv) {
    kelvo::testing::GuiEnvironment environment;
    QApplication application(argc, argv);
    kelvo::testing::GuiEnvironment::SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
