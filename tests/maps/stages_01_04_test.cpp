// Stages 1 to 4: every figure of their grids, built through the real
// builders, and how a loaded stage plays its targets.
#include "stage_figures.h"

namespace {

using maps::Cell;
using maps::Region;
using maps::StageFigures;

// Stage 4's panels and carriers, and its city: buildings six abreast in six
// rows.
std::vector<Cell> stage4Cells() {
    // Fourteen named cells: three of code 58, two of 53 and nine of 47. The loop below adds the
    // city's top-left codes, giving 50 cells that the special-cell check compares one by one.
    std::vector<Cell> cells = {
        {32, 15, 58}, {107, 4, 58}, {141, 6, 58}, {213, 1, 53}, {242, 18, 53},
        {47, 18, 47}, {60, 3, 47}, {71, 4, 47}, {71, 15, 47}, {139, 11, 47},
        {183, 8, 47}, {223, 1, 47}, {250, 18, 47}, {273, 10, 47},
    };
    // The rows fall in two groups of three, 80-86 and 93-99, each three apart. The columns are
    // three apart with a gap of four between 7 and 11, matching the 33 34 pairs of sample row 80.
    // Each pass adds one top-left code 33, so 6 × 6 = 36 buildings, the same 36 that the region
    // from rows 80 to 101 counts.
    for (int row : {80, 83, 86, 93, 96, 99}) {
        for (int column : {1, 4, 7, 11, 14, 17}) cells.push_back({row, column, 33});
    }
    return cells;
}

// One entry per stage, with values given in StageFigures' field order. After the counts come the
// scoring total, target cells, last open far row, first open start row, first and last target
// rows, and the number of target rows: for stage 1 these are 900, 1063, 29, 285, 33, 279, 153.
// Fields left off the end keep their defaults. Stage 1's final 11 sets ringedBuildings and leaves
// mirrorRows at -1. Stage 4's -1, 175 skips the ring count and checks 175 mirror rows.
const std::vector<StageFigures> STAGES = {
    {1,
     {{1, 564}, {6, 158}, {18, 41}, {21, 16}, {24, 72}, {41, 39}, {49, 10}, {52, 4}, {57, 1}},
     900, 1063, 29, 285, 33, 279, 153,
     {{33, 0, 52}, {88, 18, 57}, {142, 0, 52}, {199, 3, 52}, {243, 17, 52},
      {115, 4, 49}, {115, 15, 49}, {173, 6, 49}, {173, 13, 49}, {201, 5, 49},
      {201, 14, 49}, {224, 16, 49}, {231, 3, 49}, {256, 8, 49}, {263, 11, 49}},
     {{39, {80, 18, 19, 18, 19, 18, 19, 64, 64, 80, 80, 64, 64, 18, 19, 18, 19, 18, 19, 80}},
      {115, {80, 115, 1, 24, 49, 24, 1, 117, 80, 64, 64, 80, 115, 1, 24, 49, 24, 1, 117, 80}}},
     55, 64, {{64, 1290}, {80, 649}, {208, 358}, {255, 1670}},
     // Two like clusters: four buildings around a carrier, four light and
     // four armoured targets.
     {{113, 2, 117, 6, {{41, 4}, {49, 1}, {1, 4}, {24, 4}}},
      {113, 13, 117, 17, {{41, 4}, {49, 1}, {1, 4}, {24, 4}}}},
     11},
    {2,
     {{4, 910}, {9, 145}, {16, 73}, {23, 139}, {37, 23}, {48, 10}, {54, 5}},
     1300, 1447, 29, 285, 35, 281, 163,
     {{39, 4, 54}, {81, 19, 54}, {154, 9, 54}, {181, 18, 54}, {257, 2, 54},
      {39, 15, 48}, {52, 2, 48}, {52, 17, 48}, {99, 3, 48}, {99, 16, 48},
      {181, 1, 48}, {188, 18, 48}, {196, 1, 48}, {226, 4, 48}, {244, 14, 48}},
     {{39, {4, 9, 23, 82, 54, 82, 23, 9, 4, 82, 82, 4, 9, 23, 82, 48, 82, 23, 9, 4}},
      {70, {66, 82, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 82, 66}}},
     41, 66, {{66, 1251}, {82, 477}, {208, 254}, {255, 1544}},
     // The solid block of light targets.
     {{69, 2, 93, 17, {{4, 400}}}}},
    {3,
     {{3, 639}, {8, 341}, {12, 199}, {21, 143}, {29, 18}, {46, 10}, {56, 4}, {61, 1}},
     1350, 1608, 29, 284, 30, 281, 175,
     {{30, 15, 56}, {98, 10, 61}, {154, 13, 56}, {223, 17, 56}, {273, 2, 56},
      {33, 4, 46}, {33, 15, 46}, {83, 5, 46}, {83, 14, 46}, {195, 2, 46},
      {195, 17, 46}, {223, 2, 46}, {241, 7, 46}, {259, 14, 46}, {277, 4, 46}},
     {{167, {68, 124, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 126, 68}},
      {223, {84, 21, 46, 21, 84, 124, 124, 21, 126, 68, 68, 124, 21, 126, 126, 84, 21, 56, 21, 84}}},
     29, 68, {{68, 1427}, {84, 371}, {208, 694}, {255, 1172}},
     // The solid block of pairs, and the field of light targets and pairs.
     {{167, 2, 173, 17, {{12, 56}}}, {121, 2, 148, 17, {{3, 232}, {12, 108}}}}},
    {4,
     {{0, 257}, {5, 124}, {10, 47}, {14, 13}, {22, 55}, {33, 45}, {47, 9}, {53, 2}, {58, 3}},
     550, 750, 30, 284, 32, 280, 162,
     stage4Cells(),
     {{70, {0, 65, 115, 22, 22, 22, 117, 115, 33, 34, 10, 11, 117, 115, 22, 22, 22, 117, 65, 0}},
      {80, {65, 33, 34, 81, 33, 34, 81, 33, 34, 81, 81, 33, 34, 81, 33, 34, 81, 33, 34, 65}}},
     39, 65, {{65, 1363}, {81, 350}, {208, 66}, {255, 1796}},
     // 36 of the 45 buildings stand in the city.
     {{80, 0, 101, 19, {{33, 36}}}},
     -1, 175},
};

// Declared in this file's unnamed namespace, so it is a fixture separate from the one of the same
// name in maps. Its tests hand each table row to shared maps helpers.
class StageFiguresTest : public ::testing::TestWithParam<StageFigures> {};

TEST_P(StageFiguresTest, TargetsByCodeAndTheirTotals) {
    maps::expectTargetsByCode(GetParam());
    // No heavy target on these stages.
    EXPECT_EQ(maps::codeCounts(maps::builtGrid(GetParam().stage)).count(TILE_HEAVY_TARGET), 0u);
}

TEST_P(StageFiguresTest, OpenEndsAndTargetRows) { maps::expectOpenEndsAndTargetRows(GetParam()); }

TEST_P(StageFiguresTest, PanelsCarriersAndSampleRowsStandWhereTheyBelong) {
    maps::expectSpecialCellsAndSampleRows(GetParam());
}

TEST_P(StageFiguresTest, TerrainCodesAndTheirCells) { maps::expectTerrain(GetParam()); }

TEST_P(StageFiguresTest, WhatSetsTheStageApart) { maps::expectWhatSetsTheStageApart(GetParam()); }

TEST_P(StageFiguresTest, GridKeepsEveryRule) {
    EXPECT_EQ(maps::ruleFaults(maps::builtGrid(GetParam().stage)), std::vector<std::string>{});
}

// Runs each test above once per table row. maps::stageName turns stage 3 into the suffix Stage3,
// so a failure reads as Stages/StageFiguresTest.OpenEndsAndTargetRows/Stage3.
INSTANTIATE_TEST_SUITE_P(Stages, StageFiguresTest, ::testing::ValuesIn(STAGES), maps::stageName);

// Works on a stage loaded into the game rather than on the built grid. loadStageNumber, target and
// play are reached through maps::StagePlayTest.
class StagePlay : public maps::StagePlayTest, public ::testing::WithParamInterface<StageFigures> {};

TEST_P(StagePlay, LoadMakesOneRecordForEveryTargetCell) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    // Exactly targetCells records must exist, so index targetCells - 1 is the last record. Its row
    // and record 0's row must match the grid's last and first target rows, for example 279 and 33
    // on stage 1.
    EXPECT_EQ(activeRecords(), f.targetCells);
    EXPECT_EQ(target(0).row, f.firstTargetRow);
    EXPECT_EQ(target(f.targetCells - 1).row, f.lastTargetRow);
}

TEST_P(StagePlay, DestroyingEveryScoringTargetPaysTheBonusOnce) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    // The watch keeps every destroyed count at which the destroy-all bonus was paid. A list
    // holding the single value from DESTROY_ALL_TOTALS shows it was paid once and at that count.
    const BonusWatch watch = destroyEveryScoringTarget();
    EXPECT_EQ(watch.destroyed, f.scoring);
    EXPECT_EQ(play->destroyedCount, f.scoring);
    EXPECT_EQ(watch.paidAtCounts, std::vector<int>{DESTROY_ALL_TOTALS[f.stage - 1]});
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePlay, ::testing::ValuesIn(STAGES), maps::stageName);

}  // namespace
