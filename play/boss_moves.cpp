// The nine move kinds of the boss parts.
#include "play/bosses.h"

#include <cmath>
#include <cstdlib>

#include "play/boss_parts.h"
#include "play/play_kit.h"
#include "play/play_math.h"

namespace {

// The screen size is in pixels. Patrols move PATROL_SPEED pixels a frame along one axis, and
// headed moves go HEADING_SPEED pixels along their heading.
constexpr float SCREEN_RIGHT = 640.0f;
constexpr float SCREEN_BOTTOM = 480.0f;
constexpr float PATROL_SPEED = 4.0f;
constexpr float HEADING_SPEED = 3.0f;
// These are radians, 45 and 135 degrees. With the y flip in stepAlongHeading, UP_RIGHT moves about
// 2.12 pixels right and 2.12 pixels up each frame.
constexpr float UP_RIGHT = 0.7853982f;
constexpr float UP_LEFT = 2.3561945f;
// A part has reached its waypoint when both of its truncated coordinates are within this many
// pixels of it.
constexpr int WAYPOINT_REACH = 5;

// The box, both anchors and every active target move together, so hit tests and chains follow the
// part. Inactive targets stay where they are.
void shiftPart(BossPart* part, float dx, float dy) {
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
    // Screen y grows downwards, so the sine is negated and a positive heading moves up.
    shiftPart(part, HEADING_SPEED * cosRounded(part->heading), -HEADING_SPEED * sinRounded(part->heading));
}

bool isEvenSlot(int slot) {
    return slot % 2 == 0;
}

// Phases 2 and 3 of the patrols: left to the screen's left edge, then right
// to its right edge.
void patrol(BossPart* part) {
    // The edge test comes after the step, so a part can overshoot by up to 4 pixels: at x1 = 2 it
    // moves to -2 and then turns right. Other phases do nothing.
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
    shiftPart(part, 0.0f, 1.0f);
    return part->y1 >= top;
}

void moveBossPatrol(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1) {
        // RandomUpTo(1) picks phase 2 or 3, which decides whether the part goes left or right
        // first.
        if (enterDownTo(part, 0.0f)) part->movePhase = 2 + RandomUpTo(1);
        return;
    }
    patrol(part);
}

void moveBossPatrolByParity(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1) {
        // In the rush pairs at x 160 and 480, slot 0 turns left and slot 1 turns right, so the two
        // move apart first.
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
        // Even slots go on leftwards and odd slots rightwards.
        if (part->y1 == (even ? 192.0f : 96.0f)) part->movePhase = even ? 2 : 3;
        return;
    }
    patrol(part);
}

// There is one rule per bounce phase, indexed by the phase; rows 0 and 1 are empty. leftward and
// upward choose which side and which end to test, and xTurn and yTurn give the next phase. For
// example, phase 2 at the right edge turns to 3 (up-left), and at the top it turns to 4
// (down-right).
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

void setBouncePhase(BossPart* part, int phase) {
    part->movePhase = phase;
    part->heading = BOUNCE[phase].heading;
}

void moveBossDiagonalBounce(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1) {
        if (enterDownTo(part, 0.0f)) {
            // Slot 0 starts down-left and every other slot starts down-right, taking its first
            // step in the same frame.
            setBouncePhase(part, slot == 0 ? 5 : 4);
            stepAlongHeading(part);
        }
        return;
    }
    // Phases outside 2 to 5 have no filled rule, so they are left alone.
    if (part->movePhase < 2 || part->movePhase > 5) return;
    // Only the first edge that holds turns the part.
    const BounceRule& rule = BOUNCE[part->movePhase];
    const bool atSide = rule.leftward ? part->x1 <= 0.0f : part->x2 >= SCREEN_RIGHT;
    const bool atEnd = rule.upward ? part->y1 <= 0.0f : part->y2 >= SCREEN_BOTTOM;
    // For example, a part in phase 2 at the top-right corner turns to 3 for the side. The next
    // frame, still at the top, it turns from 3 to 5, down-left.
    if (atSide) {
        setBouncePhase(part, rule.xTurn);
    } else if (atEnd) {
        setBouncePhase(part, rule.yTurn);
    }
    stepAlongHeading(part);
}

// Clockwise around the screen's edges.
void moveBossEdgeLoop(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    switch (part->movePhase) {
        case 1:
            // Slot 0 starts rightwards along the top; other slots start with the downward leg from
            // wherever they entered.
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

// Even waypoints fall in x from 288 to about 508 and odd ones in x from 0 to about 220, both with
// y up to 144. The heading aims the part's top-left corner at the new waypoint and does not change
// until the next pick.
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
    part->heading = static_cast<float>(std::atan2(static_cast<double>(-ddy), static_cast<double>(ddx)));
}

// In the chained set-ups the satellites sit in slots 1 and 2, one of each parity, so each follows
// its own waypoint.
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
    // The differences are taken as long long, so llabs never meets an int overflow.
    const long long offX = static_cast<long long>(truncateToInt(part->x1)) - x;
    const long long offY = static_cast<long long>(truncateToInt(part->y1)) - y;
    if (std::llabs(offX) <= WAYPOINT_REACH && std::llabs(offY) <= WAYPOINT_REACH) {
        pickWaypoint(slot, part, waypoints);
    }
    stepAlongHeading(part);
}

void moveBossDescendTo96(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    // Once down, the part keeps phase 2 and moves no more.
    if (part->movePhase == 1 && enterDownTo(part, 96.0f)) part->movePhase = 2;
}

void moveBossDescendToTop(int slot, BossState* boss) {
    BossPart* part = &boss->parts[slot];
    if (part->movePhase == 1 && enterDownTo(part, 0.0f)) part->movePhase = 2;
}

void dispatchBossMove(int slot, BossState* boss, BossWaypoints* waypoints) {
    // Move kind 0, or any value not listed here, leaves the part where it is.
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

}  // namespace

void moveBossParts(BossState* boss, BossWaypoints* waypoints) {
    // Only a present, undefeated boss moves, and destroyed or exploding parts stay where they are.
    if (boss->present != 1 || boss->defeated != 0) return;
    for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
        const BossPart& part = boss->parts[slot];
        if (inFight(part) && part.exploding == 0) {
            dispatchBossMove(slot, boss, waypoints);
        }
    }
}
