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
#include "common/resource_indices.h"
#include "shell/resource_loading.h"
#include "play/boss_kinds.h"
#include "play/clock.h"
#include "fixtures/files.h"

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

// The game with real pictures and sounds, the ship firing level-3 volleys
// with the barrier up on the given difficulty.
std::unique_ptr<GameContext> setUpFiringShip(const fixtures::TempFolder& folder, int difficulty) {
    HeadlessReset();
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
    game->sceneControl = SceneControl{SCENE_PLAY, difficulty, 0};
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
    return game;
}

// One frame as the main loop runs it. The stretch of stage and the ship's
// safety stay fixed, so every measured frame is the same kind of frame.
void runFiringFrame(GameContext* game) {
    game->playState.stageFrame = 2000;
    game->playState.invincibleFrames = 100;
    ReadKeyboardState(game->keyStateBuffer);
    updateKeyHoldFrames(game->keyStateBuffer);
    runPlayFrame(game);
}

void BM_PlayFrameFiringLevel3(benchmark::State& state) {
    fixtures::TempFolder folder{"korvath-bench"};
    auto game = setUpFiringShip(folder, 2);
    for (int i = 0; i < 120; ++i) {
        runFiringFrame(game.get());  // the stage loads and the shots reach their steady number
    }
    for (auto _ : state) {
        runFiringFrame(game.get());
        benchmark::ClobberMemory();
    }
    int shots = 0;
    for (const PlayerShot& shot : game->playerShots.shots) shots += shot.active;
    state.counters["shotsInFlight"] = shots;
    state.counters["imagesLoaded"] = HeadlessImageCount();
    HeadlessReleaseAllKeys();
}

// The busiest frame the game has: stage 16's four-part boss with its chains,
// one part exploding over its wrecked weak points and weak points blowing up
// on the others, all four groups with ten members each in the air, every
// enemy bullet and every player shot in flight, the ship firing level-3
// volleys on hard with the HUD drawn. The field and the boss are put back
// before every frame, so each measured frame does the same work.
void BM_PlayFrameWorstFourGroupsFullPools(benchmark::State& state) {
    fixtures::TempFolder folder{"korvath-bench"};
    auto game = setUpFiringShip(folder, 3);
    PlayState& play = game->playState;
    play.stage = 16;
    // The map stands at its end and the boss fight runs.
    auto runBossFrame = [&] {
        play.stageFrame = STAGE_SCROLL_FRAMES;
        play.bossFight = 1;
        play.bossTimeBonus = 5000;
        play.invincibleFrames = 100;
        ReadKeyboardState(game->keyStateBuffer);
        updateKeyHoldFrames(game->keyStateBuffer);
        runPlayFrame(game.get());
    };
    for (int i = 0; i < 600; ++i) {
        runBossFrame();  // the stage loads and the boss comes down into place
    }
    BossState& boss = game->bossState;
    // The upper part explodes over its wrecked weak points; two weak points
    // blow up on each of the others.
    BossPart& falling = boss.parts[1];
    falling.destroyed = 1;
    falling.exploding = 1;
    falling.explosionFrame = 6;
    for (BossTarget& target : falling.targets) {
        target.destroyed = 1;
    }
    for (int slot : {0, 2, 3}) {
        for (int t = 0; t < 2; ++t) {
            BossTarget& target = boss.parts[slot].targets[t];
            target.destroyed = 1;
            target.explosionActive = 1;
            target.explosionFrame = 10;
        }
    }
    EnemyGroups& groups = game->enemyGroups;
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
        EnemyGroup& group = groups.groups[g];
        group.launching = 0;
        group.armed = 1;
        group.kind = 4 + g;
        group.relaunchDelay = 0;
        for (int m = 0; m < GROUP_SIZE; ++m) {
            EnemyGroupMember& member = group.members[m];
            member = EnemyGroupMember{};
            member.launched = 1;
            member.kind = group.kind;
            member.age = 40;
            member.radius = 16;
            member.score = 100;
            member.x = 40.0f + 60.0f * m;
            member.y = 40.0f + 50.0f * g;
            member.explosionX = member.explosionY = -128.0f;
        }
    }
    groups.groupFireTimer = 0;
    for (int i = 0; i < MAX_ENEMY_BULLETS; ++i) {
        EnemyBullet& bullet = game->enemyBullets.bullets[i];
        clearEnemyBullet(&bullet);
        bullet.active = 1;
        bullet.radius = 8;
        bullet.x = 20.0f + 9.0f * i;
        bullet.y = 100.0f + 4.0f * (i % 16);
        bullet.heading = -1.0f;
    }
    for (int i = 0; i < MAX_PLAYER_SHOTS; ++i) {
        PlayerShot& shot = game->playerShots.shots[i];
        clearPlayerShot(&shot);
        shot.active = 1;
        shot.radius = 4;
        shot.direction = 1 + i % 5;
        shot.x = 10.0f + 4.9f * i;
        shot.y = 60.0f + 3.0f * (i % 100);
    }
    const EnemyGroups groupsAtStart = groups;
    const EnemyBullets bulletsAtStart = game->enemyBullets;
    const PlayerShots shotsAtStart = game->playerShots;
    const BossState bossAtStart = boss;
    for (auto _ : state) {
        groups = groupsAtStart;
        game->enemyBullets = bulletsAtStart;
        game->playerShots = shotsAtStart;
        boss = bossAtStart;
        runBossFrame();
        benchmark::ClobberMemory();
    }
    int flying = 0;
    for (const EnemyGroup& group : groups.groups) {
        for (const EnemyGroupMember& member : group.members) flying += member.gone == 0;
    }
    int bullets = 0;
    for (const EnemyBullet& bullet : game->enemyBullets.bullets) bullets += bullet.active;
    state.counters["membersAfterFrame"] = flying;
    state.counters["bulletsAfterFrame"] = bullets;
    int parts = 0;
    int chains = 0;
    for (const BossPart& part : boss.parts) {
        parts += part.active;
        chains += part.chainA + part.chainB;
    }
    state.counters["bossParts"] = parts;
    state.counters["bossTop"] = boss.parts[0].y1;
    state.counters["chainedSatellites"] = chains - 2;  // slot 0 holds both ends
    HeadlessReleaseAllKeys();
}

BENCHMARK(BM_PlayFrameFiringLevel3)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayFrameWorstFourGroupsFullPools)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
