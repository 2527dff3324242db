// Shared set-up of the ground tests: a whole game's records, reset as at the
// start of a game, with a made-up tile grid instead of a stage's own.
#pragma once

#include "platform/headless.h"
#include "platform/kit.h"
#include "maps/stage_maps.h"
#include "play/bosses.h"
#include "play/bullets.h"
#include "play/ground.h"
#include "play/groups.h"
#include "play/items.h"
#include "play/play_state.h"
#include "play/shots.h"
#include "shell/game_context.h"
#include "support/kit_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The map builder of each stage, stage 1 first, listed here on their own
// so that the game picking the wrong one shows.
using MapBuilder = void (*)(int[MAP_ROWS][MAP_COLUMNS]);
inline constexpr MapBuilder STAGE_BUILDERS[16] = {
    buildStageMap01, buildStageMap02, buildStageMap03, buildStageMap04,
    buildStageMap05, buildStageMap06, buildStageMap07, buildStageMap08,
    buildStageMap09, buildStageMap10, buildStageMap11, buildStageMap12,
    buildStageMap13, buildStageMap14, buildStageMap15, buildStageMap16,
};

// Sound slot n starts handle SOUND_HANDLE_BASE + n; graphic index i draws
// handle GRAPHIC_HANDLE_BASE + i, so the call log names what was used.
constexpr int SOUND_HANDLE_BASE = 100;
constexpr int GRAPHIC_HANDLE_BASE = 1000;

class GroundTest : public ::testing::Test {
protected:
    std::unique_ptr<GameContext> game = std::make_unique<GameContext>();
    PlayState* play = &game->playState;
    StageMap* map = &game->stageMap;
    GroundTargets* targets = &game->groundTargets;
    PlayerShots* shots = &game->playerShots;
    PowerUpItems* items = &game->powerUpItems;

    void SetUp() override {
        HeadlessReset();
        resetPlayState(play);
        clearPlayerShots(shots);
        clearEnemyGroups(&game->enemyGroups);
        clearEnemyBullets(&game->enemyBullets);
        resetBossState(&game->bossState);
        clearPowerUpItems(items);
        clearGroundTargets(targets);
        resetStageMap(map);
        fillGrid(255);
        fixtures::fakeSoundHandles(game.get(), SOUND_HANDLE_BASE);
        fixtures::fakeImageHandles(game.get(), GRAPHIC_HANDLE_BASE);
        HeadlessEnableLog(true);
    }

    void fillGrid(int code) {
        for (auto& row : map->tileGrid) {
            for (int& cell : row) {
                cell = code;
            }
        }
    }

    // Clears the targets and builds them from the grid as it stands.
    void buildTargets() {
        clearGroundTargets(targets);
        buildGroundTargets(map, targets);
    }

    GroundTarget& target(int index) { return targets->targets[index]; }

    // A shot in flight at (x, y) in the first free slot; returns the slot.
    int fireAt(float x, float y) {
        for (int i = 0; i < MAX_PLAYER_SHOTS; ++i) {
            PlayerShot& shot = shots->shots[i];
            if (shot.active == 0) {
                shot.active = 1;
                shot.direction = 1;
                shot.radius = 4;
                shot.x = x;
                shot.y = y;
                return i;
            }
        }
        return -1;
    }

    // A shot in flight on a target's point, or (dx, dy) pixels from it.
    int fireAtTarget(int index, int dx = 0, int dy = 0) {
        return fireAt(static_cast<float>(target(index).x + dx), static_cast<float>(target(index).y + dy));
    }

    // One shot straight onto a standing target, then the per-frame step.
    void shoot(int index) {
        fireAtTarget(index);
        updateGround();
    }

    void updateGround() {
        updateGroundTargets(map, play, shots, targets, items, &game->soundTable);
    }

    // Sound slots started since the log was last cleared, in order.
    std::vector<int> soundsStarted() const {
        std::vector<int> slots;
        for (const KitCall& call : HeadlessCallLog()) {
            if (call.op == KitOp::StartSound) {
                slots.push_back(call.a - SOUND_HANDLE_BASE);
            }
        }
        return slots;
    }

    std::vector<KitCall> callsOf(KitOp op) const { return fixtures::callsOf(HeadlessCallLog(), op); }
};
