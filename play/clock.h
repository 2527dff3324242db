// The stage clock and the boss phase.
#pragma once

struct BossState;
struct PlayState;
struct EnemyGroups;

constexpr int STAGE_SCROLL_FRAMES = 9120;
constexpr int BOSS_PHASE_FRAME = 9000;
constexpr int BOSS_RUSH_INTERVAL = 912;

void advanceStageClock(BossState* boss, PlayState* play);
void updateBossPhase(EnemyGroups* groups, PlayState* play);
