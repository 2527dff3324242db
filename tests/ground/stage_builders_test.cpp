// What every stage map builder promises its caller, and the rules that every
// grid obeys.
#include "ground_support.h"

#include <cstring>
#include <string>

namespace {

// The guard words on both sides of the grid must keep their fill value, so any change shows a
// builder writing outside its rows and columns.
constexpr int GUARD = 64;
constexpr int SENTINEL = 0x5A5A5A5A;

// A destination with watched memory on both sides.
struct GuardedGrid {
    int before[GUARD];
    int grid[MAP_ROWS][MAP_COLUMNS];
    int after[GUARD];
};

// The parameter is the stage, 1 to 16.
class StageBuilder : public ::testing::TestWithParam<int> {
protected:
    static void build(int grid[MAP_ROWS][MAP_COLUMNS]) { STAGE_BUILDERS[GetParam() - 1](grid); }
};

// first starts all −1, so a cell the builder skips fails the 0 to 255 check; second starts all 77,
// so a build that depends on the old contents would differ.
TEST_P(StageBuilder, FillsEveryCellTheSameEveryCallAndNothingBeyond) {
    static GuardedGrid first;
    static GuardedGrid second;
    for (int& word : first.before) word = SENTINEL;
    for (int& word : first.after) word = SENTINEL;
    for (auto& row : first.grid) {
        for (int& cell : row) cell = -1;
    }
    build(first.grid);
    for (int word : first.before) ASSERT_EQ(word, SENTINEL);
    for (int word : first.after) ASSERT_EQ(word, SENTINEL);
    for (const auto& row : first.grid) {
        for (int cell : row) {
            ASSERT_GE(cell, 0);
            ASSERT_LE(cell, 255);
        }
    }
    // A second call over different contents gives the same grid.
    for (auto& row : second.grid) {
        for (int& cell : row) cell = 77;
    }
    build(second.grid);
    EXPECT_EQ(std::memcmp(first.grid, second.grid, sizeof first.grid), 0);
}

TEST_P(StageBuilder, GridKeepsPairsAndBuildingsWholeAndLeavesOutPlayOnlyCodes) {
    static int grid[MAP_ROWS][MAP_COLUMNS];
    build(grid);
    int targetCells = 0;
    auto at = [&](int row, int column) {
        return row >= 0 && row < MAP_ROWS && column >= 0 && column < MAP_COLUMNS
                   ? grid[row][column]
                   : -1;
    };
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            const int code = grid[row][column];
            SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(column));
            if (code <= 62) ++targetCells;
            ASSERT_NE(code, 51);
            ASSERT_NE(code, 63);
            ASSERT_FALSE(code >= 69 && code <= 75);
            // Codes 10 to 19 come in side-by-side pairs: an even code's right neighbour is code +
            // 1 and an odd code's left neighbour is code − 1. Off the grid at() gives −1, so a
            // half on the edge fails.
            if (code >= 10 && code <= 19) {
                const bool left = code % 2 == 0;
                ASSERT_EQ(at(row, column + (left ? 1 : -1)), left ? code + 1 : code - 1);
            }
            if (code >= 25 && code <= 44) {
                const int part = (code - 25) % 4;  // 0 top-left, 1 top-right, 2, 3 below
                // For code 31, part is 2: top is one row up, left is the same column, and the
                // block's codes run 29 to 32.
                const int top = row - part / 2;
                const int left = column - part % 2;
                const int topLeft = code - part;
                ASSERT_EQ(at(top, left), topLeft);
                ASSERT_EQ(at(top, left + 1), topLeft + 1);
                ASSERT_EQ(at(top + 1, left), topLeft + 2);
                ASSERT_EQ(at(top + 1, left + 1), topLeft + 3);
            }
        }
    }
    // Each code up to 62 is counted here as a target cell, and the stage's count must not go past
    // MAX_GROUND_TARGETS.
    EXPECT_LE(targetCells, MAX_GROUND_TARGETS);
}

INSTANTIATE_TEST_SUITE_P(
    AllStages, StageBuilder, ::testing::Range(1, 17),
    [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
