// Sounds in the headless kit: a fresh kit for each test, and loading a
// music track and checking what comes of it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/files.h"
#include "platform/core/core.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace fixtures {

// A fresh headless kit, its files read from nowhere in particular, and a
// folder of the test's own for the files it makes.
struct SoundKitTest : ::testing::Test {
    TempFolder temp;
    void SetUp() override {
        HeadlessReset();
        HeadlessSetBaseFolder("");
        InitializeKit();
    }
    void TearDown() override { HeadlessReset(); }
};

// Loads `path` as a track and checks what comes of it. With `why` nullptr
// it loads and plays, and nothing is said; otherwise it is refused, nothing
// of it is held, and `why` is said of it once. Gives the handle, or -1.
inline int expectTrackLoad(const std::string& path, const char* why) {
    const int track = LoadSoundFile(path.c_str(), 3, -1);
    if (why != nullptr) {
        EXPECT_EQ(track, -1);
        EXPECT_EQ(HeadlessSoundCount(), 0);
        EXPECT_EQ(coreSoundSamplesHeld(), 0);
        EXPECT_EQ(HeadlessReports(), std::vector<std::string>{"cannot load " + path + ": " + why});
        return -1;
    }
    EXPECT_GE(track, 0);
    if (track < 0) return -1;
    StartSound(track, SOUND_PLAY_BACKGROUND, 1);
    EXPECT_EQ(IsSoundPlaying(track), 1);
    EXPECT_EQ(HeadlessReports(), std::vector<std::string>{});
    return track;
}

}  // namespace fixtures
