// How a stage keeps its map: 300 rows of 20 tile codes held as constants,
// handed out row by row, row 0 (the far end) first.
#pragma once

#include "maps/stage_maps.h"

struct StageGrid {
    int cells[MAP_ROWS][MAP_COLUMNS];
};

// Writes every cell of the caller's grid from the stage's constants.
inline void copyStageRows(const StageGrid& stage, int grid[MAP_ROWS][MAP_COLUMNS]) {
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            grid[row][column] = stage.cells[row][column];
        }
    }
}
