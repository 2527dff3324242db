// One frame of the play scene: simulation and drawing interleaved in a fixed
// order, so later drawing covers earlier drawing.
#include "play/audio.h"
#include "play/bosses.h"
#include "play/bullets.h"
#include "play/clock.h"
#include "play/ground.h"
#include "play/groups.h"
#include "play/hud.h"
#include "play/items.h"
#include "play/play_state.h"
#include "play/play_frame.h"
#include "play/play_math.h"
#include "play/ship.h"
#include "play/shots.h"

void runPlayFrame(const PlayFrameRecords& game) {
    PlayState* play = game.playState;

    // A pending stage load runs first, and ground targets are cleared before loadStage fills them,
    // so the whole frame sees the new stage.
    if (play->loadStageRequest == 1) {
        play->loadStageRequest = 0;
        clearGroundTargets(game.groundTargets);
        loadStage(play, game.groundTargets, game.stageMap);
    }
    spawnStar(play, game.stageMap);
    moveStars(game.stageMap);
    drawStars(game.stageMap);
    drawStageMap(game.stageMap, play, game.groundTargets, game.graphicTable);
    updatePlayerControl(play, game.playerShots, game.sceneControl, game.soundTable,
                        game.buttonConfig);
    movePlayerShots(game.playerShots);
    // New waves launch only while bossPhase is 0; members already in flight still move and can be
    // hit below.
    if (play->bossPhase == 0) {
        updateEnemyGroups(play, game.enemyGroups);
    }
    fireEnemyBullets(game.bossState, game.enemyGroups, game.enemyBullets, play,
                     game.sceneControl);
    // Group g flies from stage 1, 5, 9 and 13 on; the stage is read once.
    const int stage = play->stage;
    for (int group = 0; group < ENEMY_GROUP_COUNT; ++group) {
        if (stage >= 1 + 4 * group) {
            flyGroupMembers(group, game.enemyGroups);
        }
    }
    moveEnemyBullets(game.enemyBullets);
    // Hits are tested after shots and members have moved this frame.
    hitGroupMembers(game.enemyGroups, play, game.playerShots, game.soundTable);
    if (play->bossFight == 1) {
        BossState* boss = spawnStageBoss(game.bossState, play);
        moveBossParts(boss, game.bossWaypoints);
        hitBossTargets(boss, play, game.playerShots, game.soundTable);
        drawBoss(game.graphicTable, game.bossWaypoints, boss, game.soundTable);
        checkBossDefeated(boss, game.hudState, play);
    }
    // Player collisions come after the group hits and the boss update.
    checkPlayerCollisions(play, game.enemyGroups, game.bossState, game.enemyBullets,
                          game.powerUpItems, game.soundTable);
    movePowerUpItems(game.powerUpItems);
    updateGroundTargets(game.stageMap, play, game.playerShots, game.groundTargets,
                        game.powerUpItems, game.soundTable);
    // Drawing runs items, enemy groups, player shots, ship and HUD, then enemy bullets, so the
    // bullets lie over all of these.
    drawPowerUpItems(game.powerUpItems, game.graphicTable);
    drawEnemyGroups(game.enemyGroups, game.graphicTable);
    drawPlayerShots(game.playerShots);
    drawPlayerAndHud(play, game.graphicTable, game.hudState);
    drawEnemyBullets(game.enemyBullets);
    updateStageAudio(play, game.soundTable, game.bossState, game.sceneControl);
    advanceStageClock(game.bossState, play);
    raiseSaturating(&play->shotCooldown);
    // Invulnerability counts only once the ship is back.
    if (play->respawnDelay > 0) {
        --play->respawnDelay;
    } else if (play->invincibleFrames > 0) {
        --play->invincibleFrames;
    }
    updateBossPhase(game.enemyGroups, play);
    raiseSaturating(&game.enemyGroups->groupFireTimer);
    // Items age last, so movePowerUpItems compared the age from before this frame's step.
    agePowerUpItems(game.powerUpItems);
}
