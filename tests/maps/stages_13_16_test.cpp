// Stages 13 to 16: every figure of their grids, built through the real
// builders, the scenery running on across each change of stage, and how a
// loaded stage plays its targets.
#include "map_support.h"

#include "play/clock.h"

namespace {

using maps::builtGrid;

struct Cell {
    int row, column, code;
};

struct SampleRow {
    int row;
    std::vector<int> codes;
};

// Exact target counts, by code as the stage tables count them, of a
// rectangle that sets a stage apart.
struct Region {
    int top, left, bottom, right;
    std::map<int, int> counts;
};

struct StageFigures {
    int stage;
    std::map<int, int> counts;  // pairs by even code, buildings by top-left code
    int scoring;
    int targetCells;
    int firstTargetRow;
    int lastTargetRow;
    std::vector<Cell> special;
    std::vector<SampleRow> rows;
    int distinctTerrain;  // -1: not checked
    std::map<int, int> terrain;
    std::vector<Region> regions;
    int worth;        // points of every scoring target together
    int bonusPoints;  // what the destroy-all bonus adds
};

std::string name(const ::testing::TestParamInfo<StageFigures>& info) {
    return "Stage" + std::to_string(info.param.stage);
}

std::vector<Cell> cellsOf(int code, std::initializer_list<std::pair<int, int>> cells) {
    std::vector<Cell> out;
    for (const auto& [row, column] : cells) out.push_back({row, column, code});
    return out;
}

// Cells of one code given row by row: {row, {columns}}.
std::vector<Cell> byRow(int code, std::initializer_list<std::pair<int, std::vector<int>>> rows) {
    std::vector<Cell> out;
    for (const auto& [row, columns] : rows) {
        for (int column : columns) out.push_back({row, column, code});
    }
    return out;
}

std::vector<Cell> joined(std::initializer_list<std::vector<Cell>> parts) {
    std::vector<Cell> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

const StageFigures STAGES[] = {
    {13,
     {{1, 324}, {6, 228}, {16, 15}, {23, 87}, {37, 36}, {48, 10}, {61, 4}, {56, 1}},
     700, 828, 17, 281,
     joined({cellsOf(61, {{39, 15}, {97, 13}, {133, 9}, {254, 14}}), cellsOf(56, {{179, 0}}),
             cellsOf(48, {{39, 1}, {39, 18}, {82, 6}, {82, 13}, {170, 7}, {170, 12}, {220, 1}, {220, 18},
                          {268, 6}, {268, 13}}),
             byRow(37, {{28, {5, 9, 13}}, {62, {5, 13}}, {83, {5, 13}}, {111, {9}}, {115, {3, 15}}, {128, {7}},
                        {154, {0, 18}}, {166, {3, 9, 15}}, {169, {4, 14}}, {172, {5, 13}}, {175, {6, 9, 12}},
                        {183, {9}}, {205, {0, 18}}, {208, {0, 18}}, {225, {9}}, {230, {9}}, {232, {2, 16}},
                        {235, {9}}, {256, {9}}, {257, {7, 11}}}),
             byRow(16, {{82, {4, 14}}, {89, {4, 6, 8, 10, 12, 14}}, {130, {8}}, {133, {10}}, {136, {11}},
                        {139, {7}}, {256, {7, 11}}, {258, {9}}})}),
     {{17, {68, 124, 23, 126, 68, 245, 247, 255, 255, 255, 255, 255, 255, 246, 244, 68, 124, 23, 126, 68}},
      {39, {23, 48, 23, 23, 68, 23, 126, 126, 84, 240, 241, 84, 124, 124, 23, 61, 23, 23, 48, 23}},
      {133, {68, 208, 68, 240, 241, 160, 161, 161, 6, 61, 16, 17, 68, 161, 162, 240, 241, 68, 208, 68}},
      {197, std::vector<int>(MAP_COLUMNS, 1)},
      {257, {208, 108, 109, 110, 68, 84, 124, 37, 38, 39, 40, 37, 38, 126, 84, 68, 108, 109, 110, 208}}},
     64,
     {{65, 300}, {84, 333}, {108, 62}, {109, 122}, {110, 62}, {124, 97}, {126, 97}, {140, 62}, {141, 122}, {142, 62}, {144, 18}, {145, 9}, {146, 18}, {147, 3}, {148, 12}, {149, 12}, {158, 1}, {159, 1}, {160, 27}, {161, 66}, {162, 25}, {163, 1}, {164, 9}, {165, 12}, {174, 1}, {175, 1}, {176, 16}, {177, 12}, {178, 18}, {179, 2}, {180, 1}, {181, 1}, {183, 1}, {185, 1}, {186, 1}, {192, 2}, {194, 1}, {196, 1}, {198, 1}, {200, 1}, {202, 1}, {208, 360}, {210, 10}, {211, 2}, {214, 2}, {215, 2}, {226, 6}, {227, 6}, {229, 60}, {242, 18}, {243, 18}, {244, 55}, {255, 924}},
     {},
     163000, 100000},
    {14,
     {{1, 34}, {2, 3278}, {6, 56}, {10, 331}, {20, 275}, {25, 16}, {45, 10}, {54, 5}},
     4000, 4384, 28, 283,
     joined({cellsOf(54, {{64, 13}, {68, 4}, {72, 13}, {74, 0}, {74, 10}}),
             cellsOf(45, {{63, 6}, {76, 15}, {154, 4}, {154, 15}, {165, 4}, {165, 15}, {260, 4}, {260, 15},
                          {271, 4}, {271, 15}}),
             cellsOf(25, {{90, 9}, {106, 2}, {106, 16}, {122, 9}, {138, 2}, {138, 16}, {159, 9}, {180, 2},
                          {180, 16}, {196, 9}, {212, 2}, {212, 16}, {228, 9}, {244, 2}, {244, 16}, {265, 9}})}),
     {{5, {67, 67, 67, 66, 66, 64, 64, 64, 67, 67, 67, 67, 64, 64, 64, 66, 66, 67, 67, 67}},
      {28, {1, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 1}},
      {106, {115, 20, 25, 26, 20, 117, 2, 2, 2, 2, 2, 2, 2, 2, 115, 20, 25, 26, 20, 117}},
      {154, {2, 2, 115, 20, 45, 20, 117, 2, 2, 2, 2, 2, 2, 115, 20, 45, 20, 117, 2, 2}}},
     12,
     {{65, 320}, {66, 648}, {67, 164}, {64, 36}, {99, 24}, {100, 88}, {101, 24}, {115, 88}, {117, 88},
      {131, 24}, {132, 88}, {133, 24}},
     // The three letter lines and the pair field.
     {{62, 0, 66, 19, {{6, 12}, {20, 4}, {10, 6}, {45, 1}, {54, 1}}},
      {68, 0, 72, 19, {{6, 17}, {20, 5}, {10, 4}, {54, 2}}},
      {74, 0, 78, 19, {{6, 27}, {20, 10}, {10, 8}, {45, 1}, {54, 2}}},
      {28, 0, 60, 19, {{10, 313}, {1, 34}}}},
     596200, 100000},
    {15,
     {{4, 8}, {21, 21}, {29, 3}, {46, 18}, {55, 5}},
     50, 64, 50, 276,
     joined({cellsOf(55, {{54, 4}, {130, 19}, {161, 4}, {193, 19}, {250, 0}}),
             cellsOf(46, {{50, 4}, {50, 17}, {76, 15}, {80, 4}, {105, 1}, {111, 4}, {132, 2}, {132, 15},
                          {161, 10}, {161, 17}, {189, 3}, {189, 16}, {220, 3}, {220, 14}, {246, 3}, {246, 16},
                          {276, 5}, {276, 14}}),
             cellsOf(29, {{74, 4}, {131, 6}, {131, 10}}),
             cellsOf(21, {{50, 13}, {54, 1}, {54, 7}, {54, 13}, {54, 17}, {80, 1}, {80, 7}, {102, 1}, {102, 4},
                          {105, 4}, {108, 1}, {108, 4}, {111, 1}, {165, 9}, {165, 12}, {165, 15}, {165, 18},
                          {188, 9}, {188, 10}, {276, 1}, {276, 18}}),
             cellsOf(4, {{99, 8}, {99, 9}, {99, 10}, {99, 11}, {100, 8}, {100, 9}, {100, 10}, {100, 11}})}),
     {{37, {83, 121, 121, 121, 121, 121, 121, 121, 121, 121, 67, 123, 123, 123, 123, 123, 123, 123, 123, 123}},
      {54, {121, 21, 123, 67, 55, 67, 121, 21, 123, 83, 83, 67, 121, 21, 123, 67, 121, 21, 123, 67}},
      {132, {121, 121, 46, 123, 123, 121, 31, 32, 123, 121, 31, 32, 123, 121, 121, 46, 123, 123, 83, 67}},
      {290, {67, 67, 67, 66, 66, 64, 64, 64, 67, 67, 67, 67, 64, 64, 64, 66, 66, 67, 67, 67}}},
     18,
     {{67, 1860}, {83, 692}, {255, 520}, {225, 20}, {105, 127}, {107, 124}, {137, 128}, {139, 127},
      {106, 535}, {121, 551}, {123, 555}, {138, 531}, {173, 8}, {172, 9}, {157, 5}, {156, 8}, {66, 100},
      {64, 36}},
     {},
     16100, 100000},
    {16,
     {{46, 10}, {52, 4}, {62, 100}},
     110, 114, 32, 281,
     joined({cellsOf(52, {{77, 17}, {103, 13}, {228, 12}, {262, 10}}),
             cellsOf(46, {{65, 2}, {73, 17}, {103, 6}, {103, 17}, {145, 7}, {166, 2}, {174, 17}, {228, 2},
                          {228, 17}, {279, 10}}),
             byRow(62, {{32, {8, 10, 12}}, {34, {8, 10, 12}}, {36, {8, 10, 12}}, {38, {8, 10, 12}},
                        {40, {8, 10, 12}}, {41, {2}}, {44, {17}}, {46, {5}}, {49, {14}}, {57, {2, 6, 13, 17}},
                        {61, {2, 17}}, {65, {17}}, {69, {6, 13}}, {73, {13}}, {77, {6}}, {81, {2, 17}},
                        {89, {2, 16}}, {90, {8, 10}}, {95, {2, 16}}, {103, {2}}, {110, {6, 9, 10, 13}},
                        {116, {6, 7, 12, 13}}, {123, {5, 6, 13, 14}}, {125, {4, 7, 12, 15}}, {131, {11}},
                        {132, {3}}, {136, {7}}, {139, {15}}, {145, {12}}, {153, {2, 5, 14, 17}},
                        {156, {2, 5, 14, 17}}, {166, {7, 17}}, {175, {4}}, {178, {17}}, {185, {4}}, {187, {17}},
                        {198, {10, 12, 14}}, {200, {5}}, {204, {17}}, {217, {13, 15}}, {219, {13, 15}},
                        {228, {7}}, {235, {6}}, {237, {6}}, {239, {1, 11}}, {245, {4, 8}}, {247, {6}},
                        {249, {4, 8}}, {255, {8, 10}}, {270, {0, 2, 4}}, {281, {2, 17}}})}),
     {{32, {99, 99, 99, 99, 99, 99, 176, 177, 62, 175, 62, 175, 62, 178, 179, 99, 99, 99, 99, 99}},
      {34, {99, 99, 204, 190, 190, 190, 190, 235, 62, 207, 62, 207, 62, 236, 190, 190, 190, 205, 99, 99}},
      {57, {80, 112, 62, 114, 80, 112, 62, 114, 80, 64, 64, 80, 112, 62, 114, 80, 112, 62, 114, 80}},
      {110, {101, 255, 255, 132, 176, 177, 62, 149, 207, 62, 62, 207, 150, 62, 178, 179, 131, 255, 255, 101}}},
     133,
     // The codes whose cells are counted: the open background, the start
     // wall, the walls and their joints and corners, the rings, pieces of
     // crosses and blocks, joints between holders.
     {{64, 785}, {80, 628}, {96, 49}, {97, 53}, {98, 48}, {99, 907}, {100, 1}, {101, 95}, {102, 8}, {105, 3},
      {107, 8}, {108, 5}, {112, 66}, {114, 48}, {115, 234}, {116, 239}, {117, 66}, {118, 63}, {119, 2},
      {120, 3}, {121, 9}, {122, 12}, {128, 49}, {129, 53}, {130, 48}, {131, 118}, {132, 119}, {133, 27},
      {134, 26}, {135, 4}, {136, 6}, {137, 10}, {138, 14}, {144, 11}, {145, 8}, {146, 19}, {147, 4}, {148, 4},
      {149, 7}, {150, 7}, {151, 4}, {152, 4}, {153, 31}, {154, 12}, {157, 10}, {158, 10}, {159, 9}, {161, 22},
      {162, 22}, {164, 13}, {165, 13}, {166, 13}, {167, 13}, {168, 10}, {169, 5}, {170, 5}, {171, 10},
      {172, 20}, {173, 4}, {175, 4}, {176, 21}, {177, 22}, {178, 22}, {179, 22}, {180, 5}, {181, 5}, {182, 5},
      {183, 5}, {184, 10}, {185, 5}, {186, 5}, {187, 10}, {188, 20}, {189, 47}, {190, 37}, {191, 12},
      {193, 22}, {194, 22}, {196, 5}, {197, 5}, {198, 5}, {199, 5}, {204, 7}, {205, 6}, {206, 7}, {207, 10},
      {212, 13}, {213, 13}, {214, 13}, {215, 13}, {223, 4}, {224, 8}, {225, 8}, {226, 8}, {227, 8}, {228, 5},
      {229, 5}, {232, 46}, {233, 25}, {234, 8}, {235, 11}, {236, 11}, {239, 25}, {240, 8}, {241, 8}, {242, 8},
      {243, 8}, {244, 5}, {245, 5}, {255, 1130}},
     {},
     301000, 1000000},
};

class FinalStagesFigures : public ::testing::TestWithParam<StageFigures> {};

TEST_P(FinalStagesFigures, TargetsByCodeAndTheirTotals) {
    const StageFigures& f = GetParam();
    const maps::BuiltGrid& grid = builtGrid(f.stage);
    EXPECT_EQ(maps::unitCounts(grid), f.counts);
    EXPECT_EQ(maps::scoringTargets(grid), f.scoring);
    EXPECT_EQ(maps::scoringTargets(grid), DESTROY_ALL_TOTALS[f.stage - 1]);
    EXPECT_EQ(maps::targetCells(grid), f.targetCells);
}

TEST_P(FinalStagesFigures, TargetRowsLeaveBothEndsClear) {
    const StageFigures& f = GetParam();
    const std::vector<int> rows = maps::targetRows(builtGrid(f.stage));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), f.firstTargetRow);
    EXPECT_EQ(rows.back(), f.lastTargetRow);
    // The boss screen with the row below it, and the first screen with the
    // row above it, hold no target on any of these stages.
    EXPECT_GT(rows.front(), 16);
    EXPECT_LT(rows.back(), 284);
}

TEST_P(FinalStagesFigures, SpecialCellsAndSampleRowsStandWhereTheyBelong) {
    const StageFigures& f = GetParam();
    const maps::BuiltGrid& grid = builtGrid(f.stage);
    for (const Cell& cell : f.special) {
        EXPECT_EQ(grid.cells[cell.row][cell.column], cell.code) << "at " << cell.row << ", " << cell.column;
    }
    for (const SampleRow& sample : f.rows) {
        const std::vector<int> got(grid.cells[sample.row], grid.cells[sample.row] + MAP_COLUMNS);
        EXPECT_EQ(got, sample.codes) << "row " << sample.row;
    }
}

TEST_P(FinalStagesFigures, TerrainCodesAndTheirCells) {
    const StageFigures& f = GetParam();
    const std::map<int, int> counts = maps::codeCounts(builtGrid(f.stage));
    int distinct = 0;
    int terrainCells = 0;
    for (const auto& [code, cells] : counts) {
        if (code < TILE_TERRAIN_FIRST) continue;
        ++distinct;
        terrainCells += cells;
    }
    if (f.distinctTerrain >= 0) {
        EXPECT_EQ(distinct, f.distinctTerrain);
    }
    EXPECT_EQ(terrainCells, MAP_ROWS * MAP_COLUMNS - f.targetCells);
    for (const auto& [code, cells] : f.terrain) {
        EXPECT_EQ(counts.count(code) ? counts.at(code) : 0, cells) << "code " << code;
    }
}

TEST_P(FinalStagesFigures, WhatSetsTheStageApart) {
    const StageFigures& f = GetParam();
    const maps::BuiltGrid& grid = builtGrid(f.stage);
    for (const Region& region : f.regions) {
        EXPECT_EQ(maps::unitCounts(grid, region.top, region.left, region.bottom, region.right), region.counts)
            << "rows " << region.top << "-" << region.bottom << ", columns " << region.left << "-" << region.right;
    }
}

TEST_P(FinalStagesFigures, GridKeepsEveryRule) {
    EXPECT_EQ(maps::ruleFaults(builtGrid(GetParam().stage)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stages, FinalStagesFigures, ::testing::ValuesIn(STAGES), name);

// The first screen of a stage shows what the last screen of the stage
// before it showed: rows 285-299 repeat rows 0-14 of the stage before.
class FinalStagesContinuity : public ::testing::TestWithParam<int> {};

TEST_P(FinalStagesContinuity, FirstScreenRepeatsTheLastScreenOfTheStageBefore) {
    const int stage = GetParam();
    const maps::BuiltGrid& before = builtGrid(stage - 1);
    const maps::BuiltGrid& after = builtGrid(stage);
    for (int row = 0; row <= 14; ++row) {
        const std::vector<int> ended(before.cells[row], before.cells[row] + MAP_COLUMNS);
        const std::vector<int> begun(after.cells[285 + row], after.cells[285 + row] + MAP_COLUMNS);
        EXPECT_EQ(begun, ended) << "row " << 285 + row << " of stage " << stage;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, FinalStagesContinuity, ::testing::Values(13, 14, 15, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param - 1) + "To" + std::to_string(info.param);
                         });

// Rows any part of which is on the 480-pixel screen at a stage frame.
std::vector<int> rowsOnScreen(int stageFrame) {
    std::vector<int> rows;
    for (int row = 0; row < MAP_ROWS; ++row) {
        const int top = 32 * (row - 285) + stageFrame;
        if (top + 32 > 0 && top < 480) rows.push_back(row);
    }
    return rows;
}

// The boss rush stands still at every multiple of 912 stage frames. Only
// the seventh stop shows targets (the eight small targets at its bottom
// edge), and each stretch before the first nine stops holds two item
// carriers.
TEST(BossRushMap, StopScreensShowNoTargetButTheSeventh) {
    const maps::BuiltGrid& grid = builtGrid(15);
    int previousTop = MAP_ROWS;
    for (int stop = 1; stop <= 10; ++stop) {
        const std::vector<int> rows = rowsOnScreen(BOSS_RUSH_INTERVAL * stop);
        std::vector<std::pair<int, int>> shown;
        for (int row : rows) {
            for (int column = 0; column < MAP_COLUMNS; ++column) {
                if (maps::isTargetCode(grid.cells[row][column])) shown.push_back({row, column});
            }
        }
        std::vector<std::pair<int, int>> expected;
        if (stop == 7) {
            for (int row : {99, 100}) {
                for (int column = 8; column <= 11; ++column) expected.push_back({row, column});
            }
        }
        EXPECT_EQ(shown, expected) << "stop " << stop;
        int carriers = 0;
        for (int row = rows.back() + 1; row < previousTop; ++row) {
            for (int column = 0; column < MAP_COLUMNS; ++column) {
                carriers += maps::tileClass(grid.cells[row][column]) == maps::TileClass::Carrier ? 1 : 0;
            }
        }
        EXPECT_EQ(carriers, stop < 10 ? 2 : 0) << "stretch before stop " << stop;
        previousTop = rows.front();
    }
}


// Stage 13: every row is its own mirror image, left and right variants
// exchanged, but at the three panels without a twin and inside the islands
// of rows 95-106 and 124-141.
int mirroredCode(int code) {
    static const std::map<int, int> swaps = [] {
        std::map<int, int> m;
        const int pairs[][2] = {{240, 241}, {245, 244}, {247, 246}, {229, 228}, {231, 230}, {242, 243},
                                {108, 110}, {124, 126}, {140, 142}, {144, 146}, {148, 149}, {160, 162},
                                {164, 165}, {176, 178}, {174, 175}, {158, 159}, {16, 17}, {37, 38}, {39, 40}};
        for (const auto& p : pairs) {
            m[p[0]] = p[1];
            m[p[1]] = p[0];
        }
        return m;
    }();
    const auto it = swaps.find(code);
    return it == swaps.end() ? code : it->second;
}

TEST(Stage13Map, RowsAreTheirOwnMirrorImages) {
    const maps::BuiltGrid& grid = builtGrid(13);
    auto exempt = [](int row, int column) {
        if (row >= 95 && row <= 106 && column >= 3 && column <= 16) return true;
        if (row >= 124 && row <= 141 && column >= 7 && column <= 12) return true;
        return (row == 39 && (column == 4 || column == 15)) || (row == 179 && (column == 0 || column == 19)) ||
               (row == 254 && (column == 5 || column == 14));
    };
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS / 2; ++column) {
            if (exempt(row, column) || exempt(row, MAP_COLUMNS - 1 - column)) continue;
            EXPECT_EQ(mirroredCode(grid.cells[row][column]), grid.cells[row][MAP_COLUMNS - 1 - column])
                << "row " << row << ", column " << column;
        }
    }
    // The panels' own twins.
    EXPECT_EQ(grid.cells[39][4], 68);
    EXPECT_EQ(grid.cells[179][19], 68);
    EXPECT_EQ(grid.cells[254][5], 84);
}

class FinalStagesPlay : public maps::StagePlayTest, public ::testing::WithParamInterface<StageFigures> {};

TEST_P(FinalStagesPlay, LoadMakesOneRecordForEveryTargetCell) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    EXPECT_EQ(activeRecords(), f.targetCells);
    EXPECT_EQ(target(0).row, f.firstTargetRow);
    EXPECT_EQ(target(f.targetCells - 1).row, f.lastTargetRow);
}

TEST_P(FinalStagesPlay, DestroyingEveryScoringTargetPaysTheBonusOnce) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    const int scoreBefore = play->score;
    const BonusWatch watch = destroyEveryScoringTarget();
    EXPECT_EQ(watch.destroyed, f.scoring);
    EXPECT_EQ(play->destroyedCount, f.scoring);
    EXPECT_EQ(watch.paidAtCounts, std::vector<int>{DESTROY_ALL_TOTALS[f.stage - 1]});
    EXPECT_EQ(play->score - scoreBefore, f.worth + f.bonusPoints);
}

INSTANTIATE_TEST_SUITE_P(Stages, FinalStagesPlay, ::testing::ValuesIn(STAGES), name);

}  // namespace
