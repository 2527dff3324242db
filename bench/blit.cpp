// Three screens of 32 x 32 colour-keyed images drawn into the frame, each
// next to SDL_BlitSurface of the same images (colour key, RLE) into a
// surface of the same format, and next to a memcpy of a whole frame, all in
// one run: opaque map cells, round sprites, and map cells with holes under
// sprites. Prints, per screen, how long ours takes for SDL's time.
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
#include "fixtures/files.h"

namespace {

// Each cell is CELL x CELL pixels, so the 8 x 12 sheet holds 96 cells in all.
constexpr int CELL = 32;
constexpr int SHEET_ACROSS = 8;
constexpr int SHEET_DOWN = 12;
constexpr int SHEET_CELLS = SHEET_ACROSS * SHEET_DOWN;
// The sheet's three kinds of cell, 32 of each, in this order.
constexpr int KIND_CELLS = 32;
// Cells 0 to 31 are opaque map cells, 32 to 63 are map cells with holes, and 64 to 95 are round
// sprites.
constexpr int OPAQUE_CELLS = 0;
constexpr int HOLED_CELLS = KIND_CELLS;
constexpr int SPRITE_CELLS = 2 * KIND_CELLS;
constexpr int SPRITES = 120;

// The top-left corner on the screen where a cell is drawn, and that cell's index in the sheet.
struct Placement {
    int x, y, cell;
};

// Opaque map cells, map cells with scattered holes and round sprites with
// black corners, the way the game's sheets look, as 0x00RRGGBB pixels of an
// 8 x 12 sheet.
std::vector<uint32_t> makeSheet() {
    const int w = SHEET_ACROSS * CELL;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * SHEET_DOWN * CELL);
    // A fixed seed, so that both the kit benchmark and the SDL benchmark build identical pixels
    // from their own calls.
    std::mt19937 random(7);
    for (int cell = 0; cell < SHEET_CELLS; ++cell) {
        int left = (cell % SHEET_ACROSS) * CELL, top = (cell / SHEET_ACROSS) * CELL;
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                // Each channel stays between 0x20 and 0x5F, so a drawn pixel is never 0 and only
                // the pixels set below are clear under colour key 0.
                uint32_t c = 0x00203040u + static_cast<uint32_t>(random() & 0x3F3F3F);
                if (cell >= SPRITE_CELLS) {
                    double dx = x - 15.5, dy = y - 15.5;
                    // The radius is 14 minus the cell modulo 5, so it runs from 10 to 14. Cell 64
                    // gives 14 - 4 = 10, and any pixel farther than 10 from the centre turns
                    // black.
                    if (std::sqrt(dx * dx + dy * dy) > 14.0 - (cell % 5)) c = 0;
                } else if (cell >= HOLED_CELLS && (random() % 4) == 0 && (x / 8 + y / 8 + cell) % 3 == 0) {
                    c = 0;
                }
                pixels[static_cast<size_t>(top + y) * w + left + x] = c;
            }
    }
    return pixels;
}

// 20 x 16 map cells of one kind: 16 rows, as the map scrolls by 7 pixels.
void addMapCells(std::vector<Placement>& placements, int firstCell, std::mt19937& random) {
    // That is 20 columns of 32 pixels. The rows start 7 pixels up, so the top row is partly off
    // the screen.
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 20; ++col)
            placements.push_back({col * CELL, row * CELL - 7, firstCell + static_cast<int>(random() % KIND_CELLS)});
}

// Sprites anywhere, some off the edges.
void addSprites(std::vector<Placement>& placements, std::mt19937& random) {
    // x falls between -30 and 669 and y between -30 and 509, so some sprites are clipped at the
    // edges.
    for (int i = 0; i < SPRITES; ++i)
        placements.push_back({static_cast<int>(random() % 700) - 30, static_cast<int>(random() % 540) - 30,
                              SPRITE_CELLS + static_cast<int>(random() % KIND_CELLS)});
}

enum Screen { OPAQUE_MAP, SPRITES_ONLY, MIXED, SCREEN_COUNT };
const char* const SCREEN_NAMES[SCREEN_COUNT] = {"opaque map cells", "120 round sprites", "mixed screen"};

// Seed 11 gives the kit and SDL benchmarks the same placements for a screen. In MIXED the map
// cells use up draws first, so its sprites sit elsewhere than in SPRITES_ONLY.
std::vector<Placement> makeScreen(Screen which) {
    std::vector<Placement> placements;
    std::mt19937 random(11);
    if (which == OPAQUE_MAP) addMapCells(placements, OPAQUE_CELLS, random);
    if (which == MIXED) addMapCells(placements, HOLED_CELLS, random);
    if (which != OPAQUE_MAP) addSprites(placements, random);
    return placements;
}

std::string writeSheet(const fixtures::TempFolder& folder, const std::vector<uint32_t>& pixels) {
    const std::string path = folder.file("sheet.bmp");
    fixtures::writeBmp(path, SHEET_ACROSS * CELL, SHEET_DOWN * CELL, pixels, 24);
    return path;
}

void BM_KitDrawImageAt(benchmark::State& state, Screen which) {
    HeadlessReset();
    int handles[SHEET_CELLS];
    {
        const fixtures::TempFolder folder{"korvath-bench"};
        const std::string path = writeSheet(folder, makeSheet());
        // A nonzero result means the load failed, and the benchmark then reports an error instead
        // of timing.
        if (LoadImageCells(path.c_str(), SHEET_CELLS, SHEET_ACROSS, SHEET_DOWN, CELL, CELL, handles, 0) != 0) {
            state.SkipWithError("the sheet did not load");
            return;
        }
    }
    const std::vector<Placement> screen = makeScreen(which);
    for (auto _ : state) {
        for (const Placement& p : screen) DrawImageAt(p.x, p.y, handles[p.cell], 1);
        // Reading one back-buffer pixel and clobbering memory keeps the draws from being optimised
        // away.
        benchmark::DoNotOptimize(HeadlessBackBuffer()[1234]);
        benchmark::ClobberMemory();
    }
    // One item is one placement drawn, so items per second compare directly with the SDL
    // benchmark.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen.size()));
    ReleaseAllImages(0);
}

void BM_SdlBlitSurface(benchmark::State& state, Screen which) {
    const std::vector<uint32_t> sheet = makeSheet();
    const int w = SHEET_ACROSS * CELL;
    SDL_Surface* cells[SHEET_CELLS];
    for (int cell = 0; cell < SHEET_CELLS; ++cell) {
        // Each cell gets its own surface. Rows are copied one at a time because the surface pitch
        // need not equal 32 pixels times 4 bytes.
        cells[cell] = SDL_CreateRGBSurfaceWithFormat(0, CELL, CELL, 32, SDL_PIXELFORMAT_XRGB8888);
        int left = (cell % SHEET_ACROSS) * CELL, top = (cell / SHEET_ACROSS) * CELL;
        for (int y = 0; y < CELL; ++y)
            std::memcpy(static_cast<uint8_t*>(cells[cell]->pixels) + y * cells[cell]->pitch,
                        &sheet[static_cast<size_t>(top + y) * w + left], sizeof(uint32_t) * CELL);
        // Key 0 matches the black pixels that makeSheet leaves as holes and sprite corners.
        SDL_SetColorKey(cells[cell], SDL_TRUE, 0);
        SDL_SetSurfaceRLE(cells[cell], 1);
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, 32,
                                                         SDL_PIXELFORMAT_XRGB8888);
    const std::vector<Placement> screen = makeScreen(which);
    for (auto _ : state) {
        for (const Placement& p : screen) {
            // SDL_BlitSurface writes the clipped rectangle back into its destination rectangle, so
            // the rectangle is built again for every blit.
            SDL_Rect at{p.x, p.y, CELL, CELL};
            SDL_BlitSurface(cells[p.cell], nullptr, target, &at);
        }
        // As in the kit benchmark, one pixel read plus a clobber keeps the blits alive.
        benchmark::DoNotOptimize(static_cast<uint32_t*>(target->pixels)[1234]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen.size()));
    SDL_FreeSurface(target);
    for (SDL_Surface* cell : cells) SDL_FreeSurface(cell);
}

// The floor for any screen: one copy of a whole frame.
void BM_FrameMemcpy(benchmark::State& state) {
    // One frame of the kit's screen size, filled with a single colour.
    std::vector<uint32_t> from(KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT, 0x00405060u);
    std::vector<uint32_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), sizeof(uint32_t) * from.size());
        benchmark::DoNotOptimize(to[1234]);
        benchmark::ClobberMemory();
    }
}

// The same strings name the registered benchmarks and serve as keys into the reporter's map, so
// both must be built the same way.
std::string oursName(int which) { return std::string("ours: ") + SCREEN_NAMES[which]; }
std::string sdlName(int which) { return std::string("SDL_BlitSurface: ") + SCREEN_NAMES[which]; }
const char* const MEMCPY_NAME = "memcpy of a frame";

// Keeps each benchmark's time per screen so the two can be compared: the
// median when repeated, else the one run.
struct RatioReporter : benchmark::ConsoleReporter {
    // Keyed by the registered function name, holding the adjusted CPU time per screen.
    std::map<std::string, double> nsPerScreen;
    // Once a median is stored for a name, single runs can no longer overwrite it.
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
        // The console output stays as the base reporter prints it.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark(MEMCPY_NAME, BM_FrameMemcpy);
    for (int which = 0; which < SCREEN_COUNT; ++which) {
        // Each screen is registered twice, once for the kit and once for SDL.
        benchmark::RegisterBenchmark(oursName(which).c_str(), BM_KitDrawImageAt, static_cast<Screen>(which));
        benchmark::RegisterBenchmark(sdlName(which).c_str(), BM_SdlBlitSurface, static_cast<Screen>(which));
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& times = reporter.nsPerScreen;
    const auto frameCopy = times.find(MEMCPY_NAME);
    for (int which = 0; which < SCREEN_COUNT; ++which) {
        const auto ours = times.find(oursName(which));
        const auto sdl = times.find(sdlName(which));
        // A screen is skipped if either time is missing or SDL's time is not positive, which
        // avoids a division by zero.
        if (ours == times.end() || sdl == times.end() || sdl->second <= 0) continue;
        // For example, 60 ns for ours against 80 ns for SDL prints 0.75 with "at least as fast".
        std::printf("%-18s ours %.2f of SDL_BlitSurface's time (%s)", SCREEN_NAMES[which], ours->second / sdl->second,
                    ours->second <= sdl->second ? "at least as fast" : "slower");
        // Both times are also shown as multiples of one whole-frame memcpy, when that time is
        // known.
        if (frameCopy != times.end() && frameCopy->second > 0)
            std::printf("; ours %.2f, SDL %.2f frame copies", ours->second / frameCopy->second,
                        sdl->second / frameCopy->second);
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
