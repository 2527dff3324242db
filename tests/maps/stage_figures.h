// The figures a stage's grid is drawn to, as one table row a stage, and the
// checks of a built grid against them. Each group of stages has its own
// table; the checks are the same for all.
#pragma once

#include "map_support.h"

#include <map>
#include <ostream>
#include <string>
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
    int lastOpenFarRow;
    int firstOpenStartRow;
    int firstTargetRow;
    int lastTargetRow;
    int targetRows;
    std::vector<Cell> special;  // every panel and carrier, and any other cell that must hold a code
    std::vector<SampleRow> rows;
    int distinctTerrain;
    int ground;
    std::map<int, int> terrain;
    std::vector<Region> regions;
    int ringedBuildings = -1;  // buildings with twelve one-cell targets around them; -1 unchecked
    int mirrorRows = -1;       // rows whose targets mirror by class; -1 unchecked
};

// A failing table row is named by its stage, not dumped as bytes.
inline void PrintTo(const StageFigures& f, std::ostream* os) { *os << "stage " << f.stage; }

inline std::string stageName(const ::testing::TestParamInfo<StageFigures>& info) {
    return "Stage" + std::to_string(info.param.stage);
}

inline bool isOneCellTarget(int code) {
    const TileClass kind = tileClass(code);
    return kind == TileClass::Light || kind == TileClass::Sturdy || kind == TileClass::Armoured ||
           kind == TileClass::Carrier;
}

// Buildings whose block is closed in by one-cell targets on all twelve
// cells around it.
inline int ringedBuildings(const BuiltGrid& grid) {
    int ringed = 0;
    for (int row = 1; row + 2 < MAP_ROWS; ++row) {
        for (int column = 1; column + 2 < MAP_COLUMNS; ++column) {
            if (!isBuildingTopLeftCode(grid.cells[row][column])) continue;
            bool closed = true;
            for (int r = row - 1; r <= row + 2; ++r) {
                for (int c = column - 1; c <= column + 2; ++c) {
                    const bool inBlock = r >= row && r <= row + 1 && c >= column && c <= column + 1;
                    if (!inBlock && !isOneCellTarget(grid.cells[r][c])) closed = false;
                }
            }
            ringed += closed ? 1 : 0;
        }
    }
    return ringed;
}

inline void expectTargetsByCode(const StageFigures& f) {
    const BuiltGrid& grid = builtGrid(f.stage);
    EXPECT_EQ(unitCounts(grid), f.counts);
    EXPECT_EQ(scoringTargets(grid), f.scoring);
    EXPECT_EQ(targetCells(grid), f.targetCells);
}

inline void expectOpenEndsAndTargetRows(const StageFigures& f) {
    const BuiltGrid& grid = builtGrid(f.stage);
    EXPECT_EQ(lastOpenFarRow(grid), f.lastOpenFarRow);
    EXPECT_EQ(firstOpenStartRow(grid), f.firstOpenStartRow);
    const std::vector<int> rows = targetRows(grid);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), f.firstTargetRow);
    EXPECT_EQ(rows.back(), f.lastTargetRow);
    EXPECT_EQ(static_cast<int>(rows.size()), f.targetRows);
}

inline void expectSpecialCellsAndSampleRows(const StageFigures& f) {
    const BuiltGrid& grid = builtGrid(f.stage);
    int namedPanelsAndCarriers = 0;
    for (const Cell& cell : f.special) {
        EXPECT_EQ(grid.cells[cell.row][cell.column], cell.code) << "at " << cell.row << ", " << cell.column;
        const TileClass kind = tileClass(cell.code);
        namedPanelsAndCarriers += kind == TileClass::Panel || kind == TileClass::Carrier ? 1 : 0;
    }
    // Every panel and carrier of the grid is one of the named cells.
    int inGrid = 0;
    for (const auto& row : grid.cells) {
        for (int code : row) {
            const TileClass kind = tileClass(code);
            inGrid += kind == TileClass::Panel || kind == TileClass::Carrier ? 1 : 0;
        }
    }
    EXPECT_EQ(inGrid, namedPanelsAndCarriers);
    for (const SampleRow& sample : f.rows) {
        const std::vector<int> got(grid.cells[sample.row], grid.cells[sample.row] + MAP_COLUMNS);
        EXPECT_EQ(got, sample.codes) << "row " << sample.row;
    }
}

inline void expectTerrain(const StageFigures& f) {
    const std::map<int, int> counts = codeCounts(builtGrid(f.stage));
    int distinct = 0;
    for (const auto& [code, cells] : counts) {
        if (code < TILE_TERRAIN_FIRST) continue;
        ++distinct;
        EXPECT_GE(code, f.ground) << "terrain below the stage's ground";
    }
    EXPECT_EQ(distinct, f.distinctTerrain);
    for (const auto& [code, cells] : f.terrain) {
        EXPECT_EQ(counts.count(code) ? counts.at(code) : 0, cells) << "code " << code;
    }
}

inline void expectWhatSetsTheStageApart(const StageFigures& f) {
    const BuiltGrid& grid = builtGrid(f.stage);
    for (const Region& region : f.regions) {
        EXPECT_EQ(unitCounts(grid, region.top, region.left, region.bottom, region.right), region.counts)
            << "rows " << region.top << "-" << region.bottom << ", columns " << region.left << "-" << region.right;
    }
    if (f.ringedBuildings >= 0) {
        EXPECT_EQ(ringedBuildings(grid), f.ringedBuildings);
    }
    if (f.mirrorRows >= 0) {
        EXPECT_EQ(mirrorRows(grid), f.mirrorRows);
    }
}

}  // namespace maps
