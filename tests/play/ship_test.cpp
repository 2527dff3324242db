// Flying the ship: movement and bounds, the entry glide, volleys, the burst
// and the practice power-up, all through real play frames.
#include "spine_fixture.h"

namespace spine {
namespace {

class ShipControl : public SpineFixture {};

// One movement row: start position, keys and joypad bits held, frames to run and the position
// expected after them.
struct MoveCase {
    const char* name;
    float x, y;
    std::vector<int> keys;
    int joypad;
    int frameCount;
    float wantX, wantY;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class ShipMove : public ShipControl, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ShipMove, MovesInEightDirectionsWithinBounds) {
    const MoveCase& c = GetParam();
    shipAt(c.x, c.y);
    HeadlessReleaseAllKeys();
    for (int key : c.keys) {
        HeadlessSetKey(key, true);
    }
    HeadlessSetJoypad(c.joypad);
    // Each frame moves 4 pixels per axis, diagonals included, so one frame of up-right goes from
    // (320, 240) to (324, 236).
    frames(c.frameCount);
    EXPECT_EQ(play().playerX, c.wantX);
    EXPECT_EQ(play().playerY, c.wantY);
}

// Bounds are 12 to 628 across and 12 to 468 down. The opposite-key rows fit each direction being
// applied in turn against its own limit: at y 12 up is refused and down moves to 16; from 16 up
// goes to 12 and down back to 16, so it rests there, while at x 628 right is refused and left
// gives 624.
INSTANTIATE_TEST_SUITE_P(
    Moves, ShipMove,
    ::testing::Values(
        MoveCase{"up", 320, 240, {KEY_UP}, 0, 1, 320, 236},
        MoveCase{"down by S", 320, 240, {KEY_S}, 0, 1, 320, 244},
        MoveCase{"right by D", 320, 240, {KEY_D}, 0, 1, 324, 240},
        MoveCase{"left by A", 320, 240, {KEY_A}, 0, 1, 316, 240},
        MoveCase{"diagonal up-right", 320, 240, {KEY_UP, KEY_RIGHT}, 0, 1, 324, 236},
        MoveCase{"diagonal by W and A", 320, 240, {KEY_W, KEY_A}, 0, 1, 316, 236},
        MoveCase{"joypad up-left", 320, 240, {}, JOYPAD_UP | JOYPAD_LEFT, 1, 316, 236},
        MoveCase{"joypad down-right", 320, 240, {}, JOYPAD_DOWN | JOYPAD_RIGHT, 1, 324, 244},
        MoveCase{"up refused at the top", 320, 12, {KEY_UP}, 0, 1, 320, 12},
        MoveCase{"up reaches the top", 320, 16, {KEY_UP}, 0, 3, 320, 12},
        MoveCase{"down refused at the bottom", 320, 468, {KEY_DOWN}, 0, 1, 320, 468},
        MoveCase{"right refused at the edge", 628, 240, {KEY_RIGHT}, 0, 1, 628, 240},
        MoveCase{"left refused at the edge", 12, 240, {KEY_LEFT}, 0, 1, 12, 240},
        MoveCase{"up and down at the top", 320, 12, {KEY_UP, KEY_DOWN}, 0, 1, 320, 16},
        MoveCase{"up and down rest at 16", 320, 12, {KEY_UP, KEY_DOWN}, 0, 5, 320, 16},
        MoveCase{"up and down at the bottom", 320, 468, {KEY_UP, KEY_DOWN}, 0, 5, 320, 468},
        MoveCase{"right and left at the right edge", 628, 240, {KEY_RIGHT, KEY_LEFT}, 0, 5, 624, 240},
        MoveCase{"right and left at the left edge", 12, 240, {KEY_RIGHT, KEY_LEFT}, 0, 5, 12, 240}),
    RowName{});

// The glide starts at y 528 and loses 4 a frame, reaching 528 - 120 = 408 after 30 frames.
TEST_F(ShipControl, GlidesInOverThirtyFramesWithoutControl) {
    // A fresh game: below the screen, 30 frames of glide. Up and shot held
    // all along do nothing until the ship is under control.
    holdKeys({KEY_UP, KEY_ENTER, KEY_LEFT});
    for (int f = 1; f <= 30; ++f) {
        const auto log = loggedFrame();
        EXPECT_EQ(play().playerY, 528.0f - 4.0f * f) << "frame " << f;
        EXPECT_EQ(play().playerX, 320.0f);
        // No volley sound starts during the glide even with Enter held.
        EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + 0), 0) << "frame " << f;
    }
    EXPECT_EQ(play().entryFrames, 0);
    // The cooldown still counted up across the 30 glide frames.
    EXPECT_EQ(play().shotCooldown, 30);
    // First frame of control: it moves and fires at once.
    const auto log = loggedFrame();
    // From 408 the held up key moves to 404 and left to 316, and the volley fires in this same
    // frame.
    EXPECT_EQ(play().playerY, 404.0f);
    EXPECT_EQ(play().playerX, 316.0f);
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + 0), 1);
    EXPECT_EQ(game->playerShots.shots[0].active, 1);
}

TEST_F(ShipControl, RespawnWaitsFiftyFramesThenGlidesWhileInvulnerable) {
    shipAt(200, 300);
    EnemyBullet& bullet = bulletAt(0, 200, 300);
    // The bullet placed on the ship costs a life, leaving 1, and puts the ship back at x 320.
    frame();  // the ship is lost in this frame
    ASSERT_EQ(play().lives, 1);
    EXPECT_EQ(play().playerX, 320.0f);
    // 49 more frames below the screen, with invulnerability standing still.
    for (int f = 1; f <= 49; ++f) {
        frame();
        EXPECT_EQ(play().playerY, 528.0f) << "frame " << f;
        EXPECT_EQ(play().invincibleFrames, 100) << "frame " << f;
    }
    EXPECT_EQ(play().respawnDelay, 0);
    // Then the 30-frame glide, during which invulnerability counts down.
    for (int f = 1; f <= 30; ++f) {
        frame();
        EXPECT_EQ(play().playerY, 528.0f - 4.0f * f) << "glide frame " << f;
        EXPECT_EQ(play().invincibleFrames, 100 - f);
    }
    holdKeys({KEY_UP});
    // The first controlled frame: 408 - 4 = 404.
    frame();
    EXPECT_EQ(play().playerY, 404.0f);
    // 100 frames of safety from the end of the wait: a bullet in the
    // 100th is dropped, one in the 101st costs a life.
    holdKeys({});
    // 30 glide frames, 1 controlled frame and these 68 take 99 off the 100, leaving 1; the next
    // frame is the 100th.
    frames(68);
    ASSERT_EQ(play().invincibleFrames, 1);
    // bulletAt reuses slot 0, so the bullet reference above sees this new bullet being dropped.
    bulletAt(0, play().playerX, play().playerY);
    frame();
    EXPECT_EQ(play().lives, 1);
    EXPECT_EQ(play().invincibleFrames, 0);
    EXPECT_EQ(bullet.active, 0);
    bulletAt(0, play().playerX, play().playerY);
    frame();
    EXPECT_EQ(play().lives, 0);
}

struct ShotWant {
    int direction;
    float x, y;  // after the shot's first move in the same frame
};

class ShipVolley : public ShipControl, public ::testing::WithParamInterface<int> {};

TEST_P(ShipVolley, VolleyPatternGrowsWithWeaponLevel) {
    const int level = GetParam();
    // Levels 0 to 3 give 1, 2, 4 and 6 shots in slots from 0. From a ship at (320, 400),
    // directions 1, 4 and 5 end at y 384 and directions 2 and 3 at y 416, 16 pixels away, with x
    // spread by 8 or 16.
    const std::vector<ShotWant> wants[] = {
        {{1, 320, 384}},
        {{1, 312, 384}, {1, 328, 384}},
        {{1, 312, 384}, {1, 328, 384}, {4, 304, 384}, {5, 336, 384}},
        {{1, 312, 384}, {1, 328, 384}, {4, 304, 384}, {5, 336, 384}, {2, 304, 416}, {3, 336, 416}},
    };
    shipAt(320, 400);
    play().weaponLevel = level;
    // A cooldown of 5 is enough for the volley to go out in this frame, as the cadence rows show.
    play().shotCooldown = 5;
    holdKeys({KEY_ENTER});
    const auto log = loggedFrame();
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + 0), 1);
    const std::vector<ShotWant>& want = wants[level];
    // Every slot past the pattern must stay empty, so no extra shots are made.
    for (int slot = 0; slot < MAX_PLAYER_SHOTS; ++slot) {
        const PlayerShot& shot = game->playerShots.shots[slot];
        if (slot < static_cast<int>(want.size())) {
            EXPECT_EQ(shot.active, 1) << "slot " << slot;
            EXPECT_EQ(shot.direction, want[slot].direction) << "slot " << slot;
            EXPECT_EQ(shot.x, want[slot].x) << "slot " << slot;
            EXPECT_EQ(shot.y, want[slot].y) << "slot " << slot;
            EXPECT_EQ(shot.radius, 4);
        } else {
            EXPECT_EQ(shot.active, 0) << "slot " << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WeaponLevels, ShipVolley, ::testing::Range(0, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

struct CadenceCase {
    const char* name;
    int burst;
    std::vector<int> volleyFrames;
};

void PrintTo(const CadenceCase& c, std::ostream* os) { *os << c.name; }

class ShipCadence : public ShipControl, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(ShipCadence, VolleyCadenceWithAndWithoutBurst) {
    const CadenceCase& c = GetParam();
    shipAt(320, 400);
    // A high cooldown makes the first frame fire at once; after that the rows expect a volley
    // every 5 frames without a burst and every 3 with one.
    play().shotCooldown = 100;
    play().burstActive = c.burst;
    play().burstGauge = c.burst ? 100 : 0;
    holdKeys({KEY_ENTER});
    std::vector<int> fired;
    for (int f = 1; f <= 17; ++f) {
        // A frame counts as a volley when the shot sound starts exactly once.
        if (countStarts(loggedFrame(), FAKE_SOUND_BASE + 0) == 1) {
            fired.push_back(f);
        }
    }
    EXPECT_EQ(fired, c.volleyFrames);
}

INSTANTIATE_TEST_SUITE_P(Bursts, ShipCadence,
                         ::testing::Values(CadenceCase{"no burst", 0, {1, 6, 11, 16}},
                                           CadenceCase{"burst", 1, {1, 4, 7, 10, 13, 16}}),
                         RowName{});

TEST_F(ShipControl, FullShotPoolDropsTheShotsThatFindNoSlot) {
    shipAt(320, 400);
    play().weaponLevel = 3;
    play().shotCooldown = 5;
    // Slots 0..123 busy with shots that stay put; four slots are free.
    for (int slot = 0; slot < 124; ++slot) {
        PlayerShot& shot = game->playerShots.shots[slot];
        shot.active = 1;
        shot.direction = 0;
        shot.x = 100;
        shot.y = 100;
    }
    holdKeys({KEY_ENTER});
    const auto log = loggedFrame();
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + 0), 1);
    EXPECT_EQ(play().shotCooldown, 1);  // reset by the volley, raised at the frame's end
    const int wantDirections[] = {1, 1, 4, 5};
    // Level 3 wants six shots; the four free slots 124 to 127 take the first four in pattern
    // order, and the last two, directions 2 and 3, are dropped.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game->playerShots.shots[124 + i].direction, wantDirections[i]);
        EXPECT_EQ(game->playerShots.shots[124 + i].active, 1);
    }
    // With no slot at all nothing is made, but the volley still sounds.
    play().shotCooldown = 5;
    // Direction 0 keeps every shot, the four just made included, in place and active, so all slots
    // stay full for the next volley.
    for (int slot = 0; slot < MAX_PLAYER_SHOTS; ++slot) {
        game->playerShots.shots[slot].direction = 0;
    }
    EXPECT_EQ(countStarts(loggedFrame(), FAKE_SOUND_BASE + 0), 1);
    EXPECT_EQ(play().shotCooldown, 1);
}

struct BurstStartCase {
    const char* name;
    int gauge;
    int entryFrames;
    int alreadyActive;
    int wantActive;
};

void PrintTo(const BurstStartCase& c, std::ostream* os) { *os << c.name; }

class ShipBurstStart : public ShipControl, public ::testing::WithParamInterface<BurstStartCase> {};

// Space starts a burst only from a gauge of 100 once the glide is over; a running burst stays on
// whatever the gauge. The drain tick is expected to equal the burst flag in every row.
TEST_P(ShipBurstStart, BurstStartsOnlyFromAFullGaugeUnderControl) {
    const BurstStartCase& c = GetParam();
    shipAt(320, 400);
    play().entryFrames = c.entryFrames;
    play().burstGauge = c.gauge;
    play().burstActive = c.alreadyActive;
    holdKeys({KEY_SPACE});
    frame();
    EXPECT_EQ(play().burstActive, c.wantActive);
    EXPECT_EQ(play().burstDrainTick, c.wantActive);
}

INSTANTIATE_TEST_SUITE_P(Gauges, ShipBurstStart,
                         ::testing::Values(BurstStartCase{"full gauge", 100, 0, 0, 1},
                                           BurstStartCase{"gauge 99", 99, 0, 0, 0},
                                           BurstStartCase{"during the glide", 100, 5, 0, 0},
                                           BurstStartCase{"already running", 60, 0, 1, 1}),
                         RowName{});

TEST_F(ShipControl, BurstFromAFullGaugeLastsFiveHundredFrames) {
    shipAt(320, 400);
    play().burstGauge = 100;
    holdKeys({KEY_SPACE});
    frame();
    holdKeys({});
    ASSERT_EQ(play().burstActive, 1);
    // 1 + 498 frames leave the gauge at 1: the expected values fit one unit drained every five
    // frames from 100.
    frames(498);
    EXPECT_EQ(play().burstActive, 1);
    EXPECT_EQ(play().burstGauge, 1);
    EXPECT_EQ(play().burstReadyAnim, 2);  // the ready orbs ran their course
    // Set by hand so the end of the burst can be seen clearing it.
    play().burstJinglePlayed = 1;
    frame();  // the 500th frame of the burst
    EXPECT_EQ(play().burstActive, 0);
    EXPECT_EQ(play().burstGauge, 0);
    EXPECT_EQ(play().burstReadyAnim, 0);
    EXPECT_EQ(play().burstJinglePlayed, 0);
}

TEST_F(ShipControl, LosingALifeKeepsTheBurstRunning) {
    shipAt(200, 300);
    play().burstActive = 1;
    play().burstGauge = 70;
    bulletAt(0, 200, 300);
    frame();
    // The lost life leaves the burst and its gauge untouched in that frame.
    EXPECT_EQ(play().lives, 1);
    EXPECT_EQ(play().burstActive, 1);
    EXPECT_EQ(play().burstGauge, 70);
    // It keeps draining while the ship waits below the screen.
    frames(9);
    // Ten frames in all since the burst was set, two units drained: 70 to 68.
    EXPECT_EQ(play().burstGauge, 68);
}

struct PracticeCase {
    const char* name;
    int stageSelectMode;
    int entryFrames;
    int wantLevel;
    int wantBarrier;
};

void PrintTo(const PracticeCase& c, std::ostream* os) { *os << c.name; }

class ShipPracticePowerUp : public ShipControl, public ::testing::WithParamInterface<PracticeCase> {};

// Left shift gives weapon level 3 and the barrier only when stageSelectMode is set, and works
// during the glide too; in a full game both stay 0.
TEST_P(ShipPracticePowerUp, PracticePowerUpOnlyInAStageSelectGame) {
    const PracticeCase& c = GetParam();
    shipAt(320, 400);
    play().entryFrames = c.entryFrames;
    game->sceneControl.stageSelectMode = c.stageSelectMode;
    holdKeys({KEY_LEFT_SHIFT});
    frame();
    EXPECT_EQ(play().weaponLevel, c.wantLevel);
    EXPECT_EQ(play().barrier, c.wantBarrier);
}

INSTANTIATE_TEST_SUITE_P(Games, ShipPracticePowerUp,
                         ::testing::Values(PracticeCase{"practice", 1, 0, 3, 1},
                                           PracticeCase{"practice during the glide", 1, 20, 3, 1},
                                           PracticeCase{"full game", 0, 0, 0, 0}),
                         RowName{});

TEST_F(ShipControl, PracticePowerUpByJoypadButton) {
    shipAt(320, 400);
    game->sceneControl.stageSelectMode = 1;
    // The configured button is numbered from 1, so button n sets JOYPAD_BUTTON_1 shifted left by n
    // - 1.
    HeadlessSetJoypad(JOYPAD_BUTTON_1 << (game->buttonConfig.powerUpButton - 1));
    frame();
    EXPECT_EQ(play().weaponLevel, 3);
    EXPECT_EQ(play().barrier, 1);
}

// Counters already at the largest int stay there after a frame instead of wrapping negative.
TEST_F(ShipControl, UnboundedCountersStopAtTheTop) {
    shipAt(320, 400);
    play().shotCooldown = 2147483647;
    game->enemyGroups.groupFireTimer = 2147483647;
    for (EnemyGroup& group : game->enemyGroups.groups) {
        group.launchTimer = 2147483647;
    }
    frame();
    EXPECT_EQ(play().shotCooldown, 2147483647);
    EXPECT_EQ(game->enemyGroups.groupFireTimer, 2147483647);
    for (const EnemyGroup& group : game->enemyGroups.groups) {
        EXPECT_EQ(group.launchTimer, 2147483647);
    }
}

}  // namespace
}  // namespace spine
