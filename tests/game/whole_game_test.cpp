// The whole game through the real main loop with the build's Data folder:
// from the title into a game, every stage and every boss, the ending and the
// high-score table, on each difficulty. The test flies the ship for the
// player: it keeps it out of harm through the records and puts it under a
// live weak point of the boss; everything else is the game's own doing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/game_context.h"
#include "common/input.h"
#include "play/clock.h"
#include "fixtures/files.h"

namespace {

namespace fs = std::filesystem;

// What a boss looks like when it is set up: the kind in each slot (0 none).
struct BossSeen {
    int stage;
    int rushIndex;
    int kinds[BOSS_PART_COUNT];
};

const BossSeen EXPECTED_BOSSES[] = {
    {1, 1, {1, 0, 0, 0}},    {2, 1, {2, 0, 0, 0}},    {3, 1, {3, 0, 0, 0}},    {4, 1, {4, 0, 0, 0}},
    {5, 1, {5, 0, 0, 0}},    {6, 1, {6, 0, 0, 0}},    {7, 1, {7, 0, 0, 0}},    {8, 1, {8, 0, 0, 0}},
    {9, 1, {9, 0, 0, 0}},    {10, 1, {9, 0, 0, 0}},   {11, 1, {10, 0, 0, 0}},  {12, 1, {10, 0, 0, 0}},
    {13, 1, {11, 0, 0, 0}},  {14, 1, {11, 0, 0, 0}},  {15, 1, {1, 1, 0, 0}},   {15, 2, {2, 1, 1, 0}},
    {15, 3, {3, 3, 0, 0}},   {15, 4, {8, 13, 13, 0}}, {15, 5, {6, 6, 0, 0}},   {15, 6, {9, 13, 13, 0}},
    {15, 7, {10, 13, 13, 0}}, {15, 8, {9, 9, 0, 0}},  {15, 9, {12, 14, 14, 0}}, {15, 10, {11, 11, 0, 0}},
    {16, 1, {15, 16, 17, 17}},
};
constexpr size_t BOSS_COUNT = sizeof EXPECTED_BOSSES / sizeof EXPECTED_BOSSES[0];

class WholeGame : public ::testing::TestWithParam<int> {
protected:
    fixtures::TempFolder folder{"korvath-whole-game"};
    std::unique_ptr<GameContext> game;

    void SetUp() override {
        // The build's pictures, sounds and music; the two data files of this
        // run stay in a folder of its own.
        const fs::path built = fs::path(KORVATH_BINARY_DIR) / "Data";
        ASSERT_TRUE(fs::exists(built / "Graphic" / "Boss17.bmp"));
        fs::create_directories(folder.path / "Data" / "Dat");
        for (const char* sub : {"Graphic", "Sound", "Music"}) {
            fs::create_directory_symlink(built / sub, folder.path / "Data" / sub);
        }
        HeadlessReset();
        HeadlessSetBaseFolder(folder.path.string());
        game = std::make_unique<GameContext>();
        ASSERT_EQ(gameStartup(game.get()), 0);
        // The generated pictures must all have loaded.
        for (int kind = 1; kind <= BOSS_PART_KINDS; ++kind) {
            int width = 0;
            int height = 0;
            GetImageSize(game->graphicTable.handles[585 + kind], &width, &height);
            ASSERT_GT(width * height, 0) << kind;
        }
    }
    void TearDown() override {
        gameShutdown(game.get());
        HeadlessReset();
    }

    PlayState& play() { return game->playState; }

    void frame() { ASSERT_EQ(gameRunFrame(game.get()), 0); }

    // One frame with exactly these keys held.
    void frameHolding(std::initializer_list<int> keys) {
        HeadlessReleaseAllKeys();
        for (int key : keys) HeadlessSetKey(key, true);
        frame();
    }

    // The test shortens the flight between bosses: the stage clock jumps to
    // shortly before the map's next stop, early enough on an ordinary stage
    // for the boss phase to hold the enemy waves back first.
    void skipAhead() {
        PlayState& p = play();
        if (p.bossFight != 0 || p.stageCleared != 0 || p.stageFrame < 1) return;
        const bool rush = p.stage == 15;
        const int stop = rush ? BOSS_RUSH_INTERVAL * p.bossRushIndex : STAGE_SCROLL_FRAMES;
        const int from = stop - (rush ? 30 : 200);
        if (p.stageFrame < from) p.stageFrame = from;
    }

    // The pilot: never hit, and under the first live weak point it can reach
    // while a boss fights, so the shots of each volley meet it at once.
    void fly() {
        PlayState& p = play();
        p.invincibleFrames = 100;
        if (p.entryFrames > 0) return;
        const BossState& boss = game->bossState;
        if (p.bossFight == 1 && boss.present == 1 && boss.defeated == 0) {
            for (const BossPart& part : boss.parts) {
                if (part.active != 1 || part.destroyed != 0 || part.exploding != 0) continue;
                for (const BossTarget& target : part.targets) {
                    const bool live = target.active == 1 && target.destroyed == 0;
                    if (live && target.y >= 0.0f && target.y <= 440.0f && target.x >= 12.0f &&
                        target.x <= 628.0f) {
                        p.playerX = target.x;
                        p.playerY = target.y + 16.0f;
                        return;
                    }
                }
            }
        }
        p.playerX = 320.0f;
        p.playerY = 440.0f;
    }
};

TEST_P(WholeGame, FromTheTitleThroughEveryBossToTheEndingAndTheHighScores) {
    const int difficulty = GetParam();
    const auto started = std::chrono::steady_clock::now();

    // Title: start. Difficulty: move the cursor from normal, then decide.
    frameHolding({KEY_ENTER});
    ASSERT_EQ(game->sceneControl.scene, SCENE_DIFFICULTY);
    frameHolding({});
    if (difficulty != 2) {
        frameHolding({difficulty == 1 ? KEY_UP : KEY_DOWN});
        frameHolding({});
    }
    frameHolding({KEY_ENTER});
    ASSERT_EQ(game->sceneControl.scene, SCENE_PLAY);
    ASSERT_EQ(game->sceneControl.difficulty, difficulty);
    // The pilot's only help with the fight: the fully powered weapon.
    play().weaponLevel = 3;

    std::vector<BossSeen> bossesSeen;
    std::vector<std::pair<int, int>> clears;  // stage and rush index at each clear
    std::vector<int> clearedScores;
    bool wasPresent = false;
    bool wasCleared = false;
    int frames = 0;
    constexpr int FRAME_LIMIT = 400000;
    while (game->sceneControl.scene == SCENE_PLAY && frames < FRAME_LIMIT) {
        skipAhead();
        fly();
        frameHolding({KEY_ENTER});
        ++frames;
        ASSERT_EQ(play().gameEnd, 0) << "stage " << play().stage;
        const BossState& boss = game->bossState;
        const bool present = boss.present == 1 && boss.defeated == 0;
        if (present && !wasPresent) {
            BossSeen seen{play().stage, play().stage == 15 ? play().bossRushIndex : 1, {}};
            for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
                seen.kinds[slot] = boss.parts[slot].active == 1 ? boss.parts[slot].kind : 0;
            }
            bossesSeen.push_back(seen);
            // Set up where the map stops: at the end, or at a stop of the rush.
            if (play().stage == 15) {
                EXPECT_EQ(play().stageFrame, BOSS_RUSH_INTERVAL * play().bossRushIndex);
            } else {
                EXPECT_EQ(play().stageFrame, STAGE_SCROLL_FRAMES);
            }
        }
        wasPresent = present;
        if (play().stageCleared == 1 && !wasCleared) {
            clears.emplace_back(play().stage, play().bossRushIndex);
            clearedScores.push_back(play().score);
        }
        wasCleared = play().stageCleared == 1;
    }
    ASSERT_EQ(game->sceneControl.scene, SCENE_ENDING)
        << "after " << frames << " frames on stage " << play().stage << " boss " << play().bossRushIndex
        << ", bosses set up " << bossesSeen.size() << ", cleared " << clears.size() << ", fight "
        << play().bossFight << ", clock " << play().stageFrame;

    ASSERT_EQ(bossesSeen.size(), BOSS_COUNT);
    for (size_t i = 0; i < BOSS_COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bossesSeen[i].stage, EXPECTED_BOSSES[i].stage);
        EXPECT_EQ(bossesSeen[i].rushIndex, EXPECTED_BOSSES[i].rushIndex);
        for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
            EXPECT_EQ(bossesSeen[i].kinds[slot], EXPECTED_BOSSES[i].kinds[slot]) << slot;
        }
    }
    ASSERT_EQ(clears.size(), BOSS_COUNT);
    for (size_t i = 0; i < BOSS_COUNT; ++i) {
        EXPECT_EQ(clears[i].first, EXPECTED_BOSSES[i].stage) << i;
        if (clears[i].first == 15) {
            EXPECT_EQ(clears[i].second, EXPECTED_BOSSES[i].rushIndex) << i;
        }
        if (i > 0) {
            EXPECT_GT(clearedScores[i], clearedScores[i - 1]) << i;
        }
    }

    // The ending shows the score; input is taken after its short guard, and
    // leaving it records the score in the table of this difficulty.
    const int finalScore = play().score;
    EXPECT_GE(finalScore, clearedScores.back());
    for (int i = 0; i < 12; ++i) frameHolding({});
    ASSERT_EQ(game->sceneControl.scene, SCENE_ENDING);
    frameHolding({KEY_ENTER});
    ASSERT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(game->highScoreTable.scoreTables[difficulty - 1][0], finalScore);
    for (int other = 1; other <= 3; ++other) {
        if (other != difficulty) {
            EXPECT_EQ(game->highScoreTable.scoreTables[other - 1][0], 0);
        }
    }
    EXPECT_EQ(play().score, 0);  // a fresh game waits
    EXPECT_EQ(play().stage, 1);

    // The high-score file holds the same table.
    const auto bytes = fixtures::readBytes(folder.path / "Data" / "Dat" / "Save.dat");
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), 612u);
    const size_t at = static_cast<size_t>(difficulty - 1) * 51 * 4;
    const uint32_t stored = (*bytes)[at] | (*bytes)[at + 1] << 8 | (*bytes)[at + 2] << 16 |
                            static_cast<uint32_t>((*bytes)[at + 3]) << 24;
    EXPECT_EQ(static_cast<int>(stored), finalScore);

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("difficulty %d: %d play frames, score %d, %.1f s\n", difficulty, frames, finalScore, seconds);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, WholeGame, ::testing::Values(1, 2, 3));

}  // namespace
