// The boss's records and set-up: the reset, one part of a kind from the kind
// table, and the bosses of every stage and of the rush.
#include "play/bosses.h"

#include <iterator>

#include "play/boss_kinds.h"
#include "play/boss_parts.h"
#include "play/play_state.h"

namespace {

// Each count of the kind table says how many of its entries are filled.
constexpr bool kindTableIsConsistent() {
    // Kinds run from 1 to BOSS_PART_KINDS and index the table directly, so entry 0 is not checked.
    // Loops over targets and body circles stop at the counts, so a filled entry past a count would
    // be ignored and an empty one inside it would be used. The static_assert below makes such an
    // edit fail to compile.
    for (int kind = 1; kind <= BOSS_PART_KINDS; ++kind) {
        const BossKindShape& shape = BOSS_KIND_SHAPES[kind];
        for (int i = 0; i < std::ssize(shape.targets); ++i) {
            if ((shape.targets[i].r != 0) != (i < shape.targetCount)) return false;
        }
        for (int i = 0; i < BOSS_KIND_MOST_BODY_CIRCLES; ++i) {
            if ((shape.body[i].r != 0) != (i < shape.bodyCount)) return false;
        }
    }
    return true;
}
static_assert(kindTableIsConsistent());

// A target with the large radius gets the large values, and any other radius gets the small ones.
// Each shot removes one hit point.
constexpr int SMALL_TARGET_HP = 50;
constexpr int LARGE_TARGET_HP = 100;
constexpr int SMALL_TARGET_SCORE = 1000;
constexpr int LARGE_TARGET_SCORE = 2000;

// One part of a set-up: a kind in a slot at a spawn point with its move
// kind, and which chain flag a satellite drops.
struct PartSetUp {
    // slot is the index in boss->parts. x and y are a spawn point that is moved by the shape's
    // left and top offsets. A 1 in clearChainA or clearChainB drops that chain after set-up.
    int kind;
    int slot;
    int x;
    int y;
    int moveKind;
    int clearChainA;
    int clearChainB;
};

struct BossSetUp {
    // Only the first partCount entries of parts are used. bossScore is paid when the boss is
    // beaten, and timeBonus is copied to play->bossTimeBonus.
    int partCount;
    PartSetUp parts[BOSS_PART_COUNT];
    int bossScore;
    int timeBonus;
};

// A boss of one part in slot 0 at (320, 0) that patrols.
constexpr BossSetUp single(int kind, int bossScore, int timeBonus) {
    return {1, {{kind, 0, 320, 0, MOVE_PATROL, 0, 0}}, bossScore, timeBonus};
}

// A pair of one kind side by side in slots 0 and 1.
constexpr BossSetUp pair(int kind, int leftX, int rightX, int moveKind, int bossScore, int timeBonus) {
    return {2, {{kind, 0, leftX, 0, moveKind, 0, 0}, {kind, 1, rightX, 0, moveKind, 0, 0}}, bossScore,
            timeBonus};
}

// A chained centre part in slot 0 and its two satellites: the left one keeps
// chain A, the right one chain B.
constexpr BossSetUp chained(int centreKind, int satelliteKind, int bossScore, int timeBonus) {
    return {3,
            {{centreKind, 0, 320, 0, MOVE_PATROL, 0, 0},
             {satelliteKind, 1, 120, 0, MOVE_TO_WAYPOINTS, 0, 1},
             {satelliteKind, 2, 520, 0, MOVE_TO_WAYPOINTS, 1, 0}},
            bossScore,
            timeBonus};
}

// Stages 1 to 16; stage 15 takes its bosses from the rush table.
constexpr BossSetUp STAGE_BOSSES[16] = {
    single(1, 5000, 1000),
    single(2, 6000, 2000),
    single(3, 7000, 2000),
    single(4, 8000, 3000),
    single(5, 10000, 4000),
    single(6, 11000, 4000),
    single(7, 12000, 5000),
    single(8, 13000, 5000),
    single(9, 14000, 6000),
    single(9, 14000, 6000),
    single(10, 15000, 7000),
    single(10, 15000, 7000),
    single(11, 16000, 8000),
    single(11, 16000, 8000),
    {},
    {4,
     {{15, 0, 320, -256, MOVE_DESCEND_TO_96, 0, 0},
      {16, 1, 320, -256, MOVE_DESCEND_TO_TOP, 0, 0},
      {17, 2, 98, 0, MOVE_SATELLITE_TO_96, 0, 1},
      {17, 3, 542, 0, MOVE_SATELLITE_TO_96, 1, 0}},
     99999,
     9999},
};

// Entry n is the boss of rush stop n, read through bossRushIndex, which counts from 1.
constexpr BossSetUp RUSH_BOSSES[BOSS_RUSH_BOSSES] = {
    pair(1, 160, 480, MOVE_PATROL_BY_PARITY, 10000, 2000),
    {3,
     {{2, 0, 320, 0, MOVE_PATROL, 0, 0},
      {1, 1, 160, 0, MOVE_DESCEND_PATROL, 0, 0},
      {1, 2, 480, 0, MOVE_DESCEND_PATROL, 0, 0}},
     16000,
     4000},
    pair(3, 160, 480, MOVE_DIAGONAL_BOUNCE, 14000, 4000),
    chained(8, 13, 15000, 7000),
    pair(6, 112, 528, MOVE_EDGE_LOOP, 22000, 8000),
    chained(9, 13, 16000, 8000),
    chained(10, 13, 17000, 9000),
    pair(9, 112, 528, MOVE_EDGE_LOOP, 28000, 9999),
    chained(12, 14, 21000, 9999),
    pair(11, 160, 480, MOVE_PATROL_BY_PARITY, 32000, 9999),
};

void setUpBoss(BossState* boss, PlayState* play, const BossSetUp& setUp) {
    // Each part is built from its kind first, and the move kind and chain drops must come after,
    // because setUpBossPart sets both chain flags from the shape. Slots not listed are not
    // touched; spawnStageBoss only gets here when present is 0, as resetBossState leaves it.
    for (int i = 0; i < setUp.partCount; ++i) {
        const PartSetUp& p = setUp.parts[i];
        setUpBossPart(boss, p.kind, p.slot, p.x, p.y);
        BossPart& part = boss->parts[p.slot];
        part.moveKind = p.moveKind;
        if (p.clearChainA == 1) part.chainA = 0;
        if (p.clearChainB == 1) part.chainB = 0;
    }
    boss->bossScore = setUp.bossScore;
    play->bossTimeBonus = setUp.timeBonus;
}

}  // namespace

void resetBossState(BossState* boss) {
    // After a reset the boss is absent and counts as defeated. Every part is marked destroyed, so
    // it is out of the fight, and is parked at -128 along with its targets.
    boss->present = 0;
    boss->defeated = 1;
    boss->bossScore = 0;
    for (BossPart& part : boss->parts) {
        part = BossPart{};
        part.destroyed = 1;
        part.x1 = part.y1 = part.x2 = part.y2 = -128.0f;
        part.explosionX = -128;
        part.explosionY = -128;
        for (BossTarget& target : part.targets) {
            target = BossTarget{};
            target.x = -128.0f;
            target.y = -128.0f;
            target.destroyed = 1;
        }
    }
}

void setUpBossPart(BossState* boss, int kind, int slot, int x, int y) {
    // present and defeated are set even for a kind out of range. Such a part gets only its flags
    // and phase 1, and keeps its earlier position.
    boss->present = 1;
    boss->defeated = 0;
    BossPart& part = boss->parts[slot];
    part.kind = kind;
    part.active = 1;
    part.destroyed = 0;
    part.movePhase = 1;
    if (!isKind(kind)) return;

    const BossKindShape& shape = BOSS_KIND_SHAPES[kind];
    // For example, a single boss at (320, 0) gets x1 = 320 + shape.left and x2 = x1 + shape.width.
    part.x1 = static_cast<float>(x + shape.left);
    part.y1 = static_cast<float>(y + shape.top);
    part.x2 = part.x1 + static_cast<float>(shape.width);
    part.y2 = part.y1 + static_cast<float>(shape.height);
    for (int i = 0; i < shape.gunCount; ++i) {
        part.guns[i] = BossGun{1, shape.guns[i].x, shape.guns[i].y};
    }
    part.chainA = shape.chained;
    part.chainB = shape.chained;
    if (shape.chained == 1) {
        part.anchorAX = part.x1 + static_cast<float>(shape.anchorA.x);
        part.anchorAY = part.y1 + static_cast<float>(shape.anchorA.y);
        part.anchorBX = part.x1 + static_cast<float>(shape.anchorB.x);
        part.anchorBY = part.y1 + static_cast<float>(shape.anchorB.y);
    } else {
        part.anchorAX = part.anchorAY = part.anchorBX = part.anchorBY = 0.0f;
    }
    for (int i = 0; i < shape.targetCount; ++i) {
        const BossCircle& circle = shape.targets[i];
        BossTarget& target = part.targets[i];
        // Weak points are placed relative to the part's top-left corner, like the body circles.
        const bool large = circle.r == BOSS_LARGE_RADIUS;
        target.x = part.x1 + static_cast<float>(circle.x);
        target.y = part.y1 + static_cast<float>(circle.y);
        target.active = 1;
        target.destroyed = 0;
        target.radius = circle.r;
        target.hp = large ? LARGE_TARGET_HP : SMALL_TARGET_HP;
        target.score = large ? LARGE_TARGET_SCORE : SMALL_TARGET_SCORE;
    }
}

BossState* spawnStageBoss(BossState* boss, PlayState* play) {
    // A boss that is already present is left alone, and the same pointer is returned in every
    // case. The rush stage is tested first; any other stage outside FIRST_STAGE to STAGE_COUNT
    // sets up nothing.
    if (boss->present != 0) return boss;
    if (play->stage == BOSS_RUSH_STAGE) {
        spawnBossRushBoss(boss, play);
    } else if (play->stage >= FIRST_STAGE && play->stage <= STAGE_COUNT) {
        setUpBoss(boss, play, STAGE_BOSSES[play->stage - 1]);
    }
    return boss;
}

void spawnBossRushBoss(BossState* boss, PlayState* play) {
    // An index outside 1 to BOSS_RUSH_BOSSES sets up nothing. advanceStage raises the index after
    // each rush stop until it equals BOSS_RUSH_BOSSES.
    if (play->bossRushIndex >= 1 && play->bossRushIndex <= BOSS_RUSH_BOSSES) {
        setUpBoss(boss, play, RUSH_BOSSES[play->bossRushIndex - 1]);
    }
}
