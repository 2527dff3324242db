// The figures a stage's grid is drawn to, as one table row a stage. Each
// group of stages has its own table and instantiates the checks of
// stage_figures_test.cpp with it; the checks are the same for all.
#pragma once

#include "map_support.h"

#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace maps {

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
    int lastOpenFarRow;     // -1: row 0 is not open
    int firstOpenStartRow;  // 300: row 299 is not open
    int firstTargetRow;
    int lastTargetRow;
    int targetRows;
    std::vector<Cell> special;  // every panel and carrier, and any other cell that must hold a code
    std::vector<SampleRow> rows;
    int distinctTerrain;
    int ground;
    std::map<int, int> terrain;
    std::vector<Region> regions = {};
    int ringedBuildings = -1;  // buildings with twelve one-cell targets around them; -1 unchecked
    int mirrorRows = -1;       // rows whose targets mirror by class; -1 unchecked
    int bonusPaidAt = 0;       // destroyed count that pays the destroy-all bonus; 0: the last scoring target
    int worth = -1;            // points of every scoring target together; -1 unchecked
    int bonusPoints = 0;       // what the destroy-all bonus adds, checked with the worth
    // Columns of row 285 where a structure reaching down from above stands
    // instead of the previous stage's row 0 (stages that continue the one
    // before).
    std::vector<int> ownCellsOfFirstRow = {};
};

// A failing table row is named by its stage, not dumped as bytes.
inline void PrintTo(const StageFigures& f, std::ostream* os) { *os << "stage " << f.stage; }

inline std::string stageName(const ::testing::TestParamInfo<StageFigures>& info) {
    return "Stage" + std::to_string(info.param.stage);
}

// Every figure of a stage's grid and the rules every grid keeps.
class StageFiguresTest : public ::testing::TestWithParam<StageFigures> {};

// The first screen of a stage that continues the one before.
class StageContinuityTest : public ::testing::TestWithParam<StageFigures> {};

// A stage loaded and played through the real ground code.
class StageFiguresPlay : public StagePlayTest, public ::testing::WithParamInterface<StageFigures> {};

// Ways to name a table's cells.

inline std::vector<Cell> cellsOf(int code, std::initializer_list<std::pair<int, int>> cells) {
    std::vector<Cell> out;
    for (const auto& [row, column] : cells) out.push_back({row, column, code});
    return out;
}

// Cells of one code given row by row: {row, {columns}}.
inline std::vector<Cell> byRow(int code, std::initializer_list<std::pair<int, std::vector<int>>> rows) {
    std::vector<Cell> out;
    for (const auto& [row, columns] : rows) {
        for (int column : columns) out.push_back({row, column, code});
    }
    return out;
}

// Every cell of a rectangle, one code.
inline std::vector<Cell> block(int code, int top, int left, int bottom, int right) {
    std::vector<Cell> out;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) out.push_back({row, column, code});
    }
    return out;
}

inline std::vector<Cell> joined(std::initializer_list<std::vector<Cell>> parts) {
    std::vector<Cell> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace maps
