// The shell's own records: the high-score tables and the menus' state, beside
// the shared records of the scenes and the play field.
#pragma once

#include "common/records.h"

constexpr int HIGH_SCORE_TABLES = 3;
constexpr int HIGH_SCORE_ENTRIES = 51;  // fifty ranked scores and the insertion slot

struct HighScoreTable {
    int viewedTable;  // 1 easy, 2 normal, 3 hard
    int scoreTables[HIGH_SCORE_TABLES][HIGH_SCORE_ENTRIES];
};

struct ConfigMenuState {
    int cursor;      // 1 shot, 2 burst, 3 power-up
    int editingRow;  // 0 browsing, 1 to 3 waiting for a joypad button
};

struct EndingState {
    int done;
    int frameCount;
    int workValue;
    int workDigits[8];
};
