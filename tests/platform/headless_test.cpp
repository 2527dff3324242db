// The headless platform itself: start-up, the clock, closing, input, random
// numbers and the call log.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <random>

#include "platform/headless.h"
#include "platform/kit.h"
#include "fixtures/files.h"

namespace {

struct HeadlessFixture : ::testing::Test {
    void SetUp() override { HeadlessReset(); }
    void TearDown() override { HeadlessReset(); }
};

TEST_F(HeadlessFixture, PresentFailsUntilTheKitIsInitialised) {
    EXPECT_EQ(PresentFrame(), -1);
    EXPECT_EQ(HeadlessFramesPresented(), 0);
    EXPECT_EQ(KitStartupError(), nullptr);
    EXPECT_EQ(InitializeKit(), 0);
    EXPECT_EQ(PresentFrame(), 0);
    ShutdownKit();
    EXPECT_EQ(PresentFrame(), -1);
}

TEST_F(HeadlessFixture, AFailedStartLeavesPresentFailingAndAReason) {
    HeadlessFailInitialize(true);
    EXPECT_EQ(InitializeKit(), -1);
    EXPECT_NE(PresentFrame(), 0);
    EXPECT_NE(KitStartupError(), nullptr);
}

// Another copy of the game: its own open of a folder, locked as the kit
// locks it. -1 when the lock is already taken.
int lockAsAnotherCopy(const std::filesystem::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

TEST_F(HeadlessFixture, TheGuardOnTheDataFolderRefusesASecondCopyWhateverThePath) {
    fixtures::TempFolder temp;
    const std::filesystem::path game = temp.path / "game";
    // The same game reached through a link: the same Data folder.
    std::filesystem::create_directories(game);
    std::filesystem::create_directory_symlink(game, temp.path / "link");
    HeadlessSetBaseFolder(game.string());
    HeadlessGuardDataFolder(true);
    ASSERT_EQ(InitializeKit(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(game / "Data" / "Dat"));
    EXPECT_EQ(HoldsSingleCopyGuard(), 1);
    EXPECT_EQ(lockAsAnotherCopy(temp.path / "link" / "Data" / "Dat"), -1);
    ShutdownKit();
    EXPECT_EQ(HoldsSingleCopyGuard(), 0);

    // Now another copy holds it, reached by the other path.
    const int other = lockAsAnotherCopy(temp.path / "link" / "Data" / "Dat");
    ASSERT_GE(other, 0);
    HeadlessReset();
    HeadlessGuardDataFolder(true);
    EXPECT_EQ(InitializeKit(), -1);
    ASSERT_NE(KitStartupError(), nullptr);
    EXPECT_NE(std::string(KitStartupError()).find("already running"), std::string::npos) << KitStartupError();
    EXPECT_EQ(HoldsSingleCopyGuard(), 0);
    EXPECT_NE(PresentFrame(), 0);
    close(other);
    EXPECT_EQ(InitializeKit(), 0);
    EXPECT_EQ(HoldsSingleCopyGuard(), 1);
}

TEST_F(HeadlessFixture, WhatLiesInPlaceOfTheDatFolderNeverStopsTheGame) {
    // A plain file, a pipe or a link to nowhere where Dat should be: the
    // game starts, guarded by a lock on the Data folder itself.
    fixtures::TempFolder temp;
    const std::filesystem::path dat = temp.path / "Data" / "Dat";
    for (int planted = 0; planted < 3; ++planted) {
        SCOPED_TRACE(planted);
        std::filesystem::create_directories(temp.path / "Data");
        std::filesystem::remove_all(dat);
        if (planted == 0) {
            ASSERT_TRUE(fixtures::writeBytes(dat, {1, 2, 3}));
        } else if (planted == 1) {
            ASSERT_EQ(mkfifo(dat.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink(temp.path / "nowhere", dat);
        }
        HeadlessReset();
        HeadlessSetBaseFolder(temp.path.string());
        HeadlessGuardDataFolder(true);
        ASSERT_EQ(InitializeKit(), 0);
        EXPECT_EQ(HoldsSingleCopyGuard(), 1);
        EXPECT_EQ(lockAsAnotherCopy(temp.path / "Data"), -1);
        EXPECT_FALSE(std::filesystem::exists(temp.path / "nowhere"));
    }
}

TEST_F(HeadlessFixture, TheClockMovesOneSixtiethPerFrameAndByEveryWait) {
    InitializeKit();
    for (int i = 0; i < 60; ++i) PresentFrame();
    EXPECT_DOUBLE_EQ(HeadlessClockMs(), 1000.0);
    WaitMilliseconds(300);
    EXPECT_DOUBLE_EQ(HeadlessClockMs(), 1300.0);
    EXPECT_EQ(HeadlessFramesPresented(), 60);
}

TEST_F(HeadlessFixture, PumpMessagesFailsOnceTheWindowIsClosed) {
    InitializeKit();
    EXPECT_EQ(PumpMessages(), 0);
    HeadlessRequestClose();
    EXPECT_EQ(PumpMessages(), -1);
    EXPECT_EQ(PumpMessages(), -1);
    HeadlessReset();
    EXPECT_EQ(PumpMessages(), 0);
}

TEST_F(HeadlessFixture, PresentShowsTheComposedFrameWhole) {
    InitializeKit();
    DrawRectangle(0, 0, 10, 10, 0xFF0000, 1);
    EXPECT_EQ(HeadlessPresentedFrame()[0], 0u);  // not shown before the present
    PresentFrame();
    EXPECT_EQ(HeadlessPresentedFrame()[0], 0xFF0000u);
    ClearDrawTarget();
    EXPECT_EQ(HeadlessPixel(0, 0), 0u);
    EXPECT_EQ(HeadlessPresentedFrame()[0], 0xFF0000u);
}

TEST_F(HeadlessFixture, ScriptedKeysAndJoypadAreRead) {
    unsigned char keys[KIT_KEY_COUNT];
    std::fill(std::begin(keys), std::end(keys), 7);
    HeadlessSetKey(0x1C, true);
    HeadlessSetKey(0xC8, true);
    ReadKeyboardState(keys);
    for (int k = 0; k < KIT_KEY_COUNT; ++k) EXPECT_EQ(keys[k] != 0, k == 0x1C || k == 0xC8) << k;
    HeadlessReleaseAllKeys();
    ReadKeyboardState(keys);
    for (int k = 0; k < KIT_KEY_COUNT; ++k) EXPECT_EQ(keys[k], 0) << k;
    HeadlessSetJoypad(0x1 | 0x40);
    EXPECT_EQ(ReadJoypadState(1), 0x41);
    EXPECT_EQ(ReadJoypadState(2), 0);
    HeadlessReset();
    EXPECT_EQ(ReadJoypadState(1), 0);
}

uint64_t formula(uint32_t drawn, int n) { return (static_cast<uint64_t>(drawn) * (static_cast<uint64_t>(n) + 1)) >> 32; }

TEST_F(HeadlessFixture, RandomUpToFollowsTheMersenneTwisterFormula) {
    HeadlessSeedRandom(20240611u);
    std::mt19937 reference(20240611u);
    const int limits[] = {1, 2, 3, 6, 99, 359, 639, 65535, 2147483647, 0, -5};
    for (int round = 0; round < 50; ++round)
        for (int n : limits) {
            int expected = n <= 0 ? (reference(), 0) : static_cast<int>(formula(reference(), n));
            int got = RandomUpTo(n);
            ASSERT_EQ(got, expected) << "n " << n << " round " << round;
            if (n > 0) {
                EXPECT_GE(got, 0);
                EXPECT_LE(got, n);
            }
        }
}

TEST_F(HeadlessFixture, RandomStartsFromTheDefaultSeedAndQueuedValuesComeFirst) {
    std::mt19937 reference;  // 5489
    EXPECT_EQ(RandomUpTo(1000), static_cast<int>(formula(reference(), 1000)));
    HeadlessQueueRandom(7);
    HeadlessQueueRandom(500);
    EXPECT_EQ(RandomUpTo(3), 7);
    EXPECT_EQ(RandomUpTo(3), 500);
    // The generator carries on where it stood.
    EXPECT_EQ(RandomUpTo(1000), static_cast<int>(formula(reference(), 1000)));
}

TEST_F(HeadlessFixture, TheLogRecordsCallsWithTheirArguments) {
    InitializeKit();
    DrawRectangle(1, 2, 3, 4, 5, 1);  // before the log is on
    HeadlessEnableLog(true);
    DrawRectangle(1, 2, 3, 4, 0x123, 0);
    DrawCircleAt(9, 8, 7, 0x456, 1);
    DrawImageAt(-3, 4, -1, 1);
    StartSound(-1, SOUND_PLAY_BACKGROUND, 1);
    WaitMilliseconds(300);
    ReadJoypadState(1);
    PresentFrame();
    const auto& log = HeadlessCallLog();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0].op, KitOp::DrawRectangle);
    EXPECT_EQ(log[0].e, 0x123);
    EXPECT_EQ(log[0].f, 0);
    EXPECT_EQ(log[1].op, KitOp::DrawCircleAt);
    EXPECT_EQ(log[1].c, 7);
    EXPECT_EQ(log[1].e, 1);
    EXPECT_EQ(log[2].op, KitOp::DrawImageAt);
    EXPECT_EQ(log[2].a, -3);
    EXPECT_EQ(log[2].result, -1);
    EXPECT_EQ(log[3].op, KitOp::StartSound);
    EXPECT_EQ(log[3].b, SOUND_PLAY_BACKGROUND);
    EXPECT_EQ(log[4].op, KitOp::WaitMilliseconds);
    EXPECT_EQ(log[4].a, 300);
    EXPECT_EQ(log[5].op, KitOp::ReadJoypadState);
    EXPECT_EQ(log[6].op, KitOp::PresentFrame);
    HeadlessClearLog();
    EXPECT_TRUE(HeadlessCallLog().empty());
    HeadlessReset();
    ClearDrawTarget();
    EXPECT_TRUE(HeadlessCallLog().empty());
}

}  // namespace
