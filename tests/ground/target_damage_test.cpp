// Shots against ground targets: hits, destruction, points, gauge, wrecks,
// sounds, pairs, buildings, panels and the bonuses.
#include "ground_support.h"

#include <string>

namespace {

constexpr int ROW = 290;
constexpr int COLUMN = 5;

// Puts one target of `code` at (ROW, COLUMN), with the partner cell of a
// pair or the other three cells of a building, and builds the records.
void placeWhole(StageMap* map, int code) {
    map->tileGrid[ROW][COLUMN] = code;
    // Even codes 10 to 18 are a pair's left cell, and the right cell carries the next code, so 12
    // also writes 13 at column 6.
    if (code >= 10 && code <= 18 && code % 2 == 0) {
        map->tileGrid[ROW][COLUMN + 1] = code + 1;
    }
    // Codes 25, 29, 33, 37 and 41 open a building: 25 fills the block as 26 to its right, 27 below
    // and 28 below-right.
    if (code >= 25 && code <= 41 && (code - 25) % 4 == 0) {
        map->tileGrid[ROW][COLUMN + 1] = code + 1;
        map->tileGrid[ROW + 1][COLUMN] = code + 2;
        map->tileGrid[ROW + 1][COLUMN + 1] = code + 3;
    }
}

// One row of the class table: hits is the number of shots that destroy the target, score is what
// the destroying shot pays, and destroySound is the single sound that shot starts.
struct ClassCase {
    const char* name;
    int code;
    int hits;
    int score;
    int gauge;           // gauge raised by the destruction with no burst running
    int gaugeInBurst;    // ... and while a burst runs
    int wreck;           // code written at the hit cell
    int destroySound;
};

// A table row prints as its name, not as a dump of its bytes.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

// In every row score is 100 times hits. The wreck is 69 for a one-cell target, 70 for a pair's
// left cell, 72 for a building's top-left cell and 63 for the heavy target. The heavy target alone
// fills the gauge during a burst and plays sound 1.
const ClassCase CLASS_CASES[] = {
    {"light", 3, 1, 100, 1, 0, 69, 2},
    {"sturdy", 8, 2, 200, 1, 0, 69, 2},
    {"pair", 16, 3, 300, 1, 0, 70, 2},
    {"armoured", 21, 5, 500, 2, 0, 69, 2},
    {"building", 37, 10, 1000, 3, 0, 72, 2},
    {"carrier", 48, 1, 100, 1, 0, 69, 2},
    {"heavy", 62, 30, 3000, 30, 30, 63, 1},
};

// Each class runs twice, with and without a burst, so the seven rows give fourteen tests.
class DamageByClass : public GroundTest,
                      public ::testing::WithParamInterface<std::tuple<ClassCase, bool>> {};

TEST_P(DamageByClass, TakesItsHitsThenPaysCountsAndWrecks) {
    const ClassCase c = std::get<0>(GetParam());
    const bool burst = std::get<1>(GetParam());
    play->bossFight = 1;  // targets stand still
    play->burstActive = burst ? 1 : 0;
    placeWhole(map, c.code);
    buildTargets();
    HeadlessQueueRandom(0);  // a carrier's item draw
    // The destruction's points reach the first extra life exactly.
    const int startScore = 1000000 - c.score;
    // For the building, 999000 + 1000 lands on 1000000, so the extra life must come at equality
    // and not only once the score is past it.
    play->score = startScore;
    const int lives = play->lives;

    // These are the hits - 1 shots that do not destroy: each leaves the record active and starts
    // sound 3 alone. For one-hit classes the loop does not run.
    for (int hit = 1; hit < c.hits; ++hit) {
        HeadlessClearLog();
        shoot(0);
        ASSERT_EQ(target(0).active, 1) << "hit " << hit;
        ASSERT_EQ(soundsStarted(), std::vector<int>{3}) << "hit " << hit;
    }
    // Points, destroyed count and gauge all wait for the destroying shot.
    EXPECT_EQ(play->score, startScore);
    EXPECT_EQ(play->destroyedCount, 0);
    EXPECT_EQ(play->burstGauge, 0);

    HeadlessClearLog();
    shoot(0);
    EXPECT_EQ(target(0).active, 0);
    EXPECT_EQ(target(0).destroyed, 1);
    EXPECT_EQ(target(0).explosionActive, 1);
    EXPECT_EQ(play->score, 1000000);
    EXPECT_EQ(play->lives, lives + 1);
    EXPECT_EQ(play->extendNotice, 1);
    EXPECT_EQ(play->destroyedCount, 1);
    // The burst case checks gaugeInBurst, which is 0 for every class but the heavy one.
    EXPECT_EQ(play->burstGauge, burst ? c.gaugeInBurst : c.gauge);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN], c.wreck);
    EXPECT_EQ(soundsStarted(), std::vector<int>{c.destroySound});
    // Only carrier codes 45 to 50 release an item; the carrier case here is 48.
    EXPECT_EQ(items->items[0].active, c.code >= 45 && c.code <= 50 ? 1 : 0);
    // Every shot that hit was used up.
    for (const PlayerShot& shot : shots->shots) {
        ASSERT_EQ(shot.active, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, DamageByClass,
    ::testing::Combine(::testing::ValuesIn(CLASS_CASES), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<ClassCase, bool>>& info) {
        // Names read like lightInBurst, so the class and the mode show in a failing test's name.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "InBurst" : "");
    });

// The test addresses the armoured code 20 at column 0 as record 0 and the heavy code 62 at column
// 4 as record 1.
TEST_F(GroundTest, GaugeStopsAtFull) {
    play->bossFight = 1;
    map->tileGrid[ROW][0] = 20;
    map->tileGrid[ROW][4] = 62;
    buildTargets();
    play->burstGauge = 99;
    // Five hits destroy the armoured target, whose gauge of 2 would take 99 to 101; the gauge is
    // held at 100.
    for (int hit = 0; hit < 5; ++hit) shoot(0);
    EXPECT_EQ(play->burstGauge, 100);
    play->burstGauge = 90;
    // Thirty hits bring the heavy target down: 90 + 30 would be 120, and the gauge is again held
    // at 100.
    for (int hit = 0; hit < 30; ++hit) shoot(1);
    EXPECT_EQ(play->burstGauge, 100);
}

TEST_F(GroundTest, DestructionStartsTheExplosionOverTheCell) {
    play->bossFight = 1;
    map->tileGrid[ROW][COLUMN] = 0;
    buildTargets();
    // A record's x and y sit 15 pixels in from its cell's top-left corner, which is where the
    // explosion starts.
    const int x = target(0).x;
    const int y = target(0).y;
    shoot(0);
    EXPECT_EQ(target(0).explosionX, x - 15);
    EXPECT_EQ(target(0).explosionY, y - 15);
    EXPECT_EQ(target(0).explosionFrame, 0);
    // The destroyed record is parked at -128 with radius 0 but keeps its row and column.
    EXPECT_EQ(target(0).x, -128);
    EXPECT_EQ(target(0).y, -128);
    EXPECT_EQ(target(0).radius, 0);
    EXPECT_EQ(target(0).code, 0);
    EXPECT_EQ(target(0).row, ROW);
    EXPECT_EQ(target(0).column, COLUMN);
}

TEST_F(GroundTest, BuildingFallsWithAllFourCells) {
    play->bossFight = 1;
    placeWhole(map, 25);
    buildTargets();
    // The block's top-left cell at row 290, column 5 lies at 160, 160 pixels.
    const int blockLeft = 32 * COLUMN;
    const int blockTop = 32 * (ROW - 285);
    for (int hit = 0; hit < 10; ++hit) shoot(0);
    const int wrecks[4] = {map->tileGrid[ROW][COLUMN], map->tileGrid[ROW][COLUMN + 1],
                           map->tileGrid[ROW + 1][COLUMN], map->tileGrid[ROW + 1][COLUMN + 1]};
    EXPECT_EQ(wrecks[0], 72);
    EXPECT_EQ(wrecks[1], 73);
    EXPECT_EQ(wrecks[2], 74);
    EXPECT_EQ(wrecks[3], 75);
    const int explosionX[4] = {blockLeft, blockLeft + 32, blockLeft, blockLeft + 32};
    const int explosionY[4] = {blockTop, blockTop, blockTop + 32, blockTop + 32};
    // Each of the four records explodes over its own 32-pixel cell, not over the block as a whole.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(target(k).active, 0);
        EXPECT_EQ(target(k).destroyed, 1);
        EXPECT_EQ(target(k).explosionActive, 1);
        EXPECT_EQ(target(k).explosionX, explosionX[k]);
        EXPECT_EQ(target(k).explosionY, explosionY[k]);
    }
    // The building counts once and pays once, though four records fall.
    EXPECT_EQ(play->destroyedCount, 1);
    EXPECT_EQ(play->score, 1000);
}

TEST_F(GroundTest, ShotNearABuildingsOtherCellIsTakenByTheBuilding) {
    play->bossFight = 1;
    placeWhole(map, 29);
    buildTargets();
    // Record 3 is the lower-right cell. Shooting it lowers the top-left record from 10 hp to 9 and
    // leaves record 3 standing.
    shoot(3);
    EXPECT_EQ(target(0).hp, 9);
    EXPECT_EQ(target(3).active, 1);
}

TEST_F(GroundTest, BuildingWithoutItsOtherRecordsStillFalls) {
    play->bossFight = 1;
    // A block whose lower cells found no room: only the top row has records.
    map->tileGrid[ROW][COLUMN] = 25;
    map->tileGrid[ROW][COLUMN + 1] = 26;
    // Only records 0 and 1 exist for this block. The lower row is open ground, code 255, and stays
    // so after the fall; only the top row turns to wrecks.
    buildTargets();
    for (int hit = 0; hit < 10; ++hit) shoot(0);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN], 72);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN + 1], 73);
    EXPECT_EQ(map->tileGrid[ROW + 1][COLUMN], 255);
    EXPECT_EQ(play->destroyedCount, 1);
}

class PairHits : public GroundTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PairHits, BothCellsFallTogetherAtTheThirdHit) {
    play->bossFight = 1;
    // Both records start at 3 hp, and each hit on either cell lowers both.
    placeWhole(map, 12);
    buildTargets();
    const std::string order = GetParam();  // L: left cell, R: right cell
    for (size_t hit = 0; hit < order.size(); ++hit) {
        SCOPED_TRACE(hit);
        ASSERT_EQ(target(0).active, 1);
        ASSERT_EQ(target(1).active, 1);
        // Before the shot with index hit, both cells hold 3 - hit.
        ASSERT_EQ(target(0).hp, 3 - static_cast<int>(hit));
        ASSERT_EQ(target(1).hp, 3 - static_cast<int>(hit));
        shoot(order[hit] == 'L' ? 0 : 1);
    }
    EXPECT_EQ(target(0).destroyed, 1);
    EXPECT_EQ(target(1).destroyed, 1);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN], 70);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN + 1], 71);
    EXPECT_EQ(play->score, 300);
    EXPECT_EQ(play->destroyedCount, 1);
    EXPECT_EQ(play->burstGauge, 1);
}

// The orders cover three hits on one cell, alternating hits, and a last hit on the cell not hit
// first.
INSTANTIATE_TEST_SUITE_P(Mixes, PairHits, ::testing::Values("LLL", "RRR", "LRL", "RLR", "LRR"));

TEST_F(GroundTest, PairFindsItsPartnerWhereverItsRecordLies) {
    play->bossFight = 1;
    placeWhole(map, 14);
    clearGroundTargets(targets);
    // The build passes over an exploding slot, so the left cell takes record 0 and its partner
    // record 2, not the next index.
    target(1).explosionActive = 1;  // the build passes over a slot still exploding
    buildGroundTargets(map, targets);
    ASSERT_EQ(target(0).code, 14);
    ASSERT_EQ(target(2).code, 15);
    shoot(0);
    // Hitting record 0 lowers record 2 from 3 to 2, so the partner is found by its cell and not by
    // the next index.
    EXPECT_EQ(target(2).hp, 2);
    shoot(2);
    shoot(0);
    EXPECT_EQ(target(2).destroyed, 1);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN + 1], 71);
}

TEST_F(GroundTest, PairCellWithoutAPartnerRecordStillFalls) {
    play->bossFight = 1;
    // The records run out between the two cells of a pair: with one open
    // cell before them, (256, 0) takes the last record and (256, 1) none.
    fillGrid(1);
    map->tileGrid[0][0] = 255;
    map->tileGrid[256][0] = 16;
    map->tileGrid[256][1] = 17;
    buildTargets();
    const int last = MAX_GROUND_TARGETS - 1;
    ASSERT_EQ(target(last).code, 16);
    for (int hit = 0; hit < 3; ++hit) shoot(last);
    EXPECT_EQ(target(last).destroyed, 1);
    EXPECT_EQ(map->tileGrid[256][0], 70);
    // The right cell, which has no record, keeps code 17 rather than becoming 71.
    EXPECT_EQ(map->tileGrid[256][1], 17);
    // The pair still pays 300 points and raises the count once, as a whole pair does.
    EXPECT_EQ(play->score, 300);
    EXPECT_EQ(play->destroyedCount, 1);
}

TEST_F(GroundTest, PairCellTakesNoOtherTargetOfItsRowForItsPartner) {
    play->bossFight = 1;
    // A right cell whose left cell is open ground, with targets elsewhere in
    // the row on both sides.
    map->tileGrid[ROW][COLUMN - 3] = 5;
    // Code 13 is a right cell. Records 0, 1 and 2 are columns 2, 5 and 7, and the sturdy code 5
    // needs two hits.
    map->tileGrid[ROW][COLUMN] = 13;
    map->tileGrid[ROW][COLUMN + 2] = 5;
    buildTargets();
    // Three hits destroy the lone right cell and write its wreck, 71. The neighbours keep hp 2 and
    // code 5 in the grid.
    for (int hit = 0; hit < 3; ++hit) shoot(1);
    EXPECT_EQ(target(1).destroyed, 1);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN], 71);
    for (int other : {0, 2}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(target(other).active, 1);
        EXPECT_EQ(target(other).hp, 2);
    }
    EXPECT_EQ(map->tileGrid[ROW][COLUMN - 3], 5);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN + 2], 5);
}

TEST_F(GroundTest, TargetsOffTheScreenAreStillHitByShotsThatReachThem) {
    play->bossFight = 1;
    map->tileGrid[10][3] = 0;  // thousands of pixels above the screen
    buildTargets();
    // The offsets 3 and -5 put the shot about 5.8 pixels from the target, well inside 4 + 16.
    fireAtTarget(0, 3, -5);
    updateGround();
    EXPECT_EQ(target(0).destroyed, 1);
}

TEST_F(GroundTest, PanelTurnsAtItsFirstHitAndPaysAtItsTwentyFirst) {
    play->bossFight = 1;
    map->tileGrid[ROW][COLUMN] = 57;
    buildTargets();
    HeadlessClearLog();
    shoot(0);
    // The first hit turns panel code 57 into turned panel 51, in both the record and the grid,
    // with 20 hp.
    EXPECT_EQ(target(0).code, 51);
    EXPECT_EQ(target(0).hp, 20);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN], 51);
    EXPECT_EQ(soundsStarted(), std::vector<int>{3});
    for (int hit = 2; hit <= 20; ++hit) {
        HeadlessClearLog();
        shoot(0);
        ASSERT_EQ(soundsStarted(), std::vector<int>{3}) << "hit " << hit;
    }
    // Twenty hits pay nothing and fill no gauge.
    EXPECT_EQ(play->score, 0);
    EXPECT_EQ(play->burstGauge, 0);
    HeadlessClearLog();
    shoot(0);
    EXPECT_EQ(target(0).destroyed, 1);
    EXPECT_EQ(map->tileGrid[ROW][COLUMN], 69);
    // The twenty-first hit pays 1000, fills the gauge by 1 and starts sounds 2 and 5, but it
    // leaves the destroyed count at 0.
    EXPECT_EQ(soundsStarted(), (std::vector<int>{2, 5}));
    EXPECT_EQ(play->score, 1000);
    EXPECT_EQ(play->destroyedCount, 0);
    EXPECT_EQ(play->burstGauge, 1);
    EXPECT_EQ(play->panelPopupTimer, 200);
}

TEST_F(GroundTest, PanelBonusDoublesUpToSixteenThousand) {
    play->bossFight = 1;
    for (int column = 0; column < 6; ++column) {
        // The panels stand at columns 0, 3, 6, 9, 12 and 15 and are shot as records 0 to 5, ten
        // hits each.
        map->tileGrid[ROW][3 * column] = 51;  // turned panels standing in the grid
    }
    buildTargets();
    struct Award {
        int bonus, tenThousands, thousands;
    };
    // Each panel doubles the bonus from 1000 up to 16000, which then repeats, so the score after
    // six panels is 47000. The popup shows the bonus as ten-thousands and thousands digits: 16000
    // shows as 1 and 6.
    const Award awards[] = {{1000, 0, 1}, {2000, 0, 2}, {4000, 0, 4},
                            {8000, 0, 8}, {16000, 1, 6}, {16000, 1, 6}};
    int score = 0;
    for (int panel = 0; panel < 6; ++panel) {
        SCOPED_TRACE(panel);
        for (int hit = 0; hit < 10; ++hit) shoot(panel);
        score += awards[panel].bonus;
        EXPECT_EQ(play->score, score);
        EXPECT_EQ(play->panelPopupTenThousands, awards[panel].tenThousands);
        EXPECT_EQ(play->panelPopupThousands, awards[panel].thousands);
    }
}

TEST_F(GroundTest, SecondShotOnAOneHitTargetFliesOn) {
    play->bossFight = 1;
    map->tileGrid[ROW][COLUMN] = 0;
    buildTargets();
    // Both shots are fired in the same frame at the same one-hit target.
    const int first = fireAtTarget(0);
    const int second = fireAtTarget(0);
    updateGround();
    // The first shot destroys the target and is parked at x -128; the second finds nothing left
    // and keeps flying.
    EXPECT_EQ(shots->shots[first].active, 0);
    EXPECT_EQ(shots->shots[first].x, -128.0f);
    EXPECT_EQ(shots->shots[second].active, 1);
    EXPECT_EQ(play->score, 100);
}

TEST_F(GroundTest, SecondShotOnAPanelAlreadyHitsTheTurnedPanel) {
    play->bossFight = 1;
    map->tileGrid[ROW][COLUMN] = 52;
    buildTargets();
    // In the same frame, the first shot turns code 52 into 51 with 20 hp and the second already
    // lowers it to 19.
    fireAtTarget(0);
    fireAtTarget(0);
    updateGround();
    EXPECT_EQ(target(0).code, 51);
    EXPECT_EQ(target(0).hp, 19);
}

TEST_F(GroundTest, ShotTouchingTwoTargetsIsTakenByTheFirstRecord) {
    play->bossFight = 1;
    map->tileGrid[ROW][COLUMN] = 0;
    map->tileGrid[ROW][COLUMN + 1] = 0;
    buildTargets();
    // Midway between the two cell points: 16 pixels from each, within 4 + 16.
    fireAtTarget(0, 16);
    updateGround();
    EXPECT_EQ(target(0).destroyed, 1);
    EXPECT_EQ(target(1).active, 1);
}

TEST_F(GroundTest, HitNeedsTheTruncatedDistanceStrictlyInsideTheRadii) {
    play->bossFight = 1;
    map->tileGrid[ROW][COLUMN] = 0;
    buildTargets();
    // A hit needs the truncated distance below 4 + 16 = 20. The first two shots come out at 20 and
    // miss; the third truncates to 19 and hits.
    const float x = static_cast<float>(target(0).x);
    const float y = static_cast<float>(target(0).y);
    fireAt(x + 20.0f, y);  // distance 20: touching edges do not hit
    fireAt(x, y - 20.9f);  // truncates to 20: still no hit
    updateGround();
    EXPECT_EQ(target(0).active, 1);
    fireAt(x - 19.9f, y);  // truncates to 19: a hit
    updateGround();
    EXPECT_EQ(target(0).destroyed, 1);
}

TEST_F(GroundTest, BuildingIsHitAsFarOutAsItsWideCircleReaches) {
    play->bossFight = 1;
    placeWhole(map, 33);
    buildTargets();
    const float x = static_cast<float>(target(0).x);
    const float y = static_cast<float>(target(0).y);
    // 4 + 32: a shot 35.9 pixels out on either axis truncates to 35 and hits;
    // one 36 pixels out does not.
    const float misses[][2] = {{36.0f, 0.0f}, {-36.0f, 0.0f}, {0.0f, 36.0f}, {0.0f, -36.0f}};
    for (const auto& miss : misses) {
        // Clearing the shots before each firing tests exactly one shot per update.
        clearPlayerShots(shots);
        fireAt(x + miss[0], y + miss[1]);
        updateGround();
    }
    // The reach is 4 + 32 = 36, so all four shots at 36 pixels miss and the building keeps 10 hp.
    // Each 35.9-pixel shot then removes one, leaving 10 - 4 = 6.
    EXPECT_EQ(target(0).hp, 10);
    const float hits[][2] = {{35.9f, 0.0f}, {-35.9f, 0.0f}, {0.0f, 35.9f}, {0.0f, -35.9f}};
    for (const auto& hit : hits) {
        clearPlayerShots(shots);
        fireAt(x + hit[0], y + hit[1]);
        updateGround();
    }
    EXPECT_EQ(target(0).hp, 6);
}

TEST_F(GroundTest, TargetsMoveWithTheMapOnlyOutsideTheBossFight) {
    map->tileGrid[ROW][COLUMN] = 0;
    map->tileGrid[ROW][COLUMN + 2] = 0;
    buildTargets();
    const int y = target(0).y;
    // The targets were built while bossFight was 0; setting it now holds them still.
    play->bossFight = 1;
    // Record 1 is the target at column 7.
    shoot(1);  // the second target falls and stays parked
    updateGround();
    EXPECT_EQ(target(0).y, y);
    play->bossFight = 0;
    updateGround();
    updateGround();
    // Two frames outside the fight move the standing target down 1 pixel each. Its x stays at 32 *
    // 5 + 15 = 175, and the destroyed record stays at -128.
    EXPECT_EQ(target(0).y, y + 2);
    EXPECT_EQ(target(0).x, 32 * COLUMN + 15);
    EXPECT_EQ(target(1).y, -128);
}

TEST_F(GroundTest, TargetIsMovedBeforeItIsTested) {
    map->tileGrid[ROW][COLUMN] = 0;
    buildTargets();
    play->bossFight = 0;
    // 20 pixels below the target now, 19 after this frame's move.
    fireAtTarget(0, 0, 20);
    // Had the test come before the move, the distance would be 20, which misses.
    updateGround();
    EXPECT_EQ(target(0).destroyed, 1);
}

// One destroy-all case: the stage, the count before the shot, and the bonus the shot adds to its
// own 100 points.
struct DestroyAllCase {
    int stage;
    int countBefore;
    int bonus;  // 0: none
};

void PrintTo(const DestroyAllCase& c, std::ostream* os) {
    *os << "stage " << c.stage << ", " << c.countBefore << " destroyed before";
}

class DestroyAll : public GroundTest, public ::testing::WithParamInterface<DestroyAllCase> {};

TEST_P(DestroyAll, PaidOnceWhenTheCountReachesTheStagesTotal) {
    const DestroyAllCase c = GetParam();
    play->bossFight = 1;
    play->stage = c.stage;
    play->destroyedCount = c.countBefore;
    map->tileGrid[ROW][COLUMN] = 0;
    buildTargets();
    HeadlessClearLog();
    shoot(0);
    EXPECT_EQ(play->destroyedCount, c.countBefore + 1);
    // A payment adds the bonus to the 100, sets the popup timer to 300 and starts sound 5 after
    // the destruction's sound 2.
    EXPECT_EQ(play->score, 100 + c.bonus);
    EXPECT_EQ(map->destroyAllPopupTimer, c.bonus != 0 ? 300 : 0);
    EXPECT_EQ(soundsStarted(), (c.bonus != 0 ? std::vector<int>{2, 5} : std::vector<int>{2}));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, DestroyAll,
    ::testing::Values(DestroyAllCase{1, 899, 100000}, DestroyAllCase{1, 898, 0},
                      DestroyAllCase{1, 900, 0},
                      // Stage 8's grid holds 801: the 800th pays, the 801st not.
                      DestroyAllCase{8, 799, 100000}, DestroyAllCase{8, 800, 0},
                      DestroyAllCase{14, 3999, 100000}, DestroyAllCase{15, 49, 100000},
                      DestroyAllCase{16, 109, 1000000}, DestroyAllCase{16, 110, 0}),
    [](const auto& info) {
        // The names read like Stage1After899.
        return "Stage" + std::to_string(info.param.stage) + "After" + std::to_string(info.param.countBefore);
    });

TEST_F(GroundTest, PanelBonusDoesNotRepayTheDestroyAllBonus) {
    play->bossFight = 1;
    play->stage = 4;
    // The panel's fall leaves the count at 550, so the count reaches no total anew and only the
    // panel's 1000 is paid.
    play->destroyedCount = 550;  // the total, reached earlier
    map->tileGrid[ROW][COLUMN] = 51;
    buildTargets();
    for (int hit = 0; hit < 10; ++hit) shoot(0);
    EXPECT_EQ(play->score, 1000);
    EXPECT_EQ(map->destroyAllPopupTimer, 0);
}

TEST_F(GroundTest, ExtraLifeFollowsADestructionButNotAMereHit) {
    play->bossFight = 1;
    map->tileGrid[ROW][COLUMN] = 5;  // two hits
    buildTargets();
    play->score = 1000000;  // reached by points that make no test, such as items'
    const int lives = play->lives;
    // A hit that destroys nothing grants no life, even at a score of 1000000.
    shoot(0);
    EXPECT_EQ(play->lives, lives);
    shoot(0);
    // The destroying shot's 200 points bring the life, and nextExtend moves to 2.
    EXPECT_EQ(play->score, 1000200);
    EXPECT_EQ(play->lives, lives + 1);
    EXPECT_EQ(play->nextExtend, 2);
    EXPECT_EQ(play->extendNotice, 1);
}

TEST_F(GroundTest, DestroyAllBonusPastAMillionWaitsForTheNextDestruction) {
    play->bossFight = 1;
    play->stage = 2;
    play->destroyedCount = 1299;
    play->score = 950000;
    map->tileGrid[ROW][COLUMN] = 0;
    map->tileGrid[ROW][COLUMN + 2] = 0;
    buildTargets();
    const int lives = play->lives;
    // Stage 2's total is 1300, so this shot pays 100 + 100000, taking 950000 to 1050100, yet the
    // life waits.
    shoot(0);
    EXPECT_EQ(play->score, 1050100);
    EXPECT_EQ(play->lives, lives);
    // Record 1, at column 7, is the next destruction, and it grants the life.
    shoot(1);
    EXPECT_EQ(play->lives, lives + 1);
}

TEST_F(GroundTest, NoExtraLifeBeyondNinetyNine) {
    play->bossFight = 1;
    map->tileGrid[ROW][COLUMN] = 0;
    buildTargets();
    play->score = 5000000;
    // At 99 lives a destruction past a million adds no life, leaves nextExtend at 1 and shows no
    // notice.
    play->lives = 99;
    shoot(0);
    EXPECT_EQ(play->lives, 99);
    EXPECT_EQ(play->nextExtend, 1);
    EXPECT_EQ(play->extendNotice, 0);
}

TEST_F(GroundTest, CarrierReleasesItsItemWhereItStood) {
    play->bossFight = 1;
    // The item appears at the cell's centre: x is 32 * 0 + 15 = 15 and y is 32 * (299 - 285) + 15
    // = 463.
    map->tileGrid[299][0] = 46;
    buildTargets();
    HeadlessQueueRandom(0);
    shoot(0);
    const PowerUpItem& item = items->items[0];
    EXPECT_EQ(item.active, 1);
    EXPECT_EQ(item.x, 15.0f);
    EXPECT_EQ(item.y, 463.0f);
    EXPECT_EQ(item.diagonal, 2);
}

}  // namespace
