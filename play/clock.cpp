#include "play/clock.h"

void advanceStageClock(BossState*, PlayState*) {}
void updateBossPhase(EnemyGroups*, PlayState*) {}
