// The boss fight: shots against weak points, parts destroyed and exploding,
// the payout, the ship against the parts' bodies, the chains and the order
// in which the boss is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "spine_fixture.h"
#include "play/bosses.h"
#include "play/clock.h"
#include "common/resource_indices.h"

namespace spine {
namespace {

// The sound ids as they appear as the first argument of logged StartSound calls: the fake sound
// base plus the resource index, so soundsStarted results can be compared with them directly.
constexpr int HIT_SOUND = FAKE_SOUND_BASE + SOUND_HIT;
constexpr int BLAST_SOUND = FAKE_SOUND_BASE + SOUND_LARGE_EXPLOSION;

// Wraps the boss functions with the game's own tables and state, so each test only places parts
// and shots and then reads the results back from game->bossState and play().
class BossFight : public SpineFixture {
public:
    BossState& boss() { return game->bossState; }
    BossPart& part(int slot) { return game->bossState.parts[slot]; }

    // A part of the given kind in a slot, its box's top-left corner at (x, y).
    BossPart& placePart(int slot, int kind, float x, float y) {
        // The part is set up at spawn point (0, 0) first, and everything is then shifted, so the
        // kind's own layout is kept whatever corner the test asks for.
        setUpBossPart(&boss(), kind, slot, 0, 0);
        BossPart& p = part(slot);
        // The delta is taken from the box's corner as set up, and the same delta moves the box,
        // both chain anchors and the weak points, keeping every offset within the part unchanged.
        const float dx = x - p.x1;
        const float dy = y - p.y1;
        p.x1 += dx;
        p.x2 += dx;
        p.y1 += dy;
        p.y2 += dy;
        p.anchorAX += dx;
        p.anchorBX += dx;
        p.anchorAY += dy;
        p.anchorBY += dy;
        // Only active weak points move; parked ones keep their off-screen coordinates, which the
        // kinds test expects to stay at -128.
        for (BossTarget& t : p.targets) {
            if (t.active == 1) {
                t.x += dx;
                t.y += dy;
            }
        }
        return p;
    }

    // Captures only the kit calls made by the given step: the log is switched on and cleared first
    // and switched off again afterwards. A plain function pointer is enough because the callers
    // pass capture-free lambdas.
    std::vector<KitCall> logged(void (*step)(BossFight*)) {
        HeadlessEnableLog(true);
        HeadlessClearLog();
        step(this);
        std::vector<KitCall> calls = HeadlessCallLog();
        HeadlessEnableLog(false);
        return calls;
    }

    // Thin wrappers that pass the fixture's shots, tables and HUD state to the boss functions
    // under test.
    void hit() { hitBossTargets(&boss(), &play(), &game->playerShots, &game->soundTable); }
    void draw() { drawBoss(&game->graphicTable, &game->bossWaypoints, &boss(), &game->soundTable); }
    void check() { checkBossDefeated(&boss(), &game->hudState, &play()); }
    // The boss block of one play frame, without the set-up.
    void bossFrame() {
        // The order matters: check runs after draw, so a part that the draw takes down is already
        // counted by check in the same frame (see the last-weak-point test).
        moveBossParts(&boss(), &game->bossWaypoints);
        hit();
        draw();
        check();
    }
    std::vector<KitCall> loggedBossFrame() {
        return logged([](BossFight* f) { f->bossFrame(); });
    }
    std::vector<KitCall> loggedDraw() {
        return logged([](BossFight* f) { f->draw(); });
    }
};

// Returns the started sound ids in call order, keeping duplicates, so two blasts show up as two
// entries.
std::vector<int> soundsStarted(const std::vector<KitCall>& log) {
    std::vector<int> out;
    for (const KitCall& call : callsOf(log, KitOp::StartSound)) out.push_back(call.a);
    return out;
}

// ---- Hits ----

struct ReachCase {
    // A weak point kind, the shot's offset from the weak point's centre, and whether it must hit.
    int kind;
    float dx, dy;
    bool hits;
};

// The reach is the weak point radius plus the shot radius: 16 + 4 = 20 for kind 1. Offsets of 20
// and (12, 16), which is also 20 away, miss, while 19.9 and (12, 15.9) hit, so the test is strict.
// Kind 16's fifth weak point is a large one, with a reach of 32 + 4 = 36.
TEST_F(BossFight, AShotHitsInsideTheTruncatedReachOnly) {
    // Weak point radius 16 or 32, shot radius 4.
    const ReachCase cases[] = {
        {1, 20.0f, 0.0f, false},  {1, 19.9f, 0.0f, true},   {1, -20.0f, 0.0f, false},
        {1, -19.9f, 0.0f, true},  {1, 12.0f, 16.0f, false}, {1, 12.0f, 15.9f, true},
        {16, 35.9f, 0.0f, true},  {16, 36.0f, 0.0f, false},
    };
    for (const ReachCase& c : cases) {
        // Every case starts from a reset boss and cleared shots, so an earlier hit cannot change
        // hp or leave a spent shot behind.
        resetBossState(&boss());
        clearPlayerShots(&game->playerShots);
        BossPart& p = placePart(0, c.kind, 100.0f, 100.0f);
        // Index 4 of kind 16 is its radius-32 weak point; kind 1 has only index 0.
        BossTarget& target = p.targets[c.kind == 16 ? 4 : 0];
        const int hp = target.hp;
        shotAt(5, target.x + c.dx, target.y + c.dy);
        hit();
        SCOPED_TRACE(c.dx);
        EXPECT_EQ(target.hp, c.hits ? hp - 1 : hp);
        // A shot that hits is used up; a miss stays active.
        EXPECT_EQ(game->playerShots.shots[5].active, c.hits ? 0 : 1);
    }
}

TEST_F(BossFight, ShotsSpendOneHitPointEachAndTheRestFlyThroughTheWreck) {
    BossTarget& target = placePart(0, 1, 100.0f, 100.0f).targets[0];
    target.hp = 2;
    play().score = 0;
    shotAt(3, target.x, target.y);
    shotAt(7, target.x + 1.0f, target.y);
    shotAt(9, target.x - 1.0f, target.y);
    // The shots are tried in index order. Shot 3 takes hp to 1 and plays the hit sound, shot 7
    // takes it to 0 and plays the blast, and shot 9 finds the weak point destroyed and keeps
    // flying.
    const std::vector<KitCall> log = logged([](BossFight* f) { f->hit(); });

    EXPECT_EQ(soundsStarted(log), (std::vector<int>{HIT_SOUND, BLAST_SOUND}));
    EXPECT_EQ(target.hp, 0);
    EXPECT_EQ(target.destroyed, 1);
    // The destroyed weak point stays active and starts its explosion at frame 0; its score of 1000
    // is paid once.
    EXPECT_EQ(target.active, 1);
    EXPECT_EQ(target.explosionActive, 1);
    EXPECT_EQ(target.explosionFrame, 0);
    EXPECT_EQ(play().score, 1000);
    const PlayerShot& spent = game->playerShots.shots[3];
    EXPECT_EQ(spent.active, 0);
    // A spent shot is parked off screen with radius 0 as well as being switched off.
    EXPECT_EQ(spent.x, -128.0f);
    EXPECT_EQ(spent.radius, 0);
    EXPECT_EQ(game->playerShots.shots[7].active, 0);
    EXPECT_EQ(game->playerShots.shots[9].active, 1);
}

TEST_F(BossFight, AShotHitsTheFirstPartInSlotOrder) {
    BossTarget& first = placePart(0, 1, 100.0f, 100.0f).targets[0];
    // Both parts sit at the same spot, so one shot reaches both weak points; only slot 0 loses a
    // point, 50 to 49.
    BossTarget& second = placePart(2, 1, 100.0f, 100.0f).targets[0];
    shotAt(0, first.x, first.y);
    hit();
    EXPECT_EQ(first.hp, 49);
    EXPECT_EQ(second.hp, 50);
}

TEST_F(BossFight, ExplodingOrInactivePartsCannotBeHit) {
    BossTarget& exploding = placePart(0, 1, 100.0f, 100.0f).targets[0];
    part(0).exploding = 1;
    // Put at a different x, so each shot can only reach its own part's weak point.
    BossTarget& inactive = placePart(1, 1, 300.0f, 100.0f).targets[0];
    part(1).active = 0;
    shotAt(0, exploding.x, exploding.y);
    shotAt(1, inactive.x, inactive.y);
    hit();
    EXPECT_EQ(exploding.hp, 50);
    EXPECT_EQ(inactive.hp, 50);
    // The shot aimed at the exploding part was not used up either.
    EXPECT_EQ(game->playerShots.shots[0].active, 1);
}

TEST_F(BossFight, TheExtraLifeTestRunsOnceAfterTheHits) {
    struct Case {
        int lives;
        int expectedLives;
        int expectedStep;
    };
    // With 2 lives, one life is added and nextExtend moves by one step even though two weak points
    // fell in the call. With 99 lives nothing changes, neither the step nor the notice.
    for (const Case& c : {Case{2, 3, 2}, Case{99, 99, 1}}) {
        resetBossState(&boss());
        // Two weak points fall in one call and carry the score past two steps.
        BossPart& p = placePart(0, 2, 100.0f, 100.0f);
        p.targets[0].hp = 1;
        p.targets[1].hp = 1;
        shotAt(0, p.targets[0].x, p.targets[0].y);
        shotAt(1, p.targets[1].x, p.targets[1].y);
        play().score = 1999000;
        play().nextExtend = 1;
        play().lives = c.lives;
        play().extendNotice = 0;
        hit();
        // 1999000 + 2 x 1000: both kills are scored before the single extra-life test.
        EXPECT_EQ(play().score, 2001000);
        EXPECT_EQ(play().lives, c.expectedLives);
        EXPECT_EQ(play().nextExtend, c.expectedStep);
        EXPECT_EQ(play().extendNotice, c.lives < 99 ? 1 : 0);
    }
}

// ---- Parts destroyed and their explosions ----

TEST_F(BossFight, TheLastWeakPointTakesThePartDownInTheSameFrame) {
    // Kind 13 has one weak point, so a single shot at hp 1 destroys the whole part.
    BossPart& p = placePart(0, 13, 100.0f, 100.0f);
    p.targets[0].hp = 1;
    shotAt(0, p.targets[0].x, p.targets[0].y);
    const std::vector<KitCall> log = loggedBossFrame();

    // Drawn whole once more, with its broken weak point and its blast.
    EXPECT_EQ(imagesAt(log, GRAPHIC_FIRST_BOSS + 12), (std::vector<std::pair<int, int>>{{100, 100}}));
    // The image goes at the weak point's centre minus its radius: (100 + 66 - 16, 100 + 48 - 16) =
    // (150, 132).
    EXPECT_EQ(imagesAt(log, GRAPHIC_BROKEN_WEAK_POINT), (std::vector<std::pair<int, int>>{{150, 132}}));
    EXPECT_EQ(imagesAt(log, GRAPHIC_EXPLOSION), (std::vector<std::pair<int, int>>{{150, 132}}));
    EXPECT_EQ(p.destroyed, 1);
    EXPECT_EQ(p.exploding, 1);
    // Destroying a chained kind clears both chain flags.
    EXPECT_EQ(p.chainA, 0);
    EXPECT_EQ(p.chainB, 0);
    // Weak point and first part explosion each start the large blast.
    EXPECT_EQ(soundsStarted(log), (std::vector<int>{BLAST_SOUND, BLAST_SOUND}));
    // After one frame the part explosion counter already stands at 2.
    EXPECT_EQ(p.explosionFrame, 2);
    // bossDefeated is set in the same frame, while the stage is not yet cleared (see the payout
    // tests).
    EXPECT_EQ(play().bossDefeated, 1);
}

TEST_F(BossFight, AWeakPointExplosionShowsEachCellForItsFrames) {
    BossPart& p = placePart(0, 2, 100.0f, 100.0f);
    BossTarget& t = p.targets[0];  // the other weak point keeps the part alive
    t.destroyed = 1;
    t.explosionActive = 1;
    t.explosionFrame = 0;
    std::vector<int> cells;
    // Twenty-six draws. Cell 0 shows for four frames and cells 1 to 7 for three frames each, 4 + 7
    // x 3 = 25 frames, and the 26th draw shows nothing and ends the explosion.
    for (int frame = 0; frame <= 25; ++frame) {
        int cell = -1;
        for (const KitCall& call : callsOf(loggedDraw(), KitOp::DrawImageAt)) {
            // Only the eight explosion cells are read; the part and broken weak point images in
            // the same log are skipped.
            if (call.c >= GRAPHIC_EXPLOSION && call.c < GRAPHIC_EXPLOSION + 8) {
                EXPECT_EQ(call.a, 150);
                EXPECT_EQ(call.b, 132);
                cell = call.c - GRAPHIC_EXPLOSION;
            }
        }
        cells.push_back(cell);
    }
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7,
                                       7, 7, -1}));
    EXPECT_EQ(t.explosionActive, 0);
    EXPECT_EQ(t.explosionFrame, 26);
}

TEST_F(BossFight, ADestroyedPartPlaysTenExplosionsOverItsPicture) {
    // A real picture for kind 1, so the blasts scatter over 132 x 96.
    fixtures::TempFolder folder{"korvath-boss"};
    const std::string picture = folder.file("Boss01.bmp");
    // A 132 x 96 bitmap loaded through the kit replaces the fake boss handle, so drawBoss can read
    // a real picture size.
    ASSERT_TRUE(fixtures::writeBmp(picture, 132, 96, fixtures::numberedPixels(132, 96), 24));
    const int pictureHandle = LoadImageFile(picture.c_str(), 0);
    ASSERT_GE(pictureHandle, 0);
    game->graphicTable.handles[GRAPHIC_FIRST_BOSS] = pictureHandle;
    // Fractional corners show the truncation toward zero: 100.5 becomes 100 and -20.5 becomes -20,
    // not -21.
    BossPart& p = placePart(0, 1, 100.5f, -20.5f);
    p.targets[0].destroyed = 1;  // nothing live: the next draw takes it down
    for (int i = 0; i < 10; ++i) {
        // Two random values per blast, x then y. The first blast takes the upper bounds
        // themselves, 132 and 96; blast i takes 3i and 2i.
        HeadlessQueueRandom(i == 0 ? 132 : 3 * i);
        HeadlessQueueRandom(i == 0 ? 96 : 2 * i);
    }

    std::vector<int> soundFrames;
    std::vector<std::pair<int, int>> corners;
    std::vector<int> firstCells;
    std::vector<int> randomBounds;
    for (int frame = 0; frame < 181; ++frame) {
        const std::vector<KitCall> log = loggedDraw();
        // The part explodes for 180 draws, frames 0 to 179, and is no longer exploding on draw
        // 180.
        ASSERT_EQ(p.exploding, frame < 180 ? 1 : 0) << frame;
        // The picture is drawn on every draw, including the one that ends the explosion.
        EXPECT_EQ(imagesAt(log, pictureHandle).size(), 1u) << frame;
        if (!soundsStarted(log).empty()) {
            EXPECT_EQ(soundsStarted(log), std::vector<int>{BLAST_SOUND});
            soundFrames.push_back(frame);
        }
        for (const KitCall& call : callsOf(log, KitOp::RandomUpTo)) randomBounds.push_back(call.a);
        for (const KitCall& call : callsOf(log, KitOp::DrawImageAt)) {
            if (call.c >= GRAPHIC_EXPLOSION && call.c < GRAPHIC_EXPLOSION + 8) {
                // The first blast, before the second starts at frame 18: cell 0 once, then cells 1
                // to 7 twice each, 15 draws in all.
                if (frame < 18) firstCells.push_back(call.c - GRAPHIC_EXPLOSION);
                // A blast is drawn at the same corner on several frames, so only changes are
                // recorded, one entry per blast.
                if (corners.empty() || corners.back() != std::make_pair(call.a, call.b)) {
                    corners.emplace_back(call.a, call.b);
                }
            }
        }
    }
    EXPECT_EQ(p.explosionCount, 10);
    EXPECT_EQ(soundFrames, (std::vector<int>{0, 18, 36, 54, 72, 90, 108, 126, 144, 162}));
    EXPECT_EQ(firstCells, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}));
    // Each blast's corner: the random offsets from the truncated corner, up
    // to the picture's size, bounds included.
    ASSERT_EQ(corners.size(), 10u);
    EXPECT_EQ(corners[0], std::make_pair(100 + 132, -20 + 96));
    // Blast 4 took random values 3 x 4 = 12 and 2 x 4 = 8.
    EXPECT_EQ(corners[4], std::make_pair(100 + 12, -20 + 8));
    EXPECT_EQ(randomBounds.size(), 20u);
    for (size_t i = 0; i < randomBounds.size(); ++i) {
        // Each blast asks for x up to the picture's width, then y up to its height.
        EXPECT_EQ(randomBounds[i], i % 2 == 0 ? 132 : 96) << i;
    }
    // The part is gone from the next frame on.
    EXPECT_TRUE(imagesAt(loggedDraw(), pictureHandle).empty());
}

TEST_F(BossFight, AMissingPictureBlastsAtThePartsCorner) {
    // Fake handles have no picture: a 0 x 0 size.
    BossPart& p = placePart(0, 1, 100.5f, 50.0f);
    p.targets[0].destroyed = 1;
    const std::vector<KitCall> log = loggedDraw();
    const std::vector<KitCall> randoms = callsOf(log, KitOp::RandomUpTo);
    ASSERT_EQ(randoms.size(), 2u);
    // The random bounds come from the picture size, so both are 0 and the blast lands on the
    // truncated corner (100, 50).
    EXPECT_EQ(randoms[0].a, 0);
    EXPECT_EQ(randoms[1].a, 0);
    EXPECT_EQ(p.explosionX, 100);
    EXPECT_EQ(p.explosionY, 50);
}

TEST_F(BossFight, ABeatenBossDrawsAndAdvancesNothing) {
    BossPart& p = placePart(0, 1, 100.0f, 100.0f);
    p.exploding = 1;
    p.explosionFrame = 5;
    boss().defeated = 1;
    const std::vector<KitCall> log = loggedDraw();
    // A defeated boss makes no kit calls at all: no images, sounds or random draws, and its
    // explosion frame stays at 5.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(p.explosionFrame, 5);
}

// ---- The payout ----

TEST_F(BossFight, TheBossIsPaidOnceItsLastPartHasFinishedExploding) {
    play().stage = 1;
    play().bossFight = 1;
    play().bossPhase = 1;
    // Stage 1's boss, spawned as in play; its first weak point is shot down at hp 1, scoring 1000.
    spawnStageBoss(&boss(), &play());
    BossTarget& t = part(0).targets[0];
    t.hp = 1;
    play().bossTimeBonus = 300;
    play().score = 0;
    shotAt(0, t.x, t.y);
    bossFrame();
    EXPECT_EQ(play().bossDefeated, 1);
    EXPECT_EQ(play().stageCleared, 0);
    // The first frame plus 179 more covers the part's 180 exploding frames; the payout only comes
    // on the next frame.
    for (int frame = 1; frame < 180; ++frame) bossFrame();
    EXPECT_EQ(play().stageCleared, 0);
    EXPECT_EQ(play().bossFight, 1);
    bossFrame();
    EXPECT_EQ(play().stageCleared, 1);
    EXPECT_EQ(play().bossFight, 0);
    EXPECT_EQ(play().bossPhase, 0);
    EXPECT_EQ(game->hudState.tallyBossPoints, 5000);
    EXPECT_EQ(game->hudState.tallyTimeBonus, 300);
    // 5000 boss points plus 10 x 300 time bonus = 8000, added on top of the 1000 already scored.
    EXPECT_EQ(game->hudState.tallyTotal, 8000);
    EXPECT_EQ(play().score, 1000 + 8000);
    // The boss stays present and defeated after the payout, which is what keeps later frames from
    // paying again.
    EXPECT_EQ(boss().present, 1);
    EXPECT_EQ(boss().defeated, 1);

    // Later frames pay nothing more.
    play().bossFight = 1;
    for (int frame = 0; frame < 3; ++frame) bossFrame();
    EXPECT_EQ(play().score, 9000);
    EXPECT_EQ(play().bossFight, 1);
}

struct PayoutCase {
    int stage;
    int timeBonus;
    int lives;
    int scoreBefore;
    int expectedScore;
    int expectedLives;
};

TEST_F(BossFight, PayoutWithTimeBonusExtraLifeAndTheFinalLivesBonus) {
    const PayoutCase cases[] = {
        {1, 0, 2, 0, 5000, 2},
        // The final boss pays 99999 + 10 x bonus, then 10000 a life, counting
        // the life the payout's own extra-life test gave.
        {16, 7, 3, 0, 99999 + 70 + 30000, 3},
        {16, 7, 3, 950000, 950000 + 99999 + 70 + 40000, 4},
    };
    for (const PayoutCase& c : cases) {
        // Each case clears the cleared and defeated flags and the extend step, so check pays
        // afresh.
        resetBossState(&boss());
        play().stage = c.stage;
        play().stageCleared = 0;
        play().bossDefeated = 0;
        play().nextExtend = 1;
        play().lives = c.lives;
        spawnStageBoss(&boss(), &play());
        // All slots are marked destroyed, empty ones included, without any explosion running, so a
        // single check pays.
        for (BossPart& p : boss().parts) {
            p.destroyed = 1;  // every part down and done exploding
        }
        play().bossTimeBonus = c.timeBonus;
        play().score = c.scoreBefore;
        // check alone pays here, without any move or draw.
        check();
        SCOPED_TRACE(c.scoreBefore);
        // Stage 16 with lives 3 pays 99999 + 7 x 10 + 3 x 10000. From 950000 the payout also
        // crosses an extend step, lives become 4, and the lives bonus counts 4.
        EXPECT_EQ(play().score, c.expectedScore);
        EXPECT_EQ(play().lives, c.expectedLives);
        EXPECT_EQ(game->hudState.tallyTimeBonus, c.timeBonus);
    }
}

// No boss is spawned, so check finds nothing to defeat.
TEST_F(BossFight, WithoutABossNothingIsDefeated) {
    check();
    EXPECT_EQ(play().bossDefeated, 0);
    EXPECT_EQ(play().stageCleared, 0);
}

// ---- The ship against the bodies ----

struct BodyCase {
    int kind;
    float boxX, boxY;
    float shipX, shipY;
    bool touches;
};

// Kind 1 at (254, 100): a ship at (264, 148) is (10, 48) from the corner, exactly 24 = 16 + 8 from
// the small body circle at (34, 48), and is not touched; 0.1 closer, it is.
TEST_F(BossFight, TheShipTouchesBodyCirclesStrictlyWithinReach) {
    const BodyCase cases[] = {
        {1, 254, 100, 264.0f, 148.0f, false},
        {1, 254, 100, 264.1f, 148.0f, true},
        {1, 254, 100, 328.1f, 180.0f, true},   // (98, 80) from the corner, 23.9 away
        {1, 254, 100, 328.0f, 180.0f, false},  // 24 away
        {1, 254, 100, 320.0f, 196.0f, false},  // the gap below the weak point
        {3, 0, 0, -8.0f, 64.0f, false},        // a large circle: 40 is out of reach
        {3, 0, 0, -7.9f, 64.0f, true},
    };
    for (const BodyCase& c : cases) {
        resetBossState(&boss());
        placePart(1, c.kind, c.boxX, c.boxY);
        play().playerX = c.shipX;
        play().playerY = c.shipY;
        // Cleared before each case, so a touch in one case cannot carry over into the next.
        play().playerHit = 0;
        hitBossBodies(&boss(), &play());
        EXPECT_EQ(play().playerHit, c.touches ? 1 : 0) << c.shipX << " " << c.shipY;
    }
}

TEST_F(BossFight, DestroyedAndInactivePartsHaveNoBody) {
    placePart(0, 1, 254, 100);
    part(0).destroyed = 1;
    part(0).exploding = 1;
    placePart(1, 1, 254, 100);
    part(1).active = 0;
    // (66, 48) from either part's corner, on a body circle, yet neither part may touch the ship.
    play().playerX = 320.0f;
    play().playerY = 148.0f;
    play().playerHit = 0;
    hitBossBodies(&boss(), &play());
    EXPECT_EQ(play().playerHit, 0);
}

// ---- Chains ----

class BossChains : public BossFight {
protected:
    // Slot 0 a chained centre part, slot 1 a left satellite on chain A.
    void SetUp() override {
        // Kind 8's anchor A is (0, 64) from its corner, at (200, 164). Clearing the satellite's
        // chainB leaves only chain A to draw.
        BossFight::SetUp();
        placePart(0, 8, 200.0f, 100.0f);
        placePart(1, 13, 0.0f, 0.0f);
        part(1).chainB = 0;
    }
    void anchorAt(float x, float y) {
        // Moves only the satellite's chain A anchor; the centre's anchors stay where placePart put
        // them.
        part(1).anchorAX = x;
        part(1).anchorAY = y;
    }
};

TEST_F(BossChains, SixLinksRunFromTheSatelliteTowardsTheCentre) {
    // The satellite's anchor sits 100 to the left of the centre's anchor A, at (100, 164), so
    // every link lies on y 164.
    anchorAt(part(0).anchorAX - 100.0f, part(0).anchorAY);
    const std::vector<std::pair<int, int>> links = imagesAt(loggedDraw(), GRAPHIC_CHAIN_LINK);
    EXPECT_EQ(links, (std::vector<std::pair<int, int>>{
                         {116, 164}, {132, 164}, {148, 164}, {164, 164}, {180, 164}, {196, 164}}));
    EXPECT_EQ(part(1).chainAngle, 0.0f);
    EXPECT_EQ(part(1).chainLinks[5].x, 196.0f);

    // Straight up, 30 pixels: a step of 5.
    anchorAt(part(0).anchorAX, part(0).anchorAY + 30.0f);
    loggedDraw();
    // Straight up gives the float nearest pi/2. The stored link y values run from the satellite's
    // 194 down in steps of 30 / 6 = 5, and the sixth sits on the centre's anchor at 164.
    EXPECT_EQ(part(1).chainAngle, 1.5707964f);
    EXPECT_NEAR(part(1).chainLinks[0].y, 194.0f - 5.0f, 1e-4);
    EXPECT_NEAR(part(1).chainLinks[5].y, 194.0f - 30.0f, 1e-4);
}

TEST_F(BossChains, AnchorsOnOnePointStackTheLinks) {
    anchorAt(part(0).anchorAX, part(0).anchorAY);
    const std::vector<std::pair<int, int>> links = imagesAt(loggedDraw(), GRAPHIC_CHAIN_LINK);
    // Zero distance gives angle 0 and all six links on the shared point.
    EXPECT_EQ(links, (std::vector<std::pair<int, int>>(6, {200, 164})));
    EXPECT_EQ(part(1).chainAngle, 0.0f);
}

TEST_F(BossChains, NoChainOnceTheSatelliteIsDestroyed) {
    // The satellite falls: its flags go with it.
    part(1).targets[0].destroyed = 1;
    // The first draw takes the satellite down; only the second draw's log is read for links.
    draw();
    EXPECT_EQ(part(1).chainA, 0);
    EXPECT_TRUE(imagesAt(loggedDraw(), GRAPHIC_CHAIN_LINK).empty());
}

TEST_F(BossChains, NoChainOnceTheCentreIsDestroyed) {
    // The centre falls: a live satellite draws no chain either.
    for (BossTarget& t : part(0).targets) t.destroyed = 1;
    draw();
    // The satellite's own flag stays set; the missing chain comes from the fallen centre alone.
    EXPECT_EQ(part(1).chainA, 1);
    EXPECT_TRUE(imagesAt(loggedDraw(), GRAPHIC_CHAIN_LINK).empty());
}

// ---- Drawing order ----

TEST_F(BossFight, PartsDrawInSlotOrderEachWithItsChainsAndWrecksThenTheBlasts) {
    // Stage 15 with rush index 4 spawns a kind 8 centre in slot 0 and kind 13 satellites in slots
    // 1 and 2.
    play().stage = 15;
    play().bossRushIndex = 4;
    spawnStageBoss(&boss(), &play());
    part(2).targets[0].destroyed = 1;  // slot 2 falls in this draw
    part(2).targets[0].explosionActive = 1;
    part(0).targets[1].destroyed = 1;  // a wreck on the centre part
    std::vector<int> order;
    for (const KitCall& call : callsOf(loggedDraw(), KitOp::DrawImageAt)) order.push_back(call.c);
    const int centre = GRAPHIC_FIRST_BOSS + 7;
    const int satellite = GRAPHIC_FIRST_BOSS + 12;
    const int link = GRAPHIC_CHAIN_LINK;
    const int wreck = GRAPHIC_BROKEN_WEAK_POINT;
    // Each part draws its picture, then its chain links and its wrecks. Slot 2 still draws its
    // chain in the draw it falls in, and the blasts come last, after every part.
    EXPECT_EQ(order, (std::vector<int>{centre, wreck, satellite, link, link, link, link, link, link, satellite,
                                       link, link, link, link, link, link, wreck, GRAPHIC_EXPLOSION}));
}

TEST_F(BossFight, ThePlayFrameDrawsTheBossOverTheMapAndUnderTheShip) {
    play().stage = 1;
    // Loads stage 1 with the scroll already at its boss frame and the fight flag set.
    play().loadStageRequest = 1;
    play().stageFrame = STAGE_SCROLL_FRAMES;
    play().bossFight = 1;
    shipAt(320.0f, 400.0f);
    frames(60);  // the boss comes into view
    std::vector<int> order;
    for (const KitCall& call : callsOf(loggedFrame(), KitOp::DrawImageAt)) order.push_back(call.c);
    // Returns order.size() when the handle is missing, hence the ASSERT_LT below.
    const auto at = [&](int handle) { return std::find(order.begin(), order.end(), handle) - order.begin(); };
    const auto bossAt = at(GRAPHIC_FIRST_BOSS);
    ASSERT_LT(bossAt, static_cast<long>(order.size()));
    for (size_t i = 0; i < static_cast<size_t>(bossAt); ++i) {
        // Everything drawn before the boss is a map chip from either chip set.
        EXPECT_TRUE(order[i] >= GRAPHIC_FIRST_MAP_CHIP && order[i] < GRAPHIC_SECOND_MAP_CHIP + 256) << order[i];
    }
    EXPECT_GT(at(GRAPHIC_SHIP), bossAt);
}

}  // namespace
}  // namespace spine
