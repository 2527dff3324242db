// Each of the seventeen boss part kinds as set up around a spawn point: its
// box, chain anchors, muzzles and weak points, and the body circles that
// hurt the ship. KIND_ROWS below is a second copy of the game's kind table
// (play/boss_kinds.h), typed in by hand from the written description of each
// kind and not copied from the game's table, and laid out differently: body
// circles split by size, weak points and muzzles as lists. Each row is held
// against what setUpBossPart and hitBossBodies make of the game's table, so a
// slip in either copy shows as a difference.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "play/bosses.h"
#include "play/play_state.h"

namespace {

// A whole-pixel offset; in KindRow it is relative to the box's top-left corner except for corner
// itself, which is from the spawn point.
struct Offset {
    int x;
    int y;
};

// A centre offset from the box's top-left corner and a radius.
struct Circle {
    int x;
    int y;
    int r;
};

// One kind as the tests expect it. Weak points, body circles and chained anchors are offsets from
// the box's corner; muzzles are compared as the raw dx and dy the part stores.
struct KindRow {
    int kind;
    Offset corner;  // the box's top-left corner from the spawn point
    Offset size;    // width, height
    bool chained;
    Offset anchorA;
    Offset anchorB;
    std::vector<Offset> muzzles;
    std::vector<Circle> weakPoints;  // radius 16 small, 32 large
    std::vector<Offset> largeBody;   // body circles of radius 32
    std::vector<Offset> smallBody;   // and of radius 16
};

// Lets gtest name a failing parameter by its kind instead of dumping the row's bytes.
void PrintTo(const KindRow& row, std::ostream* out) { *out << "kind " << row.kind; }

// Per kind: the box's corner and size, the chain anchors, then the muzzles,
// the weak points, the large and the small body circles, each in order.
const KindRow KIND_ROWS[] = {
    {1, {-66, -96}, {132, 96}, false, {}, {},
     {{35, 96}, {97, 96}},
     {{66, 48, 16}},
     {},
     {{34, 16}, {98, 16}, {34, 48}, {66, 48}, {98, 48}, {34, 80}, {98, 80}}},
    {2, {-98, -96}, {196, 96}, false, {}, {},
     {{35, 96}, {98, 90}, {161, 96}},
     {{66, 48, 16}, {130, 48, 16}},
     {},
     {{34, 16}, {98, 16}, {162, 16}, {34, 48}, {66, 48}, {98, 48}, {130, 48}, {162, 48}, {34, 80}, {98, 80},
      {162, 80}}},
    {3, {-80, -128}, {160, 128}, false, {}, {},
     {{0, 29}, {0, 99}, {160, 29}, {160, 99}},
     {{80, 48, 16}, {80, 80, 16}},
     {{32, 64}, {128, 64}},
     {{48, 16}, {112, 16}, {80, 48}, {80, 80}, {48, 112}, {112, 112}}},
    {4, {-112, -128}, {224, 128}, false, {}, {},
     {{0, 29}, {0, 99}, {80, 122}, {144, 122}, {224, 29}, {224, 99}},
     {{80, 48, 16}, {144, 48, 16}, {112, 80, 16}},
     {{32, 64}, {96, 64}, {128, 64}, {192, 64}},
     {{48, 16}, {112, 16}, {176, 16}, {48, 112}, {80, 112}, {144, 112}, {176, 112}}},
    {5, {-112, -128}, {224, 128}, false, {}, {},
     {{0, 29}, {0, 99}, {112, 122}, {224, 29}, {224, 99}},
     {{80, 48, 16}, {144, 48, 16}, {80, 80, 16}, {144, 80, 16}},
     {{32, 64}, {96, 64}, {128, 64}, {192, 64}},
     {{48, 16}, {112, 16}, {176, 16}, {48, 112}, {112, 112}, {176, 112}}},
    {6, {-112, -160}, {224, 160}, false, {}, {},
     {{0, 29}, {0, 99}, {80, 154}, {144, 154}, {224, 29}, {224, 99}},
     {{112, 48, 16}, {80, 80, 16}, {144, 80, 16}, {112, 112, 16}},
     {{32, 64}, {96, 64}, {128, 64}, {192, 64}, {32, 96}, {96, 96}},
     {{48, 16}, {80, 16}, {144, 16}, {176, 16}, {48, 144}, {80, 144}, {144, 144}, {176, 144}}},
    {7, {-112, -160}, {224, 160}, false, {}, {},
     {{0, 29}, {0, 131}, {80, 154}, {144, 154}, {224, 29}, {224, 131}},
     {{112, 16, 16}, {48, 80, 16}, {112, 80, 16}, {176, 80, 16}, {112, 144, 16}},
     {{64, 32}, {160, 32}, {64, 128}, {160, 128}},
     {{112, 16}, {16, 48}, {208, 48}, {48, 80}, {112, 80}, {176, 80}, {16, 112}, {208, 112}, {112, 144}}},
    {8, {-112, -160}, {224, 160}, true, {0, 64}, {192, 64},
     {{0, 29}, {0, 131}, {80, 154}, {144, 154}, {224, 29}, {224, 131}},
     {{80, 48, 16}, {144, 48, 16}, {48, 80, 16}, {112, 80, 16}, {176, 80, 16}},
     {{32, 64}, {192, 64}, {64, 128}, {160, 128}},
     {{48, 16}, {112, 16}, {176, 16}, {80, 48}, {112, 48}, {144, 48}, {112, 80}, {16, 112}, {208, 112}}},
    {9, {-112, -160}, {224, 160}, true, {0, 64}, {192, 64},
     {{0, 29}, {0, 131}, {112, 154}, {224, 29}, {224, 131}},
     {{80, 48, 16}, {144, 48, 16}, {80, 80, 16}, {144, 80, 16}, {80, 112, 16}, {144, 112, 16}},
     {{32, 64}, {96, 64}, {192, 64}, {32, 96}, {128, 96}, {192, 96}},
     {{48, 16}, {112, 16}, {176, 16}, {144, 48}, {80, 112}, {48, 144}, {112, 144}, {176, 144}}},
    {10, {-112, -160}, {224, 160}, true, {0, 64}, {192, 64},
     {{0, 29}, {0, 131}, {112, 154}, {224, 29}, {224, 131}},
     {{80, 48, 16}, {144, 48, 16}, {48, 80, 16}, {112, 80, 16}, {176, 80, 16}, {80, 112, 16}, {144, 112, 16}},
     {{32, 64}, {192, 64}, {32, 96}, {192, 96}},
     {{48, 16}, {112, 16}, {176, 16}, {80, 48}, {112, 48}, {144, 48}, {112, 80}, {80, 112}, {112, 112},
      {144, 112}, {48, 144}, {112, 144}, {176, 144}}},
    {11, {-128, -256}, {256, 256}, false, {}, {},
     {{0, 93}, {0, 163}, {93, 0}, {163, 0}, {93, 256}, {163, 256}, {256, 93}, {256, 163}},
     {{112, 80, 16}, {144, 80, 16}, {80, 112, 16}, {176, 112, 16}, {80, 144, 16}, {176, 144, 16},
      {112, 176, 16}, {144, 176, 16}},
     {{128, 32}, {128, 96}, {32, 128}, {96, 128}, {160, 128}, {224, 128}, {128, 160}, {128, 224}},
     {{80, 48}, {176, 48}, {48, 80}, {208, 80}, {48, 176}, {208, 176}, {80, 208}, {176, 208}}},
    {12, {-128, -288}, {256, 288}, true, {0, 128}, {224, 128},
     {{0, 93}, {0, 195}, {93, 0}, {163, 0}, {93, 288}, {163, 288}, {256, 93}, {256, 195}},
     {{112, 80, 16}, {144, 80, 16}, {80, 112, 16}, {176, 112, 16}, {80, 176, 16}, {176, 176, 16},
      {112, 208, 16}, {144, 208, 16}},
     {{128, 32}, {64, 96}, {128, 96}, {192, 96}, {64, 192}, {128, 192}, {192, 192}, {128, 256}},
     {{80, 48}, {176, 48}, {16, 112}, {240, 112}, {16, 144}, {240, 144}, {16, 176}, {240, 176}, {80, 240},
      {176, 240}}},
    {13, {-66, -96}, {132, 96}, true, {50, 0}, {50, 0},
     {{35, 96}, {97, 96}},
     {{66, 48, 16}},
     {},
     {{34, 16}, {66, 16}, {98, 16}, {34, 48}, {66, 48}, {98, 48}, {34, 80}, {98, 80}}},
    {14, {-80, -128}, {160, 128}, true, {64, 0}, {64, 0},
     {{0, 29}, {0, 99}, {160, 29}, {160, 99}},
     {{80, 48, 16}, {80, 80, 16}},
     {{32, 64}, {128, 64}},
     {{48, 16}, {80, 16}, {112, 16}, {80, 48}, {80, 80}, {48, 112}, {112, 112}}},
    {15, {-114, -192}, {228, 192}, true, {18, 32}, {178, 32},
     {{0, 89}, {228, 89}, {35, 128}, {193, 128}, {83, 192}, {145, 192}},
     {{34, 16, 16}, {66, 16, 16}, {162, 16, 16}, {194, 16, 16}, {114, 64, 32}, {66, 80, 16}, {162, 80, 16},
      {114, 144, 16}},
     {{50, 32}, {178, 32}, {114, 64}, {50, 96}, {178, 96}},
     {{114, 16}, {82, 112}, {146, 112}, {82, 144}, {114, 144}, {146, 144}, {82, 176}, {146, 176}}},
    {16, {-160, -288}, {320, 128}, false, {}, {},
     {{0, 29}, {320, 29}, {0, 99}, {320, 99}},
     {{80, 16, 16}, {112, 16, 16}, {208, 16, 16}, {240, 16, 16}, {160, 32, 32}, {112, 48, 16},
      {208, 48, 16}, {160, 80, 16}},
     {{96, 32}, {160, 32}, {224, 32}, {32, 64}, {96, 64}, {224, 64}, {288, 64}},
     {{48, 16}, {272, 16}, {160, 80}, {48, 112}, {272, 112}}},
    {17, {-98, -224}, {196, 224}, true, {82, 0}, {82, 0},
     {{0, 185}, {196, 185}, {98, 218}, {35, 224}, {161, 224}},
     {{98, 48, 16}, {98, 96, 32}, {66, 144, 16}, {130, 144, 16}, {66, 176, 16}, {130, 176, 16},
      {66, 208, 16}, {130, 208, 16}},
     {{50, 32}, {114, 32}, {146, 32}, {50, 96}, {114, 96}, {146, 96}, {50, 160}, {114, 160}, {146, 160},
      {50, 192}, {146, 192}},
     {{98, 208}}},
};

constexpr int SPAWN_X = 400;
constexpr int SPAWN_Y = 300;
// A slot other than 0, and the tests read the part back from that same slot.
constexpr int SLOT = 2;

// Each test starts from a reset BossState with exactly one part, set up from the row's kind at the
// spawn point.
class BossKindTable : public ::testing::TestWithParam<KindRow> {
protected:
    BossState boss;
    void SetUp() override {
        resetBossState(&boss);
        setUpBossPart(&boss, GetParam().kind, SLOT, SPAWN_X, SPAWN_Y);
    }
    const BossPart& part() const { return boss.parts[SLOT]; }
};

TEST_P(BossKindTable, BoxAndChainAnchorsAroundTheSpawnPoint) {
    const KindRow& row = GetParam();
    // Corner and size are whole numbers, so exact float comparison is fine.
    const float x1 = static_cast<float>(SPAWN_X + row.corner.x);
    const float y1 = static_cast<float>(SPAWN_Y + row.corner.y);
    EXPECT_EQ(part().kind, row.kind);
    EXPECT_EQ(part().x1, x1);
    EXPECT_EQ(part().y1, y1);
    EXPECT_EQ(part().x2, x1 + static_cast<float>(row.size.x));
    EXPECT_EQ(part().y2, y1 + static_cast<float>(row.size.y));
    // A chained kind sets both chain flags, and an unchained one neither.
    const int chains = row.chained ? 1 : 0;
    EXPECT_EQ(part().chainA, chains);
    EXPECT_EQ(part().chainB, chains);
    // A kind without chains has its anchors at 0, not at its corner.
    const float cornerX = row.chained ? x1 : 0.0f;
    const float cornerY = row.chained ? y1 : 0.0f;
    EXPECT_EQ(part().anchorAX, cornerX + static_cast<float>(row.anchorA.x));
    EXPECT_EQ(part().anchorAY, cornerY + static_cast<float>(row.anchorA.y));
    EXPECT_EQ(part().anchorBX, cornerX + static_cast<float>(row.anchorB.x));
    EXPECT_EQ(part().anchorBY, cornerY + static_cast<float>(row.anchorB.y));
}

TEST_P(BossKindTable, MuzzlesInOrderAndTheRestDisabled) {
    const KindRow& row = GetParam();
    // Every gun slot is checked: the row's muzzles enabled in order, and every slot after them
    // disabled with offsets 0.
    for (int i = 0; i < BOSS_GUNS_PER_PART; ++i) {
        SCOPED_TRACE("muzzle " + std::to_string(i));
        const BossGun& gun = part().guns[i];
        if (i < static_cast<int>(row.muzzles.size())) {
            EXPECT_EQ(gun.enabled, 1);
            EXPECT_EQ(gun.dx, row.muzzles[i].x);
            EXPECT_EQ(gun.dy, row.muzzles[i].y);
        } else {
            EXPECT_EQ(gun.enabled, 0);
            EXPECT_EQ(gun.dx, 0);
            EXPECT_EQ(gun.dy, 0);
        }
    }
}

TEST_P(BossKindTable, WeakPointsInOrderWithTheirStrengthAndTheRestParked) {
    const KindRow& row = GetParam();
    for (int i = 0; i < BOSS_TARGETS_PER_PART; ++i) {
        SCOPED_TRACE("weak point " + std::to_string(i));
        const BossTarget& t = part().targets[i];
        if (i < static_cast<int>(row.weakPoints.size())) {
            const Circle& c = row.weakPoints[i];
            const bool large = c.r == 32;
            // The weak point's centre is an offset from the box's corner; size alone fixes hp (100
            // or 50) and score (2000 or 1000).
            EXPECT_EQ(t.x, part().x1 + static_cast<float>(c.x));
            EXPECT_EQ(t.y, part().y1 + static_cast<float>(c.y));
            EXPECT_EQ(t.radius, c.r);
            EXPECT_EQ(t.hp, large ? 100 : 50);
            EXPECT_EQ(t.score, large ? 2000 : 1000);
            EXPECT_EQ(t.active, 1);
            EXPECT_EQ(t.destroyed, 0);
        } else {
            // Unused weak points are parked off screen, inactive and already destroyed, so only
            // the row's weak points keep a part alive, as the fight tests rely on.
            EXPECT_EQ(t.x, -128.0f);
            EXPECT_EQ(t.y, -128.0f);
            EXPECT_EQ(t.radius, 0);
            EXPECT_EQ(t.active, 0);
            EXPECT_EQ(t.destroyed, 1);
        }
    }
}

// The ship (radius 8) is set on every whole pixel from 48 left of and above
// the box to 48 right of and below it; it must be touched exactly where one
// of the row's circles reaches it.
TEST_P(BossKindTable, TheShipIsTouchedExactlyWithinTheBodyCircles) {
    const KindRow& row = GetParam();
    const int x1 = SPAWN_X + row.corner.x;
    const int y1 = SPAWN_Y + row.corner.y;
    PlayState play{};
    play.playerRadius = 8;
    // Counts every mismatch but reports only the first five, so a wrong row does not flood the
    // output.
    int wrong = 0;
    // The largest reach is 32 + 8 = 40, so with a 48 margin every touching spot of a circle
    // centred in the box is scanned, along with a rim where nothing may touch.
    for (int y = y1 - 48; y <= y1 + row.size.y + 48; ++y) {
        for (int x = x1 - 48; x <= x1 + row.size.x + 48; ++x) {
            bool want = false;
            // Both lists are checked with their radius; a spot is expected to be touched if any
            // circle reaches it.
            for (const auto& [circles, r] : {std::pair{&row.largeBody, 32}, std::pair{&row.smallBody, 16}}) {
                for (const Offset& c : *circles) {
                    const int dx = x - (x1 + c.x);
                    const int dy = y - (y1 + c.y);
                    // Strict less-than on whole squares, so a distance of exactly 24 or 40 is not
                    // a touch, matching the strict edge cases in the fight test.
                    want = want || dx * dx + dy * dy < (8 + r) * (8 + r);
                }
            }
            play.playerX = static_cast<float>(x);
            play.playerY = static_cast<float>(y);
            // Reset before each call, so one touched spot cannot hide a miss at the next.
            play.playerHit = 0;
            hitBossBodies(&boss, &play);
            // Flags both wrong ways: a touch the row lacks, and a missing touch the row has.
            if ((play.playerHit == 1) != want) {
                if (++wrong <= 5) {
                    ADD_FAILURE() << "ship at (" << x - x1 << ", " << y - y1 << ") from the box's corner: "
                                  << (want ? "not touched" : "touched");
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// One instance per row, named Kind1 to Kind17 from the row's kind number.
INSTANTIATE_TEST_SUITE_P(Kinds, BossKindTable, ::testing::ValuesIn(KIND_ROWS),
                         [](const ::testing::TestParamInfo<KindRow>& info) {
                             return "Kind" + std::to_string(info.param.kind);
                         });

}  // namespace
