// Drawing a screen of 32 x 32 colour-keyed map cells and sprites into the
// frame, next to SDL_BlitSurface of the same cells (colour key, RLE) into a
// surface of the same format. Prints how long ours takes for SDL's time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "tests/support/fixture_files.h"

namespace {

constexpr int CELL = 32;
constexpr int SHEET_CELLS = 64;  // 8 x 8
constexpr int SPRITES = 120;

struct Placement {
    int x, y, cell;
};

// Map cells with scattered holes and round sprites with black corners, the
// way the game's sheets look, as 0x00RRGGBB pixels of an 8 x 8 sheet.
std::vector<uint32_t> makeSheet() {
    const int w = 8 * CELL;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * w);
    std::mt19937 random(7);
    for (int cell = 0; cell < SHEET_CELLS; ++cell) {
        int left = (cell % 8) * CELL, top = (cell / 8) * CELL;
        bool sprite = cell >= SHEET_CELLS / 2;
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                uint32_t c = 0x00203040u + static_cast<uint32_t>(random() & 0x3F3F3F);
                if (sprite) {
                    double dx = x - 15.5, dy = y - 15.5;
                    if (std::sqrt(dx * dx + dy * dy) > 14.0 - (cell % 5)) c = 0;
                } else if ((random() % 4) == 0 && (x / 8 + y / 8 + cell) % 3 == 0) {
                    c = 0;
                }
                pixels[static_cast<size_t>(top + y) * w + left + x] = c;
            }
    }
    return pixels;
}

// One screen: 20 x 15 map cells, then sprites anywhere, some off the edges.
std::vector<Placement> makeScreen() {
    std::vector<Placement> placements;
    std::mt19937 random(11);
    for (int row = 0; row < 16; ++row)  // 16 rows: the map scrolls by 7 pixels
        for (int col = 0; col < 20; ++col)
            placements.push_back({col * CELL, row * CELL - 7, static_cast<int>(random() % (SHEET_CELLS / 2))});
    for (int i = 0; i < SPRITES; ++i)
        placements.push_back({static_cast<int>(random() % 700) - 30, static_cast<int>(random() % 540) - 30,
                              SHEET_CELLS / 2 + static_cast<int>(random() % (SHEET_CELLS / 2))});
    return placements;
}

std::string writeSheet(const fixtures::TempFolder& folder, const std::vector<uint32_t>& pixels) {
    const std::string path = folder.file("sheet.bmp");
    fixtures::writeBmp(path, 8 * CELL, 8 * CELL, pixels, 24);
    return path;
}

void BM_KitDrawImageAt(benchmark::State& state) {
    HeadlessReset();
    int handles[SHEET_CELLS];
    {
        const fixtures::TempFolder folder{"korvath-bench"};
        const std::string path = writeSheet(folder, makeSheet());
        LoadImageCells(path.c_str(), SHEET_CELLS, 8, 8, CELL, CELL, handles, 0);
    }
    const std::vector<Placement> screen = makeScreen();
    for (auto _ : state) {
        for (const Placement& p : screen) DrawImageAt(p.x, p.y, handles[p.cell], 1);
        benchmark::DoNotOptimize(HeadlessBackBuffer()[1234]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen.size()));
    ReleaseAllImages(0);
}

void BM_SdlBlitSurface(benchmark::State& state) {
    const std::vector<uint32_t> sheet = makeSheet();
    const int w = 8 * CELL;
    SDL_Surface* cells[SHEET_CELLS];
    for (int cell = 0; cell < SHEET_CELLS; ++cell) {
        cells[cell] = SDL_CreateRGBSurfaceWithFormat(0, CELL, CELL, 32, SDL_PIXELFORMAT_XRGB8888);
        int left = (cell % 8) * CELL, top = (cell / 8) * CELL;
        for (int y = 0; y < CELL; ++y)
            std::memcpy(static_cast<uint8_t*>(cells[cell]->pixels) + y * cells[cell]->pitch,
                        &sheet[static_cast<size_t>(top + y) * w + left], sizeof(uint32_t) * CELL);
        SDL_SetColorKey(cells[cell], SDL_TRUE, 0);
        SDL_SetSurfaceRLE(cells[cell], 1);
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, 32,
                                                         SDL_PIXELFORMAT_XRGB8888);
    const std::vector<Placement> screen = makeScreen();
    for (auto _ : state) {
        for (const Placement& p : screen) {
            SDL_Rect at{p.x, p.y, CELL, CELL};
            SDL_BlitSurface(cells[p.cell], nullptr, target, &at);
        }
        benchmark::DoNotOptimize(static_cast<uint32_t*>(target->pixels)[1234]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen.size()));
    SDL_FreeSurface(target);
    for (SDL_Surface* cell : cells) SDL_FreeSurface(cell);
}

BENCHMARK(BM_KitDrawImageAt);
BENCHMARK(BM_SdlBlitSurface);

// Keeps each benchmark's time per screen so the two can be compared: the
// median when repeated, else the one run.
struct RatioReporter : benchmark::ConsoleReporter {
    std::map<std::string, double> nsPerScreen;
    std::map<std::string, bool> fromMedian;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                nsPerScreen[name] = run.GetAdjustedCPUTime();
                fromMedian[name] = true;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !fromMedian[name]) {
                nsPerScreen[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ours = reporter.nsPerScreen.find("BM_KitDrawImageAt");
    auto sdl = reporter.nsPerScreen.find("BM_SdlBlitSurface");
    if (ours != reporter.nsPerScreen.end() && sdl != reporter.nsPerScreen.end() && sdl->second > 0)
        std::printf("DrawImageAt takes %.2f of SDL_BlitSurface's time per screen (%s)\n",
                    ours->second / sdl->second, ours->second <= sdl->second ? "at least as fast" : "slower");
    benchmark::Shutdown();
    return 0;
}
