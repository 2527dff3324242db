// Stage load: the grid copy and one ground target per shootable cell.
#include "ground_support.h"

#include <cstring>

namespace {

struct KindCase {
    int code;
    int hp;
    int score;
    int radius;
};

void PrintTo(const KindCase& k, std::ostream* os) {
    *os << "code " << k.code << ": hp " << k.hp << ", score " << k.score << ", radius " << k.radius;
}

class StageLoadKinds : public GroundTest, public ::testing::WithParamInterface<KindCase> {};

// The code at row 290, column 7 is the only target cell, so it fills slot 0 alone, standing and
// not exploding.
TEST_P(StageLoadKinds, CodeGivesItsHitPointsScoreAndRadius) {
    const KindCase kind = GetParam();
    map->tileGrid[290][7] = kind.code;
    buildTargets();
    EXPECT_EQ(target(0).code, kind.code);
    EXPECT_EQ(target(0).hp, kind.hp);
    EXPECT_EQ(target(0).score, kind.score);
    EXPECT_EQ(target(0).radius, kind.radius);
    EXPECT_EQ(target(0).active, 1);
    EXPECT_EQ(target(0).destroyed, 0);
    EXPECT_EQ(target(0).explosionActive, 0);
    EXPECT_EQ(target(1).active, 0);
}

// Codes 0–4, 5–9, 10–19 and 20–24 step up in hit points and score; 25 and 41 start a building with
// 10 hits and radius 32; 26, 28 and 44 are riding cells with nothing of their own; 45–50 match
// code 0; 51 to 61 score nothing; 62 takes 30 hits.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, StageLoadKinds,
    ::testing::Values(KindCase{0, 1, 100, 16}, KindCase{4, 1, 100, 16}, KindCase{5, 2, 200, 16},
                      KindCase{9, 2, 200, 16}, KindCase{10, 3, 300, 16}, KindCase{19, 3, 300, 16},
                      KindCase{20, 5, 500, 16}, KindCase{24, 5, 500, 16},
                      KindCase{25, 10, 1000, 32}, KindCase{41, 10, 1000, 32},
                      KindCase{26, 0, 0, 0}, KindCase{28, 0, 0, 0}, KindCase{44, 0, 0, 0},
                      KindCase{45, 1, 100, 16}, KindCase{50, 1, 100, 16},
                      KindCase{51, 10, 0, 16}, KindCase{52, 1, 0, 16}, KindCase{61, 1, 0, 16},
                      KindCase{62, 30, 3000, 16}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

// Negative codes, 63 and up, and 256 all leave every slot inactive.
TEST_F(GroundTest, CodesOutsideTheTargetRangeMakeNoRecord) {
    const int codes[] = {-1, 63, 64, 69, 70, 71, 72, 75, 255, 256};
    int column = 0;
    for (int code : codes) {
        map->tileGrid[150][column++] = code;
    }
    buildTargets();
    for (const GroundTarget& record : targets->targets) {
        EXPECT_EQ(record.active, 0);
    }
}

TEST_F(GroundTest, RecordsFollowTheCellsInRowMajorOrderAtTheirCellPoints) {
    // Set out of order on purpose; the records must come out row by row.
    map->tileGrid[299][0] = 3;
    map->tileGrid[0][19] = 7;
    map->tileGrid[120][2] = 22;
    map->tileGrid[120][1] = 47;
    map->tileGrid[33][10] = 62;
    // Records go row by row and left to right within a row, at x = 32 × column + 15 and y = 32 ×
    // (row − 285) + 15; row 33, column 10 gives 335 and 32 × −252 + 15 = −8049.
    buildTargets();
    struct Expected {
        int row, column, code, x, y;
    };
    const Expected expected[] = {
        {0, 19, 7, 623, -9105}, {33, 10, 62, 335, -8049}, {120, 1, 47, 47, -5265},
        {120, 2, 22, 79, -5265}, {299, 0, 3, 15, 463},
    };
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(target(k).row, expected[k].row);
        EXPECT_EQ(target(k).column, expected[k].column);
        EXPECT_EQ(target(k).code, expected[k].code);
        EXPECT_EQ(target(k).x, expected[k].x);
        EXPECT_EQ(target(k).y, expected[k].y);
    }
    EXPECT_EQ(target(5).active, 0);
}

// The top-left code of a block gets a record 16 pixels right of and below its cell point, 143 + 16
// = 159 and −5905 + 16 = −5889, with radius 32 and 10 hits. The other three stand at their own
// cell points with radius 0 and 0 hit points.
TEST_F(GroundTest, BuildingStandsAtItsBlockCentreWithThreeRidingCells) {
    map->tileGrid[100][4] = 29;
    map->tileGrid[100][5] = 30;
    map->tileGrid[101][4] = 31;
    map->tileGrid[101][5] = 32;
    buildTargets();
    struct Expected {
        int code, x, y, radius, hp;
    };
    const Expected expected[] = {
        {29, 159, -5889, 32, 10}, {30, 175, -5905, 0, 0},
        {31, 143, -5873, 0, 0},   {32, 175, -5873, 0, 0},
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(target(k).code, expected[k].code);
        EXPECT_EQ(target(k).x, expected[k].x);
        EXPECT_EQ(target(k).y, expected[k].y);
        EXPECT_EQ(target(k).radius, expected[k].radius);
        EXPECT_EQ(target(k).hp, expected[k].hp);
        EXPECT_EQ(target(k).active, 1);
    }
}

TEST_F(GroundTest, CellsBeyondTheLastRecordGetNone) {
    fillGrid(1);
    buildTargets();
    // 5120 records fill rows 0 to 255; row 256 onward is drawn but unshootable.
    EXPECT_EQ(target(MAX_GROUND_TARGETS - 1).active, 1);
    EXPECT_EQ(target(MAX_GROUND_TARGETS - 1).row, 255);
    EXPECT_EQ(target(MAX_GROUND_TARGETS - 1).column, 19);
    for (const GroundTarget& record : targets->targets) {
        ASSERT_LT(record.row, 256);
    }
}

// Slot 0 holds a running explosion and slot 2 a standing target, so the three cells go to slots 1,
// 3 and 4 in cell order, and the skipped slots keep their cleared code 0.
TEST_F(GroundTest, BuildTakesOnlySlotsThatAreNeitherStandingNorExploding) {
    map->tileGrid[10][0] = 1;
    map->tileGrid[10][1] = 2;
    map->tileGrid[10][2] = 3;
    clearGroundTargets(targets);
    target(0).explosionActive = 1;
    target(2).active = 1;
    buildGroundTargets(map, targets);
    EXPECT_EQ(target(1).code, 1);
    EXPECT_EQ(target(3).code, 2);
    EXPECT_EQ(target(4).code, 3);
    EXPECT_EQ(target(0).code, 0);
    EXPECT_EQ(target(2).code, 0);
}

TEST_F(GroundTest, CopyRunsTheCurrentStagesBuilder) {
    static int expected[MAP_ROWS][MAP_COLUMNS];
    for (int stage = 1; stage <= 16; ++stage) {
        SCOPED_TRACE(stage);
        // Filling with −7 first means that a builder which did not run, or ran for the wrong
        // stage, shows in the compare.
        fillGrid(-7);
        play->stage = stage;
        copyStageGrid(map, play);
        STAGE_BUILDERS[stage - 1](expected);
        EXPECT_EQ(std::memcmp(map->tileGrid, expected, sizeof expected), 0);
    }
}

TEST_F(GroundTest, CopyLeavesTheGridAloneForAStageOutsideTheGame) {
    // Stages 0, 17 and −1 leave the −7 fill in place, yet the build still turns code 5 into record
    // 0; clearing between rounds frees slot 0 for the next stage.
    for (int stage : {0, 17, -1}) {
        fillGrid(-7);
        map->tileGrid[200][3] = 5;
        play->stage = stage;
        loadStage(play, targets, map);
        EXPECT_EQ(map->tileGrid[0][0], -7);
        // The build still runs over what the grid holds.
        EXPECT_EQ(target(0).code, 5);
        clearGroundTargets(targets);
    }
}

TEST_F(GroundTest, StageStartInThePlayFrameClearsOldTargetsAndLoadsTheGrid) {
    play->stage = 3;
    play->loadStageRequest = 1;
    fillGrid(5);  // the previous stage's grid, about to be replaced
    buildTargets();
    destroyGroundTarget(targets, 0);  // an explosion still running
    runPlayFrame(game.get());
    EXPECT_EQ(play->loadStageRequest, 0);
    static int expected[MAP_ROWS][MAP_COLUMNS];
    buildStageMap03(expected);
    EXPECT_EQ(std::memcmp(map->tileGrid, expected, sizeof expected), 0);
    // Only the new stage's records stand: the old ones and their explosion
    // are gone.
    int targetCells = 0;
    int firstRow = -1;
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            if (expected[row][column] >= 0 && expected[row][column] <= TILE_HEAVY_TARGET) {
                ++targetCells;
                if (firstRow < 0) firstRow = row;
            }
        }
    }
    int standing = 0;
    for (const GroundTarget& record : targets->targets) {
        EXPECT_EQ(record.explosionActive, 0);
        standing += record.active;
    }
    // Every cell of stage 3's grid with a code from 0 to TILE_HEAVY_TARGET stands once, and slot 0
    // holds the first of them in row order.
    EXPECT_EQ(standing, targetCells);
    EXPECT_EQ(target(0).row, firstRow);
    EXPECT_EQ(target(0).code, expected[target(0).row][target(0).column]);
    EXPECT_EQ(target(0).destroyed, 0);
}

// Slot 3 is cleared mid-explosion. Clearing parks every slot alike, with position, row, column and
// explosion point at −128 and all else at 0.
TEST_F(GroundTest, ClearedRecordsHoldTheirParkedValues) {
    fillGrid(7);
    buildTargets();
    destroyGroundTarget(targets, 3);
    clearGroundTargets(targets);
    for (const GroundTarget& record : targets->targets) {
        ASSERT_EQ(record.code, 0);
        ASSERT_EQ(record.hp, 0);
        ASSERT_EQ(record.score, 0);
        ASSERT_EQ(record.x, -128);
        ASSERT_EQ(record.y, -128);
        ASSERT_EQ(record.column, -128);
        ASSERT_EQ(record.row, -128);
        ASSERT_EQ(record.radius, 0);
        ASSERT_EQ(record.active, 0);
        ASSERT_EQ(record.destroyed, 0);
        ASSERT_EQ(record.explosionX, -128);
        ASSERT_EQ(record.explosionY, -128);
        ASSERT_EQ(record.explosionActive, 0);
        ASSERT_EQ(record.explosionFrame, 0);
    }
}

}  // namespace
