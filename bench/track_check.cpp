// The check of a music track before the decoding library reads it, on the
// track's bytes in memory: a track as the game's are made, and the worst
// each of the check's bounds still lets through.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fixtures/files.h"
#include "platform/core/track_check.h"
#include "support/ogg_file.h"

namespace {

using Bytes = std::vector<uint8_t>;
using fixtures::ExtraBook;
using fixtures::ExtraResidue;

constexpr int LINKS = 32;
constexpr long long ENTRIES = 1LL << 18;
constexpr long long VALUES = 1LL << 20;
constexpr long long CELLS = 1LL << 18;
constexpr long long UNPAGED = 64LL << 10;
constexpr long long MAX_BYTES = 10LL << 20;

// Value-table books of `entries` in all whose values come to `values`:
// each entry of as many dimensions, and one more for the rest.
std::vector<ExtraBook> booksOf(long long entries, long long values) {
    const long long dimensions = values / entries;
    const long long wider = values - dimensions * entries;
    std::vector<ExtraBook> books;
    auto add = [&](long long count, long long d) {
        for (; count > 0; count -= 65536)
            books.push_back({static_cast<uint32_t>(std::min(count, 65536LL)), static_cast<uint32_t>(d), 2});
    };
    add(wider, dimensions + 1);
    add(entries - wider, dimensions);
    return books;
}

// The worst chain the bounds let through: LINKS links of a short mono
// track (whose own books are few enough for it), whose books and residues
// bring the file to the bounds of entries, values and residue cells
// together.
Bytes chainAtTheBounds() {
    const Bytes link = fixtures::oggBytes(8000, 1, 4000);
    const fixtures::SetupLayout own = fixtures::setupLayout(fixtures::oggPackets(link)[2].bytes);
    // Classbooks for the residues: 64 classifications on 2 dimensions
    // (8,192 cells a residue), and on 1.
    const std::vector<ExtraBook> classbooks = {{4096, 2}, {64, 1}};
    std::vector<ExtraBook> books =
        booksOf(ENTRIES / LINKS - own.entries - 4096 - 64, VALUES / LINKS - own.values);
    const int classbook = static_cast<int>(books.size());
    books.insert(books.end(), classbooks.begin(), classbooks.end());
    std::vector<ExtraResidue> residues;
    for (long long cells = CELLS / LINKS - own.residueCells; cells > 0;) {
        // The most classifications that fit on 2 dimensions, else on 1.
        uint32_t classifications = 64;
        while (classifications > 1 && 2LL * classifications * classifications > cells) --classifications;
        if (classifications > 1) {
            residues.push_back({classbook, classifications});
            cells -= 2LL * classifications * classifications;
        } else {
            classifications = static_cast<uint32_t>(std::min(cells, 64LL));
            residues.push_back({classbook + 1, classifications});
            cells -= classifications;
        }
    }
    std::vector<Bytes> links;
    for (int i = 0; i < LINKS; ++i) links.push_back(fixtures::withExtras(link, books, residues, 1 + i));
    return fixtures::chained(links);
}

Bytes withJunk(Bytes track, long long count) {
    std::mt19937 random(7);
    for (long long i = 0; i < count; ++i) track.push_back(static_cast<uint8_t>(random()));
    return track;
}

const Bytes& ownKindOfTrack() {
    // 30 s of stereo at 44.1 kHz, encoded as the game's tracks are.
    static const Bytes track = fixtures::oggBytes(44100, 2, 30 * 44100);
    return track;
}

void checkTrack(benchmark::State& state, const Bytes& bytes) {
    TrackTotals totals;
    if (const char* refused = trackRefusal(bytes.data(), bytes.size(), &totals)) {
        state.SkipWithError(refused);
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(trackRefusal(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    state.counters["file_KiB"] = static_cast<double>(bytes.size()) / 1024;
    state.counters["streams"] = totals.streams;
    state.counters["entries"] = static_cast<double>(totals.entries);
    state.counters["values"] = static_cast<double>(totals.values);
    state.counters["cells"] = static_cast<double>(totals.residueCells);
}

void BM_OwnKindOfTrack(benchmark::State& state) { checkTrack(state, ownKindOfTrack()); }
void BM_ChainAtTheBounds(benchmark::State& state) {
    static const Bytes file = chainAtTheBounds();
    checkTrack(state, file);
}
void BM_JustUnderTheLargest(benchmark::State& state) {
    // The track grouped with another stream that fills the file to just
    // under the largest the check lets through (page headers and the track
    // take the rest of the last 256 KiB).
    static const Bytes file = fixtures::besideAnotherStream(ownKindOfTrack(), MAX_BYTES - (256 << 10));
    checkTrack(state, file);
}
void BM_JunkAtTheBound(benchmark::State& state) {
    static const Bytes file = withJunk(ownKindOfTrack(), UNPAGED);
    checkTrack(state, file);
}

BENCHMARK(BM_OwnKindOfTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainAtTheBounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JustUnderTheLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JunkAtTheBound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
