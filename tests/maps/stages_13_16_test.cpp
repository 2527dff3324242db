// Stages 13 to 16: the figures of their grids, built through the real
// builders, the scenery running on across each change of stage, and each
// stage loaded and played.
#include "stage_figures.h"

#include "play/clock.h"

namespace maps {
namespace {

// Expected figures for stages 13 to 16, one entry per stage, read by the three suites instantiated
// below. Two entries also tie in with the tests further down. Stage 15's code-4 cells at rows
// 99–100, columns 8–11 are the eight targets the boss rush test expects at its seventh stop. Stage
// 13's lone panels at (39,15), (179,0) and (254,14) are the cells its mirror test exempts. A row
// given as `std::vector<int>(MAP_COLUMNS, 1)` holds 1 in every cell.
const StageFigures STAGES[] = {
    {.stage = 13,
     .counts = {{1, 324}, {6, 228}, {16, 15}, {23, 87}, {37, 36}, {48, 10}, {61, 4}, {56, 1}},
     .scoring = 700,
     .targetCells = 828,
     .lastOpenFarRow = -1,
     .firstOpenStartRow = 285,
     .firstTargetRow = 17,
     .lastTargetRow = 281,
     .targetRows = 136,
     .special = joined({
         cellsOf(61, {{39, 15}, {97, 13}, {133, 9}, {254, 14}}), cellsOf(56, {{179, 0}}),
         cellsOf(48, {{39, 1}, {39, 18}, {82, 6}, {82, 13}, {170, 7}, {170, 12}, {220, 1}, {220, 18},
                      {268, 6}, {268, 13}}),
         byRow(37, {{28, {5, 9, 13}}, {62, {5, 13}}, {83, {5, 13}}, {111, {9}}, {115, {3, 15}}, {128, {7}},
                    {154, {0, 18}}, {166, {3, 9, 15}}, {169, {4, 14}}, {172, {5, 13}}, {175, {6, 9, 12}},
                    {183, {9}}, {205, {0, 18}}, {208, {0, 18}}, {225, {9}}, {230, {9}}, {232, {2, 16}},
                    {235, {9}}, {256, {9}}, {257, {7, 11}}}),
         byRow(16, {{82, {4, 14}}, {89, {4, 6, 8, 10, 12, 14}}, {130, {8}}, {133, {10}}, {136, {11}},
                    {139, {7}}, {256, {7, 11}}, {258, {9}}})}),
     .rows = {{17, {68, 124, 23, 126, 68, 245, 247, 255, 255, 255, 255, 255, 255, 246, 244, 68, 124, 23, 126, 68}},
              {39, {23, 48, 23, 23, 68, 23, 126, 126, 84, 240, 241, 84, 124, 124, 23, 61, 23, 23, 48, 23}},
              {133, {68, 208, 68, 240, 241, 160, 161, 161, 6, 61, 16, 17, 68, 161, 162, 240, 241, 68, 208, 68}},
              {197, std::vector<int>(MAP_COLUMNS, 1)},
              {257, {208, 108, 109, 110, 68, 84, 124, 37, 38, 39, 40, 37, 38, 126, 84, 68, 108, 109, 110, 208}}},
     .distinctTerrain = 64,
     .ground = 65,
     .terrain = {{65, 300}, {84, 333}, {108, 62}, {109, 122}, {110, 62}, {124, 97}, {126, 97}, {140, 62}, {141, 122},
                 {142, 62}, {144, 18}, {145, 9}, {146, 18}, {147, 3}, {148, 12}, {149, 12}, {158, 1}, {159, 1},
                 {160, 27}, {161, 66}, {162, 25}, {163, 1}, {164, 9}, {165, 12}, {174, 1}, {175, 1}, {176, 16},
                 {177, 12}, {178, 18}, {179, 2}, {180, 1}, {181, 1}, {183, 1}, {185, 1}, {186, 1}, {192, 2}, {194, 1},
                 {196, 1}, {198, 1}, {200, 1}, {202, 1}, {208, 360}, {210, 10}, {211, 2}, {214, 2}, {215, 2}, {226, 6},
                 {227, 6}, {225, 102}, {228, 57}, {229, 60}, {230, 54}, {231, 54}, {240, 131}, {241, 131}, {242, 18},
                 {243, 18}, {244, 55}, {245, 52}, {246, 49}, {247, 49}, {255, 924}, {68, 1303}, {224, 132}},
     .worth = 163000,
     .bonusPoints = 100000},
    {.stage = 14,
     .counts = {{1, 34}, {2, 3278}, {6, 56}, {10, 331}, {20, 275}, {25, 16}, {45, 10}, {54, 5}},
     .scoring = 4000,
     .targetCells = 4384,
     .lastOpenFarRow = -1,
     .firstOpenStartRow = 300,
     .firstTargetRow = 28,
     .lastTargetRow = 283,
     .targetRows = 251,
     .special = joined({
         cellsOf(54, {{64, 13}, {68, 4}, {72, 13}, {74, 0}, {74, 10}}),
         cellsOf(45, {{63, 6}, {76, 15}, {154, 4}, {154, 15}, {165, 4}, {165, 15}, {260, 4}, {260, 15},
                      {271, 4}, {271, 15}}),
         cellsOf(25, {{90, 9}, {106, 2}, {106, 16}, {122, 9}, {138, 2}, {138, 16}, {159, 9}, {180, 2},
                      {180, 16}, {196, 9}, {212, 2}, {212, 16}, {228, 9}, {244, 2}, {244, 16}, {265, 9}})}),
     .rows = {{5, {67, 67, 67, 66, 66, 64, 64, 64, 67, 67, 67, 67, 64, 64, 64, 66, 66, 67, 67, 67}},
              {28, {1, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11, 1}},
              {106, {115, 20, 25, 26, 20, 117, 2, 2, 2, 2, 2, 2, 2, 2, 115, 20, 25, 26, 20, 117}},
              {154, {2, 2, 115, 20, 45, 20, 117, 2, 2, 2, 2, 2, 2, 115, 20, 45, 20, 117, 2, 2}}},
     .distinctTerrain = 12,
     .ground = 64,
     .terrain = {{65, 320}, {66, 648}, {67, 164}, {64, 36}, {99, 24}, {100, 88}, {101, 24}, {115, 88}, {117, 88},
                 {131, 24}, {132, 88}, {133, 24}},
     // The three letter lines and the pair field.
     .regions = {{62, 0, 66, 19, {{6, 12}, {20, 4}, {10, 6}, {45, 1}, {54, 1}}},
                 {68, 0, 72, 19, {{6, 17}, {20, 5}, {10, 4}, {54, 2}}},
                 {74, 0, 78, 19, {{6, 27}, {20, 10}, {10, 8}, {45, 1}, {54, 2}}},
                 {28, 0, 60, 19, {{10, 313}, {1, 34}}}},
     .worth = 596200,
     .bonusPoints = 100000},
    {.stage = 15,
     .counts = {{4, 8}, {21, 21}, {29, 3}, {46, 18}, {55, 5}},
     .scoring = 50,
     .targetCells = 64,
     .lastOpenFarRow = 25,
     .firstOpenStartRow = 300,
     .firstTargetRow = 50,
     .lastTargetRow = 276,
     .targetRows = 24,
     .special = joined({
         cellsOf(55, {{54, 4}, {130, 19}, {161, 4}, {193, 19}, {250, 0}}),
         cellsOf(46, {{50, 4}, {50, 17}, {76, 15}, {80, 4}, {105, 1}, {111, 4}, {132, 2}, {132, 15},
                      {161, 10}, {161, 17}, {189, 3}, {189, 16}, {220, 3}, {220, 14}, {246, 3}, {246, 16},
                      {276, 5}, {276, 14}}),
         cellsOf(29, {{74, 4}, {131, 6}, {131, 10}}),
         cellsOf(21, {{50, 13}, {54, 1}, {54, 7}, {54, 13}, {54, 17}, {80, 1}, {80, 7}, {102, 1}, {102, 4},
                      {105, 4}, {108, 1}, {108, 4}, {111, 1}, {165, 9}, {165, 12}, {165, 15}, {165, 18},
                      {188, 9}, {188, 10}, {276, 1}, {276, 18}}),
         cellsOf(4, {{99, 8}, {99, 9}, {99, 10}, {99, 11}, {100, 8}, {100, 9}, {100, 10}, {100, 11}})}),
     .rows = {{37, {83, 121, 121, 121, 121, 121, 121, 121, 121, 121, 67, 123, 123, 123, 123, 123, 123, 123, 123, 123}},
              {54, {121, 21, 123, 67, 55, 67, 121, 21, 123, 83, 83, 67, 121, 21, 123, 67, 121, 21, 123, 67}},
              {132, {121, 121, 46, 123, 123, 121, 31, 32, 123, 121, 31, 32, 123, 121, 121, 46, 123, 123, 83, 67}},
              {290, {67, 67, 67, 66, 66, 64, 64, 64, 67, 67, 67, 67, 64, 64, 64, 66, 66, 67, 67, 67}}},
     .distinctTerrain = 18,
     .ground = 64,
     .terrain = {{67, 1860}, {83, 692}, {255, 520}, {225, 20}, {105, 127}, {107, 124}, {137, 128}, {139, 127},
                 {106, 535}, {121, 551}, {123, 555}, {138, 531}, {173, 8}, {172, 9}, {157, 5}, {156, 8}, {66, 100},
                 {64, 36}},
     .worth = 16100,
     .bonusPoints = 100000},
    {.stage = 16,
     .counts = {{46, 10}, {52, 4}, {62, 100}},
     .scoring = 110,
     .targetCells = 114,
     .lastOpenFarRow = 29,
     .firstOpenStartRow = 285,
     .firstTargetRow = 32,
     .lastTargetRow = 281,
     .targetRows = 54,
     .special = joined({
         cellsOf(52, {{77, 17}, {103, 13}, {228, 12}, {262, 10}}),
         cellsOf(46, {{65, 2}, {73, 17}, {103, 6}, {103, 17}, {145, 7}, {166, 2}, {174, 17}, {228, 2},
                      {228, 17}, {279, 10}}),
         byRow(62, {{32, {8, 10, 12}}, {34, {8, 10, 12}}, {36, {8, 10, 12}}, {38, {8, 10, 12}},
                    {40, {8, 10, 12}}, {41, {2}}, {44, {17}}, {46, {5}}, {49, {14}}, {57, {2, 6, 13, 17}},
                    {61, {2, 17}}, {65, {17}}, {69, {6, 13}}, {73, {13}}, {77, {6}}, {81, {2, 17}},
                    {89, {2, 16}}, {90, {8, 10}}, {95, {2, 16}}, {103, {2}}, {110, {6, 9, 10, 13}},
                    {116, {6, 7, 12, 13}}, {123, {5, 6, 13, 14}}, {125, {4, 7, 12, 15}}, {131, {11}},
                    {132, {3}}, {136, {7}}, {139, {15}}, {145, {12}}, {153, {2, 5, 14, 17}},
                    {156, {2, 5, 14, 17}}, {166, {7, 17}}, {175, {4}}, {178, {17}}, {185, {4}}, {187, {17}},
                    {198, {10, 12, 14}}, {200, {5}}, {204, {17}}, {217, {13, 15}}, {219, {13, 15}},
                    {228, {7}}, {235, {6}}, {237, {6}}, {239, {1, 11}}, {245, {4, 8}}, {247, {6}},
                    {249, {4, 8}}, {255, {8, 10}}, {270, {0, 2, 4}}, {281, {2, 17}}})}),
     .rows = {{32, {99, 99, 99, 99, 99, 99, 176, 177, 62, 175, 62, 175, 62, 178, 179, 99, 99, 99, 99, 99}},
              {34, {99, 99, 204, 190, 190, 190, 190, 235, 62, 207, 62, 207, 62, 236, 190, 190, 190, 205, 99, 99}},
              {57, {80, 112, 62, 114, 80, 112, 62, 114, 80, 64, 64, 80, 112, 62, 114, 80, 112, 62, 114, 80}},
              {110, {101, 255, 255, 132, 176, 177, 62, 149, 207, 62, 62, 207, 150, 62, 178, 179, 131, 255, 255, 101}}},
     .distinctTerrain = 133,
     .ground = 64,
     // The codes whose cells are counted: the open background, the start
     // wall, the walls and their joints and corners, the rings, pieces of
     // crosses and blocks, joints between holders.
     .terrain = {{64, 785}, {80, 628}, {96, 49}, {97, 53}, {98, 48}, {99, 907}, {100, 1}, {101, 95}, {102, 8},
                 {105, 3}, {107, 8}, {108, 5}, {112, 66}, {114, 48}, {115, 234}, {116, 239}, {117, 66}, {118, 63},
                 {119, 2}, {120, 3}, {121, 9}, {122, 12}, {128, 49}, {129, 53}, {130, 48}, {131, 118}, {132, 119},
                 {133, 27}, {134, 26}, {135, 4}, {136, 6}, {137, 10}, {138, 14}, {144, 11}, {145, 8}, {146, 19},
                 {147, 4}, {148, 4}, {149, 7}, {150, 7}, {151, 4}, {152, 4}, {153, 31}, {154, 12}, {157, 10},
                 {158, 10}, {159, 9}, {161, 22}, {162, 22}, {164, 13}, {165, 13}, {166, 13}, {167, 13}, {168, 10},
                 {169, 5}, {170, 5}, {171, 10}, {172, 20}, {173, 4}, {175, 4}, {176, 21}, {177, 22}, {178, 22},
                 {179, 22}, {180, 5}, {181, 5}, {182, 5}, {183, 5}, {184, 10}, {185, 5}, {186, 5}, {187, 10},
                 {188, 20}, {189, 47}, {190, 37}, {191, 12}, {193, 22}, {194, 22}, {196, 5}, {197, 5}, {198, 5},
                 {199, 5}, {204, 7}, {205, 6}, {206, 7}, {207, 10}, {212, 13}, {213, 13}, {214, 13}, {215, 13},
                 {223, 4}, {224, 8}, {225, 8}, {226, 8}, {227, 8}, {228, 5}, {229, 5}, {232, 46}, {233, 25}, {234, 8},
                 {235, 11}, {236, 11}, {239, 25}, {240, 8}, {241, 8}, {242, 8}, {243, 8}, {244, 5}, {245, 5},
                 {255, 1130}},
     .worth = 301000,
     .bonusPoints = 1000000},
};

// Each suite gets one instance per STAGES entry, named by stageName, so an entry added to the
// table is checked by all three.
INSTANTIATE_TEST_SUITE_P(Stages13To16, StageFiguresTest, ::testing::ValuesIn(STAGES), stageName);
INSTANTIATE_TEST_SUITE_P(Stages13To16, StageContinuityTest, ::testing::ValuesIn(STAGES), stageName);
INSTANTIATE_TEST_SUITE_P(Stages13To16, StageFiguresPlay, ::testing::ValuesIn(STAGES), stageName);

// Rows any part of which is on the 480-pixel screen at a stage frame.
std::vector<int> rowsOnScreen(int stageFrame) {
    // A row is 32 pixels high and its top sits at pixel 32*(row-285) + stageFrame. At frame 0 row
    // 285 is at the top and rows 285–299 show. Each frame moves the map down one pixel, bringing
    // lower-numbered rows in. At frame 912, row 256 has its top at 32*(256-285)+912 = -16 and row
    // 271 at 464, so rows 256–271 show: sixteen rows, since 912 is not a multiple of 32.
    std::vector<int> rows;
    for (int row = 0; row < MAP_ROWS; ++row) {
        const int top = 32 * (row - 285) + stageFrame;
        // A row must overlap the screen by at least one pixel: a row whose bottom edge lands
        // exactly on pixel 0 fails top+32 > 0 and is left out. Rows are pushed in ascending order,
        // which the boss rush test relies on for front() and back().
        if (top + 32 > 0 && top < 480) rows.push_back(row);
    }
    return rows;
}

// The boss rush stands still at every multiple of 912 stage frames. Only
// the seventh stop shows targets (the eight small targets at its bottom
// edge), and each stretch before the first nine stops holds two item
// carriers.
TEST(BossRushMap, StopScreensShowNoTargetButTheSeventh) {
    // The boss rush is read from stage 15's built grid. previousTop starts at MAP_ROWS, so the
    // first stretch runs from just below stop 1's screen to the last row.
    const BuiltGrid& grid = builtGrid(15);
    int previousTop = MAP_ROWS;
    for (int stop = 1; stop <= 10; ++stop) {
        // Taking the 912-frame interval given above, stop 7 is frame 6384, which puts rows 85–100
        // on screen; rows 99 and 100 are therefore its bottom two rows. Stop 10 is frame 9120 =
        // 285*32, which puts row 0 at the top, so rows 0–14 show.
        const std::vector<int> rows = rowsOnScreen(BOSS_RUSH_INTERVAL * stop);
        std::vector<std::pair<int, int>> shown;
        for (int row : rows) {
            for (int column = 0; column < MAP_COLUMNS; ++column) {
                // Cells are collected by ascending row, then column, the same order in which
                // `expected` is built. The vectors therefore compare equal only when the same
                // cells show.
                if (isTargetCode(grid.cells[row][column])) shown.push_back({row, column});
            }
        }
        std::vector<std::pair<int, int>> expected;
        // At every stop but the seventh, `expected` stays empty, so any target on screen fails the
        // check.
        if (stop == 7) {
            for (int row : {99, 100}) {
                for (int column = 8; column <= 11; ++column) expected.push_back({row, column});
            }
        }
        EXPECT_EQ(shown, expected) << "stop " << stop;
        int carriers = 0;
        // The stretch is the rows lying wholly between this stop's screen and the previous stop's:
        // from the row just past rows.back() up to, but not including, the previous top. For stop
        // 10 that is rows 15–27, between its rows 0–14 and stop 9's rows 28–43, and that stretch
        // must hold no carrier.
        for (int row = rows.back() + 1; row < previousTop; ++row) {
            for (int column = 0; column < MAP_COLUMNS; ++column) {
                carriers += tileClass(grid.cells[row][column]) == TileClass::Carrier ? 1 : 0;
            }
        }
        EXPECT_EQ(carriers, stop < 10 ? 2 : 0) << "stretch before stop " << stop;
        // rows.front() is the screen's top row, the smallest row number shown, so the next stop's
        // stretch ends just before it.
        previousTop = rows.front();
    }
}


// Stage 13: every row is its own mirror image, left and right variants
// exchanged, but at the three panels without a twin and inside the islands
// of rows 95-106 and 124-141.
int mirroredCode(int code) {
    // The table is built once, on the first call, by the immediately invoked lambda; C++ runs the
    // initialisation of a function-local static only once, even across threads. Each pair is
    // entered in both directions, so 240 maps to 241 and 241 to 240. No code appears in two pairs,
    // so no entry is overwritten.
    static const std::map<int, int> swaps = [] {
        std::map<int, int> m;
        const int pairs[][2] = {{240, 241}, {245, 244}, {247, 246}, {229, 228}, {231, 230}, {242, 243},
                                {108, 110}, {124, 126}, {140, 142}, {144, 146}, {148, 149}, {160, 162},
                                {164, 165}, {176, 178}, {174, 175}, {158, 159}, {16, 17}, {37, 38}, {39, 40}};
        for (const auto& p : pairs) {
            m[p[0]] = p[1];
            m[p[1]] = p[0];
        }
        return m;
    }();
    const auto it = swaps.find(code);
    // A code absent from the table is its own mirror image. Examples are 68 and 208, which sit at
    // matching places on both sides of stage 13's rows.
    return it == swaps.end() ? code : it->second;
}

TEST(Stage13Map, RowsAreTheirOwnMirrorImages) {
    const BuiltGrid& grid = builtGrid(13);
    // With twenty columns, both rectangles are centred (3+16 = 7+12 = 19), and each exempt panel
    // cell faces another exempt cell (4 and 15, 0 and 19, 5 and 14). A cell is therefore exempt
    // exactly when its mirror is.
    auto exempt = [](int row, int column) {
        if (row >= 95 && row <= 106 && column >= 3 && column <= 16) return true;
        if (row >= 124 && row <= 141 && column >= 7 && column <= 12) return true;
        return (row == 39 && (column == 4 || column == 15)) || (row == 179 && (column == 0 || column == 19)) ||
               (row == 254 && (column == 5 || column == 14));
    };
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS / 2; ++column) {
            // Only the left half of the columns is visited, each paired with MAP_COLUMNS-1-column,
            // so every pair of cells is compared once.
            if (exempt(row, column) || exempt(row, MAP_COLUMNS - 1 - column)) continue;
            // For example, stage 13's row 257 has 108 at column 1 and 110 at column 18, which
            // mirroredCode swaps. Columns 7 and 12 hold 37 and 38, columns 8 and 11 hold 38 and
            // 37, and columns 0 and 19 both hold 208.
            EXPECT_EQ(mirroredCode(grid.cells[row][column]), grid.cells[row][MAP_COLUMNS - 1 - column])
                << "row " << row << ", column " << column;
        }
    }
    // The panels' own twins.
    EXPECT_EQ(grid.cells[39][4], 68);
    // The cells facing the panels are exempt from the mirror check, so their codes are pinned here
    // instead. Cell (179,19) faces the code-56 panel at (179,0).
    EXPECT_EQ(grid.cells[179][19], 68);
    // Cell (254,5) faces the code-61 panel at (254,14).
    EXPECT_EQ(grid.cells[254][5], 84);
}

}  // namespace
}  // namespace maps
