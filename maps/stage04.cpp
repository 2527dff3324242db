#include "maps/stage_maps.h"

void buildStageMap04(int grid[MAP_ROWS][MAP_COLUMNS]) {
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            grid[row][column] = 255;  // open space until the stage is drawn
        }
    }
}
