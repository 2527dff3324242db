// Enemy bullets: the groups' shared rhythm, boss fire through the muzzles,
// flight and removal at the band around the screen, and the spinning drawing.
#include "spine_fixture.h"

#include <ostream>
#include <string>

#include "play/bosses.h"

namespace spine {
namespace {

// The bullets' discs, without the still stars (radius 1).
std::vector<KitCall> bulletCircles(const std::vector<KitCall>& log) {
    // Log order is kept, so one bullet's three rings come out in the order they were drawn, which
    // the spinning test reads by index.
    std::vector<KitCall> circles;
    for (const KitCall& call : callsOf(log, KitOp::DrawCircleAt)) {
        if (call.c != 1) {
            circles.push_back(call);
        }
    }
    return circles;
}

// The n of every RandomUpTo call, in order.
std::vector<int> randomDraws(const std::vector<KitCall>& log) {
    // Each entry is the bound passed to the draw, not the value it gave back, so {39, 39, 39}
    // means three draws over the same range, whatever values were queued.
    std::vector<int> draws;
    for (const KitCall& call : callsOf(log, KitOp::RandomUpTo)) {
        draws.push_back(call.a);
    }
    return draws;
}

// Adds the active flag itself, so the count is right only while active holds 0 or 1; tests compare
// it before and after a frame to spot a new shot.
int activeBullets(const EnemyBullets& bullets) {
    int count = 0;
    for (const EnemyBullet& bullet : bullets.bullets) {
        count += bullet.active;
    }
    return count;
}

// The ship is parked at (400, 400) for every test here, and the aiming checks build on it: muzzle
// 5 of a part at (200, 60) sits at (230, 100), which gives the heading atan2(-300, 170).
class EnemyFire : public SpineFixture {
protected:
    void SetUp() override {
        SpineFixture::SetUp();
        stillStars();
        shipAt(400, 400);
    }

    // The tests use 1 to 3, read as Easy, Normal and Hard in the test names.
    void difficulty(int d) { game->sceneControl.difficulty = d; }

    // A boss whose part in `slot` stands with its box's top-left corner at
    // (x1, y1), ready to fire, with two muzzles: 2 at (10, 20) and 5 at (30, 40).
    BossPart& bossPart(int slot, float x1, float y1, int fireTimer) {
        // Sets present and clears defeated for the whole boss, so each call leaves the boss live
        // even if a test changed those flags before; only the part in slot is touched, and tests
        // keep the returned reference to read its timer after frames.
        BossState& boss = game->bossState;
        boss.present = 1;
        boss.defeated = 0;
        BossPart& part = boss.parts[slot];
        part.active = 1;
        part.destroyed = 0;
        part.exploding = 0;
        part.x1 = x1;
        part.y1 = y1;
        part.fireTimer = fireTimer;
        // The first field is the enabled flag, which the muzzle tests clear; the two numbers are
        // offsets from (x1, y1), so a part at (200, 60) has muzzle 5 at (230, 100).
        part.guns[2] = BossGun{1, 10, 20};
        part.guns[5] = BossGun{1, 30, 40};
        return part;
    }

    void fillBulletPool() {
        // Fills every slot from 0 to MAX_ENEMY_BULLETS - 1, 4 pixels apart on y 200 from x 100, so
        // no slot is free for a new shot.
        for (int i = 0; i < MAX_ENEMY_BULLETS; ++i) {
            bulletAt(i, 100.0f + 4 * i, 200.0f);
        }
    }
};

struct RhythmCase {
    int difficulty;
    // Numbers of the loop's frames, counted from 1, in which the active-bullet count rose.
    std::vector<int> wantFiringFrames;
};

// Gives the parameter a short label in test output.
void PrintTo(const RhythmCase& c, std::ostream* out) { *out << "difficulty " << c.difficulty; }

class GroupRhythm : public EnemyFire, public ::testing::WithParamInterface<RhythmCase> {};

// On Normal the first shot comes in frame 62 and each later one 61 frames on (62, 123, 184); on
// Hard the step is 21 (22, 43, ...), and Easy gives no shot in 200 frames.
TEST_P(GroupRhythm, GroupsFireEverySixtyOneFramesOnNormalAndTwentyOneOnHardNeverOnEasy) {
    const RhythmCase& c = GetParam();
    difficulty(c.difficulty);
    shipAt(600, 300);
    std::vector<int> firing;
    for (int f = 1; f <= 200; ++f) {
        // Placed again before every frame, so the member stays a flying candidate at the same spot
        // all through the run.
        EnemyGroupMember& member = memberAt(0, 3, 100, 100);
        member.age = 50;  // hover in place all along
        const int before = activeBullets(game->enemyBullets);
        frame();
        if (activeBullets(game->enemyBullets) > before) {
            firing.push_back(f);
            // The timer reads 1 at the end of each frame that fired, which is what makes the gap
            // the same every time.
            EXPECT_EQ(game->enemyGroups.groupFireTimer, 1);
        }
    }
    EXPECT_EQ(firing, c.wantFiringFrames);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, GroupRhythm,
                         ::testing::Values(RhythmCase{1, {}}, RhythmCase{2, {62, 123, 184}},
                                           RhythmCase{3, {22, 43, 64, 85, 106, 127, 148, 169, 190}}),
                         [](const ::testing::TestParamInfo<RhythmCase>& info) {
                             return "Difficulty" + std::to_string(info.param.difficulty);
                         });

// A timer at 61 on Normal fires in this frame. Only three members qualify: group 1 is disarmed and
// the group 3 member has not launched. The queued 39 and 3 land on empty places, so the draw
// repeats until 2 hits the group 2 member at (400, 100).
TEST_F(EnemyFire, OnlyFlyingMembersOfArmedGroupsAreCandidatesAndEachPlaceIsDrawnUntilOneHolds) {
    difficulty(2);
    game->enemyGroups.groupFireTimer = 61;
    memberAt(0, 2, 100, 100);
    memberAt(0, 5, 150, 100);
    memberAt(2, 7, 400, 100);  // group 2 fires even before its stage: it is armed
    memberAt(1, 0, 200, 100);
    game->enemyGroups.groups[1].armed = 0;  // disarmed: not a candidate
    EnemyGroupMember& waiting = memberAt(3, 4, 250, 100);
    waiting.launched = 0;  // not entered yet
    // The candidates are 2, 5 and 27 in places 0 to 2: 39 and 3 are empty.
    HeadlessQueueRandom(39);
    HeadlessQueueRandom(3);
    HeadlessQueueRandom(2);
    const auto log = loggedFrame();
    // A draw that lands on an empty place is made again with the same bound, so three queued
    // values give three draws.
    EXPECT_EQ(randomDraws(log), (std::vector<int>{39, 39, 39}));
    const EnemyBullet& bullet = game->enemyBullets.bullets[0];
    ASSERT_EQ(bullet.active, 1);
    // Aimed straight down at the ship, and already moved once.
    EXPECT_FLOAT_EQ(bullet.heading, -1.5707964f);
    EXPECT_FLOAT_EQ(bullet.x, 400.0f);
    EXPECT_FLOAT_EQ(bullet.y, 103.0f);
    EXPECT_EQ(bullet.radius, 8);
    EXPECT_EQ(game->enemyGroups.groupFireTimer, 1);
    EXPECT_EQ(activeBullets(game->enemyBullets), 1);
}

// With no candidate no draw is made at all; the timer is not reset and just counts on, 500 to 501.
TEST_F(EnemyFire, NoFlyingMemberFiresNothingAndTheTimerRunsOn) {
    difficulty(3);
    game->enemyGroups.groupFireTimer = 500;
    game->enemyGroups.groups[0].armed = 1;
    const auto log = loggedFrame();
    EXPECT_TRUE(randomDraws(log).empty());
    EXPECT_EQ(activeBullets(game->enemyBullets), 0);
    EXPECT_EQ(game->enemyGroups.groupFireTimer, 501);
}

// Group fire draws first, then boss fire. With the pool full the member draw still happens, but
// the group timer only counts on (61 to 62) and the part keeps its 51.
TEST_F(EnemyFire, AFullPoolStopsGroupAndBossFireWithoutResettingTheirTimers) {
    difficulty(2);
    game->enemyGroups.groupFireTimer = 61;
    memberAt(0, 0, 100, 50);
    BossPart& part = bossPart(0, 300, 50, 51);
    fillBulletPool();
    // The member is still drawn for, but there is no slot to fire into.
    HeadlessQueueRandom(0);
    auto log = loggedFrame();
    // One draw only: with no slot free, the boss part makes no muzzle draw.
    EXPECT_EQ(randomDraws(log), std::vector<int>{39});
    EXPECT_EQ(game->enemyGroups.groupFireTimer, 62);
    EXPECT_EQ(part.fireTimer, 51);
    // With two slots free both fire in the next frame.
    clearEnemyBullet(&game->enemyBullets.bullets[10]);
    clearEnemyBullet(&game->enemyBullets.bullets[20]);
    HeadlessQueueRandom(0);
    HeadlessQueueRandom(2);
    log = loggedFrame();
    // The group draw (bound 39) comes before the boss muzzle draw (bound 7, muzzles 0 to 7); the
    // queued 2 picks the enabled muzzle 2.
    EXPECT_EQ(randomDraws(log), (std::vector<int>{39, 7}));
    EXPECT_EQ(game->enemyGroups.groupFireTimer, 1);
    EXPECT_EQ(part.fireTimer, 0);
    EXPECT_EQ(activeBullets(game->enemyBullets), MAX_ENEMY_BULLETS);
}

struct BossWaitCase {
    int difficulty, fireTimer;
    bool fires;
};

void PrintTo(const BossWaitCase& c, std::ostream* out) {
    *out << "difficulty " << c.difficulty << ", timer " << c.fireTimer;
}

class BossWait : public EnemyFire, public ::testing::WithParamInterface<BossWaitCase> {};

// No boss fight runs here, so the part's timer does not move in this frame and it fires exactly
// when the timer is already above the wait: 100 on Easy, 50 on Normal and 25 on Hard. A timer
// equal to the wait keeps the part silent and makes no draw.
TEST_P(BossWait, BossPartsFireOnceTheirTimerPassesTheDifficultysWait) {
    const BossWaitCase& c = GetParam();
    difficulty(c.difficulty);
    BossPart& part = bossPart(1, 200, 60, c.fireTimer);
    // Muzzles 0 and 7 are disabled: the draw goes on to muzzle 5.
    HeadlessQueueRandom(0);
    HeadlessQueueRandom(7);
    HeadlessQueueRandom(5);
    const auto log = loggedFrame();
    const EnemyBullet& bullet = game->enemyBullets.bullets[0];
    if (!c.fires) {
        EXPECT_TRUE(randomDraws(log).empty());
        EXPECT_EQ(bullet.active, 0);
        EXPECT_EQ(part.fireTimer, c.fireTimer);
        return;
    }
    EXPECT_EQ(randomDraws(log), (std::vector<int>{7, 7, 7}));
    ASSERT_EQ(bullet.active, 1);
    // From muzzle 5 at (230, 100) toward the ship at (400, 400).
    const float heading = static_cast<float>(std::atan2(-300.0, 170.0));
    EXPECT_FLOAT_EQ(bullet.heading, heading);
    EXPECT_FLOAT_EQ(bullet.x, 230.0f + 3.0f * cosRounded(heading));
    EXPECT_FLOAT_EQ(bullet.y, 100.0f - 3.0f * sinRounded(heading));
    // A shot sets the part's timer back to 0.
    EXPECT_EQ(part.fireTimer, 0);
}

INSTANTIATE_TEST_SUITE_P(Timers, BossWait,
                         ::testing::Values(BossWaitCase{1, 100, false}, BossWaitCase{1, 101, true},
                                           BossWaitCase{2, 50, false}, BossWaitCase{2, 51, true},
                                           BossWaitCase{3, 25, false}, BossWaitCase{3, 26, true}),
                         [](const ::testing::TestParamInfo<BossWaitCase>& info) {
                             return "Difficulty" + std::to_string(info.param.difficulty) + "Timer" +
                                    std::to_string(info.param.fireTimer);
                         });

struct LivePartCase {
    const char* name;
    int present, defeated, active, destroyed, exploding;
    bool fires;
};

void PrintTo(const LivePartCase& c, std::ostream* out) { *out << c.name; }

class LivePart : public EnemyFire, public ::testing::WithParamInterface<LivePartCase> {};

// Part 0 at (100, 60) and part 2 at (300, 60) both stand above Normal's wait of 50. Parts fire in
// slot order, so part 0 takes the queued 2 and bullet slot 0, and part 2 takes 5 and slot 1. The
// tolerance of 3 covers the one move each bullet makes in its first frame.
TEST_P(LivePart, OnlyLivePartsOfAPresentUndefeatedBossFireEachInSlotOrder) {
    const LivePartCase& c = GetParam();
    difficulty(2);
    bossPart(0, 100, 60, 51);
    BossPart& part = bossPart(2, 300, 60, 51);
    game->bossState.present = c.present;
    game->bossState.defeated = c.defeated;
    part.active = c.active;
    part.destroyed = c.destroyed;
    part.exploding = c.exploding;
    HeadlessQueueRandom(2);
    HeadlessQueueRandom(5);
    frame();
    // Part 0 is live whenever the boss is: slot 0 holds its bullet.
    const bool bossFires = c.present == 1 && c.defeated == 0;
    EXPECT_EQ(activeBullets(game->enemyBullets), (bossFires ? 1 : 0) + (c.fires ? 1 : 0));
    if (c.fires) {
        EXPECT_NEAR(game->enemyBullets.bullets[0].x, 110.0f, 3.0f);  // muzzle 2 of part 0
        EXPECT_NEAR(game->enemyBullets.bullets[1].x, 330.0f, 3.0f);  // muzzle 5 of part 2
        EXPECT_EQ(part.fireTimer, 0);
    } else {
        // A part that does not fire keeps its timer; it is neither reset nor counted.
        EXPECT_EQ(part.fireTimer, 51);
    }
}

INSTANTIATE_TEST_SUITE_P(States, LivePart,
                         ::testing::Values(LivePartCase{"live", 1, 0, 1, 0, 0, true},
                                           LivePartCase{"no boss", 0, 0, 1, 0, 0, false},
                                           LivePartCase{"defeated", 1, 1, 1, 0, 0, false},
                                           LivePartCase{"inactive part", 1, 0, 0, 0, 0, false},
                                           LivePartCase{"destroyed part", 1, 0, 1, 1, 0, false},
                                           LivePartCase{"exploding part", 1, 0, 1, 0, 1, false}),
                         RowName{});

// The timer of 40 is over Hard's wait of 25, yet no muzzle draw is made. Having no enabled muzzle
// stops the part before any draw, and its timer stays loaded for later.
TEST_F(EnemyFire, APartWithoutAnEnabledMuzzleFiresNothingAndStaysLoaded) {
    difficulty(3);
    BossPart& part = bossPart(0, 300, 60, 40);
    part.guns[2].enabled = 0;
    part.guns[5].enabled = 0;
    const auto log = loggedFrame();
    EXPECT_TRUE(randomDraws(log).empty());
    EXPECT_EQ(activeBullets(game->enemyBullets), 0);
    EXPECT_EQ(part.fireTimer, 40);
}

// The bullet is removed in its first frame, before the drawing step, so not even one disc of it
// shows.
TEST_F(EnemyFire, ABulletFiredAboveTheScreenIsRemovedBeforeItIsDrawn) {
    difficulty(2);
    BossPart& part = bossPart(0, 370, -150, 51);
    HeadlessQueueRandom(2);  // muzzle at (380, -130), moved to about -127
    const auto log = loggedFrame();
    EXPECT_EQ(part.fireTimer, 0);
    EXPECT_EQ(activeBullets(game->enemyBullets), 0);
    // A removed bullet is parked at y -128, not left where it left the screen.
    EXPECT_EQ(game->enemyBullets.bullets[0].y, -128.0f);
    EXPECT_TRUE(bulletCircles(log).empty());
}

class EnemyBulletFlight : public SpineFixture {
protected:
    void SetUp() override {
        SpineFixture::SetUp();
        // The ship sits away from every flight path used, so no bullet is taken by a hit.
        shipAt(100, 100);
    }
};

struct FlightCase {
    const char* name;
    float heading;
    float x, y;
    // Each start is 9 pixels short of these (three moves of 3), and the fourth move crosses a line
    // of the band: x -16 or 656, y -16 or 496. For example, right: 646 to 655, then 658.
    float wantX, wantY;  // after three moves, still in flight
};

void PrintTo(const FlightCase& c, std::ostream* out) { *out << c.name; }

class BulletFlight : public EnemyBulletFlight, public ::testing::WithParamInterface<FlightCase> {};

// The fourth move of each reaches the band and removes the bullet.
TEST_P(BulletFlight, FliesThreePixelsAFrameAndLeavesAtTheBand) {
    const FlightCase& c = GetParam();
    EnemyBullet& bullet = bulletAt(7, c.x, c.y);
    bullet.heading = c.heading;
    frames(3);
    ASSERT_EQ(bullet.active, 1);
    EXPECT_FLOAT_EQ(bullet.x, c.wantX);
    EXPECT_FLOAT_EQ(bullet.y, c.wantY);
    frame();
    EXPECT_EQ(bullet.active, 0);
    // Removal parks the record: position -128, and radius, heading and spin all zero.
    EXPECT_EQ(bullet.x, -128.0f);
    EXPECT_EQ(bullet.y, -128.0f);
    EXPECT_EQ(bullet.radius, 0);
    EXPECT_EQ(bullet.heading, 0.0f);
    EXPECT_EQ(bullet.spinAngle, 0.0f);
    EXPECT_EQ(bullet.spinX, 0.0f);
    EXPECT_EQ(bullet.spinY, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Headings, BulletFlight,
                         ::testing::Values(FlightCase{"right", 0.0f, 646, 300, 655, 300},
                                           FlightCase{"left", 3.1415927f, -6, 300, -15, 300},
                                           FlightCase{"down", -1.5707964f, 400, 486, 400, 495},
                                           FlightCase{"up", 1.5707964f, 400, -6, 400, -15}),
                         RowName{});

// Normal with the timer at 61 fires in the first frame; the only candidate, straight above the
// ship, gives a heading of minus a quarter turn.
TEST_F(EnemyBulletFlight, AMemberAboveTheShipFiresStraightDownUntilTheBottomBand) {
    game->sceneControl.difficulty = 2;
    game->enemyGroups.groupFireTimer = 61;
    stillStars();
    shipAt(300, 400);
    EnemyGroupMember& member = memberAt(0, 0, 300, 100);
    frame();
    EnemyBullet& bullet = game->enemyBullets.bullets[0];
    ASSERT_EQ(bullet.active, 1);
    EXPECT_FLOAT_EQ(bullet.heading, -1.5707964f);
    // Out of the ship's way, it is removed in the move that reaches y 496.
    member.radius = 0;
    member.x = member.y = -128.0f;
    member.gone = 1;
    shipAt(100, 100);
    // 103 after the first frame plus 130 moves of 3 gives 493; the next move reaches 496 and
    // removes the bullet.
    frames(130);
    ASSERT_EQ(bullet.active, 1);
    EXPECT_FLOAT_EQ(bullet.y, 493.0f);
    frame();
    EXPECT_EQ(bullet.active, 0);
}

TEST_F(EnemyBulletFlight, DrawsARedRingSpinningFromZeroOverEverythingElse) {
    stillStars();
    // Starting at 654 with heading 0, one move takes the bullet to 657, past 656. The removal
    // clears the -2.4 spin, so the reused slot starts turning from 0 rather than from -2.4.
    EnemyBullet& used = bulletAt(0, 654, 200);
    used.spinAngle = -2.4f;
    frame();  // leaves the screen with its spin cleared
    ASSERT_EQ(used.active, 0);
    // Slot 0 is reused, so the same record now starts from the spin cleared at removal.
    bulletAt(0, 100, 197).heading = -1.5707964f;  // moves to (100, 200) before drawing
    auto log = loggedFrame();
    auto circles = bulletCircles(log);
    ASSERT_EQ(circles.size(), 3u);
    // Offset (2 cos -0.8, -2 sin -0.8) = (1.39, 1.43), truncated.
    const int want[3][4] = {{101, 201, 8, 0x404040}, {101, 201, 6, 0xFF4020}, {100, 200, 4, 0xFFFFFF}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(circles[i].a, want[i][0]);
        EXPECT_EQ(circles[i].b, want[i][1]);
        EXPECT_EQ(circles[i].c, want[i][2]);
        EXPECT_EQ(circles[i].d, want[i][3]);
        EXPECT_EQ(circles[i].e, 1);
    }
    // Drawn after the ship and the HUD: no picture comes after the bullet.
    size_t lastImage = 0;
    // log.size() serves as "no ring found yet", so only the first radius-8 disc is recorded.
    size_t firstBulletCircle = log.size();
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].op == KitOp::DrawImageAt) lastImage = i;
        if (log[i].op == KitOp::DrawCircleAt && log[i].c == 8 && firstBulletCircle == log.size()) {
            firstBulletCircle = i;
        }
    }
    EXPECT_LT(lastImage, firstBulletCircle);
    // The next frame turns it by a further -0.8 at (100, 203): offset
    // (-0.06, 2.0) truncated toward zero.
    circles = bulletCircles(loggedFrame());
    ASSERT_EQ(circles.size(), 3u);
    // The sum is truncated, not the offset alone: 100 - 0.06 = 99.94 gives 99, and 203 + 2.0 just
    // under 205 gives 204.
    EXPECT_EQ(circles[0].a, 99);
    EXPECT_EQ(circles[0].b, 204);
}

// A bullet flying along an edge of the band keeps its distance from it: on
// the band's line it goes, one pixel inside it stays.
struct BandEdgeCase {
    const char* name;
    float x, y;
    float heading;
    bool stays;
};

void PrintTo(const BandEdgeCase& c, std::ostream* out) { *out << c.name; }

class BandEdge : public EnemyBulletFlight, public ::testing::WithParamInterface<BandEdgeCase> {};

// A single frame along the line keeps the tested coordinate fixed: -16, 656 or -16 is removed,
// while one pixel inside stays.
TEST_P(BandEdge, ABulletOnTheBandsLineGoesOnePixelInsideStays) {
    const BandEdgeCase& c = GetParam();
    EnemyBullet& bullet = bulletAt(7, c.x, c.y);
    bullet.heading = c.heading;
    frame();
    EXPECT_EQ(bullet.active, c.stays ? 1 : 0);
}

// The headings run along the band's line, so only the other coordinate changes.
constexpr float DOWN = -1.5707964f;
constexpr float RIGHT = 0.0f;

INSTANTIATE_TEST_SUITE_P(Edges, BandEdge,
                         ::testing::Values(BandEdgeCase{"LeftOn", -16, 300, DOWN, false},
                                           BandEdgeCase{"LeftInside", -15, 300, DOWN, true},
                                           BandEdgeCase{"RightOn", 656, 300, DOWN, false},
                                           BandEdgeCase{"RightInside", 655, 300, DOWN, true},
                                           BandEdgeCase{"TopOn", 300, -16, RIGHT, false},
                                           BandEdgeCase{"TopInside", 300, -15, RIGHT, true}),
                         [](const ::testing::TestParamInfo<BandEdgeCase>& info) {
                             // The name is used as it stands, so each must be a valid test name,
                             // with letters and digits only.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace spine
