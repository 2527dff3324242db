// Shared support of the stage map tests: a stage's grid built through its
// real builder, the measures its figures are stated in, and a play fixture
// that loads a stage and shoots down every scoring target through the real
// hit code.
#pragma once

#include "ground/ground_support.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace maps {

// A stage's grid, as its builder writes it.
struct BuiltGrid {
    int cells[MAP_ROWS][MAP_COLUMNS];
};

inline const BuiltGrid& builtGrid(int stage) {
    static BuiltGrid grids[16];
    static bool built[16] = {};
    if (!built[stage - 1]) {
        STAGE_BUILDERS[stage - 1](grids[stage - 1].cells);
        built[stage - 1] = true;
    }
    return grids[stage - 1];
}

enum class TileClass { Light, Sturdy, Pair, Armoured, Building, Carrier, TurnedPanel, Panel, Heavy, Terrain };

inline TileClass tileClass(int code) {
    if (code >= 0 && code <= 4) return TileClass::Light;
    if (code >= 5 && code <= 9) return TileClass::Sturdy;
    if (code >= 10 && code <= 19) return TileClass::Pair;
    if (code >= 20 && code <= 24) return TileClass::Armoured;
    if (code >= 25 && code <= 44) return TileClass::Building;
    if (code >= 45 && code <= 50) return TileClass::Carrier;
    if (code == TILE_TURNED_PANEL) return TileClass::TurnedPanel;
    if (code >= TILE_PANEL_FIRST && code <= 61) return TileClass::Panel;
    if (code == TILE_HEAVY_TARGET) return TileClass::Heavy;
    return TileClass::Terrain;
}

inline bool isTargetCode(int code) { return code >= 0 && code <= TILE_HEAVY_TARGET; }
inline bool isPairLeftCode(int code) { return code >= 10 && code <= 19 && code % 2 == 0; }
inline bool isBuildingTopLeftCode(int code) { return code >= 25 && code <= 44 && (code - 25) % 4 == 0; }

// A cell that raises the destroyed count once: a one-cell target, a carrier,
// a heavy target, a pair's left cell or a building's top-left cell.
inline bool isScoringCell(int code) {
    switch (tileClass(code)) {
    case TileClass::Light:
    case TileClass::Sturdy:
    case TileClass::Armoured:
    case TileClass::Carrier:
    case TileClass::Heavy:
        return true;
    case TileClass::Pair:
        return isPairLeftCode(code);
    case TileClass::Building:
        return isBuildingTopLeftCode(code);
    default:
        return false;
    }
}

// Targets by code as the stage tables count them: one-cell codes and panels
// by cell, pairs by their even code, buildings by their top-left code.
inline std::map<int, int> unitCounts(const BuiltGrid& grid, int top = 0, int left = 0,
                                     int bottom = MAP_ROWS - 1, int right = MAP_COLUMNS - 1) {
    std::map<int, int> counts;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const int code = grid.cells[row][column];
            if (!isTargetCode(code)) continue;
            if (tileClass(code) == TileClass::Pair && !isPairLeftCode(code)) continue;
            if (tileClass(code) == TileClass::Building && !isBuildingTopLeftCode(code)) continue;
            ++counts[code];
        }
    }
    return counts;
}

// Cells of every code.
inline std::map<int, int> codeCounts(const BuiltGrid& grid) {
    std::map<int, int> counts;
    for (const auto& row : grid.cells) {
        for (int code : row) ++counts[code];
    }
    return counts;
}

inline int scoringTargets(const BuiltGrid& grid, int top = 0, int left = 0, int bottom = MAP_ROWS - 1,
                          int right = MAP_COLUMNS - 1) {
    int n = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            n += isScoringCell(grid.cells[row][column]) ? 1 : 0;
        }
    }
    return n;
}

inline int targetCells(const BuiltGrid& grid) {
    int n = 0;
    for (const auto& row : grid.cells) {
        for (int code : row) n += isTargetCode(code) ? 1 : 0;
    }
    return n;
}

inline bool rowHoldsTarget(const BuiltGrid& grid, int row) {
    for (int code : grid.cells[row]) {
        if (isTargetCode(code)) return true;
    }
    return false;
}

inline std::vector<int> targetRows(const BuiltGrid& grid) {
    std::vector<int> rows;
    for (int row = 0; row < MAP_ROWS; ++row) {
        if (rowHoldsTarget(grid, row)) rows.push_back(row);
    }
    return rows;
}

inline bool rowIsOpen(const BuiltGrid& grid, int row) {
    for (int code : grid.cells[row]) {
        if (code != 255) return false;
    }
    return true;
}

// The last row of the open far end (rows 0 to it hold 255 only), -1 if row 0
// is not open.
inline int lastOpenFarRow(const BuiltGrid& grid) {
    int row = 0;
    while (row < MAP_ROWS && rowIsOpen(grid, row)) ++row;
    return row - 1;
}

// The first row of the open start (it to row 299 hold 255 only).
inline int firstOpenStartRow(const BuiltGrid& grid) {
    int row = MAP_ROWS - 1;
    while (row >= 0 && rowIsOpen(grid, row)) --row;
    return row + 1;
}

// Rows whose targets mirror about the line between columns 9 and 10 by class.
inline int mirrorRows(const BuiltGrid& grid) {
    int n = 0;
    for (const auto& row : grid.cells) {
        bool mirrored = true;
        for (int column = 0; column < MAP_COLUMNS / 2; ++column) {
            const int a = row[column];
            const int b = row[MAP_COLUMNS - 1 - column];
            const bool aTarget = isTargetCode(a);
            if (aTarget != isTargetCode(b) || (aTarget && tileClass(a) != tileClass(b))) {
                mirrored = false;
            }
        }
        n += mirrored ? 1 : 0;
    }
    return n;
}

// What breaks the rules every grid obeys, one line a fault; empty when none.
inline std::vector<std::string> ruleFaults(const BuiltGrid& grid) {
    std::vector<std::string> faults;
    auto at = [&](int row, int column) {
        return row >= 0 && row < MAP_ROWS && column >= 0 && column < MAP_COLUMNS ? grid.cells[row][column] : -1;
    };
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            const int code = grid.cells[row][column];
            const std::string cell = "(" + std::to_string(row) + ", " + std::to_string(column) + ") ";
            if (code < 0 || code > 255) faults.push_back(cell + "outside 0-255");
            if (code == TILE_TURNED_PANEL || code == TILE_HEAVY_WRECK ||
                (code >= TILE_WRECK && code <= TILE_WRECK_BUILDING_TOP_LEFT + 3)) {
                faults.push_back(cell + "holds a code only play writes");
            }
            if (tileClass(code) == TileClass::Pair) {
                const bool left = isPairLeftCode(code);
                if (at(row, column + (left ? 1 : -1)) != (left ? code + 1 : code - 1)) {
                    faults.push_back(cell + "pair not whole");
                }
            }
            if (tileClass(code) == TileClass::Building) {
                const int part = (code - 25) % 4;
                const int top = row - part / 2;
                const int left = column - part % 2;
                const int first = code - part;
                if (at(top, left) != first || at(top, left + 1) != first + 1 || at(top + 1, left) != first + 2 ||
                    at(top + 1, left + 1) != first + 3) {
                    faults.push_back(cell + "building not whole");
                }
            }
        }
    }
    if (targetCells(grid) > MAX_GROUND_TARGETS) faults.push_back("more cells of codes 0-62 than records");
    return faults;
}

// A game's records with a stage loaded the way the play frame loads it.
class StagePlayTest : public GroundTest {
protected:
    void loadStageNumber(int stage) {
        play->stage = stage;
        clearGroundTargets(targets);
        loadStage(play, targets, map);
    }

    int activeRecords() const {
        int n = 0;
        for (const GroundTarget& record : targets->targets) n += record.active;
        return n;
    }

    struct BonusWatch {
        int destroyed = 0;                 // scoring targets shot down
        std::vector<int> paidAtCounts;     // destroyed count at each payment
    };

    // Shoots every standing scoring target down, one shot a frame through
    // the real per-frame ground update, in record order, and notes the
    // destroyed count at every destroy-all payment.
    BonusWatch destroyEveryScoringTarget() {
        BonusWatch watch;
        play->bossFight = 1;  // the map holds still, so the records stay where they were loaded
        for (int index = 0; index < MAX_GROUND_TARGETS; ++index) {
            if (target(index).active == 0 || !isScoringCell(target(index).code)) continue;
            for (int shot = 0; shot < 64 && target(index).destroyed == 0; ++shot) {
                const int countBefore = play->destroyedCount;
                shoot(index);
                if (map->destroyAllPopupTimer != 0) {
                    watch.paidAtCounts.push_back(play->destroyedCount);
                    map->destroyAllPopupTimer = 0;
                }
                watch.destroyed += play->destroyedCount - countBefore;
            }
            EXPECT_EQ(target(index).destroyed, 1) << "record " << index << " still stands";
        }
        return watch;
    }
};

}  // namespace maps
