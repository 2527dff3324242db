// The ground layer's share of the busiest play frame: the most standing
// targets any stage holds, a full pool of shots over the screen, every item
// and star in play, explosions running and the destroy-all popup showing,
// with real 32 x 32 cells blitted to the headless frame.
#include "platform/headless.h"
#include "platform/kit.h"
#include "play/ground.h"
#include "play/items.h"
#include "play/play_state.h"
#include "play/shots.h"
#include "shell/game_context.h"
#include "fixtures/files.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BUSIEST_STAGE_TARGETS = 4384;
constexpr int EXPLOSIONS_RUNNING = 40;

// A 512 x 512 sheet of 16 x 16 cells, half of each cell black so that the
// transparent blit has work to skip, written as a 24-bit BMP.
std::string writeChipSheet(const fixtures::TempFolder& folder) {
    const std::string path = folder.file("chips.bmp");
    const int size = 512;
    fixtures::writeBmp(path, size, size, fixtures::pixelsOf(size, size, [](int x, int y) {
                           return (x + y) % 32 < 16 ? 200u << 16 | static_cast<uint32_t>(y & 0xFF) << 8 |
                                                          static_cast<uint32_t>(x & 0xFF)
                                                    : 0u;
                       }),
                       24);
    return path;
}

// Stage 14's mix as far as the frame cares: mostly one-hit targets, with
// pairs, armoured targets, buildings, carriers and panels among them, laid
// over the rows that the first screen shows.
void layOutBusiestGrid(StageMap* map) {
    for (auto& row : map->tileGrid) {
        for (int& cell : row) cell = 66;
    }
    // Room for the targets whose explosions run, besides those that stand.
    const int cells = BUSIEST_STAGE_TARGETS + EXPLOSIONS_RUNNING;
    int placed = 0;
    for (int row = MAP_ROWS - 1; row >= 0 && placed < cells; --row) {
        for (int column = 0; column < MAP_COLUMNS && placed < cells; ++column) {
            int code = 1 + (row + column) % 2;
            const int pattern = (row * 3 + column) % 20;
            if (pattern == 4 && column < MAP_COLUMNS - 1 && placed + 1 < cells) {
                map->tileGrid[row][column] = 10;
                map->tileGrid[row][column + 1] = 11;
                placed += 2;
                ++column;
                continue;
            }
            if (pattern == 9) code = 20;
            if (pattern == 13) code = 45;
            if (pattern == 17 && row % 7 == 0) code = 54;
            map->tileGrid[row][column] = code;
            ++placed;
        }
    }
}

struct GroundFrameState {
    std::unique_ptr<GameContext> game = std::make_unique<GameContext>();
    std::unique_ptr<GameContext> start = std::make_unique<GameContext>();
};

void prepare(GroundFrameState* state) {
    GameContext* game = state->game.get();
    HeadlessReset();
    InitializeKit();
    const fixtures::TempFolder folder{"korvath-bench"};
    const std::string sheet = writeChipSheet(folder);
    for (int& handle : game->graphicTable.handles) handle = -1;
    LoadImageCells(sheet.c_str(), 256, 16, 16, 32, 32, &game->graphicTable.handles[35], 0);
    LoadImageCells(sheet.c_str(), 8, 8, 1, 32, 32, &game->graphicTable.handles[574], 0);
    LoadImageCells(sheet.c_str(), 10, 10, 1, 24, 24, &game->graphicTable.handles[549], 0);
    game->graphicTable.handles[12] = game->graphicTable.handles[35 + 100];
    game->graphicTable.handles[29] = game->graphicTable.handles[35 + 45];
    for (int i = 0; i < SOUND_TABLE_SIZE; ++i) game->soundTable.handles[i] = -1;

    PlayState* play = &game->playState;
    resetPlayState(play);
    play->stage = 14;
    play->loadStageRequest = 0;
    play->stageFrame = 8;  // 16 rows of targets on screen
    clearPlayerShots(&game->playerShots);
    clearPowerUpItems(&game->powerUpItems);
    resetStageMap(&game->stageMap);
    layOutBusiestGrid(&game->stageMap);
    clearGroundTargets(&game->groundTargets);
    buildGroundTargets(&game->stageMap, &game->groundTargets);
    for (int i = 0; i < play->stageFrame; ++i) {
        for (GroundTarget& target : game->groundTargets.targets) {
            if (target.active != 0) ++target.y;
        }
    }
    // Every shot slot in flight, spread over the screen.
    for (int i = 0; i < MAX_PLAYER_SHOTS; ++i) {
        PlayerShot& shot = game->playerShots.shots[i];
        shot.active = 1;
        shot.direction = 1 + i % 5;
        shot.radius = 4;
        shot.x = 8.0f + static_cast<float>((i % 16) * 39);
        shot.y = 12.0f + static_cast<float>((i / 16) * 57);
    }
    for (int i = 0; i < MAX_POWER_UP_ITEMS; ++i) {
        PowerUpItem& item = game->powerUpItems.items[i];
        item.active = 1;
        item.x = 20.0f + static_cast<float>((i * 37) % 600);
        item.y = 20.0f + static_cast<float>((i * 53) % 440);
        item.radius = 16;
        item.diagonal = 1 + i % 4;
        const float headings[4] = {0.7853982f, 2.3561945f, -0.7853982f, -2.3561945f};
        item.heading = headings[i % 4];
        item.age = (i * 13) % 1200;
    }
    for (int i = 0; i < MAX_STARS; ++i) spawnStar(play, &game->stageMap);
    game->stageMap.destroyAllPopupTimer = 300;
    // A screenful of explosions from earlier frames.
    int exploding = 0;
    for (int i = 0; i < MAX_GROUND_TARGETS && exploding < EXPLOSIONS_RUNNING; ++i) {
        GroundTarget& target = game->groundTargets.targets[i];
        if (target.active != 0 && target.y > 0 && target.y < 480 && target.code <= 4 &&
            (i % 5) == 0) {
            destroyGroundTarget(&game->groundTargets, i);
            target.explosionFrame = exploding % 25;
            ++exploding;
        }
    }
    *state->start = *game;
}

// The ground layer's steps of the play frame, in the frame's order.
void groundFrame(GameContext* game) {
    PlayState* play = &game->playState;
    spawnStar(play, &game->stageMap);
    moveStars(&game->stageMap);
    drawStars(&game->stageMap);
    drawStageMap(&game->stageMap, play, &game->groundTargets, &game->graphicTable);
    movePowerUpItems(&game->powerUpItems);
    updateGroundTargets(&game->stageMap, play, &game->playerShots, &game->groundTargets,
                        &game->powerUpItems, &game->soundTable);
    drawPowerUpItems(&game->powerUpItems, &game->graphicTable);
    agePowerUpItems(&game->powerUpItems);
}

void BM_BusiestGroundFrame(benchmark::State& bench) {
    GroundFrameState state;
    prepare(&state);
    std::vector<double> frameMicroseconds;
    int hits = 0;
    for (auto _ : bench) {
        // Every frame starts from the same field: the shots have not hit yet.
        *state.game = *state.start;
        const auto begin = std::chrono::steady_clock::now();
        groundFrame(state.game.get());
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        bench.SetIterationTime(seconds);
        frameMicroseconds.push_back(seconds * 1e6);
        hits = state.game->playState.destroyedCount;
        benchmark::DoNotOptimize(state.game->playState.score);
    }
    std::sort(frameMicroseconds.begin(), frameMicroseconds.end());
    if (!frameMicroseconds.empty()) {
        bench.counters["median_us"] = frameMicroseconds[frameMicroseconds.size() / 2];
    }
    int standing = 0;
    for (const GroundTarget& target : state.start->groundTargets.targets) standing += target.active;
    bench.counters["standing_targets"] = standing;
    bench.counters["destroyed_in_frame"] = hits;
}
BENCHMARK(BM_BusiestGroundFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
