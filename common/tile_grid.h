// The tile grid of a stage: 300 rows of 20 tile codes, row 0 the far end,
// and the codes that the maps and the play field both give a meaning.
#pragma once

constexpr int MAP_ROWS = 300;
constexpr int MAP_COLUMNS = 20;
constexpr int TILE_SIZE = 32;

constexpr int TILE_TURNED_PANEL = 51;
constexpr int TILE_PANEL_FIRST = 52;
constexpr int TILE_HEAVY_TARGET = 62;
constexpr int TILE_HEAVY_WRECK = 63;
constexpr int TILE_TERRAIN_FIRST = 64;
constexpr int TILE_WRECK = 69;
constexpr int TILE_WRECK_PAIR_LEFT = 70;
constexpr int TILE_WRECK_PAIR_RIGHT = 71;
constexpr int TILE_WRECK_BUILDING_TOP_LEFT = 72;
