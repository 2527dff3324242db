// The boss on the screen: its parts, the chains of the satellites, the
// broken weak points, and the explosions of weak points and of whole parts.
#include "play/bosses.h"

#include <cmath>

#include "play/boss_kinds.h"
#include "play/boss_parts.h"
#include "play/play_kit.h"
#include "play/play_math.h"

namespace {

// A destroyed part shows this many blasts one after another; when explosionCount reaches it, the
// part stops exploding, and checkBossDefeated waits for that before it pays out.
constexpr int BOSS_PART_EXPLOSIONS = 10;
// Blast frames 2 to 16 are drawn with cell (frame - 1) / 2: frame 2 shows cell 0, frames 3 and 4
// show cell 1, and so on up to frames 15 and 16 on cell 7.
constexpr int PART_EXPLOSION_LAST_DRAWN = 16;
// Frame 17 draws nothing. At frame 18 the blast is counted and the frame goes back to 0, so the
// next call starts a new blast: one blast every 18 calls.
constexpr int PART_EXPLOSION_FRAMES = 18;

// Positions are top-left corners, and the fraction is cut off before drawing.
void drawAt(const GraphicTable* graphics, int index, float x, float y) {
    drawImage(graphics, index, truncateToInt(x), truncateToInt(y));
}

// These are the satellite kinds of the set-up tables. Only these kinds draw chains, each from its
// own anchors to those of slot 0.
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
    // y is negated because screen y grows downwards, so the angle counts anticlockwise from
    // rightwards, and the links subtract the sine to match. The angle is kept on the part; when
    // both chains are drawn, it ends as chain B's.
    part->chainAngle = static_cast<float>(std::atan2(static_cast<double>(-ddy), static_cast<double>(ddx)));
    const float squared = ddx * ddx + ddy * ddy;
    const float length = static_cast<float>(std::sqrt(static_cast<double>(squared)));
    // The length is truncated and divided as an int: a length of 100 gives steps of 16, so the
    // last link sits at 96, 4 short of slot 0's anchor.
    const float step = static_cast<float>(truncateToInt(length) / BOSS_CHAIN_LINKS);
    const float c = cosRounded(part->chainAngle);
    const float s = sinRounded(part->chainAngle);
    for (int k = 1; k <= BOSS_CHAIN_LINKS; ++k) {
        BossChainLink& link = part->chainLinks[k - 1];
        link.x = anchorX + c * step * static_cast<float>(k);
        link.y = anchorY - s * step * static_cast<float>(k);
        drawAt(graphics, GRAPHIC_CHAIN_LINK, link.x, link.y);
    }
}

// Only destroyed targets are drawn, moved up and left by 16 for the small radius and by 32 for the
// large one. A destroyed target of any other radius draws nothing.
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
    for (BossPart& part : boss->parts) {
        if (!inFight(part)) continue;
        bool anyLive = false;
        for (const BossTarget& target : part.targets) {
            anyLive = anyLive || isLive(target);
        }
        // drawBossChains needs the flag on both the centre and the satellite, so a destroyed
        // centre drops the chains of both satellites.
        if (!anyLive) {
            part.destroyed = 1;
            part.exploding = 1;
            part.chainA = 0;
            part.chainB = 0;
        }
    }
}

}  // namespace

// Besides drawing, this advances the explosions and decides which parts are destroyed, so those
// states change only while it runs each frame.
void drawBoss(const GraphicTable* graphics, BossWaypoints* waypoints, BossState* boss, const SoundTable* sounds) {
    if (boss->defeated != 0) return;
    for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
        const BossPart& part = boss->parts[slot];
        // Exploding parts are drawn although destroyed, so a part keeps its picture through its
        // blasts. Slots are drawn in order, later ones over earlier ones.
        if (!inFight(part) && part.exploding != 1) continue;
        if (isKind(part.kind)) {
            drawAt(graphics, GRAPHIC_FIRST_BOSS + part.kind - 1, part.x1, part.y1);
            if (drawsOwnChains(part.kind)) drawBossChains(boss, slot, graphics);
        }
        drawBrokenTargets(graphics, part);
    }
    // Unlike the part loop above, target explosions run for every part, whether it is in the fight
    // or not.
    drawBossTargetExplosions(boss, graphics);
    updateBossPartDestruction(boss, waypoints, graphics, sounds);
}

void drawBossChains(BossState* boss, int slot, const GraphicTable* graphics) {
    const BossPart& centre = boss->parts[0];
    BossPart* part = &boss->parts[slot];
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
            if (target.explosionFrame <= EXPLOSION_LAST_FRAME) {
                drawAt(graphics, GRAPHIC_EXPLOSION + explosionCell(target.explosionFrame), target.x - 16.0f,
                       target.y - 16.0f);
            } else {
                target.explosionActive = 0;
            }
            // The frame advances on every call, including the call that switches the explosion
            // off.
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
            // The size goes into the shared width and height on the waypoints. For an out-of-range
            // kind, the size fetched last is used.
            if (isKind(part.kind)) getBossImageSize(waypoints, part.kind - 1, graphics);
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
        // This also runs in the call that starts a blast, so that blast is at frame 2 by the next
        // call.
        if (part.explosionFrame != 0) ++part.explosionFrame;
    }
}

void getBossImageSize(BossWaypoints* waypoints, int kindIndex, const GraphicTable* graphics) {
    GetImageSize(graphics->handles[GRAPHIC_FIRST_BOSS + kindIndex], &waypoints->partImageWidth,
                 &waypoints->partImageHeight);
}
