// Power-up items: spawn, bounce, leave, age, draw and carry over.
#include "ground_support.h"

#include <cmath>

namespace {

// Along a diagonal each axis moves 3 × cos 45° ≈ 2.1213 pixels per move, so the move tests add or
// take away this amount on both axes.
constexpr float STEP = 2.1213203f;  // 3 pixels a frame along a diagonal

class ItemTest : public GroundTest {
protected:
    PowerUpItem& item(int index) { return items->items[index]; }

    // An item as a carrier at (x, y) would leave it, turned to `diagonal`.
    PowerUpItem& place(int index, float x, float y, int diagonal, int age = 0) {
        // Indexed by diagonal 0 to 4: entry 0 matches a parked item's heading, and the entries for
        // 1 and 2 match what spawn sets in the spawn test.
        static const float headings[5] = {0.0f, 0.7853982f, 2.3561945f, -0.7853982f,
                                          -2.3561945f};
        PowerUpItem& it = item(index);
        it.active = 1;
        it.x = x;
        it.y = y;
        it.radius = 16;
        it.diagonal = diagonal;
        it.heading = headings[diagonal];
        it.age = age;
        return it;
    }
};

// Code 45 gives one target, in slot 0. Each spawn makes one draw: the queued 1 turns item 0 to
// diagonal 1 and the queued 0 turns item 1 to diagonal 2, and both start on the target's point.
TEST_F(ItemTest, SpawnHeadsUpRightOrUpLeftByTheDraw) {
    map->tileGrid[200][3] = 45;
    buildTargets();
    HeadlessQueueRandom(1);
    HeadlessQueueRandom(0);
    spawnPowerUpItem(items, targets, 0);
    spawnPowerUpItem(items, targets, 0);
    EXPECT_EQ(item(0).diagonal, 1);
    EXPECT_EQ(item(0).heading, 0.7853982f);
    EXPECT_EQ(item(1).diagonal, 2);
    EXPECT_EQ(item(1).heading, 2.3561945f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(item(i).active, 1);
        EXPECT_EQ(item(i).x, static_cast<float>(target(0).x));
        EXPECT_EQ(item(i).y, static_cast<float>(target(0).y));
        EXPECT_EQ(item(i).radius, 16);
        EXPECT_EQ(item(i).age, 0);
    }
    const std::vector<KitCall> draws = callsOf(KitOp::RandomUpTo);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].a, 1);
}

// With slot 0 in use the spawn lands in slot 1; once every slot holds an item, a spawn must leave
// all of them as placed, diagonal 3 at (50, 50).
TEST_F(ItemTest, SpawnTakesTheFirstFreeSlotAndNothingWhenFull) {
    map->tileGrid[200][3] = 45;
    buildTargets();
    place(0, 50.0f, 50.0f, 1);
    spawnPowerUpItem(items, targets, 0);
    EXPECT_EQ(item(1).active, 1);
    for (int i = 0; i < MAX_POWER_UP_ITEMS; ++i) {
        place(i, 50.0f, 50.0f, 3);
    }
    HeadlessClearLog();
    spawnPowerUpItem(items, targets, 0);
    for (int i = 0; i < MAX_POWER_UP_ITEMS; ++i) {
        ASSERT_EQ(item(i).x, 50.0f);
        ASSERT_EQ(item(i).diagonal, 3);
    }
}

struct BounceCase {
    const char* name;
    float x, y;
    int diagonal;  // before the move
    int age;
    int turnedTo;  // after the edge tests
};

// A table row prints as its name, not as a dump of its bytes.
void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class ItemBounce : public ItemTest, public ::testing::WithParamInterface<BounceCase> {};

// The item turns before it moves, because the expected step follows turnedTo. Diagonals 1 and 3
// move right and 3 and 4 move down, so 1 is up-right, 2 up-left, 3 down-right and 4 down-left.
TEST_P(ItemBounce, FirstEdgeTestThatHoldsDecidesTheDiagonal) {
    const BounceCase c = GetParam();
    place(0, c.x, c.y, c.diagonal, c.age);
    movePowerUpItems(items);
    EXPECT_EQ(item(0).diagonal, c.turnedTo);
    const float across = c.turnedTo == 1 || c.turnedTo == 3 ? STEP : -STEP;
    const float down = c.turnedTo == 3 || c.turnedTo == 4 ? STEP : -STEP;
    EXPECT_NEAR(item(0).x, c.x + across, 1e-4);
    EXPECT_NEAR(item(0).y, c.y + down, 1e-4);
}

// The left test holds at x 10, 15 and 16, the right at 624 and 630, the top at y 5 and 16 and the
// bottom at 464 and 470. A test that holds turns only an item still heading at that edge, and ages
// 999 and 1000 show that bouncing stops at age 1000.
INSTANTIATE_TEST_SUITE_P(
    Edges, ItemBounce,
    ::testing::Values(
        BounceCase{"LeftTurnsUpLeft", 15.0f, 300.0f, 2, 0, 1},
        BounceCase{"LeftTurnsDownLeft", 16.0f, 300.0f, 4, 0, 3},
        BounceCase{"RightTurnsUpRight", 624.0f, 300.0f, 1, 0, 2},
        BounceCase{"RightTurnsDownRight", 630.0f, 300.0f, 3, 0, 4},
        BounceCase{"TopTurnsUpRight", 300.0f, 16.0f, 1, 0, 3},
        BounceCase{"TopTurnsUpLeft", 300.0f, 5.0f, 2, 0, 4},
        BounceCase{"BottomTurnsDownRight", 300.0f, 464.0f, 3, 0, 1},
        BounceCase{"BottomTurnsDownLeft", 300.0f, 470.0f, 4, 0, 2},
        BounceCase{"BottomLeavesUpward", 300.0f, 470.0f, 1, 0, 1},
        // The left test holds and turns nothing; the top test is not made.
        BounceCase{"CornerLeftBeforeTop", 10.0f, 10.0f, 1, 0, 1},
        BounceCase{"CornerLeftBeforeBottom", 10.0f, 470.0f, 4, 0, 3},
        BounceCase{"InsideUnchanged", 300.0f, 300.0f, 4, 0, 4},
        BounceCase{"LastBouncingAge", 15.0f, 300.0f, 2, 999, 1},
        BounceCase{"OldItemFliesOn", 15.0f, 300.0f, 2, 1000, 2}),
    [](const ::testing::TestParamInfo<BounceCase>& info) { return std::string(info.param.name); });

// From (10, 10) up-right, three moves bring x to 10 + 3 × 2.1213 ≈ 16.36. Until then the left test
// holds and the top one is never made; on the fourth move the top test turns the item down-right.
TEST_F(ItemTest, CornerItemTurnsDownOnlyOncePastTheLeftEdge) {
    place(0, 10.0f, 10.0f, 1);
    for (int move = 1; move <= 3; ++move) {
        movePowerUpItems(items);
        ASSERT_EQ(item(0).diagonal, 1) << "move " << move;
    }
    ASSERT_GT(item(0).x, 16.0f);
    movePowerUpItems(items);
    EXPECT_EQ(item(0).diagonal, 3);
}

// At age 1000 nothing bounces. After 62 moves up-left the item is at 100 − 62 × 2.1213 ≈ −31.5 and
// still in play; the 63rd move takes it to ≈ −33.6, and the slot is parked with every field reset.
TEST_F(ItemTest, OldItemLeavesPastTheBoundsOnItsSixtyThirdMove) {
    place(0, 100.0f, 100.0f, 2, 1000);
    for (int move = 1; move <= 62; ++move) {
        movePowerUpItems(items);
        ASSERT_EQ(item(0).active, 1) << "move " << move;
    }
    movePowerUpItems(items);
    EXPECT_EQ(item(0).active, 0);
    EXPECT_EQ(item(0).x, -128.0f);
    EXPECT_EQ(item(0).y, -128.0f);
    EXPECT_EQ(item(0).diagonal, 0);
    EXPECT_EQ(item(0).heading, 0.0f);
    EXPECT_EQ(item(0).radius, 0);
    EXPECT_EQ(item(0).age, 0);
}

// One move takes items 0 to 2 to x ≈ 673.1, y ≈ 513.1 and y ≈ −33.1, and they leave; item 3 at
// (300, 300) stays, so only crossing the bounds ends an item.
TEST_F(ItemTest, ItemsLeaveByEverySide) {
    place(0, 671.0f, 300.0f, 1, 1000);
    place(1, 300.0f, 511.0f, 4, 1000);
    place(2, 300.0f, -31.0f, 2, 1000);
    place(3, 300.0f, 300.0f, 2, 1000);
    movePowerUpItems(items);
    EXPECT_EQ(item(0).active, 0);
    EXPECT_EQ(item(1).active, 0);
    EXPECT_EQ(item(2).active, 0);
    EXPECT_EQ(item(3).active, 1);
}

TEST_F(ItemTest, AgeingCountsOnlyItemsInPlay) {
    place(0, 100.0f, 100.0f, 1, 41);
    agePowerUpItems(items);
    EXPECT_EQ(item(0).age, 42);
    EXPECT_EQ(item(1).age, 0);
}

// The image goes 16 pixels up and left of the item's point: 15.5 − 16 = −0.5 gives 0 and 300.75 −
// 16 = 284.75 gives 284. Inactive slot 1 draws nothing, so the two calls come in slot order.
TEST_F(ItemTest, DrawCentresTheCellOnTheItemTruncatingTowardZero) {
    place(0, 15.5f, 300.75f, 1);
    place(2, 100.0f, 40.0f, 2);
    drawPowerUpItems(items, &game->graphicTable);
    const std::vector<KitCall> calls = callsOf(KitOp::DrawImageAt);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].a, 0);  // -0.5 truncates to 0
    EXPECT_EQ(calls[0].b, 284);
    EXPECT_EQ(calls[0].c, GRAPHIC_HANDLE_BASE + 29);
    EXPECT_EQ(calls[0].d, 1);
    EXPECT_EQ(calls[1].a, 84);
    EXPECT_EQ(calls[1].b, 24);
}

// A stage-start frame clears the request but keeps the item, and the same frame ages it from 500
// to 501 and moves it one step down-right.
TEST_F(ItemTest, ItemsFlyOnIntoTheNextStage) {
    place(0, 100.0f, 100.0f, 3, 500);
    play->stage = 2;
    play->loadStageRequest = 1;
    runPlayFrame(game.get());
    EXPECT_EQ(play->loadStageRequest, 0);
    EXPECT_EQ(item(0).active, 1);
    EXPECT_EQ(item(0).age, 501);
    EXPECT_NEAR(item(0).x, 100.0f + STEP, 1e-4);
    EXPECT_NEAR(item(0).y, 100.0f + STEP, 1e-4);
}

}  // namespace
