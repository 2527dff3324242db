// One play frame, headless: the ship firing level-3 volleys with the barrier
// up, the HUD drawn over real images, everything else as the frame has it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/game_context.h"
#include "common/input.h"
#include "shell/resources.h"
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

BENCHMARK(BM_PlayFrameFiringLevel3)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
