// The ship and the HUD: counters, icons, gauge, burst-ready orbs, popups,
// time bonus, tally, explosion and game-over picture, and the frame's
// drawing order.
#include "spine_fixture.h"

#include <tuple>

#include "play/clock.h"

namespace spine {
namespace {

// Handle of the small digit 0: digitRow draws digit d with SMALL + d, so a 7 is handle 568.
constexpr int SMALL = 561;
// Handle of the large digit 0, used only for the stage-clear tally, whose digits sit 26 pixels
// apart instead of 16.
constexpr int LARGE = 549;

// Shared helpers that turn expected digit strings into DrawImageAt calls and search a frame log
// for them.
class Hud : public SpineFixture {
protected:
    // Small or large digits expected left to right from x.
    static std::vector<KitCall> digitRow(int first, const std::vector<int>& digits, int x, int y,
                                         int step) {
        std::vector<KitCall> row;
        for (int d : digits) {
            KitCall call;
            call.op = KitOp::DrawImageAt;
            call.a = x;
            call.b = y;
            // The handle is the row's first handle plus the digit; e.g. digitRow(SMALL, {1, 6},
            // 608, 2, 16) gives handle 562 at x 608 and 567 at x 624.
            call.c = first + d;
            // The fourth field is expected to be 1 on every digit, and containsRun compares it
            // like the others.
            call.d = 1;
            row.push_back(call);
            x += step;
        }
        return row;
    }
    // Whether `want` appears as a consecutive run of DrawImageAt calls.
    static bool containsRun(const std::vector<KitCall>& log, const std::vector<KitCall>& want) {
        // Only image calls are kept, so rectangles or circles drawn between two digits don't break
        // a run, but any other image drawn between them does.
        const std::vector<KitCall> images = callsOf(log, KitOp::DrawImageAt);
        // Written as start + size <= images.size() so no unsigned subtraction can wrap; an empty
        // want matches at start 0 and returns true even on an empty log.
        for (size_t start = 0; start + want.size() <= images.size(); ++start) {
            bool match = true;
            for (size_t i = 0; i < want.size() && match; ++i) {
                const KitCall& got = images[start + i];
                // Fields beyond a, b, c and d are not compared, so a digit with the right place
                // and handle matches whatever else the call carries.
                match = got.a == want[i].a && got.b == want[i].b && got.c == want[i].c &&
                        got.d == want[i].d;
            }
            if (match) {
                return true;
            }
        }
        return false;
    }
};

// One row: the raw counters and the digits the HUD should show for each, left to right.
struct CounterCase {
    int score, stage, lives;
    std::vector<int> scoreDigits, stageDigits, livesDigits;
};

// Score is eight digits, zero-padded; stage and lives two digits each. 123456789 shows as
// 23456789, its top digit dropped.
const CounterCase COUNTER_CASES[] = {
    {0, 1, 2, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1}, {0, 2}},
    {12345678, 16, 99, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 6}, {9, 9}},
    {123456789, 9, 10, {2, 3, 4, 5, 6, 7, 8, 9}, {0, 9}, {1, 0}},  // lowest eight digits
    {1000500, 15, 0, {0, 1, 0, 0, 0, 5, 0, 0}, {1, 5}, {0, 0}},
};

// Lets gtest print a readable row in failure messages instead of raw bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << "score " << c.score << ", stage " << c.stage << ", lives " << c.lives;
}

class HudCounters : public Hud, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(HudCounters, ScoreStageAndLivesDigits) {
    const CounterCase& c = GetParam();
    shipAt(320, 408);
    play().score = c.score;
    play().stage = c.stage;
    play().lives = c.lives;
    const auto log = loggedFrame();
    // Labels 547 and 548 are each drawn exactly once, at fixed places along the top row.
    EXPECT_EQ(imagesAt(log, 547), (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(imagesAt(log, 548), (std::vector<std::pair<int, int>>{{528, 2}}));
    // Score digits start at x 88 and stage at x 608 on row y 2, lives at x 18 on row y 16; e.g.
    // stage 16 gives SMALL + 1 at 608 and SMALL + 6 at 624.
    EXPECT_TRUE(containsRun(log, digitRow(SMALL, c.scoreDigits, 88, 2, 16)));
    EXPECT_TRUE(containsRun(log, digitRow(SMALL, c.stageDigits, 608, 2, 16)));
    EXPECT_TRUE(containsRun(log, digitRow(SMALL, c.livesDigits, 18, 16, 16)));
}

// Names come from the score, which differs in every row, so the generated names stay unique.
INSTANTIATE_TEST_SUITE_P(Counters, HudCounters, ::testing::ValuesIn(COUNTER_CASES),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST_F(Hud, ShipImageSitsOnTheTruncatedCentre) {
    // The drawn corner is the truncated centre less 16 on each axis: 320.9 gives 304 and 408.6
    // gives 392.
    shipAt(320.9f, 408.6f);
    auto log = loggedFrame();
    EXPECT_EQ(imagesAt(log, 13), (std::vector<std::pair<int, int>>{{304, 392}}));
}

TEST_F(Hud, ShipGlidingInFromBelowTheScreenIsDrawnThere) {
    // A fresh game: the ship starts below the screen, 4 pixels higher each frame.
    const auto log = loggedFrame();
    // After one frame the centre is at 528 - 4 = 524, so the image is drawn from y 524 - 16 = 508
    // and x 320 - 16 = 304.
    EXPECT_EQ(imagesAt(log, 13), (std::vector<std::pair<int, int>>{{304, 508}}));
}

// Parameters are the weapon level and whether the barrier is up.
class HudIcons : public Hud, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(HudIcons, BarrierAndWeaponIcons) {
    const auto [level, barrier] = GetParam();
    shipAt(320, 408);
    play().weaponLevel = level;
    play().barrier = barrier ? 1 : 0;
    const auto log = loggedFrame();
    std::vector<std::pair<int, int>> icons;
    // One weapon icon per level, 16 pixels apart from x 18 on row 30; level 0 expects none at all.
    for (int i = 0; i < level; ++i) {
        icons.emplace_back(18 + 16 * i, 30);
    }
    EXPECT_EQ(imagesAt(log, 572), icons);
    // With the barrier up its icon appears once and its two orbs (handle 34) are drawn; with it
    // down neither appears.
    EXPECT_EQ(imagesAt(log, 571).size(), barrier ? 1u : 0u);
    EXPECT_EQ(imagesAt(log, 34).size(), barrier ? 2u : 0u);
}

// Range(0, 4) gives levels 0 to 3, combined with both barrier states for eight cases such as
// Level2WithBarrier.
INSTANTIATE_TEST_SUITE_P(LevelsAndBarrier, HudIcons, ::testing::Combine(::testing::Range(0, 4), ::testing::Bool()),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "WithBarrier" : "");
                         });

TEST_F(Hud, BarrierOrbsCircleTheShip) {
    shipAt(320, 408);
    play().barrier = 1;
    // Worked out: orb 0 is 316 + 32 cos 0.8 = 338.3 across and 404 - 32 sin 0.8 = 381.0 down,
    // truncated to (338, 381); orb 1 is 316 + 29.5 and 404 + 12.5, so (345, 416). The angles read
    // back after this frame are one step of +0.8 and -0.4.
    auto log = loggedFrame();
    // Orb 0 at +0.8 rad and orb 1 at -0.4 rad, 32 pixels from (316, 404).
    EXPECT_EQ(imagesAt(log, 34), (std::vector<std::pair<int, int>>{{338, 381}, {345, 416}}));
    EXPECT_FLOAT_EQ(play().barrierOrbAngle[0], 0.8f);
    EXPECT_FLOAT_EQ(play().barrierOrbAngle[1], -0.4f);
    // The angles stand while the barrier is down and go on when it is back.
    play().barrier = 0;
    // With the barrier down this frame does not step the angles, so after the next frame they are
    // only two steps on: 1.6 and -0.8 rather than 2.4 and -1.2.
    frame();
    play().barrier = 1;
    frame();
    EXPECT_FLOAT_EQ(play().barrierOrbAngle[0], 1.6f);
    EXPECT_FLOAT_EQ(play().barrierOrbAngle[1], -0.8f);
}

// One row: gauge value, burst flag, whether a bar is drawn, its expected width and its colour.
struct GaugeCase {
    int gauge, burst;
    bool drawn;
    int width;
    uint32_t colour;
};

constexpr uint32_t GAUGE_GREEN = 0xC8F082;
constexpr uint32_t GAUGE_PINK = 0xFFB9E6;

// Widths fit gauge * 62 / 100 truncated: 50 gives 31, 99 gives 61.38 so 61. The bar turns pink at
// 100 or during a burst, and a burst draws it even at width 0, as gauge 1 shows.
const GaugeCase GAUGE_CASES[] = {
    {0, 0, false, 0, 0},
    {1, 0, false, 0, 0},
    {2, 0, true, 1, GAUGE_GREEN},
    {50, 0, true, 31, GAUGE_GREEN},
    {99, 0, true, 61, GAUGE_GREEN},
    {100, 0, true, 62, GAUGE_PINK},
    {50, 1, true, 31, GAUGE_PINK},
    {1, 1, true, 0, GAUGE_PINK},
};

void PrintTo(const GaugeCase& c, std::ostream* os) {
    *os << "gauge " << c.gauge << (c.burst != 0 ? " in a burst" : "");
}

class HudGauge : public Hud, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(HudGauge, GaugeColourAndWidth) {
    const GaugeCase& c = GetParam();
    shipAt(320, 408);
    play().burstGauge = c.gauge;
    play().burstActive = c.burst;
    const auto log = loggedFrame();
    const auto bars = callsOf(log, KitOp::DrawRectangle);
    ASSERT_EQ(bars.size(), c.drawn ? 1u : 0u);
    // The stored width is checked even when nothing is drawn, where it must be 0.
    EXPECT_EQ(game->hudState.gaugeBarWidth, c.width);
    if (!c.drawn) {
        return;
    }
    // The rectangle runs from (2, 43) to (2 + width, 47), with the colour in e and 1 in f.
    EXPECT_EQ(bars[0].a, 2);
    EXPECT_EQ(bars[0].b, 43);
    EXPECT_EQ(bars[0].c, 2 + c.width);
    EXPECT_EQ(bars[0].d, 47);
    EXPECT_EQ(static_cast<uint32_t>(bars[0].e), c.colour);
    EXPECT_EQ(bars[0].f, 1);
    if (c.width > 0) {
        // Pixel probes show the right and bottom edges are exclusive: column 1 + width and row 46
        // are filled, column 2 + width and row 47 are not. A width of 0 fills nothing, so the
        // probes are skipped.
        EXPECT_EQ(HeadlessPixel(2, 43), c.colour);
        EXPECT_EQ(HeadlessPixel(1 + c.width, 46), c.colour);
        EXPECT_NE(HeadlessPixel(2 + c.width, 45), c.colour);
        EXPECT_NE(HeadlessPixel(2, 47), c.colour);
    }
}

// Gauges 1 and 50 appear with and without a burst, so the InBurst suffix keeps their names apart.
INSTANTIATE_TEST_SUITE_P(Gauges, HudGauge, ::testing::ValuesIn(GAUGE_CASES), [](const auto& info) {
    return "Gauge" + std::to_string(info.param.gauge) + (info.param.burst != 0 ? "InBurst" : "");
});

TEST_F(Hud, BurstReadyOrbsSpiralInOverOneHundredAndOneFrames) {
    shipAt(320, 408);
    play().burstGauge = 100;
    const auto log = loggedFrame();
    // The first frame with a full gauge only arms the orbs: state 1 and radius 100, no circles
    // yet.
    EXPECT_EQ(play().burstReadyAnim, 1);
    EXPECT_EQ(play().burstReadyRadius, 100);
    // Each orb's two circles: white of radius 10 and blue of radius 8.
    auto orbsIn = [](const std::vector<KitCall>& frameLog) {
        std::vector<KitCall> orbs;
        for (const KitCall& call : callsOf(frameLog, KitOp::DrawCircleAt)) {
            // Both colour and radius must match, which leaves out shot and bullet circles drawn in
            // other colours.
            if ((call.d == 0xFFFFFF || call.d == 0x415FFA) && (call.c == 10 || call.c == 8)) {
                orbs.push_back(call);
            }
        }
        return orbs;
    };
    EXPECT_EQ(orbsIn(log).size(), 0u);  // armed, nothing drawn yet
    int drawnFrames = 0;
    // 110 frames leave room past the end; empty frames are skipped, so the count measures how many
    // frames draw orbs, not that they are consecutive.
    for (int f = 0; f < 110; ++f) {
        const std::vector<KitCall> orbs = orbsIn(loggedFrame());
        if (orbs.empty()) {
            continue;
        }
        // Sixteen circles per frame: eight orbs of two circles each, white then blue.
        ASSERT_EQ(orbs.size(), 16u);
        if (drawnFrames == 0) {
            // Orb 0 at 0.5 rad, 100 pixels out: (320 + 87.76, 408 - 47.94).
            EXPECT_EQ(orbs[0].a, 407);
            EXPECT_EQ(orbs[0].b, 360);
            EXPECT_EQ(orbs[0].c, 10);
            EXPECT_EQ(orbs[0].d, 0xFFFFFF);
            EXPECT_EQ(orbs[1].c, 8);
            EXPECT_EQ(orbs[1].d, 0x415FFA);
        }
        ++drawnFrames;
    }
    // After its 101 drawn frames the animation settles in state 2 with radius 0.
    EXPECT_EQ(drawnFrames, 101);
    EXPECT_EQ(play().burstReadyAnim, 2);
    EXPECT_EQ(play().burstReadyRadius, 0);
}

struct ItemPopupCase {
    int step;
    std::vector<int> digits;
};

// Each step is shown followed by three zeros: step 3 as 3000, step 10 as 10000.
const ItemPopupCase ITEM_POPUP_CASES[] = {
    {3, {3, 0, 0, 0}},
    {10, {1, 0, 0, 0, 0}},
};

void PrintTo(const ItemPopupCase& c, std::ostream* os) { *os << "step " << c.step; }

class HudItemPopup : public Hud, public ::testing::WithParamInterface<ItemPopupCase> {};

TEST_P(HudItemPopup, ItemPopupBlinksAndShowsItsAmount) {
    const ItemPopupCase& c = GetParam();
    shipAt(320, 408);
    // The popup is placed in slot 5; its picture is expected at (50, 60) and its digits 14 pixels
    // lower, at (50, 74).
    play().itemPopupTimer[5] = 100;
    play().itemPopupStep[5] = c.step;
    play().itemPopupX[5] = 50;
    play().itemPopupY[5] = 60;
    std::vector<int> shown;
    // 101 frames: the timer runs from 100 to 0 over the first hundred, and the last frame must
    // show nothing.
    for (int f = 1; f <= 101; ++f) {
        const auto log = loggedFrame();
        if (!imagesAt(log, 583).empty()) {
            shown.push_back(f);
            EXPECT_EQ(imagesAt(log, 583), (std::vector<std::pair<int, int>>{{50, 60}}));
            EXPECT_TRUE(containsRun(log, digitRow(SMALL, c.digits, 50, 74, 16)));
        }
    }
    // Hidden whenever the count just reached 99, 96, ... 0.
    std::vector<int> want;
    for (int f = 1; f <= 100; ++f) {
        // The timer after frame f is 100 - f; frame 1 leaves 99, a multiple of 3, so hidden; frame
        // 2 leaves 98, shown; frame 100 leaves 0, hidden.
        if ((100 - f) % 3 != 0) {
            want.push_back(f);
        }
    }
    EXPECT_EQ(shown, want);
    // The timer stops at 0 and does not go negative in frame 101.
    EXPECT_EQ(play().itemPopupTimer[5], 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, HudItemPopup, ::testing::ValuesIn(ITEM_POPUP_CASES),
                         [](const auto& info) { return "Step" + std::to_string(info.param.step); });

struct PanelPopupCase {
    int tenThousands, thousands;
    std::vector<int> digits;
};

// The ten-thousands digit is left off when it is 0: 2 thousand shows four digits, 16 thousand
// shows five.
const PanelPopupCase PANEL_POPUP_CASES[] = {
    {0, 2, {2, 0, 0, 0}},
    {1, 6, {1, 6, 0, 0, 0}},
};

void PrintTo(const PanelPopupCase& c, std::ostream* os) { *os << 10 * c.tenThousands + c.thousands << " thousand"; }

class HudPanelPopup : public Hud, public ::testing::WithParamInterface<PanelPopupCase> {};

TEST_P(HudPanelPopup, PanelPopupShowsEveryFrameUntilItsTimeIsUp) {
    const PanelPopupCase& c = GetParam();
    shipAt(320, 408);
    play().panelPopupTimer = 5;
    play().panelPopupTenThousands = c.tenThousands;
    play().panelPopupThousands = c.thousands;
    // A timer of 5 shows the popup in frames 1 to 5 and drops it in the sixth.
    for (int f = 1; f <= 6; ++f) {
        const auto log = loggedFrame();
        if (f <= 5) {
            EXPECT_EQ(imagesAt(log, 584), (std::vector<std::pair<int, int>>{{281, 182}}));
            EXPECT_TRUE(containsRun(log, digitRow(SMALL, c.digits, 281, 210, 16)));
        } else {
            EXPECT_TRUE(imagesAt(log, 584).empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, HudPanelPopup, ::testing::ValuesIn(PANEL_POPUP_CASES), [](const auto& info) {
    return "Pays" + std::to_string(10 * info.param.tenThousands + info.param.thousands) + "000";
});

TEST_F(Hud, TimeBonusInTheFightAndTheTallyAfterIt) {
    shipAt(320, 408);
    play().bossFight = 1;
    play().bossTimeBonus = 987;
    play().stageFrame = STAGE_SCROLL_FRAMES;
    game->bossState.present = 1;  // set up already: the bonus stays 987
    auto log = loggedFrame();
    // The time-bonus picture sits at (500, 60) with four zero-padded digits 14 pixels below; the
    // tally picture 582 is absent during the fight.
    EXPECT_EQ(imagesAt(log, 573), (std::vector<std::pair<int, int>>{{500, 60}}));
    // Drawn before the clock counted this frame down.
    EXPECT_TRUE(containsRun(log, digitRow(SMALL, {0, 9, 8, 7}, 500, 74, 16)));
    EXPECT_TRUE(imagesAt(log, 582).empty());

    // Once the stage is cleared the tally replaces the time bonus and reads its three totals from
    // hudState.
    play().stageCleared = 1;
    game->hudState.tallyBossPoints = 12345;
    game->hudState.tallyTimeBonus = 987;
    game->hudState.tallyTotal = 22215;
    log = loggedFrame();
    EXPECT_TRUE(imagesAt(log, 573).empty());
    EXPECT_EQ(imagesAt(log, 582), (std::vector<std::pair<int, int>>{{158, 140}}));
    // Large digits 26 apart: boss points 12345 on y 166, the time bonus 987 shown as 09870, ten
    // times over, on y 232, and the total 12345 + 9870 = 22215 on y 298.
    EXPECT_TRUE(containsRun(log, digitRow(LARGE, {1, 2, 3, 4, 5}, 269, 166, 26)));
    EXPECT_TRUE(containsRun(log, digitRow(LARGE, {0, 9, 8, 7, 0}, 269, 232, 26)));
    // The total has six digits and starts one step further left, at 269 - 26 = 243, so all three
    // rows end at the same x 373.
    EXPECT_TRUE(containsRun(log, digitRow(LARGE, {0, 2, 2, 2, 1, 5}, 243, 298, 26)));
}

TEST_F(Hud, ShipExplosionCellsAndLength) {
    // The first explosion of a game: cell 0 for four frames, then three each.
    shipAt(200, 300);
    // The explosion is drawn at its own truncated place (100, 50), not at the ship's (200, 300).
    play().playerExplosionActive = 1;
    play().playerExplosionX = 100.7f;
    play().playerExplosionY = 50.2f;
    std::vector<int> cells;
    for (int f = 0; f < 27; ++f) {
        const auto log = loggedFrame();
        int cell = -1;
        // Cells are handles 574 to 581; each frame records the cell found, or -1 when none is
        // drawn.
        for (int k = 0; k < 8; ++k) {
            const auto at = imagesAt(log, 574 + k);
            if (!at.empty()) {
                EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{100, 50}}));
                cell = k;
            }
        }
        cells.push_back(cell);
    }
    const std::vector<int> first = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4,
                                    4, 5, 5, 5, 6, 6, 6, 7, 7, 7, -1, -1};
    // 25 drawn frames, then nothing; afterwards the explosion is off and its frame counter is left
    // at 1.
    EXPECT_EQ(cells, first);
    EXPECT_EQ(play().playerExplosionActive, 0);
    EXPECT_EQ(play().playerExplosionFrame, 1);
    // A later one starts its counter at 1: cell 0 for three frames.
    play().playerExplosionActive = 1;
    cells.clear();
    for (int f = 0; f < 25; ++f) {
        const auto log = loggedFrame();
        int cell = -1;
        for (int k = 0; k < 8; ++k) {
            if (!imagesAt(log, 574 + k).empty()) {
                cell = k;
            }
        }
        cells.push_back(cell);
    }
    // The later run is the first one without its leading 0 and trailing -1: 24 drawn frames and
    // one empty.
    const std::vector<int> later(first.begin() + 1, first.end() - 1);
    EXPECT_EQ(cells, later);
}

TEST_F(Hud, GameOverPicture) {
    shipAt(320, 408);
    auto log = loggedFrame();
    // The game-over picture 585 is absent until gameEnd is set, then drawn once at (269, 160).
    EXPECT_TRUE(imagesAt(log, 585).empty());
    play().gameEnd = 1;
    log = loggedFrame();
    EXPECT_EQ(imagesAt(log, 585), (std::vector<std::pair<int, int>>{{269, 160}}));
}

TEST_F(Hud, HudItemsInTheirOrder) {
    shipAt(320, 408);
    play().barrier = 1;
    play().weaponLevel = 1;
    play().burstGauge = 50;
    play().itemPopupTimer[0] = 50;  // 49 after its count: shown
    play().itemPopupStep[0] = 1;
    play().panelPopupTimer = 10;
    play().panelPopupThousands = 1;
    play().bossFight = 1;
    play().stageFrame = STAGE_SCROLL_FRAMES;
    play().playerExplosionActive = 1;
    // Every HUD item is turned on at once so a single frame draws them all.
    play().gameEnd = 1;
    const auto log = loggedFrame();
    // Position of the first call of each HUD item, in the listed order.
    auto firstImage = [&](int handle) {
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i].op == KitOp::DrawImageAt && log[i].c == handle) return static_cast<long>(i);
        }
        return -1L;
    };
    // The gauge index comes from the last rectangle; the frame draws only one, so it is also the
    // first.
    long gauge = -1;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].op == KitOp::DrawRectangle) gauge = static_cast<long>(i);
    }
    const std::vector<long> order = {firstImage(13),  firstImage(34),  firstImage(547),
                                     firstImage(548), firstImage(571), firstImage(572),
                                     gauge,           firstImage(583), firstImage(584),
                                     firstImage(573), firstImage(574), firstImage(585)};
    for (size_t i = 0; i < order.size(); ++i) {
        // GE 0 requires each item to be present; LT requires their first calls in strict order:
        // ship, barrier orbs, labels, icons, gauge, item popup, panel popup, time bonus,
        // explosion, game over.
        EXPECT_GE(order[i], 0) << "item " << i;
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << "item " << i;
        }
    }
}

// Each drawing step's own pictures, bottom layer first.
int drawLayer(const KitCall& call) {
    // Layer 0 means the call is not checked: handles such as 34 and 571 to 584, and circles of any
    // other colour, fall there.
    if (call.op == KitOp::DrawImageAt) {
        const int h = call.c;
        if (h == 12 || (h >= 35 && h <= 546)) return 1;   // ground and its popup
        if (h >= 586 && h <= 603) return 2;               // boss parts
        if (h == 29) return 3;                            // power-up item
        if (h >= 14 && h <= 28) return 4;                 // group members
        if (h == 13 || h == 547 || h == 548 || h == 585) return 6;  // ship and HUD
        return 0;
    }
    if (call.op == KitOp::DrawCircleAt) {
        if (call.d == 0x2040FF) return 5;                 // player shot
        if (call.d == 0xFF4020) return 7;                 // enemy bullet
    }
    return 0;
}

// Non-decreasing layers show each drawing step comes after the ones below it; only the player-shot
// and ship/HUD layers must appear, the others are only held to their order if drawn.
TEST_F(Hud, FrameDrawsInLayersFromGroundToBullets) {
    shipAt(320, 408);
    // One of each kind of object is placed so the layers have something to draw.
    game->playerShots.shots[0] = PlayerShot{100, 300, 1, 1, 4, 0, 0, 0};
    EnemyGroupMember& member = game->enemyGroups.groups[0].members[0];
    member.launched = 1;
    member.gone = 0;
    member.kind = 4;
    member.age = 50;
    member.radius = 16;
    member.x = 500;
    member.y = 200;
    game->enemyBullets.bullets[0] = EnemyBullet{500, 400, 0.0f, 1, 8, 0, 0, 0};
    PowerUpItem& item = game->powerUpItems.items[0];
    item = PowerUpItem{200, 200, 0.7853982f, 1, 16, 1, 0};
    const auto log = loggedFrame();
    int last = 0;
    // Indexed by layer 1 to 7; slot 0 is never set.
    std::vector<bool> seen(8, false);
    for (size_t i = 0; i < log.size(); ++i) {
        const int layer = drawLayer(log[i]);
        if (layer == 0) continue;
        seen[layer] = true;
        EXPECT_GE(layer, last) << "call " << i << " drawn after layer " << last;
        last = layer;
    }
    EXPECT_TRUE(seen[5]);
    EXPECT_TRUE(seen[6]);
}

}  // namespace
}  // namespace spine
