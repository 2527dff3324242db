/*
 * Runs a multi-part boss: it sets the boss up from per-stage and boss-rush tables, moves each
 * part, takes damage from player shots and body contact, draws it, and pays out when it is beaten.
 * setUpBoss calls setUpBossPart once for each listed part, which lays out the part's box, guns,
 * chain anchors and weak points from BOSS_KIND_SHAPES. Each frame, moveBossParts dispatches on a
 * part's moveKind, with movePhase as that kind's state. drawBoss draws the parts and then runs
 * updateBossPartDestruction, which marks emptied parts destroyed and plays their blasts.
 * checkBossDefeated pays out only after no part fights or explodes, then clearDefeatedBoss parks
 * the parts; BossWaypoints carries the shared waypoints and the last measured image size.
 */
#include "play/bosses.h"

#include <cmath>
#include <cstdlib>

#include "play/boss_kinds.h"
#include "play/hud.h"
#include "play/play_kit.h"
#include "play/play_math.h"
#include "play/play_state.h"
#include "play/scoring.h"
#include "play/shots.h"

namespace {

// Each count of the kind table says how many of its entries are filled.
constexpr bool kindTableIsConsistent() {
    // Only kinds 1 to BOSS_PART_KINDS are checked, so entry 0 of the shape table is never tested;
    // the rule is that a radius is non-zero for exactly the first `count` entries.
    for (int kind = 1; kind <= BOSS_PART_KINDS; ++kind) {
        const BossKindShape& shape = BOSS_KIND_SHAPES[kind];
        for (int i = 0; i < 8; ++i) {
            if ((shape.targets[i].r != 0) != (i < shape.targetCount)) return false;
        }
        for (int i = 0; i < BOSS_KIND_MOST_BODY_CIRCLES; ++i) {
            if ((shape.body[i].r != 0) != (i < shape.bodyCount)) return false;
        }
    }
    return true;
}
// Evaluated at compile time, so a table edit that breaks the filled-prefix rule stops the build
// instead of leaving setUpBossPart or hitBossBodies reading a half-filled entry.
static_assert(kindTableIsConsistent());

// A weak point whose radius equals BOSS_LARGE_RADIUS gets the large values and any other radius
// the small ones; each shot removes one hp, so a large point takes 100 hits.
constexpr int SMALL_TARGET_HP = 50;
constexpr int LARGE_TARGET_HP = 100;
constexpr int SMALL_TARGET_SCORE = 1000;
constexpr int LARGE_TARGET_SCORE = 2000;

// Added once, only on FINAL_STAGE, as lives times this value; for example 3 lives give 30000.
constexpr int FINAL_LIVES_BONUS = 10000;
// The payout is bossScore plus ten times the time bonus; for stage 1 that is 5000 + 10 * 1000 =
// 15000.
constexpr int TIME_BONUS_RATE = 10;

// A destroyed part shows this many blasts one after another before exploding is cleared.
constexpr int BOSS_PART_EXPLOSIONS = 10;
// Frames 2 to 16 draw cell (frame - 1) / 2, so cells 0 to 7; frame 17 draws nothing and frame 18
// starts the next blast, so one blast takes 18 calls and ten take about 180.
constexpr int PART_EXPLOSION_LAST_DRAWN = 16;
constexpr int PART_EXPLOSION_FRAMES = 18;

// Stored in BossPart::moveKind and read only by dispatchBossMove; 0, which clearDefeatedBoss sets,
// and any unlisted value leave the part still.
constexpr int MOVE_PATROL = 1;
constexpr int MOVE_PATROL_BY_PARITY = 2;
constexpr int MOVE_DESCEND_PATROL = 3;
constexpr int MOVE_DIAGONAL_BOUNCE = 4;
constexpr int MOVE_EDGE_LOOP = 5;
constexpr int MOVE_TO_WAYPOINTS = 6;
constexpr int MOVE_DESCEND_TO_96 = 7;
constexpr int MOVE_DESCEND_TO_TOP = 8;
// Moves exactly like MOVE_DESCEND_TO_96; only the kind number differs.
constexpr int MOVE_SATELLITE_TO_96 = 9;

constexpr float SCREEN_RIGHT = 640.0f;
constexpr float SCREEN_BOTTOM = 480.0f;
constexpr float PATROL_SPEED = 4.0f;
constexpr float HEADING_SPEED = 3.0f;
// Headings are angles in radians measured with y pointing up, because stepAlongHeading negates the
// sine; pi/4 therefore moves right and up on screen, and 3pi/4 left and up.
constexpr float UP_RIGHT = 0.7853982f;
constexpr float UP_LEFT = 2.3561945f;
// A part counts as arrived when its truncated top-left corner is within 5 pixels of the waypoint
// on both axes.
constexpr int WAYPOINT_REACH = 5;

// Guards every index into BOSS_KIND_SHAPES and every graphic offset computed from a kind.
bool isKind(int kind) {
    return kind >= 1 && kind <= BOSS_PART_KINDS;
}

bool isLive(const BossTarget& target) {
    return target.active == 1 && target.destroyed == 0;
}

bool inFight(const BossPart& part) {
    return part.active == 1 && part.destroyed == 0;
}

// One part of a set-up: a kind in a slot at a spawn point with its move
// kind, and which chain flag a satellite drops.
struct PartSetUp {
    int kind;
    int slot;
    int x;
    int y;
    int moveKind;
    int clearChainA;
    int clearChainB;
};

// Entries past partCount are never read; bossScore goes to the boss and timeBonus to PlayState,
// and both are read back in checkBossDefeated.
struct BossSetUp {
    int partCount;
    PartSetUp parts[BOSS_PART_COUNT];
    int bossScore;
    int timeBonus;
};

// A boss of one part in slot 0 at (320, 0) that patrols.
constexpr BossSetUp single(int kind, int bossScore, int timeBonus) {
    // The spawn point is the part's reference point, and setUpBossPart adds the shape's left and
    // top offsets to it.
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
    // Slot 1 is odd and slot 2 even, so with waypointOf the left satellite roams the left half and
    // the right one the right half.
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

// Indexed by bossRushIndex - 1 in spawnBossRushBoss. In the second entry, slot 2 is even and so
// descends 3 pixels a frame to 192, while slot 1 descends 2 pixels a frame to 96.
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

// The chain flags are cleared after setUpBossPart has set them from the shape; doing it first
// would let the shape's value overwrite the clear. Slots not listed keep their earlier state, and
// a set-up with partCount 0 changes only the score and the time bonus.
void setUpBoss(BossState* boss, PlayState* play, const BossSetUp& setUp) {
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

// ---- Movement ----

void shiftPart(BossPart* part, float dx, float dy) {
    // The box, both anchors and the active weak points move together, so their offsets from x1, y1
    // stay fixed; body circles need no shift because hitBossBodies recomputes them from x1, y1.
    part->x1 += dx;
    part->x2 += dx;
    part->anchorAX += dx;
    part->anchorBX += dx;
    part->y1 += dy;
    part->y2 += dy;
    part->anchorAY += dy;
    part->anchorBY += dy;
    for (BossTarget& target : part->targets) {
        if (target.active == 1) {
            target.x += dx;
            target.y += dy;
        }
    }
}

void stepAlongHeading(BossPart* part) {
    // Moves 3 pixels along the heading, with y negated for screen coordinates; at UP_RIGHT that is
    // about 2.12 right and 2.12 up.
    shiftPart(part, HEADING_SPEED * cosRounded(part->heading), -HEADING_SPEED * sinRounded(part->heading));
}

bool isEvenSlot(int slot) {
    return slot % 2 == 0;
}

// Phases 2 and 3 of the patrols: left to the screen's left edge, then right
// to its right edge.
void patrol(BossPart* part) {
    // Any other phase does nothing here. The edge test comes after the shift, so a part can pass
    // the edge by up to 4 pixels before it turns.
    if (part->movePhase == 2) {
        shiftPart(part, -PATROL_SPEED, 0.0f);
        if (part->x1 <= 0.0f) part->movePhase = 3;
    } else if (part->movePhase == 3) {
        shiftPart(part, PATROL_SPEED, 0.0f);
        if (part->x2 >= SCREEN_RIGHT) part->movePhase = 2;
    }
}

// The entry common to most move kinds: one pixel down a frame until the
// part's top reaches `top`; true in the frame it does.
bool enterDownTo(BossPart* part, float top) {
    // The shift comes before the test, so a part already at `top` still moves down one pixel in
    // its first frame.
    shiftPart(part, 0.0f, 1.0f);
    return part->y1 >= top;
}

void moveBossPatrol(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1) {
        // The start direction, phase 2 (left) or 3 (right), is 2 plus whatever RandomUpTo(1)
        // returns.
        if (enterDownTo(part, 0.0f)) part->movePhase = 2 + RandomUpTo(1);
        return;
    }
    patrol(part);
}

void moveBossPatrolByParity(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1) {
        // The rush pairs start at 160 and 480, so slot 0 heads left and slot 1 heads right,
        // mirroring each other.
        if (enterDownTo(part, 0.0f)) part->movePhase = isEvenSlot(slot) ? 2 : 3;
        return;
    }
    patrol(part);
}

// Even slots come down three pixels a frame to 192, odd ones two to 96; the
// end is an equality, so a part must start where whole steps land on it.
void moveBossDescendPatrol(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1) {
        const bool even = isEvenSlot(slot);
        shiftPart(part, 0.0f, even ? 3.0f : 2.0f);
        // The even part then patrols starting leftward (phase 2) and the odd part starting
        // rightward (phase 3).
        if (part->y1 == (even ? 192.0f : 96.0f)) part->movePhase = even ? 2 : 3;
        return;
    }
    patrol(part);
}

// leftward and upward choose which side edge and which end edge a phase tests, and xTurn and yTurn
// are the phases used when that test holds.
struct BounceRule {
    float heading;
    int xTurn;  // the phase after the side test
    int yTurn;  // the phase after the top or bottom test
    bool leftward;
    bool upward;
};

// Phases 2 up-right, 3 up-left, 4 down-right, 5 down-left.
constexpr BounceRule BOUNCE[6] = {
    {},
    {},
    {UP_RIGHT, 3, 4, false, true},
    {UP_LEFT, 2, 5, true, true},
    {-UP_RIGHT, 5, 2, false, false},
    {-UP_LEFT, 4, 3, true, false},
};

// Changing the phase through here keeps heading matched to it.
void setBouncePhase(BossPart* part, int phase) {
    part->movePhase = phase;
    part->heading = BOUNCE[phase].heading;
}

void moveBossDiagonalBounce(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1) {
        if (enterDownTo(part, 0.0f)) {
            // Slot 0 starts down-left and every other slot down-right, and the first diagonal step
            // happens in the entry frame.
            setBouncePhase(part, slot == 0 ? 5 : 4);
            stepAlongHeading(part);
        }
        return;
    }
    // Keeps BOUNCE from being indexed with a phase that has no rule.
    if (part->movePhase < 2 || part->movePhase > 5) return;
    // Only the first edge that holds turns the part.
    const BounceRule& rule = BOUNCE[part->movePhase];
    // In a corner, both tests can hold; the side test wins, and the end edge is handled on a later
    // frame.
    const bool atSide = rule.leftward ? part->x1 <= 0.0f : part->x2 >= SCREEN_RIGHT;
    const bool atEnd = rule.upward ? part->y1 <= 0.0f : part->y2 >= SCREEN_BOTTOM;
    if (atSide) {
        setBouncePhase(part, rule.xTurn);
    } else if (atEnd) {
        setBouncePhase(part, rule.yTurn);
    }
    // The step follows any turn, so the part moves along its new heading in the same frame it
    // turns.
    stepAlongHeading(part);
}

// Clockwise around the screen's edges.
void moveBossEdgeLoop(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    switch (part->movePhase) {
        case 1:
            // Slot 0 starts rightward along the top; other slots start downward from wherever they
            // entered.
            if (enterDownTo(part, 0.0f)) part->movePhase = slot == 0 ? 2 : 3;
            break;
        case 2:
            shiftPart(part, PATROL_SPEED, 0.0f);
            if (part->x2 >= SCREEN_RIGHT) part->movePhase = 3;
            break;
        case 3:
            shiftPart(part, 0.0f, PATROL_SPEED);
            if (part->y2 >= SCREEN_BOTTOM) part->movePhase = 4;
            break;
        case 4:
            shiftPart(part, -PATROL_SPEED, 0.0f);
            if (part->x1 <= 0.0f) part->movePhase = 5;
            break;
        case 5:
            shiftPart(part, 0.0f, -PATROL_SPEED);
            if (part->y1 <= 0.0f) part->movePhase = 2;
            break;
        default:
            break;
    }
}

// Odd slots roam the left of the screen, even slots the right; the parts of
// one parity share one waypoint.
void waypointOf(int slot, const BossWaypoints* waypoints, int* x, int* y) {
    *x = isEvenSlot(slot) ? waypoints->evenWaypointX : waypoints->oddWaypointX;
    *y = isEvenSlot(slot) ? waypoints->evenWaypointY : waypoints->oddWaypointY;
}

// Only the waypoint of the part's parity is redrawn. Even x is 288 plus RandomUpTo(220) and odd x
// is RandomUpTo(220) alone, so the two halves are offset by 288; y is RandomUpTo(144) for both.
void pickWaypoint(int slot, BossPart* part, BossWaypoints* waypoints) {
    constexpr int rangeX = 220;
    constexpr int rangeY = 144;
    constexpr int evenLeft = 288;
    if (isEvenSlot(slot)) {
        waypoints->evenWaypointX = RandomUpTo(rangeX) + evenLeft;
        waypoints->evenWaypointY = RandomUpTo(rangeY);
    } else {
        waypoints->oddWaypointX = RandomUpTo(rangeX);
        waypoints->oddWaypointY = RandomUpTo(rangeY);
    }
    int x = 0;
    int y = 0;
    waypointOf(slot, waypoints, &x, &y);
    const float ddx = static_cast<float>(x) - part->x1;
    const float ddy = static_cast<float>(y) - part->y1;
    // The sign of y is flipped as in stepAlongHeading, so stepping along this heading moves the
    // top-left corner toward the waypoint.
    part->heading = static_cast<float>(std::atan2(static_cast<double>(-ddy), static_cast<double>(ddx)));
}

// The heading is fixed when a waypoint is picked, so the part flies straight at 3 pixels a frame
// and lands within the 5-pixel reach instead of stepping over it.
void moveBossToWaypoints(int slot, BossState* boss, BossWaypoints* waypoints) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1) {
        if (enterDownTo(part, 0.0f)) {
            part->movePhase = 2;
            pickWaypoint(slot, part, waypoints);
            stepAlongHeading(part);
        }
        return;
    }
    if (part->movePhase != 2) return;
    int x = 0;
    int y = 0;
    waypointOf(slot, waypoints, &x, &y);
    // Widened to long long so the difference of two ints cannot overflow before llabs.
    const long long offX = static_cast<long long>(truncateToInt(part->x1)) - x;
    const long long offY = static_cast<long long>(truncateToInt(part->y1)) - y;
    if (std::llabs(offX) <= WAYPOINT_REACH && std::llabs(offY) <= WAYPOINT_REACH) {
        pickWaypoint(slot, part, waypoints);
    }
    stepAlongHeading(part);
}

// A one-time descent; in phase 2 the part stays where it stopped.
void moveBossDescendTo96(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1 && enterDownTo(part, 96.0f)) part->movePhase = 2;
}

void moveBossDescendToTop(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1 && enterDownTo(part, 0.0f)) part->movePhase = 2;
}

// The slot, not a part pointer, is passed on because several move kinds choose a direction or
// waypoint by slot or parity.
void dispatchBossMove(int slot, BossState* boss, BossWaypoints* waypoints) {
    switch (boss->parts[slot].moveKind) {
        case MOVE_PATROL:
            moveBossPatrol(slot, boss);
            break;
        case MOVE_PATROL_BY_PARITY:
            moveBossPatrolByParity(slot, boss);
            break;
        case MOVE_DESCEND_PATROL:
            moveBossDescendPatrol(slot, boss);
            break;
        case MOVE_DIAGONAL_BOUNCE:
            moveBossDiagonalBounce(slot, boss);
            break;
        case MOVE_EDGE_LOOP:
            moveBossEdgeLoop(slot, boss);
            break;
        case MOVE_TO_WAYPOINTS:
            moveBossToWaypoints(slot, boss, waypoints);
            break;
        case MOVE_DESCEND_TO_96:
        case MOVE_SATELLITE_TO_96:
            moveBossDescendTo96(slot, boss);
            break;
        case MOVE_DESCEND_TO_TOP:
            moveBossDescendToTop(slot, boss);
            break;
        default:
            break;
    }
}

// ---- Drawing ----

void drawAt(const GraphicTable* graphics, int index, float x, float y) {
    drawImage(graphics, index, truncateToInt(x), truncateToInt(y));
}

// Only satellite kinds draw chains, each from the satellite toward slot 0, so the centre part
// draws none itself.
bool drawsOwnChains(int kind) {
    constexpr int firstSatellite = 13;
    constexpr int secondSatellite = 14;
    constexpr int finalSatellite = 17;
    return kind == firstSatellite || kind == secondSatellite || kind == finalSatellite;
}

// Six links from the part's anchor towards slot 0's, one sixth of the
// distance apart; each link is drawn from its top-left corner.
void drawChain(const GraphicTable* graphics, BossPart* part, float anchorX, float anchorY, float centreX,
               float centreY) {
    const float ddx = centreX - anchorX;
    const float ddy = centreY - anchorY;
    part->chainAngle = static_cast<float>(std::atan2(static_cast<double>(-ddy), static_cast<double>(ddx)));
    const float squared = ddx * ddx + ddy * ddy;
    const float length = static_cast<float>(std::sqrt(static_cast<double>(squared)));
    // The length is truncated and divided as an int, so the links can fall short of the centre;
    // for a length of 100 and 6 links the step is 16, and the last link sits at 96.
    const float step = static_cast<float>(truncateToInt(length) / BOSS_CHAIN_LINKS);
    const float c = cosRounded(part->chainAngle);
    const float s = sinRounded(part->chainAngle);
    // Besides drawing, this records each link's position in the part's chainLinks and the angle in
    // chainAngle.
    for (int k = 1; k <= BOSS_CHAIN_LINKS; ++k) {
        BossChainLink& link = part->chainLinks[k - 1];
        link.x = anchorX + c * step * static_cast<float>(k);
        link.y = anchorY - s * step * static_cast<float>(k);
        drawAt(graphics, GRAPHIC_CHAIN_LINK, link.x, link.y);
    }
}

// A destroyed point is drawn by its radius, centred by offsetting half the picture size, 16 or 32;
// parked points have radius 0, so they match neither case and are not drawn.
void drawBrokenTargets(const GraphicTable* graphics, const BossPart& part) {
    for (const BossTarget& target : part.targets) {
        if (target.destroyed != 1) continue;
        if (target.radius == BOSS_SMALL_RADIUS) {
            drawAt(graphics, GRAPHIC_BROKEN_WEAK_POINT, target.x - 16.0f, target.y - 16.0f);
        } else if (target.radius == BOSS_LARGE_RADIUS) {
            drawAt(graphics, GRAPHIC_TESSVANE, target.x - 32.0f, target.y - 32.0f);
        }
    }
}

// A part in the fight whose weak points are all gone is destroyed: it starts
// exploding and no chain runs to or from it any more.
void checkBossParts(BossState* boss) {
    // Runs before the blasts are updated, so a part emptied by this frame's shots starts exploding
    // in the same frame; clearing its chain flags also removes every chain drawn toward it.
    for (BossPart& part : boss->parts) {
        if (!inFight(part)) continue;
        bool anyLive = false;
        for (const BossTarget& target : part.targets) {
            anyLive = anyLive || isLive(target);
        }
        if (!anyLive) {
            part.destroyed = 1;
            part.exploding = 1;
            part.chainA = 0;
            part.chainB = 0;
        }
    }
}

}  // namespace

// present 0 lets spawnStageBoss set up the next boss; defeated 1 keeps moveBossParts and drawBoss
// idle until then. Each part and weak point is parked at -128 and marked destroyed.
void resetBossState(BossState* boss) {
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

// present stays 1, so spawnStageBoss does nothing until resetBossState runs. Weak points stay
// active but destroyed with radius 0, so they are neither live nor drawn as broken.
void clearDefeatedBoss(BossState* boss) {
    boss->present = 1;
    boss->defeated = 1;
    boss->bossScore = 0;
    // The parts' flags and explosions play on; everything else is parked.
    for (BossPart& part : boss->parts) {
        part.kind = 0;
        part.x1 = part.y1 = part.x2 = part.y2 = -128.0f;
        for (BossGun& gun : part.guns) {
            gun = BossGun{};
        }
        part.moveKind = 0;
        part.movePhase = 0;
        part.heading = 0.0f;
        part.chainA = 0;
        part.chainB = 0;
        part.anchorAX = part.anchorAY = part.anchorBX = part.anchorBY = 0.0f;
        part.chainAngle = 0.0f;
        for (BossChainLink& link : part.chainLinks) {
            link = BossChainLink{};
        }
        part.fireTimer = 0;
        for (BossTarget& target : part.targets) {
            target.x = -128.0f;
            target.y = -128.0f;
            target.radius = 0;
            target.active = 1;
            target.destroyed = 1;
            target.hp = 0;
            target.score = 0;
        }
    }
}

// The box is the spawn point plus the shape's left and top offsets, extended by width and height;
// anchors and weak points are placed relative to that corner. For example, a spawn x of 320 with
// left -64 gives x1 = 256.
void setUpBossPart(BossState* boss, int kind, int slot, int x, int y) {
    boss->present = 1;
    boss->defeated = 0;
    BossPart& part = boss->parts[slot];
    part.kind = kind;
    part.active = 1;
    part.destroyed = 0;
    part.movePhase = 1;
    // With a kind outside the table, the part is already marked present and in its fight but keeps
    // its old box and weak points.
    if (!isKind(kind)) return;

    const BossKindShape& shape = BOSS_KIND_SHAPES[kind];
    part.x1 = static_cast<float>(x + shape.left);
    part.y1 = static_cast<float>(y + shape.top);
    part.x2 = part.x1 + static_cast<float>(shape.width);
    part.y2 = part.y1 + static_cast<float>(shape.height);
    // Only the first gunCount guns are written; the rest keep earlier values.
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

// Does nothing while present is set, so repeated calls set up only one boss until a reset. A stage
// that is neither the rush stage nor in range leaves the boss empty.
BossState* spawnStageBoss(BossState* boss, PlayState* play) {
    if (boss->present != 0) return boss;
    if (play->stage == BOSS_RUSH_STAGE) {
        spawnBossRushBoss(boss, play);
    } else if (play->stage >= FIRST_STAGE && play->stage <= STAGE_COUNT) {
        setUpBoss(boss, play, STAGE_BOSSES[play->stage - 1]);
    }
    return boss;
}

void spawnBossRushBoss(BossState* boss, PlayState* play) {
    // bossRushIndex is 1-based; any value outside 1 to BOSS_RUSH_BOSSES is ignored, and present is
    // not checked here.
    if (play->bossRushIndex >= 1 && play->bossRushIndex <= BOSS_RUSH_BOSSES) {
        setUpBoss(boss, play, RUSH_BOSSES[play->bossRushIndex - 1]);
    }
}

void moveBossParts(BossState* boss, BossWaypoints* waypoints) {
    if (boss->present != 1 || boss->defeated != 0) return;
    for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
        const BossPart& part = boss->parts[slot];
        // Exploding parts are frozen where they were destroyed, so their blasts stay over their
        // picture.
        if (inFight(part) && part.exploding == 0) {
            dispatchBossMove(slot, boss, waypoints);
        }
    }
}

void hitBossTargets(BossState* boss, PlayState* play, PlayerShots* shots, const SoundTable* sounds) {
    bool destroyedOne = false;
    for (BossPart& part : boss->parts) {
        // Parts are tested by active and exploding only; a destroyed part's points are all
        // destroyed, so the per-target check skips them.
        if (part.active != 1 || part.exploding != 0) continue;
        for (BossTarget& target : part.targets) {
            for (PlayerShot& shot : shots->shots) {
                // Once a point is destroyed by an earlier shot in this loop, later overlapping
                // shots skip it and keep flying.
                if (target.destroyed != 0 ||
                    !circlesTouch(target.x, target.y, target.radius, shot.x, shot.y, shot.radius)) {
                    continue;
                }
                // Every touching shot is consumed and takes exactly one hp, whether or not it
                // finishes the point.
                clearPlayerShot(&shot);
                --target.hp;
                if (target.hp > 0) {
                    playSound(sounds, SOUND_HIT);
                    continue;
                }
                playSound(sounds, SOUND_LARGE_EXPLOSION);
                target.hp = 0;
                target.destroyed = 1;
                target.explosionActive = 1;
                target.explosionFrame = 0;
                play->score += target.score;
                destroyedOne = true;
            }
        }
    }
    // Tested once after all hits, so several points scored in one frame give one extra-life check.
    if (destroyedOne) testExtraLife(play);
}

void drawBoss(const GraphicTable* graphics, BossWaypoints* waypoints, BossState* boss, const SoundTable* sounds) {
    if (boss->defeated != 0) return;
    for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
        const BossPart& part = boss->parts[slot];
        // Destroyed parts keep being drawn while their blasts play; parts are drawn in slot order,
        // so higher slots cover lower ones.
        if (!inFight(part) && part.exploding != 1) continue;
        if (isKind(part.kind)) {
            drawAt(graphics, GRAPHIC_FIRST_BOSS + part.kind - 1, part.x1, part.y1);
            if (drawsOwnChains(part.kind)) drawBossChains(boss, slot, graphics);
        }
        drawBrokenTargets(graphics, part);
    }
    drawBossTargetExplosions(boss, graphics);
    // Part destruction advances only through this call, so it stops whenever drawBoss returns
    // early because the boss is defeated.
    updateBossPartDestruction(boss, waypoints, graphics, sounds);
}

void drawBossChains(BossState* boss, int slot, const GraphicTable* graphics) {
    const BossPart& centre = boss->parts[0];
    BossPart* part = &boss->parts[slot];
    // Both ends must still hold the flag, so destroying slot 0 clears every chain at once.
    if (centre.chainA == 1 && part->chainA == 1) {
        drawChain(graphics, part, part->anchorAX, part->anchorAY, centre.anchorAX, centre.anchorAY);
    }
    if (centre.chainB == 1 && part->chainB == 1) {
        drawChain(graphics, part, part->anchorBX, part->anchorBY, centre.anchorBX, centre.anchorBY);
    }
}

void drawBossTargetExplosions(BossState* boss, const GraphicTable* graphics) {
    for (BossPart& part : boss->parts) {
        for (BossTarget& target : part.targets) {
            if (target.explosionActive != 1) continue;
            // The frame after EXPLOSION_LAST_FRAME only clears the flag; the counter still rises
            // in that call.
            if (target.explosionFrame <= EXPLOSION_LAST_FRAME) {
                drawAt(graphics, GRAPHIC_EXPLOSION + explosionCell(target.explosionFrame), target.x - 16.0f,
                       target.y - 16.0f);
            } else {
                target.explosionActive = 0;
            }
            raiseSaturating(&target.explosionFrame);
        }
    }
}

void updateBossPartDestruction(BossState* boss, BossWaypoints* waypoints, const GraphicTable* graphics,
                               const SoundTable* sounds) {
    checkBossParts(boss);
    for (BossPart& part : boss->parts) {
        if (part.exploding != 1) continue;
        if (part.explosionCount >= BOSS_PART_EXPLOSIONS) {
            part.exploding = 0;
        } else if (part.explosionFrame == 0) {
            // A new blast somewhere over the part's picture; its corner may
            // reach the picture's right and bottom edges.
            playSound(sounds, SOUND_LARGE_EXPLOSION);
            // The measured size is kept in waypoints; for a kind outside the table, the last size
            // measured is reused.
            if (isKind(part.kind)) getBossImageSize(waypoints, part.kind - 1, graphics);
            // The offset is RandomUpTo of the picture size, so the blast's corner lands somewhere
            // over the part's picture.
            part.explosionX = RandomUpTo(waypoints->partImageWidth) + truncateToInt(part.x1);
            part.explosionY = RandomUpTo(waypoints->partImageHeight) + truncateToInt(part.y1);
            part.explosionFrame = 1;
        } else if (part.explosionFrame <= PART_EXPLOSION_LAST_DRAWN) {
            drawImage(graphics, GRAPHIC_EXPLOSION + (part.explosionFrame - 1) / 2, part.explosionX,
                      part.explosionY);
        } else if (part.explosionFrame >= PART_EXPLOSION_FRAMES) {
            ++part.explosionCount;
            part.explosionFrame = 0;
        }
        // A frame set to 1 here is raised to 2 in the same call, so frame 1 is never drawn.
        if (part.explosionFrame != 0) ++part.explosionFrame;
    }
}

// kindIndex is zero-based, matching the GRAPHIC_FIRST_BOSS + kind - 1 offset used in drawBoss.
void getBossImageSize(BossWaypoints* waypoints, int kindIndex, const GraphicTable* graphics) {
    GetImageSize(graphics->handles[GRAPHIC_FIRST_BOSS + kindIndex], &waypoints->partImageWidth,
                 &waypoints->partImageHeight);
}

void checkBossDefeated(BossState* boss, HudState* hud, PlayState* play) {
    // Marks the fight won as soon as no part is in it, but the payout below waits until every
    // blast has finished.
    if (boss->present == 1 && boss->defeated == 0) {
        bool anyInFight = false;
        for (const BossPart& part : boss->parts) {
            anyInFight = anyInFight || inFight(part);
        }
        if (!anyInFight) play->bossDefeated = 1;
    }
    bool anyExploding = false;
    for (const BossPart& part : boss->parts) {
        anyExploding = anyExploding || part.exploding == 1;
    }
    // The stageCleared check makes the payout happen only once per cleared stage.
    if (play->bossDefeated != 1 || play->stageCleared != 0 || anyExploding) return;

    // Paid out once: the stage-clear flow takes over from here.
    play->bossFight = 0;
    play->bossPhase = 0;
    play->stageCleared = 1;
    hud->tallyBossPoints = boss->bossScore;
    hud->tallyTimeBonus = play->bossTimeBonus;
    // For example, 8000 boss points and 3000 time bonus give 8000 + 10 * 3000 = 38000.
    hud->tallyTotal = boss->bossScore + TIME_BONUS_RATE * play->bossTimeBonus;
    play->score += hud->tallyTotal;
    clearDefeatedBoss(boss);
    testExtraLife(play);
    // The lives bonus of the last boss waits for the next extra-life test.
    if (play->stage == FINAL_STAGE) play->score += play->lives * FINAL_LIVES_BONUS;
}

// Body circles are rebuilt from x1, y1 and the shape on each call; only parts still in the fight
// can hit the player. playerHit is only ever set here and never cleared.
void hitBossBodies(BossState* boss, PlayState* play) {
    for (const BossPart& part : boss->parts) {
        if (!inFight(part) || !isKind(part.kind)) continue;
        const BossKindShape& shape = BOSS_KIND_SHAPES[part.kind];
        for (int i = 0; i < shape.bodyCount; ++i) {
            const BossCircle& circle = shape.body[i];
            const float cx = part.x1 + static_cast<float>(circle.x);
            const float cy = part.y1 + static_cast<float>(circle.y);
            if (circlesTouch(play->playerX, play->playerY, play->playerRadius, cx, cy, circle.r)) {
                play->playerHit = 1;
            }
        }
    }
}
