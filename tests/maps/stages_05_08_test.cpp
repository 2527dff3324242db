// Stages 5 to 8: every figure of their grids, built through the real
// builders, and how a loaded stage plays its targets.
#include "stage_figures.h"

namespace {

using maps::Cell;
using maps::Region;
using maps::StageFigures;

// The armoured posts of stage 6: columns 4 and 15, every fourth row from
// 244 to 276, with the row's carriers in their line at row 260.
std::vector<Cell> stage6Cells() {
    // Fifteen named cells: five of code 52 and ten of 48. Two of the 48s are the row-260 pair at
    // columns 4 and 15, which interrupt the line of posts.
    std::vector<Cell> cells = {
        {58, 1, 52}, {95, 18, 52}, {149, 10, 52}, {186, 5, 52}, {246, 15, 52},
        {33, 2, 48}, {33, 17, 48}, {77, 3, 48}, {77, 16, 48}, {132, 1, 48},
        {132, 18, 48}, {199, 5, 48}, {199, 14, 48}, {260, 4, 48}, {260, 15, 48},
    };
    // Rows 244, 248 and on to 276 make nine rows. Row 260 is skipped because its columns 4 and 15
    // already hold the 48s above. The loop therefore adds 8 × 2 = 16 cells of code 23, and the
    // whole list has 31.
    for (int row = 244; row <= 276; row += 4) {
        if (row == 260) continue;
        cells.push_back({row, 4, 23});
        cells.push_back({row, 15, 23});
    }
    return cells;
}

// Same field order as StageFigures. Stages 5 and 7 end after their regions, so every later figure
// stays at its unchecked default. Stages 6 and 8 pass {} for regions and then a ring count of 19
// and 12. Stage 6's trailing 295 also sets mirrorRows. In stage 5, the one-column strips at
// columns 0 and 19 over rows 120 to 145 span 26 rows and hold 26 light targets each, so every one
// of their cells is a light target.
const std::vector<StageFigures> STAGES = {
    {5,
     {{4, 1203}, {9, 95}, {12, 3}, {21, 80}, {29, 9}, {46, 10}, {55, 5}},
     1400, 1435, 30, 284, 34, 279, 187,
     {{34, 19, 55}, {81, 12, 55}, {146, 0, 55}, {222, 6, 55}, {222, 13, 55},
      {267, 1, 46}, {267, 7, 46}, {267, 12, 46}, {267, 18, 46}, {273, 4, 46},
      {273, 15, 46}, {279, 1, 46}, {279, 7, 46}, {279, 12, 46}, {279, 18, 46}},
     {{189, {67, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 67}},
      {273, {67, 4, 9, 21, 46, 21, 9, 4, 67, 208, 208, 67, 4, 9, 21, 46, 21, 9, 4, 67}}},
     16, 67, {{67, 1769}, {83, 92}, {208, 1332}, {255, 940}},
     // The field of light targets: 2 wide in row 103, 16 in row 117, the
     // whole width beside the ring of armoured targets and its building,
     // 8 wide in row 154.
     {{103, 0, 154, 19, {{4, 572}, {21, 20}, {29, 1}, {55, 1}}},
      {103, 0, 103, 19, {{4, 2}}},
      {117, 0, 117, 19, {{4, 16}}},
      {154, 0, 154, 19, {{4, 8}}},
      {120, 0, 145, 0, {{4, 26}}},
      {120, 19, 145, 19, {{4, 26}}},
      {120, 1, 145, 18, {{4, 228}, {21, 20}, {29, 1}}}}},
    {6,
     {{2, 254}, {7, 130}, {16, 19}, {23, 108}, {37, 29}, {48, 10}, {52, 5}},
     550, 661, 29, 285, 32, 276, 104,
     stage6Cells(),
     {{33, {80, 23, 48, 23, 80, 2, 37, 38, 2, 16, 17, 2, 37, 38, 2, 80, 23, 48, 23, 80}},
      {77, {7, 7, 7, 48, 7, 7, 7, 7, 23, 37, 38, 23, 7, 7, 7, 7, 48, 7, 7, 7}}},
     32, 64, {{64, 1763}, {80, 380}, {208, 122}, {255, 976}},
     {},
     19, 295},
    {7,
     {{3, 620}, {8, 270}, {12, 184}, {21, 76}, {29, 40}, {46, 10}, {54, 3}, {59, 2}},
     1200, 1509, 29, 286, 30, 282, 197,
     {{30, 15, 54}, {133, 0, 59}, {165, 19, 59}, {219, 0, 54}, {275, 9, 54},
      {36, 15, 46}, {54, 4, 46}, {94, 0, 46}, {110, 19, 46}, {126, 0, 46},
      {142, 8, 46}, {174, 11, 46}, {211, 6, 46}, {227, 13, 46}, {264, 5, 46}},
     {{68, {82, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 82}},
      {264, {66, 3, 3, 66, 118, 46, 120, 66, 118, 29, 30, 120, 66, 118, 21, 120, 66, 3, 3, 66}}},
     31, 66, {{66, 1757}, {82, 414}, {208, 135}, {255, 1465}},
     // The solid field, and the two like blocks of pairs.
     {{62, 1, 81, 18, {{3, 200}, {12, 80}}},
      {142, 5, 161, 14, {{12, 50}, {3, 40}, {46, 1}}},
      {174, 5, 193, 14, {{12, 50}, {3, 40}, {46, 1}}}}},
    {8,
     {{0, 483}, {5, 150}, {14, 62}, {22, 83}, {33, 13}, {47, 10}, {56, 3}, {61, 2}},
     801, 907, 29, 286, 32, 283, 134,
     {{32, 0, 61}, {70, 19, 61}, {160, 3, 56}, {227, 18, 56}, {267, 0, 56},
      {62, 19, 47}, {72, 0, 47}, {82, 19, 47}, {92, 0, 47}, {119, 17, 47},
      {137, 2, 47}, {205, 1, 47}, {205, 18, 47}, {249, 9, 47}, {283, 10, 47}},
     // Rows 98 and 99 alternate sturdy and light targets across the width.
     {{62, {14, 15, 84, 124, 68, 68, 126, 84, 0, 33, 34, 0, 84, 124, 68, 68, 126, 84, 22, 47}},
      {98, {5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0}},
      {99, {0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5}}},
     31, 68, {{68, 1593}, {84, 172}, {208, 1264}, {255, 1252}},
     {},
     12},
};

// A fixture of its own for this group. Each test hands the row to a maps helper, except the rule
// check, which also looks for the heavy target code itself.
class LaterStageFigures : public ::testing::TestWithParam<StageFigures> {};

TEST_P(LaterStageFigures, TargetsByCodeAndTheirTotals) { maps::expectTargetsByCode(GetParam()); }

TEST_P(LaterStageFigures, OpenEndsAndTargetRows) { maps::expectOpenEndsAndTargetRows(GetParam()); }

TEST_P(LaterStageFigures, PanelsCarriersAndSampleRowsStandWhereTheyBelong) {
    maps::expectSpecialCellsAndSampleRows(GetParam());
}

TEST_P(LaterStageFigures, TerrainCodesAndTheirCells) { maps::expectTerrain(GetParam()); }

TEST_P(LaterStageFigures, WhatSetsTheStageApart) { maps::expectWhatSetsTheStageApart(GetParam()); }

TEST_P(LaterStageFigures, GridKeepsEveryRule) {
    // The grid is fetched once and read twice. The list of rule faults must be empty, and no cell
    // of stages 5 to 8 may carry the heavy target code.
    const maps::BuiltGrid& grid = maps::builtGrid(GetParam().stage);
    EXPECT_EQ(maps::ruleFaults(grid), std::vector<std::string>{});
    EXPECT_EQ(maps::codeCounts(grid).count(TILE_HEAVY_TARGET), 0u);
}

// Instantiates the grid tests for stages 5 to 8, with suffixes Stage5 to Stage8 from
// maps::stageName.
INSTANTIATE_TEST_SUITE_P(Stages, LaterStageFigures, ::testing::ValuesIn(STAGES), maps::stageName);

// Works on a stage loaded into the game. loadStageNumber, target, map and play are reached through
// maps::StagePlayTest.
class LaterStagePlay : public maps::StagePlayTest, public ::testing::WithParamInterface<StageFigures> {};

TEST_P(LaterStagePlay, LoadMakesOneRecordForEveryTargetCell) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    // One record per target cell: 1435 for stage 5, 661 for stage 6.
    EXPECT_EQ(activeRecords(), f.targetCells);
    // Each record stands on a cell of its own code, in row-major order.
    int previous = -1;
    // The key row * MAP_COLUMNS + column orders cells row by row. With the 20 columns every sample
    // row has, stage 5's first record at row 34, column 19 gives 34 * 20 + 19 = 699. Starting
    // previous at -1 lets a record at cell 0, 0 pass. The strict increase rejects two records on
    // one cell and any record out of order.
    for (int index = 0; index < f.targetCells; ++index) {
        const GroundTarget& record = target(index);
        // map->tileGrid is the loaded game's grid, so each record's code must match the cell it
        // stands on after loading, not only in the built grid.
        EXPECT_EQ(map->tileGrid[record.row][record.column], record.code) << "record " << index;
        EXPECT_GT(record.row * MAP_COLUMNS + record.column, previous) << "record " << index;
        previous = record.row * MAP_COLUMNS + record.column;
    }
    // The ordering above makes record 0 the topmost target and the last record the bottommost, so
    // their rows must be the table's first and last target rows.
    EXPECT_EQ(target(0).row, f.firstTargetRow);
    EXPECT_EQ(target(f.targetCells - 1).row, f.lastTargetRow);
}

TEST_P(LaterStagePlay, DestroyingEveryScoringTargetPaysTheBonusOnce) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    // Every scoring target of the loaded stage is destroyed. Both the watch's own count and the
    // game's destroyedCount must then equal the table's scoring figure.
    const BonusWatch watch = destroyEveryScoringTarget();
    EXPECT_EQ(watch.destroyed, f.scoring);
    EXPECT_EQ(play->destroyedCount, f.scoring);
    // Stage 8 pays at its 800th of 801; the others with their last.
    EXPECT_EQ(watch.paidAtCounts, std::vector<int>{DESTROY_ALL_TOTALS[f.stage - 1]});
}

INSTANTIATE_TEST_SUITE_P(Stages, LaterStagePlay, ::testing::ValuesIn(STAGES), maps::stageName);

}  // namespace
