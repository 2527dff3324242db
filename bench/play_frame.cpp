// One play frame, headless: the ship firing level-3 volleys with the barrier
// up, the HUD drawn over real images, everything else as the frame has it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/game_context.h"
#include "shell/input.h"
#include "shell/resources.h"

namespace {

void put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A 24-bit bitmap with a patterned, mostly non-black picture.
void writeBmp(const std::string& path, int width, int height) {
    const int rowBytes = (width * 3 + 3) & ~3;
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + rowBytes * height);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, width);
    put32(out, height);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, rowBytes * height);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool hole = (x % 32 < 4) && (y % 32 < 4);  // a little transparency
            out.push_back(hole ? 0 : static_cast<unsigned char>(40 + x % 200));
            out.push_back(hole ? 0 : static_cast<unsigned char>(60 + y % 180));
            out.push_back(hole ? 0 : 120);
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(out.data(), 1, out.size(), file);
        std::fclose(file);
    }
}

void writeToneWav(const std::string& path) {
    std::vector<unsigned char> out;
    const int samples = 8000;
    for (char c : std::string("RIFF")) out.push_back(static_cast<unsigned char>(c));
    put32(out, 36 + samples * 2);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<unsigned char>(c));
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 8000);
    put32(out, 16000);
    put16(out, 2);
    put16(out, 16);
    for (char c : std::string("data")) out.push_back(static_cast<unsigned char>(c));
    put32(out, samples * 2);
    for (int i = 0; i < samples; ++i) put16(out, (i % 40 < 20 ? 3000u : 0xF448u));
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(out.data(), 1, out.size(), file);
        std::fclose(file);
    }
}

// A Data folder with every picture the play scene draws.
std::string makeDataFolder() {
    char pattern[] = "/tmp/korvath_bench_XXXXXX";
    const char* made = mkdtemp(pattern);
    const std::string base = made != nullptr ? made : "/tmp";
    mkdir((base + "/Data").c_str(), 0755);
    mkdir((base + "/Data/Graphic").c_str(), 0755);
    const std::string g = base + "/Data/Graphic/";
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
    return base;
}

void BM_PlayFrameFiringLevel3(benchmark::State& state) {
    HeadlessReset();
    const std::string base = makeDataFolder();
    HeadlessSetBaseFolder(base);
    InitializeKit();
    auto game = std::make_unique<GameContext>();
    loadGraphics(&game->graphicTable);
    const std::string tone = base + "/tone.wav";
    writeToneWav(tone);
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
    std::string command = "rm -rf '" + base + "'";
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("could not remove the Data folder");
    }
}

BENCHMARK(BM_PlayFrameFiringLevel3)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
