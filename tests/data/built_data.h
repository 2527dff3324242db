// The Data folder of the build, read through the headless kit as the game
// reads it.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/kit.h"

class BuiltDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessReset();
        HeadlessSetBaseFolder(KORVATH_BINARY_DIR);
        ASSERT_EQ(InitializeKit(), 0);
    }
    void TearDown() override { HeadlessReset(); }
};
