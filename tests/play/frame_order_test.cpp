// The order of the steps inside one play frame, each shown by what a step
// sees of the steps before it: stars spawn before they move, enemies fire
// before they fly, shots meet group members before the boss and the ship
// meet anything, the boss moves before the ship's collisions, items move
// before the ground releases new ones and are aged only after they moved,
// and the boss payout comes before the ground scrolls.
#include "spine_fixture.h"

#include <ostream>
#include <string>

#include "common/resource_indices.h"
#include "play/boss_parts.h"
#include "play/bosses.h"
#include "play/clock.h"

namespace spine {
namespace {

class FrameOrder : public SpineFixture {
protected:
    void SetUp() override {
        SpineFixture::SetUp();
        stillStars();
        shipAt(100, 400);
    }

    PowerUpItem& itemAt(int slot, float x, float y, int diagonal, float heading, int age) {
        PowerUpItem& item = game->powerUpItems.items[slot];
        item.active = 1;
        item.x = x;
        item.y = y;
        item.radius = 16;
        item.diagonal = diagonal;
        item.heading = heading;
        item.age = age;
        return item;
    }

    // Stage 1's boss fight under way, the map stopped at its end.
    void fightStageOneBoss() {
        play().stage = 1;
        play().stageFrame = STAGE_SCROLL_FRAMES;
        play().bossFight = 1;
        play().bossPhase = 1;
    }

    // The one ground target of an otherwise empty grid, from its tile code.
    GroundTarget& onlyGroundTarget(int row, int column, int code) {
        for (auto& cells : game->stageMap.tileGrid) {
            for (int& cell : cells) {
                cell = 255;
            }
        }
        game->stageMap.tileGrid[row][column] = code;
        clearGroundTargets(&game->groundTargets);
        buildGroundTargets(&game->stageMap, &game->groundTargets);
        GroundTarget& target = game->groundTargets.targets[0];
        EXPECT_EQ(target.active, 1);
        EXPECT_EQ(game->groundTargets.targets[1].active, 0);
        return target;
    }
};

TEST_F(FrameOrder, ANewStarMovesInTheFrameItAppears) {
    game->stageMap.stars[3] = Star{};  // the one free slot
    play().stageFrame = 0;             // stars spawn on even clock values
    HeadlessQueueRandom(100);          // x
    HeadlessQueueRandom(1);            // speed 2 + 1
    HeadlessQueueRandom(0);            // white
    const std::vector<KitCall> log = loggedFrame();
    const Star& star = game->stageMap.stars[3];
    ASSERT_EQ(star.active, 1);
    EXPECT_EQ(star.x, 100);
    EXPECT_EQ(star.y, -4 + 3);
    int drawn = 0;
    for (const KitCall& call : callsOf(log, KitOp::DrawCircleAt)) {
        if (call.a == 100) {
            EXPECT_EQ(call.b, -1);
            ++drawn;
        }
    }
    EXPECT_EQ(drawn, 1);
}

TEST_F(FrameOrder, AMemberFiresFromWhereItStoodBeforeItFlew) {
    game->sceneControl.difficulty = 2;
    game->enemyGroups.groupFireTimer = 61;
    shipAt(300, 400);
    EnemyGroupMember& member = memberAt(0, 0, 300, 100);
    member.kind = 13;
    member.age = 0;  // sinks 3 a frame
    HeadlessQueueRandom(0);  // the one flying member fires
    frame();
    // The bullet left (300, 100) straight down at the ship and flew 3; the
    // member sank 3 after it fired: both end the frame on one point.
    EXPECT_EQ(member.y, 103.0f);
    const EnemyBullet& bullet = game->enemyBullets.bullets[0];
    ASSERT_EQ(bullet.active, 1);
    EXPECT_FLOAT_EQ(bullet.heading, -1.5707964f);
    EXPECT_FLOAT_EQ(bullet.x, 300.0f);
    EXPECT_FLOAT_EQ(bullet.y, 103.0f);
    EXPECT_EQ(game->enemyGroups.groupFireTimer, 1);
}

TEST_F(FrameOrder, AMemberShotDownInAFrameNoLongerTouchesTheShipInIt) {
    play().lives = 2;
    shipAt(300, 300);
    // 20 above the ship: within the ship's 8 and the member's 16.
    EnemyGroupMember& member = memberAt(0, 0, 300, 280);
    // A shot just fired from the ship's centre: clear of the member until
    // its step of this frame takes it 16 up, 4 below the member.
    const PlayerShot& shot = shotAt(0, 300.0f, 300.0f);
    frame();
    EXPECT_EQ(member.gone, 1);
    EXPECT_EQ(member.explosionActive, 1);
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(play().score, 100);
    EXPECT_EQ(play().lives, 2);
    EXPECT_EQ(play().playerExplosionActive, 0);
    EXPECT_EQ(play().respawnDelay, 0);
}

TEST_F(FrameOrder, AShotReachingAMemberAndAWeakPointTakesTheMember) {
    fightStageOneBoss();
    // A kind 1 part standing still with its weak point at (320, 102), and
    // a member over the weak point.
    BossState& boss = game->bossState;
    setUpBossPart(&boss, 1, 0, 320, 150);
    BossTarget& weakPoint = boss.parts[0].targets[0];
    ASSERT_EQ(weakPoint.x, 320.0f);
    ASSERT_EQ(weakPoint.y, 102.0f);
    EnemyGroupMember& member = memberAt(0, 0, 320, 102);
    // The shot moves from 23 below both, out of reach, to 7 below both.
    const PlayerShot& shot = shotAt(0, 320.0f, 125.0f);
    frame();
    EXPECT_EQ(member.gone, 1);
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(weakPoint.hp, 50);
    EXPECT_EQ(play().score, 100);
}

TEST_F(FrameOrder, TheBossMovesBeforeTheShipIsTestedAgainstItsBody) {
    fightStageOneBoss();
    play().lives = 2;
    // A kind 1 part descending a pixel a frame, its box's top-left corner at
    // (254, 54): body circle (34, 80) is centred at (288, 134), 24 above the
    // ship, just out of reach until the part's step of this frame.
    BossState& boss = game->bossState;
    setUpBossPart(&boss, 1, 0, 320, 150);
    boss.parts[0].moveKind = MOVE_DESCEND_TO_96;
    shipAt(288, 158);
    frame();
    EXPECT_EQ(boss.parts[0].y1, 55.0f);
    EXPECT_EQ(play().lives, 1);
    EXPECT_EQ(play().playerExplosionActive, 1);
    EXPECT_EQ(play().playerHit, 0);
}

TEST_F(FrameOrder, TheBossPayoutFrameLetsTheGroundScrollOnce) {
    fightStageOneBoss();
    GroundTarget& target = onlyGroundTarget(290, 10, 0);
    const int y = target.y;
    // The beaten part plays the end of its last explosion: two frames, then
    // the frame in which it stops exploding pays the boss out.
    BossState& boss = game->bossState;
    spawnStageBoss(&boss, &play());
    BossPart& part = boss.parts[0];
    part.targets[0].destroyed = 1;
    part.destroyed = 1;
    part.exploding = 1;
    part.explosionCount = 9;
    part.explosionFrame = 17;
    frames(2);
    EXPECT_EQ(play().stageCleared, 0);
    EXPECT_EQ(target.y, y);

    frame();
    EXPECT_EQ(play().stageCleared, 1);
    EXPECT_EQ(game->hudState.tallyBossPoints, 5000);
    // The ground saw the fight over and scrolled; the clock, still at the
    // boss's stop, took the fight up again at the frame's end.
    EXPECT_EQ(target.y, y + 1);
    EXPECT_EQ(play().bossFight, 1);
    EXPECT_EQ(play().stageFrame, STAGE_SCROLL_FRAMES);

    frame();
    EXPECT_EQ(target.y, y + 1);
}

TEST_F(FrameOrder, AnItemStandsStillInTheFrameItsCarrierFalls) {
    GroundTarget& carrier = onlyGroundTarget(290, 10, 48);
    const int x = carrier.x;
    const int y = carrier.y + 1;  // scrolled once before the shot reaches it
    shotAt(0, static_cast<float>(x), static_cast<float>(y + 16));
    HeadlessQueueRandom(1);  // up-right
    const std::vector<KitCall> log = loggedFrame();
    const PowerUpItem& item = game->powerUpItems.items[0];
    ASSERT_EQ(item.active, 1);
    EXPECT_EQ(item.x, static_cast<float>(x));
    EXPECT_EQ(item.y, static_cast<float>(y));
    EXPECT_EQ(item.age, 1);
    EXPECT_EQ(imagesAt(log, GRAPHIC_ITEM), (std::vector<std::pair<int, int>>{{x - 16, y - 16}}));

    frame();
    EXPECT_NEAR(item.x, x + 2.1213f, 1e-3);
    EXPECT_NEAR(item.y, y - 2.1213f, 1e-3);
}

// An item at the left edge flying up-left: the bounce turns it up-right
// until the frame in which it is 1000 frames old when it moves.
struct LastBounceCase {
    int age;
    float wantX;  // after one frame
    int wantDiagonal;
};

void PrintTo(const LastBounceCase& c, std::ostream* out) { *out << "age " << c.age; }

class LastBounce : public FrameOrder, public ::testing::WithParamInterface<LastBounceCase> {};

TEST_P(LastBounce, TheItemIsTestedForItsBounceBeforeItIsAged) {
    const LastBounceCase& c = GetParam();
    PowerUpItem& item = itemAt(0, 16.0f, 200.0f, 2, 2.3561945f, c.age);
    frame();
    ASSERT_EQ(item.active, 1);
    EXPECT_NEAR(item.x, c.wantX, 1e-3);
    EXPECT_EQ(item.diagonal, c.wantDiagonal);
    EXPECT_EQ(item.age, c.age + 1);
}

INSTANTIATE_TEST_SUITE_P(Ages, LastBounce,
                         ::testing::Values(LastBounceCase{998, 16.0f + 2.1213f, 1},
                                           LastBounceCase{999, 16.0f + 2.1213f, 1},
                                           LastBounceCase{1000, 16.0f - 2.1213f, 2}),
                         [](const ::testing::TestParamInfo<LastBounceCase>& info) {
                             return "Age" + std::to_string(info.param.age);
                         });

}  // namespace
}  // namespace spine
