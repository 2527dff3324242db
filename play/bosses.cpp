#include "play/bosses.h"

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

BossState* spawnStageBoss(BossState* boss, PlayState*) { return boss; }
void moveBossParts(BossState*, BossWaypoints*) {}
void hitBossTargets(BossState*, PlayState*, PlayerShots*, const SoundTable*) {}
void drawBoss(const GraphicTable*, BossWaypoints*, BossState*, const SoundTable*) {}
void checkBossDefeated(BossState*, HudState*, PlayState*) {}
void hitBossBodies(BossState*, PlayState*) {}
