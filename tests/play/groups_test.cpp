// Enemy groups: waves and their kinds, the entry of the members, the fifteen
// flight figures, shots against members, the formation bonus and the
// explosions, all through real play frames.
#include "spine_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/resource_indices.h"
#include "play/clock.h"

namespace spine {
namespace {

// Collects the bound of every RandomUpTo call in the frame's log, in call order, so a test can see
// which draws were made and not only their results; a wave's kind draw shows as 14 and its side
// draw as 1.
std::vector<int> randomDraws(const std::vector<KitCall>& log) {
    std::vector<int> draws;
    for (const KitCall& call : callsOf(log, KitOp::RandomUpTo)) {
        draws.push_back(call.a);
    }
    return draws;
}

// Feeds values to the headless random queue in order. Each value answers the next RandomUpTo the
// game makes, so a list must follow the code's draw order exactly.
void queue(const std::vector<int>& values) {
    for (int value : values) {
        HeadlessQueueRandom(value);
    }
}

class GroupsTest : public SpineFixture {
protected:
    void SetUp() override {
        SpineFixture::SetUp();
        stillStars();
        // Every test starts from empty groups. Anything a test needs, it places itself.
        clearEnemyGroups(&game->enemyGroups);
        shipAt(320, 408);
    }

    EnemyGroup& group(int g) { return game->enemyGroups.groups[g]; }
    EnemyGroupMember& member(int g, int m) { return group(g).members[m]; }

    // Group g starts a wave in the next frame, its launch timer long run.
    void waveDue(int g) {
        // A delay of 49 is one short: the next frame counts it to 50 and starts the wave.
        // FirstWave shows the same count from the start of a stage.
        group(g).relaunchDelay = 49;
        group(g).launchTimer = 100;
    }

    // A shot in flight that the next frame's move brings to (x, y).
    PlayerShot& shotReaching(int slot, float x, float y) { return shotAt(slot, x, y + 16.0f); }
};

// A stage and how many groups fly there. The table adds one group every four stages: 1 to 4 fly
// one, 5 to 8 two, 9 to 12 three, and 13 to 16 all four.
struct FirstWaveCase {
    int stage;
    int flyingGroups;
};

const FirstWaveCase FIRST_WAVE_CASES[] = {
    {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {12, 3}, {13, 4}, {16, 4},
};

void PrintTo(const FirstWaveCase& c, std::ostream* os) { *os << "stage " << c.stage; }

class FirstWave : public GroupsTest, public ::testing::WithParamInterface<FirstWaveCase> {};

TEST_P(FirstWave, TheFirstWaveStartsInTheFiftiethFrameAndOnlyUnlockedGroupsFly) {
    const FirstWaveCase& c = GetParam();
    play().stage = c.stage;
    // Kinds 1, 2, 3 and 5 in group order, each on side 0: no entry draws.
    queue({0, 0, 1, 0, 2, 0, 4, 0});
    // Forty-nine frames pass without a wave. Every group, locked or not, counts its delay up to
    // 49.
    for (int f = 1; f <= 49; ++f) {
        frame();
    }
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
        ASSERT_EQ(group(g).launching, 0);
        ASSERT_EQ(group(g).relaunchDelay, 49);
    }
    // The fiftieth frame: unlocked groups draw a kind and a side, then launch. Locked groups make
    // no draw at all.
    const auto log = loggedFrame();
    const int kinds[ENEMY_GROUP_COUNT] = {1, 2, 3, 5};
    std::vector<int> wantDraws;
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
        const bool flies = g < c.flyingGroups;
        EXPECT_EQ(group(g).kind, flies ? kinds[g] : 0) << g;
        EXPECT_EQ(group(g).armed, flies ? 1 : 0) << g;
        EXPECT_EQ(member(g, 0).launched, flies ? 1 : 0) << g;
        // A locked group keeps counting, ready for the stage it flies from.
        EXPECT_EQ(group(g).relaunchDelay, flies ? 0 : 50) << g;
        if (flies) {
            // Each flying group makes exactly two draws, the kind with bound 14 and the side with
            // bound 1. The queued kind draws 0, 1, 2 and 4 give kinds 1, 2, 3 and 5, one more than
            // the draw.
            wantDraws.insert(wantDraws.end(), {14, 1});
        }
    }
    EXPECT_EQ(randomDraws(log), wantDraws);
}

INSTANTIATE_TEST_SUITE_P(Stages, FirstWave, ::testing::ValuesIn(FIRST_WAVE_CASES),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(GroupsTest, AKindFlownByAnotherGroupIsDrawnAgainButAGroupMayRepeatItsOwn) {
    play().stage = 5;
    // Group 1 flies kind 5; group 0 has just ended a wave of kind 1.
    group(1).kind = 5;
    group(1).armed = 1;
    EnemyGroupMember& flyer = memberAt(1, 0, 300, 100);
    flyer.kind = 5;
    group(0).kind = 1;
    waveDue(0);
    // Draws 4 and 4 both give kind 5, which group 1 is flying, so each is thrown away. Draw 0
    // gives kind 1, accepted even though group 0 just flew it. Draw 1 then sets the side. The log
    // shows three kind draws and one side draw.
    queue({4, 4, 0, 1});
    const auto log = loggedFrame();
    EXPECT_EQ(randomDraws(log), (std::vector<int>{14, 14, 14, 1}));
    EXPECT_EQ(group(0).kind, 1);
    EXPECT_EQ(group(0).side, 1);
    for (const EnemyGroupMember& m : group(0).members) {
        EXPECT_EQ(m.kind, 1);
        EXPECT_EQ(m.gone, 0);
    }
}

// One kind and side of a wave's entry: the draws it makes, how many members enter at once, where
// they appear and the spacing of later entries.
struct EntryCase {
    int kind, side;
    std::vector<int> queued;     // kind, side, then the entry draws
    std::vector<int> wantDraws;  // the n of each draw in the wave's first frame
    int wantFirst;               // members that enter in the first frame
    float x0, y0, x1, y1;        // entry points of members 0 and 1
    int wantAge0;                // member 0's age after its first flight step
    int wantGap;                 // frames until the next entry (0: all at once)
};

// The ten x draws of a wave of kind 4 or 7, whose members enter together.
const std::vector<int> TEN_XS = {0, 576, 1, 2, 3, 4, 5, 6, 7, 8};
// For kind 7 each member's x comes from a draw with bound 384, offset by 128: draws 0 and 384 put
// members 0 and 1 at 128 and 512. Kind 4's list works the same way with bound 576 and offset 32,
// giving 32 and 608.
const std::vector<int> TEN_XS_7 = {0, 384, 1, 2, 3, 4, 5, 6, 7, 8};

// Takes the head by value, so the returned copy grows and the argument passed in is left as it
// was.
std::vector<int> with(std::vector<int> head, const std::vector<int>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Some rows draw entry points as well. Kind 11 draws y with bound 224, and draw 224 gives y 240
// (16 plus the draw). Kind 12 draws x with bound 576, and draw 288 gives x 320. Kind 13 draws 512
// and enters at 576, so its offset is 64. Later members take their entry draws from the values
// queued after these.
const EntryCase ENTRY_CASES[] = {
    {1, 0, {0, 0}, {14, 1}, 1, 640, -16, 640, -16, 1, 7},
    {1, 1, {0, 1}, {14, 1}, 1, 0, -16, 0, -16, 1, 7},
    {2, 0, {1, 0}, {14, 1}, 2, 128, -16, 512, -16, 1, 19},
    {3, 1, {2, 1}, {14, 1}, 2, 32, -16, 608, -16, 1, 9},
    {4, 0, with({3, 0}, TEN_XS), with({14, 1}, std::vector<int>(10, 576)), 10, 32, -16, 608, -16, 1, 0},
    {5, 0, {4, 0}, {14, 1}, 1, -16, 128, -16, 128, 1, 11},
    {5, 1, {4, 1}, {14, 1}, 1, 656, 128, 656, 128, 1, 11},
    {6, 0, {5, 0}, {14, 1}, 2, 32, -16, 608, -16, 1, 9},
    {7, 1, with({6, 1}, TEN_XS_7), with({14, 1}, std::vector<int>(10, 384)), 10, 128, -16, 512, -16, 1, 0},
    {8, 1, {7, 1, 152, 70, 0, 0}, {14, 1, 152, 70}, 1, -16, 160, 656, 8, -119, 9},
    {9, 0, {8, 0}, {14, 1}, 2, 32, -16, 608, -16, 1, 16},
    {10, 0, {9, 0}, {14, 1}, 1, 16, -16, 16, -16, 1, 8},
    {10, 1, {9, 1}, {14, 1}, 1, 624, -16, 624, -16, 1, 8},
    {11, 1, {10, 1, 224, 0}, {14, 1, 224}, 1, 656, 240, 656, 16, 1, 11},
    {12, 0, {11, 0, 288, 0}, {14, 1, 576}, 1, 320, 0, 32, 0, 1, 11},
    {13, 0, {12, 0, 512, 0}, {14, 1, 512}, 1, 576, -16, 64, -16, 1, 6},
    {14, 0, {13, 0}, {14, 1}, 1, 32, -16, 32, -16, 1, 9},
    {14, 1, {13, 1}, {14, 1}, 1, 608, -16, 608, -16, 1, 9},
    {15, 0, {14, 0}, {14, 1}, 1, 16, -16, 16, -16, 1, 9},
    {15, 1, {14, 1}, {14, 1}, 1, 624, -16, 624, -16, 1, 9},
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << "kind " << c.kind << ", side " << c.side; }

class KindEntry : public GroupsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(KindEntry, EachKindEntersByItsOwnRule) {
    const EntryCase& c = GetParam();
    waveDue(0);
    queue(c.queued);
    const auto log = loggedFrame();
    EXPECT_EQ(randomDraws(log), c.wantDraws);
    EXPECT_EQ(group(0).kind, c.kind);
    EXPECT_EQ(group(0).side, c.side);
    // Counts the launched flags rather than trusting launchedCount, so the two can be checked
    // against each other.
    int entered = 0;
    for (const EnemyGroupMember& m : group(0).members) {
        entered += m.launched;
    }
    EXPECT_EQ(entered, c.wantFirst);
    EXPECT_EQ(group(0).launchedCount, c.wantFirst);
    // A group is still launching unless all GROUP_SIZE members entered in the first frame, as the
    // ten-member rows of kinds 4 and 7 do.
    EXPECT_EQ(group(0).launching, c.wantFirst == GROUP_SIZE ? 0 : 1);
    // A member's explosion point is set to where it entered.
    const EnemyGroupMember& m0 = member(0, 0);
    EXPECT_EQ(m0.explosionX, c.x0);
    EXPECT_EQ(m0.explosionY, c.y0);
    EXPECT_EQ(m0.age, c.wantAge0);
    EXPECT_EQ(m0.radius, 16);
    EXPECT_EQ(m0.score, 100);
    if (c.kind == 12) {
        EXPECT_FLOAT_EQ(m0.heading, -1.5707964f);  // from (320, 0) at the ship below
    }
    // The next entry: member 1 of a single kind, member 2 of a pair.
    const int next = c.wantFirst == 2 ? 2 : 1;
    // Counts frames until member next launches, at most 30. When it launches after the seventh
    // frame, gap is 7 when the check passes, the loop raises it to 8 and the decrement brings it
    // back to 7. Rows where everyone entered together keep 0.
    int gap = 0;
    if (c.wantFirst < GROUP_SIZE) {
        for (gap = 1; gap <= 30 && member(0, next).launched == 0; ++gap) {
            frame();
        }
        --gap;
    }
    EXPECT_EQ(gap, c.wantGap);
    // Member 1's entry point is read only after the wait, because single-file kinds set it only
    // when that member enters.
    EXPECT_EQ(member(0, 1).explosionX, c.x1);
    EXPECT_EQ(member(0, 1).explosionY, c.y1);
    if (c.wantFirst == 2) {
        EXPECT_EQ(member(0, 3).launched, 1);  // the pair enters together
        EXPECT_EQ(member(0, 4).launched, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindEntry, ::testing::ValuesIn(ENTRY_CASES), [](const auto& info) {
    return "Kind" + std::to_string(info.param.kind) + "Side" + std::to_string(info.param.side);
});

// A member placed already in flight. The check frame samples its position and age once, and
// leaveFrame is the frame whose end first sees it gone.
struct FigureCase {
    const char* name;
    int kind, side, index;
    float x, y, heading;
    int age;
    int checkFrame;  // position after this many frames (0: none)
    float wantX, wantY;
    int leaveFrame;
};

// The position of a row whose check frame is 0: never compared.
const float NONE = std::numeric_limits<float>::quiet_NaN();

// Worked rows: kind 12 heading straight down from (320, 0) reaches y 80 after 10 frames, 8 a
// frame, and kind 12 heading right moves x from 32 to 112 in the same time. Kind 8 holds y 100 at
// frame 150 and is 3 lower a frame later. The mirrored kind 1 row ends at 630, which is 640 minus
// the unmirrored 10.
const FigureCase FIGURE_CASES[] = {
    {"1 after its first sweep", 1, 0, 0, 640, -16, 0, 0, 105, 10, 89, 416},
    {"1 back at the right", 1, 0, 0, 640, -16, 0, 0, 210, 640, 194, 416},
    {"1 leaving at the bottom middle", 1, 0, 0, 640, -16, 0, 0, 415, 328, 540, 416},
    {"1 mirrored", 1, 1, 0, 0, -16, 0, 0, 105, 630, 89, 416},
    {"2 even turns right", 2, 0, 0, 128, -16, 0, 0, 101, 132, 186, 244},
    {"3 odd turns left to the middle", 3, 0, 1, 608, -16, 0, 0, 200, 188, 364, 307},
    {"4 hovers", 4, 0, 0, 100, -16, 0, 0, 150, 100, 134, 287},
    {"5 sawtooth", 5, 0, 0, -16, 128, 0, 0, 30, 74, 38, 240},
    {"6 staircase", 6, 0, 0, 32, -16, 0, 0, 65, 282, 59, 412},
    {"7 odd drifts left", 7, 0, 1, 200, -16, 0, 0, 160, 190, 164, 287},
    {"8 slides in and hovers", 8, 0, 0, -16, 100, 0, -50, 150, 234, 100, 298},
    {"8 then sinks", 8, 0, 0, -16, 100, 0, -50, 151, 234, 103, 298},
    {"9 zig-zag", 9, 0, 0, 32, -16, 0, 0, 0, NONE, NONE, 255},
    {"10 up through the top", 10, 0, 0, 16, -16, 0, 0, 216, 621, 459, 321},
    {"11 across from the right", 11, 1, 0, 656, 100, 0, 0, 179, -60, 100, 180},
    {"12 straight down", 12, 0, 0, 320, 0, -1.5707964f, 0, 10, 320, 80, 68},
    {"12 right", 12, 0, 0, 32, 100, 0.0f, 0, 10, 112, 100, 84},
    {"13 straight down", 13, 0, 0, 300, -16, 0, 0, 0, NONE, NONE, 187},
    {"14 zig-zag across", 14, 1, 0, 608, -16, 0, 0, 116, 32, 64, 620},
    {"15 V", 15, 0, 0, 16, -16, 0, 0, 100, 316, 284, 216},
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class KindFigure : public GroupsTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(KindFigure, EachKindFliesItsFigureToTheEdgeBand) {
    const FigureCase& c = GetParam();
    group(0).side = c.side;
    // The delay can't reach 50 within 700 frames, so no wave resets the member mid-flight.
    group(0).relaunchDelay = -1000000;  // no new wave
    EnemyGroupMember& m = memberAt(0, c.index, c.x, c.y);
    m.kind = c.kind;
    m.age = c.age;
    m.heading = c.heading;
    // A marker value: leaving must clear the member's flight fields but leave its explosion fields
    // alone.
    m.explosionX = 7;  // a running explosion is left alone
    shipAt(600, 20);
    int left = 0;
    // Stops in the frame the member is gone, or after 700 frames if it never leaves, so a member
    // that never leaves ends with left at 0.
    for (int f = 1; f <= 700 && left == 0; ++f) {
        frame();
        if (f == c.checkFrame) {
            EXPECT_FLOAT_EQ(m.x, c.wantX);
            EXPECT_FLOAT_EQ(m.y, c.wantY);
            EXPECT_EQ(m.age, c.age + f);
        }
        if (m.gone == 1) {
            left = f;
        }
    }
    // A member that has left is parked at (-128, -128) with radius, kind, age, score and heading
    // zeroed. Its launched flag stays 1, so it does not enter again in this wave.
    EXPECT_EQ(left, c.leaveFrame);
    EXPECT_EQ(m.launched, 1);
    EXPECT_EQ(m.x, -128.0f);
    EXPECT_EQ(m.y, -128.0f);
    EXPECT_EQ(m.radius, 0);
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.age, 0);
    EXPECT_EQ(m.score, 0);
    EXPECT_EQ(m.heading, 0.0f);
    EXPECT_EQ(m.explosionX, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(Figures, KindFigure, ::testing::ValuesIn(FIGURE_CASES), RowName{});

TEST_F(GroupsTest, MembersNotYetEnteredOrGoneStandStill) {
    group(0).relaunchDelay = -1000000;
    EnemyGroupMember& waiting = memberAt(0, 0, -128, -128);
    waiting.launched = 0;
    waiting.radius = 0;
    EnemyGroupMember& gone = memberAt(0, 1, 200, 200);
    gone.gone = 1;
    frames(3);
    EXPECT_EQ(waiting.y, -128.0f);
    EXPECT_EQ(waiting.age, 50);
    EXPECT_EQ(gone.y, 200.0f);
    EXPECT_EQ(gone.age, 50);
}

// The shot's offset from the member's centre after its move, and whether that offset hits.
struct ShotHitCase {
    const char* name;
    float dx, dy;
    bool hit;
};

// Member radius 16 and shot radius 4: contact below 20 after truncation.
const ShotHitCase SHOT_HIT_CASES[] = {
    {"right, just inside", 19.9f, 0, true},
    {"right, on the edge", 20.0f, 0, false},
    {"left, just inside", -19.9f, 0, true},
    {"left, on the edge", -20.0f, 0, false},
    {"diagonal, just inside", 12.9f, 15.9f, true},
    {"diagonal, on the edge", 13.0f, 16.0f, false},
};

void PrintTo(const ShotHitCase& c, std::ostream* os) {
    *os << c.dx << ", " << c.dy << (c.hit ? ": hits" : ": misses");
}

class ShotHit : public GroupsTest, public ::testing::WithParamInterface<ShotHitCase> {};

// The diagonal rows show the truncation: 12.9 and 15.9 become 12 and 15, and 144 + 225 = 369 is
// below 400, a hit, although the exact distance is just over 20. Offsets of 13 and 16 give 425, a
// miss.
TEST_P(ShotHit, AShotHitsByTheTruncatedStrictCircleTest) {
    const ShotHitCase& c = GetParam();
    group(0).relaunchDelay = -1000000;
    EnemyGroupMember& m = memberAt(0, 4, 300, 200);
    PlayerShot& shot = shotReaching(6, 300 + c.dx, 200 + c.dy);
    play().score = 1000;
    play().burstGauge = 40;
    const auto log = loggedFrame();
    if (!c.hit) {
        EXPECT_EQ(m.gone, 0);
        EXPECT_EQ(shot.active, 1);
        EXPECT_EQ(play().score, 1000);
        return;
    }
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + SOUND_SMALL_EXPLOSION), 1);
    // A kill adds the member's score of 100 and one gauge step. Its explosion is placed at the
    // member's centre less 16, at (284, 184), and the shot is parked off the screen.
    EXPECT_EQ(play().score, 1100);
    EXPECT_EQ(play().burstGauge, 41);
    EXPECT_EQ(group(0).killCount, 1);
    EXPECT_EQ(m.gone, 1);
    EXPECT_EQ(m.launched, 1);
    EXPECT_EQ(m.x, -128.0f);
    EXPECT_EQ(m.radius, 0);
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.score, 0);
    EXPECT_EQ(m.explosionActive, 1);
    EXPECT_EQ(m.explosionX, 284.0f);
    EXPECT_EQ(m.explosionY, 184.0f);
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(shot.x, -128.0f);
    EXPECT_EQ(shot.radius, 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, ShotHit, ::testing::ValuesIn(SHOT_HIT_CASES), RowName{});

// Both members are within reach of the shot in slot 9. Group 0 is tested first, so its member 7
// takes the shot and group 1's member survives. The score of 200 is two kills: that member and the
// third.
TEST_F(GroupsTest, AShotTakesOneMemberAndAMemberOneShotInGroupThenMemberOrder) {
    play().stage = 5;
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) group(g).relaunchDelay = -1000000;
    // Group 1 member 0 and group 0 member 7 under one shot; group 2 is
    // locked on stage 5 and its member is never hit.
    EnemyGroupMember& first = memberAt(0, 7, 200, 200);
    EnemyGroupMember& second = memberAt(1, 0, 205, 200);
    EnemyGroupMember& locked = memberAt(2, 0, 400, 200);
    shotReaching(9, 202, 200);
    // Two shots on one more member: the lower slot is used up.
    EnemyGroupMember& third = memberAt(0, 9, 500, 300);
    PlayerShot& lower = shotReaching(3, 500, 300);
    PlayerShot& higher = shotReaching(5, 502, 300);
    PlayerShot& onLocked = shotReaching(0, 400, 200);
    frame();
    EXPECT_EQ(first.gone, 1);
    EXPECT_EQ(second.gone, 0);
    EXPECT_EQ(third.gone, 1);
    EXPECT_EQ(lower.active, 0);
    EXPECT_EQ(higher.active, 1);
    EXPECT_EQ(locked.gone, 0);
    EXPECT_EQ(onLocked.active, 1);
    EXPECT_EQ(play().score, 200);
}

struct KillCase {
    const char* name;
    int burstActive, gauge, score, nextExtend, lives, kills;
    int wantGauge, wantScore, wantNext, wantLives, wantJingles;
};

// "Past a million": 999950 plus 100 crosses the step, so nextExtend goes from 1 to 2 with one life
// and one jingle. At 99 lives nothing is added and nextExtend stays put. 1999900 plus two kills
// reaches 2000100, yet the once-per-frame test still gives one life.
const KillCase KILL_CASES[] = {
    {"gauge step", 0, 50, 0, 1, 2, 1, 51, 100, 1, 2, 0},
    {"no gauge in a burst", 1, 50, 0, 1, 2, 1, 50, 100, 1, 2, 0},
    {"gauge stays full", 0, 100, 0, 1, 2, 2, 100, 200, 1, 2, 0},
    {"past a million", 0, 0, 999950, 1, 2, 1, 1, 1000050, 2, 3, 1},
    {"at 99 lives", 0, 0, 999950, 1, 99, 1, 1, 1000050, 1, 99, 0},
    {"two steps passed in one frame give one life", 0, 0, 1999900, 1, 2, 2, 2, 2000100, 2, 3, 1},
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KillPayout : public GroupsTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillPayout, KillsFillTheGaugeUnlessABurstRunsAndTestForALifeOncePerFrame) {
    const KillCase& c = GetParam();
    group(0).relaunchDelay = -1000000;
    play().burstActive = c.burstActive;
    play().burstGauge = c.gauge;
    play().score = c.score;
    play().nextExtend = c.nextExtend;
    play().lives = c.lives;
    // Kill k uses member k and shot slot k, spaced 100 apart so that no shot can reach a
    // neighbour.
    for (int k = 0; k < c.kills; ++k) {
        memberAt(0, k, 100.0f + 100 * k, 200);
        shotReaching(k, 100.0f + 100 * k, 200);
    }
    const auto log = loggedFrame();
    EXPECT_EQ(play().burstGauge, c.wantGauge);
    EXPECT_EQ(play().score, c.wantScore);
    EXPECT_EQ(play().nextExtend, c.wantNext);
    EXPECT_EQ(play().lives, c.wantLives);
    // The notice is raised and taken by the extra-life jingle in the frame.
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + SOUND_EXTRA_LIFE), c.wantJingles);
}

INSTANTIATE_TEST_SUITE_P(Kills, KillPayout, ::testing::ValuesIn(KILL_CASES), RowName{});

TEST_F(GroupsTest, TheTenthKillPaysTheFormationBonusWithABlinkingPopup) {
    group(0).relaunchDelay = -1000000;
    group(0).killCount = 9;
    memberAt(0, 9, 300.7f, 150.2f);
    shotReaching(0, 300.7f, 150.2f);
    play().score = 0;
    std::vector<int> shown;  // the popup count after each frame's drawing
    auto log = loggedFrame();
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + SOUND_SMALL_EXPLOSION), 1);
    EXPECT_EQ(countStarts(log, FAKE_SOUND_BASE + SOUND_FORMATION_BONUS), 1);
    // 600 is the kill's 100 plus the bonus of 500 shown by the digits 5, 0, 0. The popup takes the
    // member's position truncated, so (300.7, 150.2) gives (300, 150).
    EXPECT_EQ(play().score, 600);
    EXPECT_EQ(group(0).bonusPopupX, 300);
    EXPECT_EQ(group(0).bonusPopupY, 150);
    // Each pass inspects the log of the frame just run, then runs the next. The first pass
    // therefore sees the kill frame itself, and shown records the timer as that frame left it.
    for (int f = 1; f <= 60; ++f) {
        const auto bonus = imagesAt(log, GRAPHIC_BONUS);
        if (!bonus.empty()) {
            EXPECT_EQ(bonus, (std::vector<std::pair<int, int>>{{300, 150}}));
            EXPECT_EQ(imagesAt(log, GRAPHIC_NUMBER_SMALL + 5), (std::vector<std::pair<int, int>>{{300, 164}}));
            const auto zeros = imagesAt(log, GRAPHIC_NUMBER_SMALL);
            EXPECT_EQ(std::count(zeros.begin(), zeros.end(), std::make_pair(316, 164)), 1);
            EXPECT_EQ(std::count(zeros.begin(), zeros.end(), std::make_pair(332, 164)), 1);
            shown.push_back(group(0).bonusPopupTimer);
        }
        log = loggedFrame();
    }
    std::vector<int> want;
    // The popup runs from 49 down to 1 and is hidden whenever the timer is a multiple of 3, which
    // leaves 33 shown values.
    for (int t = 49; t >= 1; --t) {
        if (t % 3 != 0) want.push_back(t);
    }
    EXPECT_EQ(shown.size(), 33u);
    EXPECT_EQ(shown, want);
    EXPECT_EQ(group(0).bonusPopupTimer, 1);
}

TEST_F(GroupsTest, AnExplosionShowsItsEightCellsOverTwentyFiveFramesWhereTheMemberFell) {
    group(0).relaunchDelay = -1000000;
    memberAt(0, 2, 200, 100);
    shotReaching(0, 200, 100);
    std::vector<int> cells;
    // Frame 0 is the kill frame. The first cell is drawn there and in three more frames, each
    // later cell lasts three frames, and nothing is drawn after frame 24.
    for (int f = 0; f <= 27; ++f) {
        const auto log = loggedFrame();
        int drawn = -1;
        for (int cell = 0; cell < 8; ++cell) {
            const auto at = imagesAt(log, GRAPHIC_EXPLOSION + cell);
            if (!at.empty()) {
                EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{184, 84}}));
                drawn = cell;
            }
        }
        cells.push_back(drawn);
    }
    const std::vector<int> want = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4,
                                   5, 5, 5, 6, 6, 6, 7, 7, 7, -1, -1, -1};
    EXPECT_EQ(cells, want);
    EXPECT_EQ(member(0, 2).explosionActive, 0);
}

TEST_F(GroupsTest, MembersAreDrawnAsTheirKindsCellCentredOnThemOverTheItems) {
    group(0).relaunchDelay = -1000000;
    EnemyGroupMember& m = memberAt(0, 0, 100.5f, 200.9f);
    m.kind = 13;
    m.age = 0;  // kind 13 sinks 3 a frame
    EnemyGroupMember& waiting = memberAt(0, 1, -128, -128);
    waiting.launched = 0;
    waiting.radius = 0;
    PowerUpItem& item = game->powerUpItems.items[0];  // an item under the member
    item.active = 1;
    item.radius = 16;
    item.x = 100.0f;
    item.y = 210.0f;
    item.diagonal = 1;
    item.heading = 0.7853982f;
    const auto log = loggedFrame();
    // The member sank 3 to 203.9 before drawing. Its cell is placed at the centre less 16, with
    // (84.5, 187.9) truncated to (84, 187).
    EXPECT_EQ(imagesAt(log, GRAPHIC_SHIP + 13), (std::vector<std::pair<int, int>>{{84, 187}}));
    // The member still waiting to enter is drawn off the screen.
    EXPECT_EQ(imagesAt(log, GRAPHIC_SHIP + 4), (std::vector<std::pair<int, int>>{{-144, -144}}));
    // The item is drawn first, so the members cover it.
    std::vector<int> drawn;
    // The draw order comes from the image index of each DrawImageAt call, so finding no member
    // cell before the item proves the item was drawn first.
    for (const KitCall& call : callsOf(log, KitOp::DrawImageAt)) drawn.push_back(call.c);
    const auto itemDrawn = std::find(drawn.begin(), drawn.end(), GRAPHIC_ITEM);
    ASSERT_NE(itemDrawn, drawn.end());
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), GRAPHIC_ITEM), 1);
    EXPECT_EQ(std::find(drawn.begin(), itemDrawn, GRAPHIC_SHIP + 13), itemDrawn);
    EXPECT_EQ(std::find(drawn.begin(), itemDrawn, GRAPHIC_SHIP + 4), itemDrawn);
}

// A wave in which four members have fallen; shooting member 5 ends it, so that member is the
// wave's last.
TEST_F(GroupsTest, AWaveThatIsOverRestsFiftyFramesBeforeTheNext) {
    play().stage = 1;
    group(0).kind = 3;
    group(0).armed = 1;
    group(0).killCount = 4;
    group(0).launchTimer = 100;
    EnemyGroupMember& last = memberAt(0, 5, 300, 200);
    last.kind = 3;
    shotReaching(0, 300, 200);
    frame();  // the last member falls
    ASSERT_EQ(last.gone, 1);
    // The frame after the last fall resets the group and starts its rest. It has already counted 1
    // of the 50 frames, so 48 more frames leave it one frame short and the next frame launches
    // kind 1.
    frame();
    EXPECT_EQ(group(0).kind, 0);
    EXPECT_EQ(group(0).armed, 0);
    EXPECT_EQ(group(0).killCount, 0);
    EXPECT_EQ(last.launched, 0);
    EXPECT_EQ(group(0).relaunchDelay, 1);
    queue({0, 0});
    frames(48);
    EXPECT_EQ(group(0).launching, 0);
    frame();
    EXPECT_EQ(group(0).launching, 1);
    EXPECT_EQ(group(0).kind, 1);
}

TEST_F(GroupsTest, TheBossPhaseHoldsNewWavesWhileMembersInFlightFlyOn) {
    play().stage = 5;
    play().stageFrame = BOSS_PHASE_FRAME;
    play().bossPhase = 1;
    waveDue(0);
    EnemyGroupMember& flyer = memberAt(1, 0, 300, 100);
    flyer.kind = 13;
    // During the boss phase the delay and launch timer do not move at all. The kind 13 flyer still
    // sinks 3 a frame, from 100 to 115 over five frames.
    frames(5);
    EXPECT_EQ(group(0).launching, 0);
    EXPECT_EQ(group(0).relaunchDelay, 49);
    EXPECT_EQ(group(0).launchTimer, 100);
    EXPECT_EQ(flyer.y, 115.0f);
    // The next stretch without the boss phase starts the wave at once.
    play().stageFrame = 100;
    play().bossPhase = 0;
    queue({0, 0});
    frame();
    EXPECT_EQ(group(0).launching, 1);
    EXPECT_EQ(member(0, 0).launched, 1);
}

}  // namespace
}  // namespace spine
