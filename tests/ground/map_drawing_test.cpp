// The drawn map, ground explosions, the destroy-all popup and the stars.
#include "ground_support.h"

#include <set>
#include <tuple>

#include "play/clock.h"

namespace {

using Placement = std::tuple<int, int, int>;  // x, y, handle

// A set holds each (x, y, handle) once, so the tests that use it check that an image was drawn,
// not how often.
std::set<Placement> imagesDrawn(const std::vector<KitCall>& calls) {
    std::set<Placement> drawn;
    for (const KitCall& call : calls) {
        drawn.insert({call.a, call.b, call.c});
    }
    return drawn;
}

TEST_F(GroundTest, MapDrawsEveryOnScreenCellOnceFromItsSheet) {
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            // Codes step by 7 from row to row and by 1 along a row, so a cell taken from the wrong
            // row or column shows up as a wrong handle.
            map->tileGrid[row][column] = (row * 7 + column) % 256;
        }
    }
    struct FrameCase {
        int stage, stageFrame, sheet;
    };
    // Stage 16 draws from sheet 291 and the other stages here from sheet 35, at frames from the
    // start of the scroll to its end.
    for (const FrameCase& c : {FrameCase{1, 0, 35}, FrameCase{7, 16, 35}, FrameCase{15, 4000, 35},
                               FrameCase{16, STAGE_SCROLL_FRAMES, 291}, FrameCase{16, 31, 291},
                               FrameCase{2, 1, 35}}) {
        SCOPED_TRACE(c.stageFrame);
        play->stage = c.stage;
        play->stageFrame = c.stageFrame;
        HeadlessClearLog();
        drawStageMap(map, play, targets, &game->graphicTable);
        // What a draw of all 6000 cells would put on the screen.
        std::set<Placement> expected;
        for (int row = 0; row < MAP_ROWS; ++row) {
            // Row 285 is at the top at frame 0, and each frame moves the map down one pixel: at
            // frame 0 row 299 sits at 32 × 14 = 448, the last row on the 480-pixel screen.
            const int y = 32 * (row - 285) + c.stageFrame;
            // A row only partly on screen, from y −31 to 479, counts as drawn.
            if (y > -32 && y < 480) {
                for (int column = 0; column < MAP_COLUMNS; ++column) {
                    expected.insert({32 * column, y,
                                     GRAPHIC_HANDLE_BASE + c.sheet + map->tileGrid[row][column]});
                }
            }
        }
        const std::vector<KitCall> calls = callsOf(KitOp::DrawImageAt);
        std::set<Placement> onScreen;
        size_t onScreenCalls = 0;
        // Draws off screen are allowed and left out; a call count equal to the set size shows that
        // no on-screen cell is drawn twice.
        for (const KitCall& call : calls) {
            if (call.b > -32 && call.b < 480) {
                onScreen.insert({call.a, call.b, call.c});
                ++onScreenCalls;
            }
        }
        EXPECT_EQ(onScreen, expected);
        EXPECT_EQ(onScreenCalls, expected.size());
        for (const KitCall& call : calls) {
            ASSERT_EQ(call.d, 1);  // black shows the stars through
        }
    }
}

// By the formula above, row 0 reaches y 0 only after 32 × 285 = 9120 frames, the end the
// STAGE_SCROLL_FRAMES cases rely on. Code 255 in the last cell of row 14 then lands at (608, 448)
// as 35 + 255 = 290, or 291 + 255 = 546 on stage 16.
TEST_F(GroundTest, MapCornersAtTheStartAndTheEndOfTheScroll) {
    map->tileGrid[299][0] = 7;
    map->tileGrid[285][19] = 200;
    map->tileGrid[0][0] = 64;
    map->tileGrid[14][19] = 255;
    struct CornerCase {
        int stage, stageFrame, x, y, handleIndex;
    };
    const CornerCase cases[] = {
        {1, 0, 0, 448, 35 + 7},
        {1, 0, 608, 0, 35 + 200},
        {1, STAGE_SCROLL_FRAMES, 0, 0, 35 + 64},
        {3, STAGE_SCROLL_FRAMES, 608, 448, 290},
        {16, STAGE_SCROLL_FRAMES, 608, 448, 546},
        {16, 0, 0, 448, 291 + 7},
    };
    for (const CornerCase& c : cases) {
        play->stage = c.stage;
        play->stageFrame = c.stageFrame;
        HeadlessClearLog();
        drawStageMap(map, play, targets, &game->graphicTable);
        const std::set<Placement> drawn = imagesDrawn(callsOf(KitOp::DrawImageAt));
        EXPECT_EQ(drawn.count({c.x, c.y, GRAPHIC_HANDLE_BASE + c.handleIndex}), 1u)
            << "stage " << c.stage << " frame " << c.stageFrame << " at " << c.x << "," << c.y;
    }
}

// Code 0 makes target 0, which destroyGroundTarget sets exploding. Each draw shows one cell 574 +
// n, one pixel lower than the last: cell 0 for four frames and cells 1 to 7 for three each, 4 + 7
// × 3 = 25; the 26th draw shows nothing and ends the explosion.
TEST_F(GroundTest, ExplosionShowsItsEightCellsOverTwentyFiveFramesAndDriftsDown) {
    map->tileGrid[290][5] = 0;
    buildTargets();
    destroyGroundTarget(targets, 0);
    const int x = target(0).explosionX;
    const int y = target(0).explosionY;
    const int cells[25] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7};
    for (int frame = 0; frame < 25; ++frame) {
        HeadlessClearLog();
        drawGroundExplosions(targets, &game->graphicTable);
        const std::vector<KitCall> calls = callsOf(KitOp::DrawImageAt);
        ASSERT_EQ(calls.size(), 1u) << "frame " << frame;
        EXPECT_EQ(calls[0].a, x);
        EXPECT_EQ(calls[0].b, y + frame);
        EXPECT_EQ(calls[0].c, GRAPHIC_HANDLE_BASE + 574 + cells[frame]) << "frame " << frame;
    }
    HeadlessClearLog();
    drawGroundExplosions(targets, &game->graphicTable);
    EXPECT_TRUE(callsOf(KitOp::DrawImageAt).empty());
    EXPECT_EQ(target(0).explosionActive, 0);
}

TEST_F(GroundTest, ExplosionFromAFramesHitsIsFirstDrawnInTheNextFrame) {
    play->stage = 1;
    play->loadStageRequest = 0;
    play->bossFight = 0;
    // The target point of row 292 is at y = 32 × 7 + 15 = 239 at frame 0.
    map->tileGrid[292][9] = 0;  // on screen at the start
    buildTargets();
    // The shot flies 16 pixels up and the target 1 pixel down before the test.
    fireAtTarget(0, 0, 17);
    // 17 − 16 − 1 = 0, so shot and target meet in this first frame, which destroys the target.
    runPlayFrame(game.get());
    ASSERT_EQ(target(0).destroyed, 1);
    const int explosionHandle = GRAPHIC_HANDLE_BASE + 574;
    auto explosionDrawn = [&] {
        for (const KitCall& call : callsOf(KitOp::DrawImageAt)) {
            if (call.c >= explosionHandle && call.c < explosionHandle + 8) return true;
        }
        return false;
    };
    int framesShown = 0;
    // Frames 1 to 25 after the hit each draw one of the cells 574 to 581 and frame 26 draws none,
    // so none of the explosion's 25 frames is spent in the hit frame.
    for (int frame = 1; frame <= 26; ++frame) {
        HeadlessClearLog();
        runPlayFrame(game.get());
        if (explosionDrawn()) ++framesShown;
        EXPECT_EQ(explosionDrawn(), frame <= 25) << "frame " << frame;
    }
    EXPECT_EQ(framesShown, 25);
}

// While the timer runs, each draw shows graphic 12 at (221, 58) and then seven digits 26 pixels
// apart on y 136, drawn from 549 + digit. Stage 16 shows 1000000 and stage 5 shows 0100000; 300
// draws use up the timer, so the 301st draws nothing.
TEST_F(GroundTest, DestroyAllPopupShowsThreeHundredFrames) {
    struct PopupCase {
        int stage;
        int digits[7];
    };
    for (const PopupCase& c : {PopupCase{16, {1, 0, 0, 0, 0, 0, 0}},
                               PopupCase{5, {0, 1, 0, 0, 0, 0, 0}}}) {
        play->stage = c.stage;
        map->destroyAllPopupTimer = 300;
        for (int frame = 0; frame < 300; ++frame) {
            HeadlessClearLog();
            drawDestroyAllBonus(map, play, &game->graphicTable);
            const std::vector<KitCall> calls = callsOf(KitOp::DrawImageAt);
            ASSERT_EQ(calls.size(), 8u);
            ASSERT_EQ(calls[0].c, GRAPHIC_HANDLE_BASE + 12);
            ASSERT_EQ(calls[0].a, 221);
            ASSERT_EQ(calls[0].b, 58);
            for (int place = 0; place < 7; ++place) {
                ASSERT_EQ(calls[1 + place].a, 221 + 26 * place);
                ASSERT_EQ(calls[1 + place].b, 136);
                ASSERT_EQ(calls[1 + place].c, GRAPHIC_HANDLE_BASE + 549 + c.digits[place]);
            }
        }
        HeadlessClearLog();
        drawDestroyAllBonus(map, play, &game->graphicTable);
        EXPECT_TRUE(callsOf(KitOp::DrawImageAt).empty());
        EXPECT_EQ(map->destroyAllPopupTimer, 0);
    }
}

// Frame 1 spawns nothing and draws no random number, while two calls in the one even frame
// STAGE_SCROLL_FRAMES fill slots 0 and 1.
TEST_F(GroundTest, StarsSpawnOnlyOnEvenStageFrames) {
    play->stageFrame = 1;
    spawnStar(play, map);
    EXPECT_EQ(map->stars[0].active, 0);
    EXPECT_TRUE(callsOf(KitOp::RandomUpTo).empty());
    play->stageFrame = STAGE_SCROLL_FRAMES;
    spawnStar(play, map);
    spawnStar(play, map);
    EXPECT_EQ(map->stars[0].active, 1);
    EXPECT_EQ(map->stars[1].active, 1);
}

struct ColourCase {
    int pick;
    int red, green, blue;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << "pick " << c.pick << ": " << c.red << ", " << c.green << ", " << c.blue;
}

class StarColours : public GroundTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(StarColours, DrawsPositionSpeedAndColourInThatOrder) {
    const ColourCase c = GetParam();
    // The draws come as x with bound 640, speed with bound 3 and colour with bound 20. x 123 is
    // used as drawn, a speed draw of 3 gives speed 5, and every star starts at y −4.
    HeadlessQueueRandom(123);
    HeadlessQueueRandom(3);
    HeadlessQueueRandom(c.pick);
    spawnStar(play, map);
    const Star& star = map->stars[0];
    EXPECT_EQ(star.x, 123);
    EXPECT_EQ(star.y, -4);
    EXPECT_EQ(star.speed, 5);
    EXPECT_EQ(star.colour, ColorFromRgb(c.red, c.green, c.blue));
    const std::vector<KitCall> draws = callsOf(KitOp::RandomUpTo);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].a, 640);
    EXPECT_EQ(draws[1].a, 3);
    EXPECT_EQ(draws[2].a, 20);
}

// Picks 0 to 16 give white, 17 and 18 give a colour each, and 19 and 20 share one.
INSTANTIATE_TEST_SUITE_P(Picks, StarColours,
                         ::testing::Values(ColourCase{0, 255, 255, 255}, ColourCase{16, 255, 255, 255},
                                           ColourCase{17, 175, 15, 50}, ColourCase{18, 65, 95, 250},
                                           ColourCase{19, 255, 240, 145},
                                           ColourCase{20, 255, 240, 145}),
                         [](const auto& info) { return "Pick" + std::to_string(info.param.pick); });

// With every star slot in use, a spawn draws no random number and leaves the last slot as it was.
TEST_F(GroundTest, NoStarWhenAllSixteenFall) {
    for (int i = 0; i < MAX_STARS; ++i) {
        spawnStar(play, map);
    }
    HeadlessClearLog();
    const Star before = map->stars[15];
    spawnStar(play, map);
    EXPECT_TRUE(callsOf(KitOp::RandomUpTo).empty());
    EXPECT_EQ(map->stars[15].y, before.y);
}

// Draws 300, 0, 0 give a white star at x 300 with speed 0 + 2 = 2. 247 moves take y from −4 to −4
// + 247 × 2 = 490, below the screen yet still drawn as a radius-1 circle, and the 248th move parks
// it at −128.
TEST_F(GroundTest, SlowStarLeavesAfterItsTwoHundredFortyEighthMove) {
    HeadlessQueueRandom(300);
    HeadlessQueueRandom(0);
    HeadlessQueueRandom(0);
    spawnStar(play, map);
    for (int move = 1; move <= 247; ++move) moveStars(map);
    EXPECT_EQ(map->stars[0].active, 1);
    EXPECT_EQ(map->stars[0].y, 490);
    HeadlessClearLog();
    drawStars(map);
    const std::vector<KitCall> circles = callsOf(KitOp::DrawCircleAt);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].a, 300);
    EXPECT_EQ(circles[0].b, 490);
    EXPECT_EQ(circles[0].c, 1);
    EXPECT_EQ(circles[0].d, ColorFromRgb(255, 255, 255));
    EXPECT_EQ(circles[0].e, 1);
    moveStars(map);
    EXPECT_EQ(map->stars[0].active, 0);
    EXPECT_EQ(map->stars[0].y, -128);
    HeadlessClearLog();
    drawStars(map);
    EXPECT_TRUE(callsOf(KitOp::DrawCircleAt).empty());
}

}  // namespace
