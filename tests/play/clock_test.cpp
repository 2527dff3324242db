// The stage clock: scrolling, the boss phase, the boss stops of every stage
// and the ten of the boss rush, and the game end.
#include "spine_fixture.h"

namespace spine {
namespace {

class StageClock : public SpineFixture {};

struct ClockCase {
    const char* name;
    int stage, stageFrame, gameEnd, bossFight, bossDefeated, timeBonus;
    int wantFrame, wantFight, wantPhase, wantLaunchRise, wantTimeBonus, wantFireRise;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class StageClockFrame : public StageClock, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(StageClockFrame, OneFrameFromEachSituation) {
    const ClockCase& c = GetParam();
    shipAt(320, 408);
    play().stage = c.stage;
    play().stageFrame = c.stageFrame;
    play().gameEnd = c.gameEnd;
    play().bossFight = c.bossFight;
    play().bossDefeated = c.bossDefeated;
    play().bossTimeBonus = c.timeBonus;
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
        game->enemyGroups.groups[g].launchTimer = 10 * g;
    }
    for (BossPart& part : game->bossState.parts) {
        part.fireTimer = 7;
    }
    // The fight's boss is already set up, so its set-up leaves the time
    // bonus as the case has it.
    game->bossState.present = 1;
    frame();
    EXPECT_EQ(play().stageFrame, c.wantFrame);
    EXPECT_EQ(play().bossFight, c.wantFight);
    EXPECT_EQ(play().bossPhase, c.wantPhase);
    EXPECT_EQ(play().bossTimeBonus, c.wantTimeBonus);
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
        EXPECT_EQ(game->enemyGroups.groups[g].launchTimer, 10 * g + c.wantLaunchRise) << g;
    }
    for (const BossPart& part : game->bossState.parts) {
        EXPECT_EQ(part.fireTimer, 7 + c.wantFireRise);
    }
}

// The clock's figures stand written out, as the figures under test: the
// phase at 9000, the map's stop at 9120 and the rush's stops every 912.
INSTANTIATE_TEST_SUITE_P(
    Situations, StageClockFrame,
    ::testing::Values(
        ClockCase{"scrolling", 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0},
        ClockCase{"phase begins at 9000", 3, 8999, 0, 0, 0, 0, 9000, 0, 1, 0, 0, 0},
        ClockCase{"map stops at 9120", 3, 9119, 0, 0, 0, 0, 9120, 0, 1, 0, 0, 0},
        ClockCase{"boss tick", 3, 9120, 0, 0, 0, 500, 9120, 1, 1, 0, 499, 1},
        ClockCase{"boss tick without time left", 3, 9120, 0, 1, 0, 0, 9120, 1, 1, 0, 0, 0},
        ClockCase{"boss beaten", 3, 9120, 0, 0, 1, 300, 9120, 1, 1, 0, 300, 0},
        ClockCase{"game over mid-stage", 2, 5000, 1, 0, 0, 0, 5000, 0, 0, 1, 0, 0},
        ClockCase{"game over in the fight", 2, 9120, 1, 1, 0, 400, 9120, 1, 1, 0, 400, 0},
        ClockCase{"rush: no phase at 9000", 15, 9000, 0, 0, 0, 0, 9001, 0, 0, 1, 0, 0},
        ClockCase{"rush: reaching a stop", 15, 911, 0, 0, 0, 0, 912, 0, 1, 0, 0, 0},
        ClockCase{"rush: boss tick at a stop", 15, 1824, 0, 0, 0, 10, 1824, 1, 1, 0, 9, 1},
        ClockCase{"rush: off the stop", 15, 913, 0, 1, 0, 0, 914, 0, 0, 1, 0, 0},
        ClockCase{"rush: game over scrolls on", 15, 500, 1, 0, 0, 0, 501, 0, 0, 1, 0, 0},
        ClockCase{"rush: game over at a stop", 15, 912, 1, 0, 0, 50, 912, 0, 1, 0, 50, 0},
        ClockCase{"rush: last stop", 15, 9119, 0, 0, 0, 0, 9120, 0, 1, 0, 0, 0}),
    RowName{});

TEST_F(StageClock, OrdinaryStageReachesItsBossAfter9120Frames) {
    shipAt(320, 408);
    play().stage = 4;
    int phaseFrame = 0;
    int fightFrame = 0;
    for (int f = 1; f <= 9125 && fightFrame == 0; ++f) {
        frame();
        if (phaseFrame == 0 && play().bossPhase == 1) phaseFrame = f;
        if (play().bossFight == 1) fightFrame = f;
    }
    EXPECT_EQ(phaseFrame, 9000);
    EXPECT_EQ(fightFrame, 9121);
    EXPECT_EQ(play().stageFrame, 9120);
}

TEST_F(StageClock, BossRushStopsTenTimes) {
    shipAt(320, 408);
    play().stage = 15;
    std::vector<int> stops;
    for (int f = 0; f < 9200 && stops.size() < 11; ++f) {
        frame();
        if (play().bossFight == 1) {
            stops.push_back(play().stageFrame);
            // Beat this boss at once: the stage-clear flow lets the clock go.
            const int before = play().stageFrame;
            advanceStage(&play(), &game->sceneControl, &game->bossState);
            if (play().stage != 15) break;
            frame();
            EXPECT_EQ(play().stageFrame, before + 2);
            EXPECT_EQ(play().bossFight, 0);
        }
    }
    std::vector<int> want;
    // Every 912 frames, written out: the clock's own figure is under test.
    for (int k = 1; k <= 10; ++k) want.push_back(912 * k);
    EXPECT_EQ(stops, want);
    EXPECT_EQ(play().stage, 16);
    EXPECT_EQ(play().bossRushIndex, 10);
}

}  // namespace
}  // namespace spine
