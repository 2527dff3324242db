// The sixteen stage map builders. Each fills the grid it is given with its
// stage's 6000 tile codes, the same every call, and touches nothing else.
#pragma once

#include "common/tile_grid.h"

void buildStageMap01(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap02(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap03(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap04(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap05(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap06(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap07(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap08(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap09(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap10(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap11(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap12(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap13(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap14(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap15(int grid[MAP_ROWS][MAP_COLUMNS]);
void buildStageMap16(int grid[MAP_ROWS][MAP_COLUMNS]);
