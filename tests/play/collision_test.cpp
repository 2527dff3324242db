// The ship against group members, enemy bullets and items: the circle test,
// the item table, and the settling of a hit.
#include "spine_fixture.h"

#include <ostream>
#include <string>

#include "play/play_math.h"

namespace spine {
namespace {

class ShipCollisions : public SpineFixture {
protected:
    // Radius 16 against the ship's 8 gives the contact limit of 24 that the item tests use; the
    // item is written straight into its slot and returned so tests can read it after a frame.
    PowerUpItem& itemAt(int slot, float x, float y) {
        PowerUpItem& item = game->powerUpItems.items[slot];
        item.active = 1;
        item.x = x;
        item.y = y;
        item.radius = 16;
        item.diagonal = 1;
        item.heading = 0.7853982f;
        return item;
    }
};

// Each difference is truncated toward zero, then dx*dx + dy*dy is compared with (r1 + r2) squared
// and must be strictly smaller. For example, 9.7 and 12.9 become 9 and 12, and 81 + 144 = 225 <
// 256.
TEST(CircleTest, TruncatesTheDifferencesAndNeedsStrictlyLess) {
    struct Case {
        float dx, dy;
        int r1, r2;
        bool touch;
    };
    const Case cases[] = {
        {16.0f, 0.0f, 8, 8, false},    // exactly the sum of the radii
        {15.99f, 0.0f, 8, 8, true},    // truncated to 15
        {-16.9f, 0.0f, 8, 8, false},   // truncated to -16
        {-15.9f, 0.0f, 8, 8, true},
        {9.7f, 12.9f, 8, 8, true},     // 9, 12: 225 < 256, though the true distance is 16.1
        {10.0f, 13.0f, 8, 8, false},   // 269
        {0.0f, 0.0f, 0, 0, false},     // two parked records never touch
        {23.5f, 0.0f, 8, 16, true},
        {24.0f, 0.0f, 8, 16, false},
        {16.9f, 16.9f, 8, 16, true},   // 16, 16: 512 < 576
        {17.0f, 17.0f, 8, 16, false},  // 578
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // The coordinates are not whole numbers, so truncating each one first would give another
        // answer: 316.24 - 300.25 = 15.99 truncates to 15 (touch), while 316 - 300 = 16 would not
        // touch.
        const float x = 300.25f;
        const float y = 200.5f;
        EXPECT_EQ(circlesTouch(x + c.dx, y + c.dy, c.r1, x, y, c.r2), c.touch);
    }
}

// The shot loops look at the box around the two circles first; that look may
// only save work, never change an answer, also just inside and just outside
// the sum of the radii and for radius 0.
TEST(CircleTest, BoxFirstAnswersAsTheCircleTestEverywhere) {
    // Offsets run from about -40.99 to 40.99 on each axis, with the fraction given the offset's
    // own sign, so truncation toward zero is checked on both sides. That gives 5 radius pairs ×
    // 324 × 324 = 524,880 comparisons, and ASSERT stops at the first mismatch.
    const float fractions[] = {0.0f, 0.01f, 0.5f, 0.99f};
    const int radii[][2] = {{4, 16}, {4, 32}, {8, 8}, {0, 4}, {0, 0}};
    int touching = 0;
    int compared = 0;
    for (const auto& r : radii) {
        for (int i = -40; i <= 40; ++i) {
            for (float fx : fractions) {
                for (int j = -40; j <= 40; ++j) {
                    for (float fy : fractions) {
                        const float x = 300.25f;
                        const float y = 200.5f;
                        const float ox = x + static_cast<float>(i) + (i < 0 ? -fx : fx);
                        const float oy = y + static_cast<float>(j) + (j < 0 ? -fy : fy);
                        const bool touch = circlesTouch(ox, oy, r[0], x, y, r[1]);
                        ASSERT_EQ(circlesTouchBoxFirst(ox, oy, r[0], x, y, r[1]), touch)
                            << "offset " << ox - x << ", " << oy - y << " radii " << r[0] << ", " << r[1];
                        touching += touch ? 1 : 0;
                        ++compared;
                    }
                }
            }
        }
    }
    // Both answers occur plentifully: the sweep reaches past every reach.
    EXPECT_GT(touching, 10000);
    EXPECT_GT(compared - touching, 10000);
}

struct ItemContactCase {
    const char* name;
    // The item is placed at the ship minus this offset.
    float dx, dy;  // the ship's offset from the item
    int wantTaken;
};

void PrintTo(const ItemContactCase& c, std::ostream* out) { *out << c.name; }

class ItemContact : public ShipCollisions, public ::testing::WithParamInterface<ItemContactCase> {};

// Ship radius 8, item 16: contact below 24 after truncation.
TEST_P(ItemContact, ItemContactFollowsTheCircleTest) {
    const ItemContactCase& c = GetParam();
    shipAt(320, 300);
    itemAt(0, 320 - c.dx, 300 - c.dy);
    frame();
    EXPECT_EQ(play().barrier, c.wantTaken);
    EXPECT_EQ(game->powerUpItems.items[0].active, 1 - c.wantTaken);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ItemContact,
    ::testing::Values(ItemContactCase{"left, truncated to 23", 23.9f, 0, 1},
                      ItemContactCase{"left, on the sum of the radii", 24.0f, 0, 0},
                      ItemContactCase{"right, truncated to 23", -23.9f, 0, 1},
                      ItemContactCase{"right, on the sum of the radii", -24.0f, 0, 0},
                      ItemContactCase{"up-left, truncated to 16 each", 16.9f, 16.9f, 1},
                      ItemContactCase{"up-left, 17 each", 17.0f, 17.0f, 0}),
    RowName{});

struct SettleCase {
    const char* name;
    int barrier, level, lives, invincible, bonusStep;
    int wantBarrier, wantLevel, wantLives, wantInvincible, wantRespawn, wantGameEnd, wantBonusStep;
    float wantX, wantY;
    // Offset from FAKE_SOUND_BASE: 3 sounds when the barrier absorbs a hit and 1 when a ship is
    // lost; only slots 1 and 3 are counted.
    int wantSoundSlot;  // -1 none
};

void PrintTo(const SettleCase& c, std::ostream* out) { *out << c.name; }

class SettleHit : public ShipCollisions, public ::testing::WithParamInterface<SettleCase> {};

// A bullet at the ship's centre always touches. With a barrier, the barrier goes, the weapon level
// drops one (not below 0), the bonus step is set back to 1 and 49 frames of invulnerability
// follow. Losing a ship clears the level, grants 100 frames and moves the ship to (320, 528).
// Losing the last one sets huge timers and gameEnd. While invulnerable only the timer counts down,
// with no sound played.
TEST_P(SettleHit, SettlesAHitByBarrierInvulnerabilityAndLives) {
    const SettleCase& c = GetParam();
    shipAt(200, 300);
    play().barrier = c.barrier;
    play().weaponLevel = c.level;
    play().lives = c.lives;
    play().invincibleFrames = c.invincible;
    play().itemBonusStep = c.bonusStep;
    play().score = 500;
    bulletAt(0, 200, 300);
    const auto log = loggedFrame();
    EXPECT_EQ(play().barrier, c.wantBarrier);
    EXPECT_EQ(play().weaponLevel, c.wantLevel);
    EXPECT_EQ(play().lives, c.wantLives);
    EXPECT_EQ(play().invincibleFrames, c.wantInvincible);
    EXPECT_EQ(play().respawnDelay, c.wantRespawn);
    EXPECT_EQ(play().gameEnd, c.wantGameEnd);
    EXPECT_EQ(play().itemBonusStep, c.wantBonusStep);
    EXPECT_EQ(play().playerX, c.wantX);
    EXPECT_EQ(play().playerY, c.wantY);
    EXPECT_EQ(play().playerHit, 0);
    // The bullet is always taken, and paid.
    EXPECT_EQ(play().score, 501);
    EXPECT_EQ(game->enemyBullets.bullets[0].active, 0);
    EXPECT_EQ(game->enemyBullets.bullets[0].x, -128.0f);
    int soundStarts = 0;
    for (int slot : {1, 3}) {
        soundStarts += countStarts(log, FAKE_SOUND_BASE + slot);
    }
    EXPECT_EQ(soundStarts, c.wantSoundSlot < 0 ? 0 : 1);
    if (c.wantSoundSlot >= 0) {
        EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + c.wantSoundSlot), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettleHit,
    ::testing::Values(SettleCase{"barrier takes the hit", 1, 2, 2, 0, 5, 0, 1, 2, 49, 0, 0, 1, 200, 300, 3},
                      SettleCase{"barrier at level 0", 1, 0, 2, 0, 3, 0, 0, 2, 49, 0, 0, 1, 200, 300, 3},
                      SettleCase{"ship lost", 0, 3, 2, 0, 4, 0, 0, 1, 100, 49, 0, 4, 320, 528, 1},
                      SettleCase{"last ship lost", 0, 2, 0, 0, 4, 0, 2, 0, 999999, 999998, 1, 4, 320, 528, 1},
                      SettleCase{"invulnerable", 0, 2, 2, 10, 4, 0, 2, 2, 9, 0, 0, 4, 200, 300, -1}),
    RowName{});

TEST_F(ShipCollisions, LostShipExplodesWhereItWas) {
    shipAt(200, 300);
    play().lives = 0;
    bulletAt(0, 200, 300);
    frame();
    EXPECT_EQ(play().gameEnd, 1);
    EXPECT_EQ(play().lives, 0);
    EXPECT_EQ(play().playerExplosionActive, 1);
    // Both values are 16 less than the ship's position of (200, 300).
    EXPECT_EQ(play().playerExplosionX, 184.0f);
    EXPECT_EQ(play().playerExplosionY, 284.0f);
    // Parked for good: nothing can reach it again before the game ends.
    frames(300);
    // The ship stays parked at y 528, with entry and invulnerability still pending after 300
    // frames.
    EXPECT_EQ(play().playerY, 528.0f);
    EXPECT_GT(play().invincibleFrames, 0);
    EXPECT_EQ(play().entryFrames, 999999);
}

TEST_F(ShipCollisions, ThreeBulletsInOneFrameCostOneLife) {
    shipAt(200, 300);
    bulletAt(3, 200, 300);
    bulletAt(10, 195, 305);
    bulletAt(40, 205, 295);
    bulletAt(41, 300, 300);  // far off
    frame();
    // Three bullets touch in one frame, but only one life is lost (2 to 1); each bullet is still
    // removed and pays 1 point. The one 100 pixels off is left.
    EXPECT_EQ(play().lives, 1);
    EXPECT_EQ(play().score, 3);
    EXPECT_EQ(game->enemyBullets.bullets[3].active, 0);
    EXPECT_EQ(game->enemyBullets.bullets[10].active, 0);
    EXPECT_EQ(game->enemyBullets.bullets[40].active, 0);
    EXPECT_EQ(game->enemyBullets.bullets[41].active, 1);
}

TEST_F(ShipCollisions, GroupMembersHurtButStay) {
    shipAt(200, 300);
    play().barrier = 1;
    EnemyGroupMember& a = memberAt(0, 2, 210, 300);
    memberAt(3, 9, 190, 310);
    frame();
    // Two members touching are one hit: the barrier goes, the ship stays.
    EXPECT_EQ(play().barrier, 0);
    EXPECT_EQ(play().lives, 2);
    // Unlike bullets, members are not removed by contact: the member keeps its place and its
    // radius.
    EXPECT_EQ(a.gone, 0);
    EXPECT_EQ(a.radius, 16);
}

TEST_F(ShipCollisions, ItemTakenBeforeTheHitIsSettled) {
    shipAt(200, 300);
    itemAt(0, 210, 300);
    bulletAt(0, 200, 300);
    frame();
    // The item gave the barrier, and the hit took the barrier, not the ship.
    EXPECT_EQ(play().lives, 2);
    EXPECT_EQ(play().barrier, 0);
    // The 49 frames match the barrier row of the hit table, which shows the item was settled first
    // within the frame.
    EXPECT_EQ(play().invincibleFrames, 49);
    EXPECT_EQ(game->powerUpItems.items[0].active, 0);
}

struct ItemGiftCase {
    int barrier, level, step;
    int wantBarrier, wantLevel, wantStep, wantScore, wantPopupStep, wantSlot;
};

void PrintTo(const ItemGiftCase& c, std::ostream* out) {
    *out << "barrier " << c.barrier << ", level " << c.level << ", step " << c.step;
}

class ItemGift : public ShipCollisions, public ::testing::WithParamInterface<ItemGiftCase> {};

// Steps by state: no barrier gives the barrier whatever the level; then each level up to 3 is
// raised; at level 3 the item pays 1000 × step, raises step up to 10 and shows a popup of the old
// step. Barrier and level gifts sound on slot 6, bonuses on slot 5.
TEST_P(ItemGift, ItemsGiveBarrierThenLevelsThenGrowingBonuses) {
    const ItemGiftCase& c = GetParam();
    shipAt(200, 300);
    play().barrier = c.barrier;
    play().weaponLevel = c.level;
    play().itemBonusStep = c.step;
    PowerUpItem& item = itemAt(7, 205.8f, 310.6f);
    const auto log = loggedFrame();
    EXPECT_EQ(play().barrier, c.wantBarrier);
    EXPECT_EQ(play().weaponLevel, c.wantLevel);
    EXPECT_EQ(play().itemBonusStep, c.wantStep);
    EXPECT_EQ(play().score, c.wantScore);
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + c.wantSlot), 1);
    // The other of slots 5 and 6 must not start.
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + (c.wantSlot == 5 ? 6 : 5)), 0);
    EXPECT_EQ(item.active, 0);
    EXPECT_EQ(item.x, -128.0f);
    EXPECT_EQ(item.radius, 0);
    EXPECT_EQ(item.diagonal, 0);
    EXPECT_EQ(item.heading, 0.0f);
    if (c.wantPopupStep > 0) {
        EXPECT_EQ(play().itemPopupStep[0], c.wantPopupStep);
        // The popup position is the item's position truncated: 205.8 gives 205 and 310.6 gives
        // 310.
        EXPECT_EQ(play().itemPopupX[0], 205);
        EXPECT_EQ(play().itemPopupY[0], 310);
        EXPECT_EQ(play().itemPopupTimer[0], 99);  // counted once by this frame's HUD
    } else {
        EXPECT_EQ(play().itemPopupTimer[0], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(States, ItemGift,
                         ::testing::Values(ItemGiftCase{0, 0, 1, 1, 0, 1, 0, 0, 6},
                                           ItemGiftCase{0, 3, 4, 1, 3, 4, 0, 0, 6},  // the barrier comes first
                                           ItemGiftCase{1, 0, 1, 1, 1, 1, 0, 0, 6},
                                           ItemGiftCase{1, 2, 1, 1, 3, 1, 0, 0, 6},
                                           ItemGiftCase{1, 3, 1, 1, 3, 2, 1000, 1, 5},
                                           ItemGiftCase{1, 3, 9, 1, 3, 10, 9000, 9, 5},
                                           ItemGiftCase{1, 3, 10, 1, 3, 10, 10000, 10, 5}),
                         [](const ::testing::TestParamInfo<ItemGiftCase>& info) {
                             const ItemGiftCase& c = info.param;
                             return "Barrier" + std::to_string(c.barrier) + "Level" + std::to_string(c.level) +
                                    "Step" + std::to_string(c.step);
                         });

TEST_F(ShipCollisions, TwoItemsInOneFrameAreTakenInSlotOrder) {
    shipAt(200, 300);
    itemAt(9, 200, 300);
    itemAt(2, 200, 300);
    frame();
    // Both items touch in one frame and both are taken: one gives the barrier, the other raises
    // the level.
    EXPECT_EQ(play().barrier, 1);
    EXPECT_EQ(play().weaponLevel, 1);
}

TEST_F(ShipCollisions, ItemBonusPopupTakesTheFirstFreeEntryOrNone) {
    shipAt(200, 300);
    play().barrier = 1;
    play().weaponLevel = 3;
    play().itemBonusStep = 2;
    for (int i = 0; i < ITEM_POPUP_COUNT; ++i) {
        play().itemPopupTimer[i] = 50;
    }
    play().itemPopupTimer[3] = 0;
    itemAt(0, 200, 300);
    itemAt(1, 200, 300);
    frame();
    // The first bonus fills entry 3; the second finds no entry but pays.
    EXPECT_EQ(play().score, 2000 + 3000);
    EXPECT_EQ(play().itemBonusStep, 4);
    EXPECT_EQ(play().itemPopupStep[3], 2);
    EXPECT_EQ(play().itemPopupTimer[3], 99);
    for (int i = 0; i < ITEM_POPUP_COUNT; ++i) {
        if (i != 3) {
            EXPECT_EQ(play().itemPopupStep[i], 0) << i;
        }
    }
}

TEST_F(ShipCollisions, NoExtraLifeFollowsItemOrBulletPoints) {
    shipAt(200, 300);
    play().score = 999999;
    bulletAt(0, 200, 300);
    play().invincibleFrames = 5;
    frame();
    // One bullet point takes the score from 999999 to 1000000, yet no life is added and nextExtend
    // stays 1; invulnerability does not stop the bullet from being taken and paid.
    EXPECT_EQ(play().score, 1000000);
    EXPECT_EQ(play().lives, 2);
    EXPECT_EQ(play().nextExtend, 1);
}

}  // namespace
}  // namespace spine
