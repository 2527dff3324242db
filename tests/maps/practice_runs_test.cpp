// A practice of every stage played through the real play frame, from the
// stage's first frame to its boss: no ground target may stand on the screen
// when the stage starts or while a boss is fought. The boss rush is followed
// through all ten of its stops; its seventh stop alone shows targets, the
// eight small targets of its notch.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "common/input.h"
#include "common/resource_indices.h"
#include "ground/ground_support.h"
#include "play/audio.h"
#include "play/clock.h"
#include "play/play_state.h"
#include "shell/game_context.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;

class PracticeRun : public ::testing::TestWithParam<int> {
protected:
    std::unique_ptr<GameContext> game = std::make_unique<GameContext>();
    PlayState& play() { return game->playState; }

    void SetUp() override {
        HeadlessReset();
        InitializeKit();
        resetPlayRecords(game.get());
        fixtures::fakeImageHandles(game.get(), GRAPHIC_HANDLE_BASE);
        fixtures::fakeSoundHandles(game.get(), SOUND_HANDLE_BASE);
        // A stage-clear track that cannot play lets its wait count by frames.
        game->soundTable.handles[MUSIC_STAGE_CLEAR] = -1;
        HeadlessEnableLog(false);
        // A practice of the stage, started the way the difficulty menu starts it.
        game->sceneControl = SceneControl{SCENE_PLAY, 2, 1};
        play().stage = GetParam();
        play().loadStageRequest = 1;
    }

    // One frame as the main loop runs it, the ship kept out of harm's way so
    // the run reaches the boss whatever flies at it.
    void frame() {
        play().invincibleFrames = 1000;
        play().lives = 9;
        ClearDrawTarget();
        ReadKeyboardState(game->keyStateBuffer);
        updateKeyHoldFrames(game->keyStateBuffer);
        runPlayFrame(game.get());
    }

    // The cells of the standing ground targets any part of which is on the
    // 480-pixel screen (a building's block is 64 pixels square).
    CellSet targetsOnScreen() const {
        CellSet cells;
        for (const GroundTarget& target : game->groundTargets.targets) {
            if (target.active == 0 || target.destroyed == 1) continue;
            const bool building = target.radius == 32;
            const int top = target.y - (building ? 31 : 15);
            const int bottom = top + (building ? 64 : 32);
            if (bottom > 0 && top < 480) cells.insert({target.row, target.column});
        }
        return cells;
    }

    // Frames of a boss fight, the screen checked in each; the scroll must
    // stand still meanwhile.
    void watchBossFight(const CellSet& allowed, const std::string& where) {
        const int frameAtStop = play().stageFrame;
        for (int i = 0; i < 30; ++i) {
            frame();
            ASSERT_EQ(play().bossFight, 1) << where;
            ASSERT_EQ(play().stageFrame, frameAtStop) << where;
            ASSERT_EQ(targetsOnScreen(), allowed) << where << ", fight frame " << i;
        }
    }

    // Plays on until the scroll stops for a boss; false if it never does.
    bool playToTheNextBoss() {
        for (int i = 0; i <= STAGE_SCROLL_FRAMES + 2 && play().bossFight == 0; ++i) {
            frame();
            if (play().gameEnd != 0) return false;
        }
        return play().bossFight == 1;
    }
};

TEST_P(PracticeRun, NoTargetOnScreenAtTheStartOrDuringABossFight) {
    frame();  // the stage loads and its first frame runs
    ASSERT_EQ(play().loadStageRequest, 0);
    ASSERT_EQ(play().stage, GetParam());
    ASSERT_LE(play().stageFrame, 1);
    EXPECT_EQ(targetsOnScreen(), CellSet{}) << "first screen";

    if (GetParam() != BOSS_RUSH_STAGE) {
        ASSERT_TRUE(playToTheNextBoss());
        EXPECT_EQ(play().stageFrame, STAGE_SCROLL_FRAMES);
        watchBossFight(CellSet{}, "boss fight");
        return;
    }
    // The seventh boss of the rush is fought over the stepped structure, with
    // the notch in its outline at the bottom edge of the screen: the eight
    // small targets laid in that notch stay in view, standing still like the
    // map, and can be shot while that boss is fought.
    const CellSet notch = {{99, 8}, {99, 9}, {99, 10}, {99, 11}, {100, 8}, {100, 9}, {100, 10}, {100, 11}};
    for (int stop = 1; stop <= 10; ++stop) {
        const std::string where = "stop " + std::to_string(stop);
        ASSERT_TRUE(playToTheNextBoss()) << where;
        EXPECT_EQ(play().stageFrame, BOSS_RUSH_INTERVAL * stop) << where;
        EXPECT_EQ(play().bossRushIndex, stop) << where;
        watchBossFight(stop == 7 ? notch : CellSet{}, where);
        if (stop == 10) break;
        // The boss of this stop falls; after the stage-clear wait the clock
        // leaves the stop for the next one.
        play().bossDefeated = 1;
        play().stageCleared = 1;
        for (int i = 0; i <= STAGE_CLEAR_WAIT + 2 && play().bossFight == 1; ++i) frame();
        ASSERT_EQ(play().bossFight, 0) << where << " never released";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, PracticeRun, ::testing::Range(1, 17),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

}  // namespace
