// Stages 9 to 12: every figure of their grids, built through the real
// builders; the scenery running on unbroken from each stage into the next;
// and how a loaded stage plays its targets.
#include "map_support.h"

#include <algorithm>

namespace {

using maps::builtGrid;

// A cell that must hold the given code after the build. This type is declared in this file's
// unnamed namespace.
struct Cell {
    int row, column, code;
};

// A whole grid row compared element by element, so codes must list every column in order.
struct SampleRow {
    int row;
    std::vector<int> codes;
};

// One stage's figures. STAGES gives them by position, so the field order here is the order of each
// entry's values.
struct StageFigures {
    int stage;
    std::map<int, int> counts;  // pairs by even code, buildings by top-left code
    int scoring;
    int targetCells;
    // Read both by the grid tests and by the play tests, where they must match the rows of the
    // first and last load records.
    int firstTargetRow;
    int lastTargetRow;
    // Checked one cell at a time against the built grid. The list need not be complete, and any
    // code may appear in it.
    std::vector<Cell> special;
    std::vector<SampleRow> rows;
    // Compared against the grid as a whole map, so a missing code, an extra code or one wrong
    // count fails the test.
    std::map<int, int> terrain;  // every terrain code of the grid with its cells
    // Columns of row 285 where a structure reaching down from above stands
    // instead of the previous stage's row 0.
    std::vector<int> ownCellsOfFirstRow;
};

// Gives each instantiated test the suffix Stage9 to Stage12. The suffixes stay unique because each
// entry has a different stage number.
std::string name(const ::testing::TestParamInfo<StageFigures>& info) {
    return "Stage" + std::to_string(info.param.stage);
}

// For stage 9, the values 240, 315, 31, 283 are the scoring targets, target cells, and first and
// last target rows. Its twelve own columns leave only columns 6 to 13 of row 285 copying stage 8's
// row 0. Stages 11 and 12 pass {}, so their whole row 285 must match the stage before.
const StageFigures STAGES[] = {
    {9,
     {{4, 150}, {9, 19}, {10, 16}, {20, 27}, {25, 18}, {45, 10}, {53, 5}},
     240, 315, 31, 283,
     {{31, 0, 10}, {31, 2, 53}, {35, 12, 25}, {35, 14, 45}, {35, 15, 25}, {43, 7, 25}, {54, 4, 20},
      {55, 3, 20}, {55, 4, 45}, {55, 5, 20}, {56, 4, 20}, {79, 3, 10}, {79, 5, 53}, {80, 4, 10}, {81, 5, 10},
      {85, 12, 45}, {99, 14, 10}, {100, 15, 10}, {122, 5, 20}, {123, 4, 20}, {123, 5, 45}, {123, 6, 20},
      {124, 5, 20}, {147, 0, 45}, {148, 0, 25}, {152, 15, 53}, {202, 5, 45}, {210, 16, 53}, {220, 2, 25},
      {220, 16, 25}, {238, 4, 20}, {238, 15, 20}, {239, 3, 20}, {239, 4, 45}, {239, 5, 20}, {239, 9, 10},
      {239, 14, 20}, {239, 15, 45}, {239, 16, 20}, {240, 4, 20}, {240, 15, 20}, {249, 9, 53}, {250, 8, 25},
      {250, 10, 25}, {252, 8, 10}, {252, 10, 10}, {253, 8, 10}, {253, 10, 10}, {254, 8, 25}, {254, 10, 25},
      {263, 4, 20}, {263, 15, 20}, {264, 3, 20}, {264, 4, 45}, {264, 5, 20}, {264, 9, 10}, {264, 14, 20},
      {264, 15, 45}, {264, 16, 20}, {265, 4, 20}, {265, 15, 20}, {275, 8, 25}, {275, 10, 25}, {277, 8, 10},
      {277, 10, 10}, {278, 8, 10}, {278, 10, 10}, {279, 2, 25}, {279, 8, 25}, {279, 10, 25}, {279, 16, 25},
      {282, 2, 25}, {282, 16, 25}},
     {{99, {255, 255, 255, 255, 255, 255, 255, 255, 255, 192, 193, 184, 148, 65, 10, 11, 4, 65, 162, 255}},
      {239, {255, 241, 81, 20, 45, 20, 65, 4, 65, 10, 11, 65, 4, 65, 20, 45, 20, 81, 240, 255}},
      {250, {255, 241, 81, 65, 242, 211, 243, 65, 25, 26, 25, 26, 65, 242, 211, 243, 65, 81, 240, 255}},
      {280, {241, 81, 27, 28, 81, 242, 243, 65, 27, 28, 27, 28, 65, 242, 243, 81, 27, 28, 81, 240}}},
     {{65, 511}, {81, 204}, {144, 48}, {145, 56}, {146, 61}, {147, 8}, {148, 31}, {149, 40}, {160, 43},
      {161, 46}, {162, 50}, {163, 5}, {164, 41}, {165, 33}, {176, 62}, {177, 52}, {178, 53}, {179, 7},
      {180, 2}, {181, 3}, {183, 2}, {184, 4}, {185, 2}, {186, 5}, {192, 11}, {193, 5}, {194, 4}, {196, 5},
      {198, 1}, {199, 2}, {200, 4}, {201, 1}, {202, 3}, {210, 4}, {211, 2}, {224, 36}, {225, 36}, {226, 4},
      {227, 4}, {228, 4}, {229, 4}, {230, 6}, {231, 6}, {240, 114}, {241, 114}, {242, 4}, {243, 4}, {244, 4},
      {245, 4}, {246, 6}, {247, 6}, {255, 3918}},
     {0, 1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 19}},
    {10,
     {{1, 699}, {6, 122}, {18, 19}, {24, 75}, {41, 25}, {49, 10}, {55, 5}},
     950, 1049, 36, 282,
     {{38, 6, 41}, {38, 8, 18}, {38, 10, 18}, {38, 12, 41}, {38, 19, 55}, {39, 8, 18}, {39, 10, 18},
      {40, 15, 18}, {40, 17, 49}, {40, 18, 18}, {44, 8, 41}, {68, 9, 49}, {77, 0, 55}, {77, 17, 49},
      {86, 15, 49}, {120, 8, 49}, {136, 1, 18}, {136, 4, 49}, {136, 7, 18}, {137, 1, 18}, {137, 7, 18},
      {139, 4, 41}, {139, 15, 55}, {142, 1, 18}, {142, 7, 18}, {143, 1, 18}, {143, 7, 18}, {150, 1, 41},
      {166, 8, 41}, {180, 8, 55}, {183, 3, 41}, {183, 6, 41}, {188, 0, 41}, {188, 6, 49}, {190, 12, 41},
      {193, 4, 41}, {200, 5, 41}, {215, 8, 105}, {215, 19, 107}, {217, 9, 41}, {217, 12, 41}, {217, 14, 41},
      {217, 17, 41}, {220, 8, 137}, {220, 19, 139}, {233, 1, 41}, {233, 4, 41}, {233, 9, 41}, {235, 3, 49},
      {236, 1, 41}, {236, 4, 41}, {244, 19, 55}, {246, 12, 49}, {254, 0, 18}, {255, 1, 18}, {256, 0, 18},
      {257, 1, 18}, {258, 0, 18}, {269, 13, 41}, {272, 13, 41}, {275, 13, 41}, {278, 13, 41}, {281, 17, 49}},
     {{38, {255, 255, 255, 255, 160, 1, 41, 42, 18, 19, 18, 19, 41, 42, 1, 67, 67, 67, 67, 55}},
      {77, {55, 67, 67, 67, 67, 67, 1, 6, 1, 6, 6, 6, 6, 1, 6, 1, 24, 49, 24, 1}},
      {139, {1, 24, 24, 1, 41, 42, 1, 24, 24, 1, 83, 67, 67, 67, 67, 55, 149, 145, 145, 145}},
      {217, {255, 255, 255, 255, 255, 144, 148, 67, 121, 41, 42, 67, 41, 42, 41, 42, 67, 41, 42, 123}}},
     {{67, 1099}, {83, 214}, {105, 1}, {106, 10}, {107, 1}, {121, 4}, {123, 4}, {137, 1}, {138, 10}, {139, 1},
      {144, 68}, {145, 63}, {146, 79}, {147, 5}, {148, 67}, {149, 79}, {160, 116}, {161, 41}, {162, 98},
      {163, 1}, {164, 61}, {165, 72}, {176, 66}, {177, 72}, {178, 77}, {179, 3}, {183, 1}, {184, 2}, {186, 6},
      {192, 6}, {193, 2}, {194, 4}, {196, 4}, {197, 3}, {198, 2}, {199, 5}, {200, 1}, {208, 40}, {224, 20},
      {255, 2542}},
     {17, 18, 19}},
    {11,
     {{1, 424}, {2, 423}, {3, 424}, {4, 345}, {6, 84}, {7, 84}, {8, 84}, {9, 318}, {12, 20}, {14, 30},
      {16, 20}, {18, 20}, {22, 1}, {24, 1}, {29, 3}, {33, 3}, {37, 3}, {41, 3}, {46, 3}, {47, 2}, {48, 3},
      {49, 2}, {52, 5}},
     2300, 2431, 31, 273,
     {{39, 9, 52}, {72, 19, 52}, {164, 19, 52}, {202, 10, 52}, {226, 0, 52},
      {142, 3, 46}, {145, 6, 48}, {200, 7, 46}, {200, 12, 49}, {205, 7, 47}, {205, 12, 48},
      {216, 2, 46}, {216, 17, 49}, {237, 2, 47}, {237, 17, 48},
      {35, 5, 29}, {35, 13, 41}, {43, 5, 33}, {43, 13, 37}, {188, 15, 29}, {190, 13, 33},
      {190, 17, 41}, {192, 15, 37}, {222, 5, 29}, {222, 13, 41}, {230, 5, 33}, {230, 13, 37},
      {142, 6, 24}, {145, 3, 22}},
     {{35, {64, 2, 1, 1, 6, 29, 30, 6, 1, 1, 4, 4, 9, 41, 42, 9, 4, 4, 4, 64}},
      {135, {64, 18, 19, 18, 19, 18, 19, 18, 19, 16, 17, 12, 13, 12, 13, 12, 13, 12, 13, 64}},
      {142, {1, 1, 115, 46, 117, 124, 24, 126, 4, 4, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64}},
      {222, {64, 64, 6, 6, 115, 29, 30, 117, 6, 6, 9, 9, 124, 41, 42, 126, 9, 9, 64, 64}}},
     // Open ground, the far-end surround, the start field and sides, the
     // outline, and four ring blocks each standing three times (corners 3
     // cells, sides 4).
     {{64, 2609}, {66, 380}, {67, 182}, {80, 78}, {83, 208},
      {99, 3}, {100, 4}, {101, 3}, {115, 4}, {117, 4}, {131, 3}, {132, 4}, {133, 3},
      {102, 3}, {103, 4}, {104, 3}, {118, 4}, {120, 4}, {134, 3}, {135, 4}, {136, 3},
      {105, 3}, {106, 4}, {107, 3}, {121, 4}, {123, 4}, {137, 3}, {138, 4}, {139, 3},
      {108, 3}, {109, 4}, {110, 3}, {124, 4}, {126, 4}, {140, 3}, {141, 4}, {142, 3}},
     {}},
    {12,
     {{0, 208}, {5, 178}, {18, 31}, {24, 30}, {41, 37}, {49, 116}, {54, 4}, {59, 1}},
     600, 747, 33, 282,
     {{33, 0, 59}, {64, 18, 54}, {101, 10, 54}, {176, 2, 54}, {226, 19, 54},
      {56, 6, 41}, {62, 6, 41}, {68, 6, 41}, {74, 6, 41},
      {43, 9, 24}, {58, 15, 24}, {76, 15, 24}, {158, 10, 24}, {179, 6, 24}, {179, 13, 24},
      {220, 3, 24}, {220, 14, 24}, {237, 4, 24}, {237, 15, 24}, {251, 4, 24}, {251, 15, 24},
      {68, 14, 24}, {68, 15, 24}},
     {{64, {0, 0, 66, 82, 118, 134, 135, 135, 136, 120, 82, 118, 102, 103, 103, 103, 103, 104, 54, 120}},
      {137, {118, 118, 118, 41, 42, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 41, 42, 120, 120, 120}},
      {200, {118, 118, 118, 118, 118, 41, 42, 49, 49, 41, 42, 49, 49, 41, 42, 120, 120, 120, 120, 120}}},
     {{64, 130}, {66, 1621}, {82, 478}, {102, 80}, {103, 551}, {104, 82}, {118, 489}, {120, 487},
      {134, 80}, {135, 553}, {136, 80}, {155, 2}, {225, 20}, {255, 600}},
     {}},
};

// One fixture carries the grid figures and the continuity check for stages 9 to 12.
class Stages09To12Figures : public ::testing::TestWithParam<StageFigures> {};

TEST_P(Stages09To12Figures, TargetsByCodeAndTheirTotals) {
    const StageFigures& f = GetParam();
    const maps::BuiltGrid& grid = builtGrid(f.stage);
    EXPECT_EQ(maps::unitCounts(grid), f.counts);
    EXPECT_EQ(maps::scoringTargets(grid), f.scoring);
    // Here the bonus count must equal the scoring total itself: each of these stages pays with its
    // last scoring target. The table is indexed from zero, so stage 9 reads element 8.
    EXPECT_EQ(f.scoring, DESTROY_ALL_TOTALS[f.stage - 1]);
    EXPECT_EQ(maps::targetCells(grid), f.targetCells);
}

TEST_P(Stages09To12Figures, TargetsStayClearOfTheFirstAndLastScreens) {
    const StageFigures& f = GetParam();
    // ASSERT stops the test on an empty list, because front and back of an empty vector are
    // undefined.
    const std::vector<int> rows = maps::targetRows(builtGrid(f.stage));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), f.firstTargetRow);
    EXPECT_EQ(rows.back(), f.lastTargetRow);
    // Rows 0 to 16 and 284 to 299 must hold no target, so 17 and 283 are the widest allowed ends.
    // Stage 9's last target row, 283, reaches the far bound exactly.
    EXPECT_GE(rows.front(), 17);
    EXPECT_LE(rows.back(), 283);
}

TEST_P(Stages09To12Figures, SpecialCellsAndSampleRowsStandWhereTheyBelong) {
    const StageFigures& f = GetParam();
    const maps::BuiltGrid& grid = builtGrid(f.stage);
    // Each named cell is compared alone, and the message names its row and column.
    for (const Cell& cell : f.special) {
        EXPECT_EQ(grid.cells[cell.row][cell.column], cell.code) << "at " << cell.row << ", " << cell.column;
    }
    for (const SampleRow& sample : f.rows) {
        // Copies MAP_COLUMNS codes from the row's start, so a sample row with more or fewer codes
        // can never compare equal.
        const std::vector<int> got(grid.cells[sample.row], grid.cells[sample.row] + MAP_COLUMNS);
        EXPECT_EQ(got, sample.codes) << "row " << sample.row;
    }
}

TEST_P(Stages09To12Figures, TerrainCodesAndTheirCells) {
    const StageFigures& f = GetParam();
    // Gathers every code at or above TILE_TERRAIN_FIRST. Stage 12's listed counts add up to 5253,
    // which with its 747 target cells makes 6000, that is 300 rows of 20. For stage 9 the sum is
    // 5685 + 315.
    std::map<int, int> terrain;
    for (const auto& [code, cells] : maps::codeCounts(builtGrid(f.stage))) {
        if (code >= TILE_TERRAIN_FIRST) terrain[code] = cells;
    }
    EXPECT_EQ(terrain, f.terrain);
}

// Any rule fault comes back as a string, so comparing against an empty vector shows every fault in
// the failure message.
TEST_P(Stages09To12Figures, GridKeepsEveryRule) {
    EXPECT_EQ(maps::ruleFaults(builtGrid(GetParam().stage)), std::vector<std::string>{});
}

// The first screen of a stage shows what the last screen of the stage before
// showed: rows 286-299 repeat its rows 1-14, and row 285 its row 0 but where
// a structure of the new stage reaches down into it.
TEST_P(Stages09To12Figures, FirstScreenContinuesThePreviousStage) {
    const StageFigures& f = GetParam();
    const maps::BuiltGrid& grid = builtGrid(f.stage);
    // Stage 9's predecessor is stage 8. builtGrid builds it on request, so no entry for stage 8 is
    // needed here.
    const maps::BuiltGrid& before = builtGrid(f.stage - 1);
    // For r from 1 to 14, row 285 + r of the new stage must equal row r of the one before: row 286
    // repeats row 1 and row 299 repeats row 14. The check goes cell by cell, so a failure names
    // the column.
    for (int row = 1; row <= 14; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            EXPECT_EQ(grid.cells[285 + row][column], before.cells[row][column])
                << "row " << 285 + row << ", column " << column;
        }
    }
    // Row 285 is checked against the old row 0. A listed column must differ and any other must
    // match, so the list has to be exact both ways. For stage 10, columns 17 to 19 differ and
    // columns 0 to 16 match.
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        const bool own = std::find(f.ownCellsOfFirstRow.begin(), f.ownCellsOfFirstRow.end(), column) !=
                         f.ownCellsOfFirstRow.end();
        if (own) {
            EXPECT_NE(grid.cells[285][column], before.cells[0][column]) << "column " << column;
        } else {
            EXPECT_EQ(grid.cells[285][column], before.cells[0][column]) << "column " << column;
        }
    }
}

// Runs the grid and continuity tests once per entry of STAGES.
INSTANTIATE_TEST_SUITE_P(Stages, Stages09To12Figures, ::testing::ValuesIn(STAGES), name);

// Works on a stage loaded into the game. loadStageNumber, target and play are reached through
// maps::StagePlayTest.
class Stages09To12Play : public maps::StagePlayTest, public ::testing::WithParamInterface<StageFigures> {};

TEST_P(Stages09To12Play, LoadMakesOneRecordForEveryTargetCell) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    // Exactly targetCells records must exist, so index targetCells - 1 is the last. Stage 9 needs
    // 315 records, the first in row 31 and the last in row 283.
    EXPECT_EQ(activeRecords(), f.targetCells);
    EXPECT_EQ(target(0).row, f.firstTargetRow);
    EXPECT_EQ(target(f.targetCells - 1).row, f.lastTargetRow);
}

TEST_P(Stages09To12Play, DestroyingEveryScoringTargetPaysTheBonusOnce) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    // The watch's list of bonus counts must hold one value, so the bonus is paid once. Since these
    // tables tie that value to f.scoring, it is paid with the last target destroyed.
    const BonusWatch watch = destroyEveryScoringTarget();
    EXPECT_EQ(watch.destroyed, f.scoring);
    EXPECT_EQ(play->destroyedCount, f.scoring);
    EXPECT_EQ(watch.paidAtCounts, std::vector<int>{DESTROY_ALL_TOTALS[f.stage - 1]});
}

// Runs both play tests for stages 9 to 12, named through name.
INSTANTIATE_TEST_SUITE_P(Stages, Stages09To12Play, ::testing::ValuesIn(STAGES), name);

}  // namespace
