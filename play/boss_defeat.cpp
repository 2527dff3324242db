// The boss beaten: the payout once its last part has finished exploding, and
// the record left behind for the stage-clear flow.
#include "play/bosses.h"

#include "play/boss_parts.h"
#include "play/hud.h"
#include "play/play_state.h"
#include "play/scoring.h"

namespace {

constexpr int FINAL_LIVES_BONUS = 10000;
constexpr int TIME_BONUS_RATE = 10;

}  // namespace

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

void checkBossDefeated(BossState* boss, HudState* hud, PlayState* play) {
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
    if (play->bossDefeated != 1 || play->stageCleared != 0 || anyExploding) return;

    // Paid out once: the stage-clear flow takes over from here.
    play->bossFight = 0;
    play->bossPhase = 0;
    play->stageCleared = 1;
    hud->tallyBossPoints = boss->bossScore;
    hud->tallyTimeBonus = play->bossTimeBonus;
    hud->tallyTotal = boss->bossScore + TIME_BONUS_RATE * play->bossTimeBonus;
    play->score += hud->tallyTotal;
    clearDefeatedBoss(boss);
    testExtraLife(play);
    // The lives bonus of the last boss waits for the next extra-life test.
    if (play->stage == FINAL_STAGE) play->score += play->lives * FINAL_LIVES_BONUS;
}
