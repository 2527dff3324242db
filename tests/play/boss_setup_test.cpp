// The bosses as each stage and each boss of the rush sets them up, the part
// kinds' muzzles and weak points, and the nine ways the parts move.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "play/bosses.h"
#include "play/play_state.h"

namespace {

// Expected set-up of one part slot: the part kind, the box corners (x1, y1) and (x2, y2), the move
// kind, and the two chain flags.
struct ExpectedPart {
    int slot;
    int kind;
    float x1, y1, x2, y2;
    int moveKind;
    int chainA, chainB;
};

// One row of the set-up table. The stage and rush index are the inputs; the parts, boss score and
// time bonus are what spawnStageBoss must leave.
struct BossCase {
    int stage;
    int rushIndex;
    std::vector<ExpectedPart> parts;
    int bossScore;
    int timeBonus;
};

// Stage 15 is the rush: its rows are its bosses in turn.
std::string bossCaseName(const BossCase& c) {
    // Rush rows all share stage 15, so their names carry the rush index, which keeps each
    // generated test name distinct.
    return c.stage == 15 ? "Rush" + std::to_string(c.rushIndex) : "Stage" + std::to_string(c.stage);
}

void PrintTo(const BossCase& c, std::ostream* os) { *os << bossCaseName(c); }

class BossSetUpTable : public ::testing::TestWithParam<BossCase> {};

// Runs spawnStageBoss on a freshly reset record. It checks the flags, score and time bonus, every
// slot the row names, and that every other slot stays inactive. A second call must then leave the
// record and the time bonus alone.
TEST_P(BossSetUpTable, SetsUpItsPartsScoreAndTimeBonusOnce) {
    const BossCase& c = GetParam();
    BossState boss;
    resetBossState(&boss);
    PlayState play{};
    play.stage = c.stage;
    play.bossRushIndex = c.rushIndex;

    // The call hands back the record it was given.
    EXPECT_EQ(spawnStageBoss(&boss, &play), &boss);
    EXPECT_EQ(boss.present, 1);
    EXPECT_EQ(boss.defeated, 0);
    EXPECT_EQ(boss.bossScore, c.bossScore);
    EXPECT_EQ(play.bossTimeBonus, c.timeBonus);
    // Marks the slots the row lists, so the loop below can check that all remaining slots were
    // left inactive.
    bool named[BOSS_PART_COUNT] = {};
    for (const ExpectedPart& e : c.parts) {
        SCOPED_TRACE(e.slot);
        named[e.slot] = true;
        const BossPart& part = boss.parts[e.slot];
        EXPECT_EQ(part.active, 1);
        EXPECT_EQ(part.destroyed, 0);
        EXPECT_EQ(part.kind, e.kind);
        EXPECT_EQ(part.x1, e.x1);
        EXPECT_EQ(part.y1, e.y1);
        EXPECT_EQ(part.x2, e.x2);
        EXPECT_EQ(part.y2, e.y2);
        EXPECT_EQ(part.moveKind, e.moveKind);
        // Every set-up part starts in phase 1, the entry that the movement tests time.
        EXPECT_EQ(part.movePhase, 1);
        EXPECT_EQ(part.chainA, e.chainA);
        EXPECT_EQ(part.chainB, e.chainB);
    }
    for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
        if (!named[slot]) {
            EXPECT_EQ(boss.parts[slot].active, 0) << slot;
        }
    }

    // The fight's later frames find the boss present and change nothing.
    BossState before;
    // A byte copy lets memcmp catch a change in any field without listing them one by one.
    std::memcpy(&before, &boss, sizeof boss);
    // 17 matches no row's bonus, so a second award of the bonus would overwrite it and show.
    play.bossTimeBonus = 17;
    spawnStageBoss(&boss, &play);
    EXPECT_EQ(std::memcmp(&before, &boss, sizeof boss), 0);
    EXPECT_EQ(play.bossTimeBonus, 17);
}

// Single bosses spawn at (320, 0) and patrol.
ExpectedPart single(int kind, float x1, float y1, float x2, int chains = 0) {
    // Slot 0, bottom edge y2 at 0, move kind 1 (patrol), and one value for both chain flags. The
    // box is centred on x 320: kind 1's 254 to 386 is 320 ± 66.
    return {0, kind, x1, y1, x2, 0.0f, 1, chains, chains};
}

// Stages 1 to 14 and 16 each give one boss, and stage 15 gives rush bosses 1 to 10. Stage 10
// repeats stage 9, and stage 14 repeats stage 13. Stage 16 is the only row with four parts and
// move kinds 7, 8 and 9.
INSTANTIATE_TEST_SUITE_P(
    StagesAndRush, BossSetUpTable,
    ::testing::Values(
        BossCase{1, 1, {single(1, 254, -96, 386)}, 5000, 1000},
        BossCase{2, 1, {single(2, 222, -96, 418)}, 6000, 2000},
        BossCase{3, 1, {single(3, 240, -128, 400)}, 7000, 2000},
        BossCase{4, 1, {single(4, 208, -128, 432)}, 8000, 3000},
        BossCase{5, 1, {single(5, 208, -128, 432)}, 10000, 4000},
        BossCase{6, 1, {single(6, 208, -160, 432)}, 11000, 4000},
        BossCase{7, 1, {single(7, 208, -160, 432)}, 12000, 5000},
        BossCase{8, 1, {single(8, 208, -160, 432, 1)}, 13000, 5000},
        BossCase{9, 1, {single(9, 208, -160, 432, 1)}, 14000, 6000},
        BossCase{10, 1, {single(9, 208, -160, 432, 1)}, 14000, 6000},
        BossCase{11, 1, {single(10, 208, -160, 432, 1)}, 15000, 7000},
        BossCase{12, 1, {single(10, 208, -160, 432, 1)}, 15000, 7000},
        BossCase{13, 1, {single(11, 192, -256, 448)}, 16000, 8000},
        BossCase{14, 1, {single(11, 192, -256, 448)}, 16000, 8000},
        BossCase{16, 1,
                 {{0, 15, 206, -448, 434, -256, 7, 1, 1},
                  {1, 16, 160, -544, 480, -416, 8, 0, 0},
                  {2, 17, 0, -224, 196, 0, 9, 1, 0},
                  {3, 17, 444, -224, 640, 0, 9, 0, 1}},
                 99999, 9999},
        BossCase{15, 1, {{0, 1, 94, -96, 226, 0, 2, 0, 0}, {1, 1, 414, -96, 546, 0, 2, 0, 0}}, 10000, 2000},
        BossCase{15, 2,
                 {{0, 2, 222, -96, 418, 0, 1, 0, 0},
                  {1, 1, 94, -96, 226, 0, 3, 0, 0},
                  {2, 1, 414, -96, 546, 0, 3, 0, 0}},
                 16000, 4000},
        BossCase{15, 3, {{0, 3, 80, -128, 240, 0, 4, 0, 0}, {1, 3, 400, -128, 560, 0, 4, 0, 0}}, 14000, 4000},
        BossCase{15, 4,
                 {{0, 8, 208, -160, 432, 0, 1, 1, 1},
                  {1, 13, 54, -96, 186, 0, 6, 1, 0},
                  {2, 13, 454, -96, 586, 0, 6, 0, 1}},
                 15000, 7000},
        BossCase{15, 5, {{0, 6, 0, -160, 224, 0, 5, 0, 0}, {1, 6, 416, -160, 640, 0, 5, 0, 0}}, 22000, 8000},
        BossCase{15, 6,
                 {{0, 9, 208, -160, 432, 0, 1, 1, 1},
                  {1, 13, 54, -96, 186, 0, 6, 1, 0},
                  {2, 13, 454, -96, 586, 0, 6, 0, 1}},
                 16000, 8000},
        BossCase{15, 7,
                 {{0, 10, 208, -160, 432, 0, 1, 1, 1},
                  {1, 13, 54, -96, 186, 0, 6, 1, 0},
                  {2, 13, 454, -96, 586, 0, 6, 0, 1}},
                 17000, 9000},
        BossCase{15, 8, {{0, 9, 0, -160, 224, 0, 5, 1, 1}, {1, 9, 416, -160, 640, 0, 5, 1, 1}}, 28000, 9999},
        BossCase{15, 9,
                 {{0, 12, 192, -288, 448, 0, 1, 1, 1},
                  {1, 14, 40, -128, 200, 0, 6, 1, 0},
                  {2, 14, 440, -128, 600, 0, 6, 0, 1}},
                 21000, 9999},
        BossCase{15, 10, {{0, 11, 32, -256, 288, 0, 2, 0, 0}, {1, 11, 352, -256, 608, 0, 2, 0, 0}}, 32000, 9999}),
    [](const auto& info) { return bossCaseName(info.param); });

// Stages 0 and 17, and rush indices 0 and 11, lie just outside the table. The record keeps what
// resetBossState gave it (present 0, defeated 1), and the time bonus of 5 is untouched.
TEST(BossSetUp, AStageOrRushIndexOutOfRangeSetsNothingUp) {
    for (auto [stage, rush] : {std::pair{0, 1}, {17, 1}, {15, 0}, {15, 11}}) {
        BossState boss;
        resetBossState(&boss);
        PlayState play{};
        play.stage = stage;
        play.bossRushIndex = rush;
        play.bossTimeBonus = 5;
        spawnStageBoss(&boss, &play);
        EXPECT_EQ(boss.present, 0) << stage << " " << rush;
        EXPECT_EQ(boss.defeated, 1);
        EXPECT_EQ(boss.parts[0].active, 0);
        EXPECT_EQ(play.bossTimeBonus, 5);
    }
}

// Both tables are indexed by kind − 1. A weak point counts as live only when it is active and not
// destroyed.
TEST(BossPartKinds, MuzzleAndWeakPointCountsPerKind) {
    const int guns[] = {2, 3, 4, 6, 5, 6, 6, 6, 5, 5, 8, 8, 2, 4, 6, 4, 5};
    const int targets[] = {1, 2, 2, 3, 4, 4, 5, 5, 6, 7, 8, 8, 1, 2, 8, 8, 8};
    // The tables hold one entry for each kind from 1 up to BOSS_PART_KINDS.
    for (int kind = 1; kind <= BOSS_PART_KINDS; ++kind) {
        BossState boss;
        resetBossState(&boss);
        setUpBossPart(&boss, kind, 0, 320, 0);
        int enabled = 0;
        int live = 0;
        for (const BossGun& gun : boss.parts[0].guns) enabled += gun.enabled;
        for (const BossTarget& t : boss.parts[0].targets) live += t.active == 1 && t.destroyed == 0;
        EXPECT_EQ(enabled, guns[kind - 1]) << kind;
        EXPECT_EQ(live, targets[kind - 1]) << kind;
    }
}

// One weak point to check: the kind, the spawn point and the weak point's index, then its expected
// centre, radius, hp and score.
struct TargetCase {
    int kind;
    int spawnX, spawnY;
    int index;
    float x, y;
    int radius, hp, score;
};

// Radius 16 goes with hp 50 and score 1000, radius 32 with hp 100 and score 2000. For example,
// kind 1 spawned at (320, 0) puts weak point 0 at (320, −48), inside the box that runs from −96 to
// 0.
TEST(BossPartKinds, WeakPointsSitAtTheirOffsetsWithTheirStrength) {
    const TargetCase cases[] = {
        {1, 320, 0, 0, 320, -48, 16, 50, 1000},
        {16, 320, -256, 4, 320, -512, 32, 100, 2000},
        {15, 320, -256, 4, 320, -384, 32, 100, 2000},
        {15, 320, -256, 7, 320, -304, 16, 50, 1000},
        {17, 98, 0, 1, 98, -128, 32, 100, 2000},
        {12, 320, 0, 7, 336, -80, 16, 50, 1000},
    };
    for (const TargetCase& c : cases) {
        BossState boss;
        resetBossState(&boss);
        // Each case uses slot 2.
        setUpBossPart(&boss, c.kind, 2, c.spawnX, c.spawnY);
        const BossTarget& t = boss.parts[2].targets[c.index];
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(t.x, c.x);
        EXPECT_EQ(t.y, c.y);
        EXPECT_EQ(t.radius, c.radius);
        EXPECT_EQ(t.hp, c.hp);
        EXPECT_EQ(t.score, c.score);
        EXPECT_EQ(t.active, 1);
        EXPECT_EQ(t.destroyed, 0);
    }
}

// Kind 1 has two muzzles and one weak point. The third muzzle stays disabled and weak point 1
// stays inactive and destroyed, as the reset left them. The part has no chain anchors or chain.
TEST(BossPartKinds, KindOneMuzzlesAndUnusedSlots) {
    BossState boss;
    resetBossState(&boss);
    setUpBossPart(&boss, 1, 0, 320, 0);
    const BossPart& part = boss.parts[0];
    EXPECT_EQ(part.guns[0].dx, 35);
    EXPECT_EQ(part.guns[0].dy, 96);
    EXPECT_EQ(part.guns[1].dx, 97);
    EXPECT_EQ(part.guns[2].enabled, 0);
    EXPECT_EQ(part.targets[1].active, 0);
    EXPECT_EQ(part.targets[1].destroyed, 1);
    EXPECT_EQ(part.anchorAX, 0.0f);
    EXPECT_EQ(part.chainA, 0);
}

// Anchors are placed from the spawn point. Kind 15 at (320, −256) puts A 96 left and B 64 right of
// the spawn x, both 160 above it. Kind 17 at (98, 0) puts both anchors 16 left and 224 up.
TEST(BossPartKinds, ChainAnchorsFollowTheBox) {
    BossState boss;
    resetBossState(&boss);
    setUpBossPart(&boss, 15, 0, 320, -256);
    EXPECT_EQ(boss.parts[0].anchorAX, 224.0f);
    EXPECT_EQ(boss.parts[0].anchorAY, -416.0f);
    EXPECT_EQ(boss.parts[0].anchorBX, 384.0f);
    EXPECT_EQ(boss.parts[0].anchorBY, -416.0f);
    setUpBossPart(&boss, 17, 1, 98, 0);
    EXPECT_EQ(boss.parts[1].anchorAX, 82.0f);
    EXPECT_EQ(boss.parts[1].anchorAY, -224.0f);
    EXPECT_EQ(boss.parts[1].anchorBX, 82.0f);
    EXPECT_EQ(boss.parts[1].anchorBY, -224.0f);
}

// setUpBossPart writes only what the new kind defines. Kind 11's eighth muzzle and eighth weak
// point therefore survive a kind 1 set-up, while weak point 0 moves to kind 1's position.
TEST(BossPartKinds, ASecondSetUpKeepsWhatTheNewKindLacks) {
    BossState boss;
    resetBossState(&boss);
    setUpBossPart(&boss, 11, 0, 320, 0);
    setUpBossPart(&boss, 1, 0, 320, 0);
    EXPECT_EQ(boss.parts[0].kind, 1);
    EXPECT_EQ(boss.parts[0].guns[7].enabled, 1);  // kind 11's eighth muzzle
    EXPECT_EQ(boss.parts[0].targets[7].active, 1);
    EXPECT_EQ(boss.parts[0].targets[0].x, 320.0f);
}

// Kind 18 still sets the boss present and not defeated, stores the kind and starts phase 1. The
// box stays at the reset's −128 and no muzzle or weak point is enabled.
TEST(BossPartKinds, AKindOutOfRangeIsActiveWithoutGeometry) {
    BossState boss;
    resetBossState(&boss);
    setUpBossPart(&boss, 18, 3, 320, 0);
    const BossPart& part = boss.parts[3];
    EXPECT_EQ(boss.present, 1);
    EXPECT_EQ(boss.defeated, 0);
    EXPECT_EQ(part.active, 1);
    EXPECT_EQ(part.kind, 18);
    EXPECT_EQ(part.movePhase, 1);
    EXPECT_EQ(part.x1, -128.0f);
    EXPECT_EQ(part.guns[0].enabled, 0);
    EXPECT_EQ(part.targets[0].active, 0);
}

// ---- Movement ----

class BossMoves : public ::testing::Test {
protected:
    // Reset in SetUp. Some tests reset it again between their cases.
    BossState boss;
    // Holds the waypoints that parts of the same slot parity share. It is zero-initialised and
    // never reset between cases, so tests that depend on it set it themselves.
    BossWaypoints waypoints{};

    void SetUp() override {
        HeadlessReset();
        resetBossState(&boss);
    }
    BossPart& part(int slot) { return boss.parts[slot]; }
    // Sets a part up, then overrides its move kind, so any part kind can be paired with any
    // movement.
    BossPart& place(int slot, int kind, int x, int y, int moveKind) {
        setUpBossPart(&boss, kind, slot, x, y);
        part(slot).moveKind = moveKind;
        return part(slot);
    }
    // Each frame is one moveBossParts call.
    void move(int frames = 1) {
        for (int i = 0; i < frames; ++i) moveBossParts(&boss, &waypoints);
    }
    // Puts a part's top-left corner at (x, y), its box and weak points along.
    void putAt(int slot, float x, float y, int phase) {
        BossPart& p = part(slot);
        const float dx = x - p.x1;
        const float dy = y - p.y1;
        p.x1 += dx;
        p.x2 += dx;
        p.y1 += dy;
        p.y2 += dy;
        p.movePhase = phase;
    }
};

// One entry to time: the move kind, slot, part kind and spawn point, the frames the entry takes,
// the phase it hands over to, and the top y1 after its last frame.
struct EntryCase {
    int moveKind;
    int slot;
    int kind;
    int spawnX, spawnY;
    int frames;      // frames until the entry ends
    int nextPhase;
    float finalY1;   // top after the frame in which the entry ended
};

// For example, move kind 3 on a kind 1 part in slot 0: the top starts at −96 and after 96 frames
// sits at 192 (−96 + 96 × 3). The same move kind in slot 1 ends at 96. Kind 15 at −256 has its top
// at −448 and reaches 96 after 544 frames.
TEST_F(BossMoves, EntryTimingPerMoveKind) {
    const EntryCase cases[] = {
        {1, 0, 1, 320, 0, 96, 3, 0.0f},
        {2, 0, 1, 160, 0, 96, 2, 0.0f},
        {2, 1, 1, 480, 0, 96, 3, 0.0f},
        {3, 0, 1, 160, 0, 96, 2, 192.0f},
        {3, 1, 1, 480, 0, 96, 3, 96.0f},
        {5, 0, 6, 112, 0, 160, 2, 0.0f},
        {5, 1, 6, 528, 0, 160, 3, 0.0f},
        {7, 0, 15, 320, -256, 544, 2, 96.0f},
        {8, 1, 16, 320, -256, 544, 2, 0.0f},
        {9, 2, 17, 98, 0, 320, 2, 96.0f},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.moveKind * 10 + c.slot);
        HeadlessReset();
        resetBossState(&boss);
        place(c.slot, c.kind, c.spawnX, c.spawnY, c.moveKind);
        HeadlessQueueRandom(1);  // move kind 1 turns right
        // One frame short of the entry's end, the part is still in phase 1.
        move(c.frames - 1);
        EXPECT_EQ(part(c.slot).movePhase, 1);
        move();
        EXPECT_EQ(part(c.slot).movePhase, c.nextPhase);
        EXPECT_EQ(part(c.slot).y1, c.finalY1);
    }
}

// Move kind 4 entries on kind 3 parts end in frame 128, and in that same frame each part steps 3
// px diagonally (3/√2 ≈ 2.1213 per axis). Slot 0 heads down-left (heading −3π/4, phase 5) from x1
// 80. Slot 1 heads down-right (phase 4) from x1 400. The kind 13 part in odd slot 3 takes the
// queued 0 and 144 as its waypoint.
TEST_F(BossMoves, HeadingKindsTakeTheirFirstStepInTheFrameTheEntryEnds) {
    place(0, 3, 160, 0, 4);
    place(1, 3, 480, 0, 4);
    place(3, 13, 120, 0, 6);
    HeadlessQueueRandom(0);    // a waypoint the satellite does not reach in time
    HeadlessQueueRandom(144);
    move(127);  // the kind 13 part has long entered and picked its waypoint
    EXPECT_EQ(part(0).movePhase, 1);
    move(1);
    EXPECT_EQ(part(0).movePhase, 5);
    EXPECT_EQ(part(0).heading, -2.3561945f);
    EXPECT_NEAR(part(0).x1, 80.0f - 2.1213f, 1e-3);
    EXPECT_NEAR(part(0).y1, 2.1213f, 1e-3);
    EXPECT_EQ(part(1).movePhase, 4);
    EXPECT_NEAR(part(1).x1, 400.0f + 2.1213f, 1e-3);
    EXPECT_EQ(waypoints.oddWaypointX, 0);
    EXPECT_EQ(waypoints.oddWaypointY, 144);
}

// The queued number picks phase 2 (left) or 3 (right). After the 96-frame entry, one 4 px step
// takes x1 from 254 to 250 or 258.
TEST_F(BossMoves, PatrolStartsLeftOrRightByTheRandomNumber) {
    for (int pick : {0, 1}) {
        resetBossState(&boss);
        place(0, 1, 320, 0, 1);
        HeadlessQueueRandom(pick);
        move(97);
        EXPECT_EQ(part(0).movePhase, 2 + pick);
        EXPECT_EQ(part(0).x1, pick == 0 ? 250.0f : 258.0f);
    }
}

// A 132 px wide box moving 4 px a frame turns in the frame it reaches an edge: x1 from 8 to 4
// keeps phase 2, and 4 to 0 switches to phase 3. From x2 636, one step reaches 640 and switches
// back to phase 2.
TEST_F(BossMoves, PatrolTurnsAtTheScreenEdges) {
    place(0, 1, 320, 0, 2);
    putAt(0, 8.0f, 0.0f, 2);
    move();
    EXPECT_EQ(part(0).x1, 4.0f);
    EXPECT_EQ(part(0).movePhase, 2);
    move();
    EXPECT_EQ(part(0).x1, 0.0f);
    EXPECT_EQ(part(0).movePhase, 3);
    putAt(0, 640.0f - 132.0f - 4.0f, 0.0f, 3);
    move();
    EXPECT_EQ(part(0).x2, 640.0f);
    EXPECT_EQ(part(0).movePhase, 2);
}

// Spawn y 1 puts the top at −95. After 200 frames it is 600 px lower and still in phase 1, so the
// entry keeps descending past 192.
TEST_F(BossMoves, DescendPatrolNeedsAnExactLanding) {
    // A top of -95 never lands on 192 in steps of 3: the entry goes on.
    place(0, 1, 160, 1, 3);
    move(200);
    EXPECT_EQ(part(0).movePhase, 1);
    EXPECT_EQ(part(0).y1, -95.0f + 600.0f);
}

// Box at x2 640 and y1 0 in phase 2 (up-right). The side is handled first, giving phase 3
// (up-left, heading 3π/4). The next frame hits the top and gives phase 5 (down-left).
TEST_F(BossMoves, BounceAtTheTopRightCornerTakesTheSideFirst) {
    place(1, 3, 480, 0, 4);
    putAt(1, 480.0f, 0.0f, 2);  // x2 640 and y1 0
    move();
    EXPECT_EQ(part(1).movePhase, 3);
    EXPECT_EQ(part(1).heading, 2.3561945f);
    EXPECT_LT(part(1).y1, 0.0f);
    move();
    EXPECT_EQ(part(1).movePhase, 5);
    EXPECT_EQ(part(1).heading, -2.3561945f);
}

struct BounceCase {
    int phase;
    float x1, y1;
    int nextPhase;
};

// Phases 2 to 5 read up-right, up-left, down-right and down-left. Each row puts the box at one
// edge: x1 0 or 480 for the sides, y1 0 or 352 (y2 480) for the top and bottom. The last row is
// inside the screen and keeps its phase.
TEST_F(BossMoves, BounceTurnsOffEachEdge) {
    // A 160 x 128 box.
    const BounceCase cases[] = {
        {2, 200, 0, 4},    {2, 480, 100, 3}, {3, 0, 100, 2},     {3, 200, 0, 5},
        {4, 480, 100, 5},  {4, 200, 352, 2}, {5, 0, 100, 4},     {5, 200, 352, 3},
        {2, 200, 100, 2},
    };
    for (const BounceCase& c : cases) {
        resetBossState(&boss);
        place(1, 3, 480, 0, 4);
        putAt(1, c.x1, c.y1, c.phase);
        part(1).heading = 0.0f;
        move();
        EXPECT_EQ(part(1).movePhase, c.nextPhase) << c.phase << " " << c.x1 << " " << c.y1;
    }
}

// Phases 2 to 5 run right, down, left, up on a 224 × 160 box. The step comes before the edge
// check, so a box already at x2 640 still moves 4 px, to x1 420, before turning down. Each other
// leg turns on the frame that lands on its edge.
TEST_F(BossMoves, EdgeLoopGoesClockwise) {
    place(0, 6, 112, 0, 5);
    putAt(0, 416.0f, 0.0f, 2);  // x2 already 640
    move();
    EXPECT_EQ(part(0).x1, 420.0f);
    EXPECT_EQ(part(0).movePhase, 3);
    putAt(0, 416.0f, 316.0f, 3);
    move();
    EXPECT_EQ(part(0).y2, 480.0f);
    EXPECT_EQ(part(0).movePhase, 4);
    putAt(0, 4.0f, 320.0f, 4);
    move();
    EXPECT_EQ(part(0).movePhase, 5);
    putAt(0, 0.0f, 4.0f, 5);
    move();
    EXPECT_EQ(part(0).y1, 0.0f);
    EXPECT_EQ(part(0).movePhase, 2);

    // Slot 1 starts straight down its edge.
    place(1, 6, 528, 0, 5);
    // Slot 1's 160-frame entry ends in phase 3, so its first step goes 4 px down with x2 at 640
    // (528 + 112).
    move(160);
    EXPECT_EQ(part(1).movePhase, 3);
    move();
    EXPECT_EQ(part(1).x2, 640.0f);
    EXPECT_EQ(part(1).y1, 4.0f);
}

// Both slots are odd and share one waypoint, which starts at (100, 50). The offsets show the reach
// test per axis: 5.9 px still counts, 6 px does not. A miss leaves the heading, so the part moves
// 3 px along heading 0. The queued 10, 20 are slot 1's new waypoint, and 30, 40 are the next one,
// taken by slot 3.
TEST_F(BossMoves, WaypointsAreReachedWithinFivePixelsAndSharedByParity) {
    place(1, 13, 120, 0, 6);
    place(3, 13, 120, 0, 6);
    struct Case {
        float x1, y1;
        bool repick;
    };
    const Case cases[] = {{105.9f, 45.0f, true}, {95.0f, 55.0f, true}, {106.0f, 50.0f, false},
                          {100.0f, 44.0f, false}};
    for (const Case& c : cases) {
        HeadlessReset();  // nothing left queued by the case before
        waypoints.oddWaypointX = 100;
        waypoints.oddWaypointY = 50;
        putAt(1, c.x1, c.y1, 2);
        putAt(3, 300.0f, 300.0f, 2);
        part(1).heading = 0.0f;
        part(3).heading = 0.0f;
        HeadlessQueueRandom(10);
        HeadlessQueueRandom(20);
        HeadlessQueueRandom(30);
        HeadlessQueueRandom(40);
        move();
        SCOPED_TRACE(c.x1);
        if (c.repick) {
            // Slot 1 picks the odd slots' next waypoint and turns to it.
            EXPECT_EQ(waypoints.oddWaypointX, 10);
            EXPECT_EQ(waypoints.oddWaypointY, 20);
            // Mirrors the heading formula: atan2 of the negated y distance and the x distance, in
            // double, then narrowed to float.
            const float expected = static_cast<float>(std::atan2(-(20.0 - double(c.y1)), 10.0 - double(c.x1)));
            EXPECT_EQ(part(1).heading, expected);
            // Slot 3 keeps its heading until it reaches that same waypoint,
            // and then picks the next one for both.
            EXPECT_EQ(part(3).heading, 0.0f);
            EXPECT_EQ(part(3).x1, 303.0f);
            // Slot 3 placed at (12, 22) is within reach of the shared waypoint (10, 20).
            putAt(3, 12.0f, 22.0f, 2);
            move();
            EXPECT_EQ(waypoints.oddWaypointX, 30);
            EXPECT_EQ(waypoints.oddWaypointY, 40);
            EXPECT_FLOAT_EQ(part(3).heading, -0.7853982f);  // (18, 18) to go, down-right
        } else {
            EXPECT_EQ(waypoints.oddWaypointX, 100);
            EXPECT_EQ(part(1).heading, 0.0f);
            EXPECT_EQ(part(1).x1, c.x1 + 3.0f);
        }
    }
}

// After slot 2's 96-frame entry, the queued 220 comes back as waypoint x 508, 288 to the right.
// The queued 144 is used as the y.
TEST_F(BossMoves, EvenSlotWaypointsLieOnTheRight) {
    place(2, 13, 520, 0, 6);
    HeadlessQueueRandom(220);
    HeadlessQueueRandom(144);
    move(96);
    EXPECT_EQ(waypoints.evenWaypointX, 508);
    EXPECT_EQ(waypoints.evenWaypointY, 144);
}

// Move kind 2 on a kind 13 part. One frame moves the anchors' y from −96 to −95 and weak point 0's
// y from −48 to −47, even though weak point 0 is destroyed. Once putAt has set phase 2 (left), one
// step moves weak point 0 and anchor B 4 px left.
TEST_F(BossMoves, MovingCarriesAnchorsAndActiveWeakPoints) {
    place(1, 13, 120, 0, 2);
    part(1).targets[0].destroyed = 1;  // a destroyed weak point rides along
    const float ax = part(1).anchorAX;
    move();
    EXPECT_EQ(part(1).anchorAY, -95.0f);
    EXPECT_EQ(part(1).anchorBY, -95.0f);
    EXPECT_EQ(part(1).anchorAX, ax);
    EXPECT_EQ(part(1).targets[0].y, -47.0f);
    EXPECT_EQ(part(1).targets[1].y, -128.0f);  // unused slots stay parked
    putAt(1, 100.0f, 0.0f, 2);
    const float tx = part(1).targets[0].x;
    move();
    EXPECT_EQ(part(1).targets[0].x, tx - 4.0f);
    EXPECT_EQ(part(1).anchorBX, ax - 4.0f);
}

// No part moves under move kind 0, unknown move kind 10, phase 0, or an exploding part. The same
// holds for a destroyed part, a defeated boss and a boss that is not present. Only when all of
// these are cleared does slot 3 take its 1 px entry step.
TEST_F(BossMoves, UnknownMoveKindsPhasesAndStoppedPartsStayStill) {
    place(0, 1, 320, 0, 0);
    place(1, 1, 160, 0, 10);
    place(2, 1, 480, 0, 2);
    part(2).movePhase = 0;
    place(3, 1, 320, 0, 2);
    part(3).exploding = 1;
    move(5);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(part(slot).y1, -96.0f) << slot;

    part(3).exploding = 0;
    part(3).destroyed = 1;
    move();
    EXPECT_EQ(part(3).y1, -96.0f);
    part(3).destroyed = 0;
    boss.defeated = 1;
    move();
    EXPECT_EQ(part(3).y1, -96.0f);
    boss.defeated = 0;
    boss.present = 0;
    move();
    EXPECT_EQ(part(3).y1, -96.0f);
    boss.present = 1;
    move();
    EXPECT_EQ(part(3).y1, -95.0f);
}

}  // namespace
