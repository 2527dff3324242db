// One play frame, headless: the ship firing level-3 volleys with the barrier
// up, the HUD drawn over real images, everything else as the frame has it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/game_context.h"
#include "common/input.h"
#include "common/resources.h"
#include "shell/resources.h"
#include "play/boss_kinds.h"
#include "tests/support/fixture_files.h"

namespace {

// A 24-bit bitmap with a patterned, mostly non-black picture.
void writeBmp(const std::string& path, int width, int height) {
    fixtures::writeBmp(path, width, height, fixtures::pixelsOf(width, height, [height](int x, int top) {
                           const int y = height - 1 - top;  // the pattern runs from the bottom row
                           const bool hole = (x % 32 < 4) && (y % 32 < 4);  // a little transparency
                           return hole ? 0u
                                       : (120u << 16) | static_cast<uint32_t>(60 + y % 180) << 8 |
                                             static_cast<uint32_t>(40 + x % 200);
                       }),
                       24);
}

// A Data folder with every picture the play scene draws.
void makeDataFolder(const fixtures::TempFolder& folder) {
    const std::string g = (folder.path / "Data" / "Graphic").string() + "/";
    writeBmp(g + "Character.bmp", 160, 128);
    writeBmp(g + "MapChip01.bmp", 512, 512);
    writeBmp(g + "MapChip02.bmp", 512, 512);
    writeBmp(g + "Number_L.bmp", 288, 24);
    writeBmp(g + "Number_S.bmp", 168, 12);
    writeBmp(g + "Explosion.bmp", 256, 32);
    writeBmp(g + "Barrier.bmp", 8, 8);
    writeBmp(g + "Bullet.bmp", 16, 16);
    writeBmp(g + "Score.bmp", 80, 12);
    writeBmp(g + "Stage.bmp", 72, 12);
    writeBmp(g + "Time.bmp", 64, 12);
    writeBmp(g + "StageClear.bmp", 320, 24);
    writeBmp(g + "Bonus.bmp", 64, 12);
    writeBmp(g + "PanelBonus.bmp", 96, 24);
    writeBmp(g + "GameOver.bmp", 100, 24);
    writeBmp(g + "DestroyBuildingBonus.bmp", 200, 24);
    for (int kind = 1; kind <= BOSS_PART_KINDS; ++kind) {
        char name[32];
        std::snprintf(name, sizeof name, "Boss%02d.bmp", kind);
        writeBmp(g + name, BOSS_KIND_SHAPES[kind].width, BOSS_KIND_SHAPES[kind].height);
    }
    writeBmp(g + "Tessvane.bmp", 64, 64);
}

void BM_PlayFrameFiringLevel3(benchmark::State& state) {
    HeadlessReset();
    fixtures::TempFolder folder{"korvath-bench"};
    makeDataFolder(folder);
    HeadlessSetBaseFolder(folder.path.string());
    InitializeKit();
    auto game = std::make_unique<GameContext>();
    loadGraphics(&game->graphicTable);
    const std::string tone = folder.file("tone.wav");
    fixtures::writeToneWav(tone, 8000, 8000, 40, 3000);
    const int sound = LoadSoundFile(tone.c_str(), 3, -1);
    for (int& handle : game->soundTable.handles) {
        handle = sound;
    }
    game->sceneControl = SceneControl{SCENE_PLAY, 2, 0};
    game->buttonConfig = ButtonConfig{1, 3, 2};
    resetPlayRecords(game.get());
    PlayState& play = game->playState;
    play.weaponLevel = 3;
    play.barrier = 1;
    play.burstGauge = 60;
    play.entryFrames = 0;
    play.playerY = 408.0f;

    HeadlessReleaseAllKeys();
    HeadlessSetKey(KEY_ENTER, true);
    auto runFrame = [&] {
        // Keep the stretch of stage and the ship's safety fixed, so every
        // measured frame is the same kind of frame.
        play.stageFrame = 2000;
        play.invincibleFrames = 100;
        ReadKeyboardState(game->keyStateBuffer);
        updateKeyHoldFrames(game->keyStateBuffer);
        runPlayFrame(game.get());
    };
    for (int i = 0; i < 120; ++i) {
        runFrame();  // the stage loads and the shots reach their steady number
    }
    for (auto _ : state) {
        runFrame();
        benchmark::ClobberMemory();
    }
    int shots = 0;
    for (const PlayerShot& shot : game->playerShots.shots) shots += shot.active;
    state.counters["shotsInFlight"] = shots;
    state.counters["imagesLoaded"] = HeadlessImageCount();
    HeadlessReleaseAllKeys();
}

// The busiest frame the game has: stage 16's four-part boss with its chains,
// one part exploding over its wrecked weak points, weak points blowing up on
// the others, all four enemy groups in the air, every enemy bullet and every
// player shot in flight, and the HUD.
void BM_PlayFrameWorst(benchmark::State& state) {
    HeadlessReset();
    fixtures::TempFolder folder{"korvath-bench"};
    makeDataFolder(folder);
    HeadlessSetBaseFolder(folder.path.string());
    InitializeKit();
    auto game = std::make_unique<GameContext>();
    loadGraphics(&game->graphicTable);
    const std::string tone = folder.file("tone.wav");
    fixtures::writeToneWav(tone, 8000, 8000, 40, 3000);
    const int sound = LoadSoundFile(tone.c_str(), 3, -1);
    for (int& handle : game->soundTable.handles) {
        handle = sound;
    }
    game->sceneControl = SceneControl{SCENE_PLAY, 3, 0};
    game->buttonConfig = ButtonConfig{1, 3, 2};
    resetPlayRecords(game.get());
    PlayState& play = game->playState;
    play.stage = 16;
    play.entryFrames = 0;
    play.playerY = 440.0f;
    play.barrier = 1;
    HeadlessReleaseAllKeys();
    ReadKeyboardState(game->keyStateBuffer);
    updateKeyHoldFrames(game->keyStateBuffer);

    BossState& boss = game->bossState;
    auto runFrame = [&] {
        play.stageFrame = 9120;
        play.bossFight = 1;
        play.bossTimeBonus = 5000;
        play.invincibleFrames = 100;
        for (int i = 0; i < MAX_PLAYER_SHOTS; ++i) {
            PlayerShot& shot = game->playerShots.shots[i];
            shot.active = 1;
            shot.direction = SHOT_UP;
            shot.radius = 4;
            shot.x = 20.0f + static_cast<float>(i % 32) * 19.0f;
            shot.y = 300.0f + static_cast<float>(i / 32) * 40.0f;
        }
        for (int i = 0; i < MAX_ENEMY_BULLETS; ++i) {
            EnemyBullet& bullet = game->enemyBullets.bullets[i];
            bullet.active = 1;
            bullet.radius = 8;
            bullet.heading = -1.5707964f;
            bullet.x = 16.0f + static_cast<float>(i % 16) * 38.0f;
            bullet.y = 120.0f + static_cast<float>(i / 16) * 60.0f;
        }
        for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
            for (int m = 0; m < GROUP_SIZE; ++m) {
                EnemyGroupMember& member = game->enemyGroups.groups[g].members[m];
                member.launched = 1;
                member.gone = 0;
                member.kind = 1 + (g * GROUP_SIZE + m) % 15;
                member.radius = 16;
                member.x = 40.0f + static_cast<float>(m) * 60.0f;
                member.y = 200.0f + static_cast<float>(g) * 50.0f;
            }
        }
        if (boss.present == 1) {
            // The upper part keeps exploding over its wrecked weak points.
            BossPart& falling = boss.parts[1];
            falling.destroyed = 1;
            falling.exploding = 1;
            falling.explosionCount = 0;
            falling.explosionFrame = 6;
            for (BossTarget& target : falling.targets) {
                target.destroyed = 1;
            }
            // Two weak points blowing up on each of the others.
            for (int slot : {0, 2, 3}) {
                for (int t = 0; t < 2; ++t) {
                    BossTarget& target = boss.parts[slot].targets[t];
                    target.destroyed = 1;
                    target.explosionActive = 1;
                    target.explosionFrame = 10;
                }
            }
        }
        ReadKeyboardState(game->keyStateBuffer);
        updateKeyHoldFrames(game->keyStateBuffer);
        runPlayFrame(game.get());
    };
    for (int i = 0; i < 600; ++i) {
        runFrame();  // the stage loads and the boss comes down into place
    }
    for (auto _ : state) {
        runFrame();
        benchmark::ClobberMemory();
    }
    int parts = 0;
    for (const BossPart& part : boss.parts) parts += part.active;
    state.counters["bossParts"] = parts;
    state.counters["bossTop"] = boss.parts[0].y1;
    int links = 0;
    for (const BossPart& part : boss.parts) links += part.chainA + part.chainB;
    state.counters["chainedSatellites"] = links - 2;
}

BENCHMARK(BM_PlayFrameWorst)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayFrameFiringLevel3)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
