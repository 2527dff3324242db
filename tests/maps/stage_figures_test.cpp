// The checks of a built grid against its stage's figures, and of the stage
// loaded and played. Each group of stages instantiates them with its table
// (stages_01_04_test.cpp and on).
#include "stage_figures.h"

#include <algorithm>

namespace maps {
namespace {

bool isOneCellTarget(int code) {
    const TileClass kind = tileClass(code);
    return kind == TileClass::Light || kind == TileClass::Sturdy || kind == TileClass::Armoured ||
           kind == TileClass::Carrier;
}

bool isPanelOrCarrier(int code) {
    const TileClass kind = tileClass(code);
    return kind == TileClass::Panel || kind == TileClass::Carrier;
}

// Buildings whose block is closed in by one-cell targets on all twelve
// cells around it.
int ringedBuildings(const BuiltGrid& grid) {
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

}  // namespace

TEST_P(StageFiguresTest, TargetsByCodeAndTheirTotals) {
    const StageFigures& f = GetParam();
    const BuiltGrid& grid = builtGrid(f.stage);
    EXPECT_EQ(unitCounts(grid), f.counts);
    EXPECT_EQ(scoringTargets(grid), f.scoring);
    EXPECT_EQ(targetCells(grid), f.targetCells);
    // The game pays the destroy-all bonus at the count the map is drawn for.
    EXPECT_EQ(DESTROY_ALL_TOTALS[f.stage - 1], f.bonusPaidAt != 0 ? f.bonusPaidAt : f.scoring);
    if (f.counts.count(TILE_HEAVY_TARGET) == 0) {
        EXPECT_EQ(codeCounts(grid).count(TILE_HEAVY_TARGET), 0u);
    }
}

TEST_P(StageFiguresTest, OpenEndsAndTargetRows) {
    const StageFigures& f = GetParam();
    const BuiltGrid& grid = builtGrid(f.stage);
    EXPECT_EQ(lastOpenFarRow(grid), f.lastOpenFarRow);
    EXPECT_EQ(firstOpenStartRow(grid), f.firstOpenStartRow);
    const std::vector<int> rows = targetRows(grid);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), f.firstTargetRow);
    EXPECT_EQ(rows.back(), f.lastTargetRow);
    EXPECT_EQ(static_cast<int>(rows.size()), f.targetRows);
    // The boss screen with the row below it, and the first screen with the
    // row above it, hold no target.
    EXPECT_GT(rows.front(), 16);
    EXPECT_LT(rows.back(), 284);
}

TEST_P(StageFiguresTest, PanelsCarriersAndSampleRowsStandWhereTheyBelong) {
    const StageFigures& f = GetParam();
    const BuiltGrid& grid = builtGrid(f.stage);
    int namedPanelsAndCarriers = 0;
    for (const Cell& cell : f.special) {
        EXPECT_EQ(grid.cells[cell.row][cell.column], cell.code) << "at " << cell.row << ", " << cell.column;
        namedPanelsAndCarriers += isPanelOrCarrier(cell.code) ? 1 : 0;
    }
    // Every panel and carrier of the grid is one of the named cells.
    int inGrid = 0;
    for (const auto& row : grid.cells) {
        for (int code : row) inGrid += isPanelOrCarrier(code) ? 1 : 0;
    }
    EXPECT_EQ(inGrid, namedPanelsAndCarriers);
    for (const SampleRow& sample : f.rows) {
        const std::vector<int> got(grid.cells[sample.row], grid.cells[sample.row] + MAP_COLUMNS);
        EXPECT_EQ(got, sample.codes) << "row " << sample.row;
    }
}

TEST_P(StageFiguresTest, TerrainCodesAndTheirCells) {
    const StageFigures& f = GetParam();
    const std::map<int, int> counts = codeCounts(builtGrid(f.stage));
    int distinct = 0;
    int terrainCells = 0;
    for (const auto& [code, cells] : counts) {
        if (code < TILE_TERRAIN_FIRST) continue;
        ++distinct;
        terrainCells += cells;
        EXPECT_GE(code, f.ground) << "terrain below the stage's ground";
    }
    EXPECT_EQ(distinct, f.distinctTerrain);
    EXPECT_EQ(terrainCells, MAP_ROWS * MAP_COLUMNS - f.targetCells);
    for (const auto& [code, cells] : f.terrain) {
        EXPECT_EQ(counts.count(code) ? counts.at(code) : 0, cells) << "code " << code;
    }
}

TEST_P(StageFiguresTest, WhatSetsTheStageApart) {
    const StageFigures& f = GetParam();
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

TEST_P(StageFiguresTest, GridKeepsEveryRule) {
    EXPECT_EQ(ruleFaults(builtGrid(GetParam().stage)), std::vector<std::string>{});
}

// The first screen of a stage shows what the last screen of the stage before
// showed: rows 286-299 repeat its rows 1-14, and row 285 its row 0 but where
// a structure of the new stage reaches down into it.
TEST_P(StageContinuityTest, FirstScreenContinuesThePreviousStage) {
    const StageFigures& f = GetParam();
    const BuiltGrid& grid = builtGrid(f.stage);
    const BuiltGrid& before = builtGrid(f.stage - 1);
    for (int row = 1; row <= 14; ++row) {
        const std::vector<int> ended(before.cells[row], before.cells[row] + MAP_COLUMNS);
        const std::vector<int> begun(grid.cells[285 + row], grid.cells[285 + row] + MAP_COLUMNS);
        EXPECT_EQ(begun, ended) << "row " << 285 + row;
    }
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

TEST_P(StageFiguresPlay, LoadMakesOneRecordForEveryTargetCell) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    EXPECT_EQ(activeRecords(), f.targetCells);
    // Each record stands on a cell of its own code, in row-major order.
    int previous = -1;
    for (int index = 0; index < f.targetCells; ++index) {
        const GroundTarget& record = target(index);
        EXPECT_EQ(map->tileGrid[record.row][record.column], record.code) << "record " << index;
        EXPECT_GT(record.row * MAP_COLUMNS + record.column, previous) << "record " << index;
        previous = record.row * MAP_COLUMNS + record.column;
    }
    EXPECT_EQ(target(0).row, f.firstTargetRow);
    EXPECT_EQ(target(f.targetCells - 1).row, f.lastTargetRow);
}

TEST_P(StageFiguresPlay, DestroyingEveryScoringTargetPaysTheBonusOnce) {
    const StageFigures& f = GetParam();
    loadStageNumber(f.stage);
    const int scoreBefore = play->score;
    const BonusWatch watch = destroyEveryScoringTarget();
    EXPECT_EQ(watch.destroyed, f.scoring);
    EXPECT_EQ(play->destroyedCount, f.scoring);
    EXPECT_EQ(watch.paidAtCounts, std::vector<int>{DESTROY_ALL_TOTALS[f.stage - 1]});
    if (f.worth >= 0) {
        EXPECT_EQ(play->score - scoreBefore, f.worth + f.bonusPoints);
    }
}

}  // namespace maps
