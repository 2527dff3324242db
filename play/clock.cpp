#include "play/clock.h"

#include "play/bosses.h"
#include "play/groups.h"
#include "play/play_state.h"
#include "play/play_math.h"

namespace {

bool isBossRushStop(int stageFrame) {
    return stageFrame >= BOSS_RUSH_INTERVAL && stageFrame <= STAGE_SCROLL_FRAMES &&
           stageFrame % BOSS_RUSH_INTERVAL == 0;
}

// The clock stands at a boss: the fight runs, and while the boss lives its
// time bonus runs out and its guns reload.
void bossTick(BossState* boss, PlayState* play) {
    play->bossFight = 1;
    if (play->bossDefeated == 0 && play->bossTimeBonus >= 1) {
        --play->bossTimeBonus;
        for (BossPart& part : boss->parts) {
            raiseSaturating(&part.fireTimer);
        }
    }
}

void scrollOn(PlayState* play) {
    ++play->stageFrame;
    play->bossFight = 0;
    play->bossPhase = 0;
}

}  // namespace

void advanceStageClock(BossState* boss, PlayState* play) {
    if (play->stage == BOSS_RUSH_STAGE) {
        // Between its stops the boss rush scrolls on even after the game ended.
        if (isBossRushStop(play->stageFrame)) {
            if (play->gameEnd == 0) {
                bossTick(boss, play);
            }
        } else {
            scrollOn(play);
        }
        return;
    }
    if (play->gameEnd != 0) {
        return;
    }
    if (play->stageFrame < STAGE_SCROLL_FRAMES) {
        scrollOn(play);
    } else {
        bossTick(boss, play);
    }
}

void updateBossPhase(EnemyGroups* groups, PlayState* play) {
    if (play->stage != BOSS_RUSH_STAGE) {
        if (play->stageFrame >= BOSS_PHASE_FRAME) {
            play->bossPhase = 1;
            return;
        }
    } else if (isBossRushStop(play->stageFrame)) {
        play->bossPhase = 1;
        return;
    }
    for (EnemyGroup& group : groups->groups) {
        raiseSaturating(&group.launchTimer);
    }
}
