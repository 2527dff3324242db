// The classes of tile codes: which cells of a grid become ground targets,
// what a target of each class takes and pays, and what its destruction
// leaves in the grid. The play field and the picture generator read this
// table; the map tool's own copy of the ranges is held to it by a test.
#pragma once

#include "common/tile_grid.h"

constexpr int TILE_CODES = 256;

enum TileClassId {
    TILE_CLASS_LIGHT,
    TILE_CLASS_STURDY,
    TILE_CLASS_PAIR_LEFT,
    TILE_CLASS_PAIR_RIGHT,
    TILE_CLASS_ARMOURED,
    TILE_CLASS_BUILDING,       // the top-left cell of a 2 x 2 block
    TILE_CLASS_BUILDING_CELL,  // its other three cells
    TILE_CLASS_ITEM_CARRIER,
    TILE_CLASS_TURNED_PANEL,
    TILE_CLASS_PANEL,
    TILE_CLASS_HEAVY,
    TILE_CLASS_HEAVY_WRECK,
    TILE_CLASS_TERRAIN,
    TILE_CLASS_COUNT
};

// Where a target stands, right of and below its cell's top-left corner: the
// cell point, or the centre of a building's block.
constexpr int TILE_CELL_POINT = 15;
constexpr int TILE_BLOCK_CENTRE = 31;
constexpr int TILE_NO_WRECK = -1;

struct TileClass {
    // The codes first..last, taking `run` codes out of every `stride` from
    // first: a pair's left cells are every second code, a building's top-left
    // cells every fourth.
    int first;
    int last;
    int stride;
    int run;
    int target;        // 1: the stage load makes a ground target of every such cell
    int hp;
    int score;
    int radius;
    int offset;        // TILE_CELL_POINT or TILE_BLOCK_CENTRE
    int gauge;         // burst gauge a destruction adds
    int gaugeInBurst;  // 1: added also while the burst runs
    int wreck;         // the code a destruction writes at the cell (a panel: its first hit)
    int counts;        // 1: a destruction adds one to the destroyed count
};

// A pair counts once, whichever cell takes the last hit; a building's other
// cells are destroyed with it (wrecks 73, 74, 75 after its 72); a turned
// panel pays the panel bonus instead of a score.
constexpr TileClass TILE_CLASSES[TILE_CLASS_COUNT] = {
    // first, last, stride, run, target, hp, score, radius, offset, gauge, in burst, wreck, counts
    {0, 4, 1, 1, 1, 1, 100, 16, TILE_CELL_POINT, 1, 0, TILE_WRECK, 1},
    {5, 9, 1, 1, 1, 2, 200, 16, TILE_CELL_POINT, 1, 0, TILE_WRECK, 1},
    {10, 18, 2, 1, 1, 3, 300, 16, TILE_CELL_POINT, 1, 0, TILE_WRECK_PAIR_LEFT, 1},
    {11, 19, 2, 1, 1, 3, 300, 16, TILE_CELL_POINT, 1, 0, TILE_WRECK_PAIR_RIGHT, 1},
    {20, 24, 1, 1, 1, 5, 500, 16, TILE_CELL_POINT, 2, 0, TILE_WRECK, 1},
    {25, 41, 4, 1, 1, 10, 1000, 32, TILE_BLOCK_CENTRE, 3, 0, TILE_WRECK_BUILDING_TOP_LEFT, 1},
    {26, 44, 4, 3, 1, 0, 0, 0, TILE_CELL_POINT, 0, 0, TILE_NO_WRECK, 0},
    {45, 50, 1, 1, 1, 1, 100, 16, TILE_CELL_POINT, 1, 0, TILE_WRECK, 1},
    {TILE_TURNED_PANEL, TILE_TURNED_PANEL, 1, 1, 1, 10, 0, 16, TILE_CELL_POINT, 1, 0, TILE_WRECK, 0},
    {TILE_PANEL_FIRST, 61, 1, 1, 1, 1, 0, 16, TILE_CELL_POINT, 0, 0, TILE_TURNED_PANEL, 0},
    {TILE_HEAVY_TARGET, TILE_HEAVY_TARGET, 1, 1, 1, 30, 3000, 16, TILE_CELL_POINT, 30, 1, TILE_HEAVY_WRECK, 1},
    {TILE_HEAVY_WRECK, TILE_HEAVY_WRECK, 1, 1, 0, 0, 0, 0, TILE_CELL_POINT, 0, 0, TILE_NO_WRECK, 0},
    {TILE_TERRAIN_FIRST, TILE_CODES - 1, 1, 1, 0, 0, 0, 0, TILE_CELL_POINT, 0, 0, TILE_NO_WRECK, 0},
};

constexpr bool tileClassHolds(const TileClass& tileClass, int code) {
    return code >= tileClass.first && code <= tileClass.last &&
           (code - tileClass.first) % tileClass.stride < tileClass.run;
}

// Every code belongs to exactly one class.
constexpr bool tileClassesCoverEveryCodeOnce() {
    for (int code = 0; code < TILE_CODES; ++code) {
        int holders = 0;
        for (const TileClass& tileClass : TILE_CLASSES) {
            holders += tileClassHolds(tileClass, code) ? 1 : 0;
        }
        if (holders != 1) return false;
    }
    return true;
}
static_assert(tileClassesCoverEveryCodeOnce());

struct TileClassByCode {
    unsigned char id[TILE_CODES];
};

constexpr TileClassByCode tileClassByCode() {
    TileClassByCode table{};
    for (int code = 0; code < TILE_CODES; ++code) {
        for (int id = 0; id < TILE_CLASS_COUNT; ++id) {
            if (tileClassHolds(TILE_CLASSES[id], code)) table.id[code] = static_cast<unsigned char>(id);
        }
    }
    return table;
}
constexpr TileClassByCode TILE_CLASS_BY_CODE = tileClassByCode();

// The class of a code; codes outside 0..255 count as terrain.
constexpr TileClassId tileClassOf(int code) {
    return code >= 0 && code < TILE_CODES ? static_cast<TileClassId>(TILE_CLASS_BY_CODE.id[code])
                                          : TILE_CLASS_TERRAIN;
}
