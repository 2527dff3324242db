#include "maps/stage_grid.h"

namespace {

// Open space until the stage is laid out.
constexpr StageGrid STAGE_GRID = openSpaceGrid();

}  // namespace

void buildStageMap13(int grid[MAP_ROWS][MAP_COLUMNS]) {
    copyStageRows(STAGE_GRID, grid);
}
