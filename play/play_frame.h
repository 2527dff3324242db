// One frame of the play scene. The frame reaches the records it works on
// through pointers, so the play field knows nothing of who owns them.
#pragma once

#include "common/records.h"
#include "play/bosses.h"
#include "play/bullets.h"
#include "play/ground.h"
#include "play/groups.h"
#include "play/hud.h"
#include "play/items.h"
#include "play/play_state.h"
#include "play/shots.h"

struct PlayFrameRecords {
    PlayState* playState;
    PlayerShots* playerShots;
    EnemyGroups* enemyGroups;
    EnemyBullets* enemyBullets;
    BossState* bossState;
    BossWaypoints* bossWaypoints;
    PowerUpItems* powerUpItems;
    GroundTargets* groundTargets;
    StageMap* stageMap;
    HudState* hudState;
    SceneControl* sceneControl;
    const GraphicTable* graphicTable;
    const SoundTable* soundTable;
    const ButtonConfig* buttonConfig;
};

void runPlayFrame(const PlayFrameRecords& records);
