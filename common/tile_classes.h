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

// A panel turned by its first hit in play stands with this many hit points
// left. A turned panel found in a grid at the stage load takes its row's hp
// instead; the stage grids hold none, so only a grid made by hand shows it.
constexpr int TURNED_PANEL_HP = 20;

// A pair counts once, whichever cell takes the last hit; a building's other
// cells are destroyed with it (wrecks 73, 74, 75 after its 72); a turned
// panel pays the panel bonus instead of a score. Rows in TileClassId order.
constexpr TileClass TILE_CLASSES[TILE_CLASS_COUNT] = {
    // TILE_CLASS_LIGHT
    {.first = 0, .last = 4, .stride = 1, .run = 1, .target = 1, .hp = 1, .score = 100, .radius = 16,
     .offset = TILE_CELL_POINT, .gauge = 1, .gaugeInBurst = 0, .wreck = TILE_WRECK, .counts = 1},
    // TILE_CLASS_STURDY
    {.first = 5, .last = 9, .stride = 1, .run = 1, .target = 1, .hp = 2, .score = 200, .radius = 16,
     .offset = TILE_CELL_POINT, .gauge = 1, .gaugeInBurst = 0, .wreck = TILE_WRECK, .counts = 1},
    // TILE_CLASS_PAIR_LEFT
    {.first = 10, .last = 18, .stride = 2, .run = 1, .target = 1, .hp = 3, .score = 300, .radius = 16,
     .offset = TILE_CELL_POINT, .gauge = 1, .gaugeInBurst = 0, .wreck = TILE_WRECK_PAIR_LEFT, .counts = 1},
    // TILE_CLASS_PAIR_RIGHT
    {.first = 11, .last = 19, .stride = 2, .run = 1, .target = 1, .hp = 3, .score = 300, .radius = 16,
     .offset = TILE_CELL_POINT, .gauge = 1, .gaugeInBurst = 0, .wreck = TILE_WRECK_PAIR_RIGHT, .counts = 1},
    // TILE_CLASS_ARMOURED
    {.first = 20, .last = 24, .stride = 1, .run = 1, .target = 1, .hp = 5, .score = 500, .radius = 16,
     .offset = TILE_CELL_POINT, .gauge = 2, .gaugeInBurst = 0, .wreck = TILE_WRECK, .counts = 1},
    // TILE_CLASS_BUILDING
    {.first = 25, .last = 41, .stride = 4, .run = 1, .target = 1, .hp = 10, .score = 1000, .radius = 32,
     .offset = TILE_BLOCK_CENTRE, .gauge = 3, .gaugeInBurst = 0, .wreck = TILE_WRECK_BUILDING_TOP_LEFT,
     .counts = 1},
    // TILE_CLASS_BUILDING_CELL
    {.first = 26, .last = 44, .stride = 4, .run = 3, .target = 1, .hp = 0, .score = 0, .radius = 0,
     .offset = TILE_CELL_POINT, .gauge = 0, .gaugeInBurst = 0, .wreck = TILE_NO_WRECK, .counts = 0},
    // TILE_CLASS_ITEM_CARRIER
    {.first = 45, .last = 50, .stride = 1, .run = 1, .target = 1, .hp = 1, .score = 100, .radius = 16,
     .offset = TILE_CELL_POINT, .gauge = 1, .gaugeInBurst = 0, .wreck = TILE_WRECK, .counts = 1},
    // TILE_CLASS_TURNED_PANEL: hp for one found at the stage load; one
    // turned in play takes TURNED_PANEL_HP above.
    {.first = TILE_TURNED_PANEL, .last = TILE_TURNED_PANEL, .stride = 1, .run = 1, .target = 1, .hp = 10,
     .score = 0, .radius = 16, .offset = TILE_CELL_POINT, .gauge = 1, .gaugeInBurst = 0, .wreck = TILE_WRECK,
     .counts = 0},
    // TILE_CLASS_PANEL: its score and gauge are never read, as a panel's
    // first hit turns it rather than destroying it.
    {.first = TILE_PANEL_FIRST, .last = 61, .stride = 1, .run = 1, .target = 1, .hp = 1, .score = 0,
     .radius = 16, .offset = TILE_CELL_POINT, .gauge = 0, .gaugeInBurst = 0, .wreck = TILE_TURNED_PANEL,
     .counts = 0},
    // TILE_CLASS_HEAVY
    {.first = TILE_HEAVY_TARGET, .last = TILE_HEAVY_TARGET, .stride = 1, .run = 1, .target = 1, .hp = 30,
     .score = 3000, .radius = 16, .offset = TILE_CELL_POINT, .gauge = 30, .gaugeInBurst = 1,
     .wreck = TILE_HEAVY_WRECK, .counts = 1},
    // TILE_CLASS_HEAVY_WRECK
    {.first = TILE_HEAVY_WRECK, .last = TILE_HEAVY_WRECK, .stride = 1, .run = 1, .target = 0, .hp = 0,
     .score = 0, .radius = 0, .offset = TILE_CELL_POINT, .gauge = 0, .gaugeInBurst = 0,
     .wreck = TILE_NO_WRECK, .counts = 0},
    // TILE_CLASS_TERRAIN
    {.first = TILE_TERRAIN_FIRST, .last = TILE_CODES - 1, .stride = 1, .run = 1, .target = 0, .hp = 0,
     .score = 0, .radius = 0, .offset = TILE_CELL_POINT, .gauge = 0, .gaugeInBurst = 0,
     .wreck = TILE_NO_WRECK, .counts = 0},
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
