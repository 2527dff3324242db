// What the boss's sources share: the states of a part and a weak point, and
// the move kinds that the set-up tables give and the moves carry out.
#pragma once

#include "play/bosses.h"

constexpr int MOVE_PATROL = 1;
constexpr int MOVE_PATROL_BY_PARITY = 2;
constexpr int MOVE_DESCEND_PATROL = 3;
constexpr int MOVE_DIAGONAL_BOUNCE = 4;
constexpr int MOVE_EDGE_LOOP = 5;
constexpr int MOVE_TO_WAYPOINTS = 6;
constexpr int MOVE_DESCEND_TO_96 = 7;
constexpr int MOVE_DESCEND_TO_TOP = 8;
constexpr int MOVE_SATELLITE_TO_96 = 9;

inline bool isKind(int kind) {
    return kind >= 1 && kind <= BOSS_PART_KINDS;
}

inline bool isLive(const BossTarget& target) {
    return target.active == 1 && target.destroyed == 0;
}

inline bool inFight(const BossPart& part) {
    return part.active == 1 && part.destroyed == 0;
}
