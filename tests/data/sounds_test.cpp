// The sound effects and music tracks of the Data folder: they load through
// the kit, last as long as the game needs, loop without a click and fit in
// the memory the game holds them in.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "built_data.h"
#include "platform/core/core.h"
#include "platform/core/track_check.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

std::string dataFile(const std::string& relative) { return std::string(KORVATH_BINARY_DIR) + "/" + relative; }

std::string effectPath(int n) {
    char name[64];
    std::snprintf(name, sizeof name, "Data/Sound/kv_se%02d.wav", n);
    return name;
}

std::string trackPath(int n) {
    char name[64];
    std::snprintf(name, sizeof name, "Data/Music/kv_mu%02d.ogg", n);
    return name;
}

struct Pcm {
    int channels = 0;
    long rate = 0;
    std::vector<int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

Pcm decodeOgg(const std::string& path) {
    Pcm pcm;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return pcm;
    vorbis_info* info = ov_info(&file, -1);
    pcm.channels = info->channels;
    pcm.rate = info->rate;
    char buffer[16384];
    int section = 0;
    long got;
    while ((got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const auto* s = reinterpret_cast<const int16_t*>(buffer);
        pcm.samples.insert(pcm.samples.end(), s, s + got / 2);
    }
    ov_clear(&file);
    return pcm;
}

// The WAV files are plain 16-bit PCM with a 44-byte header.
Pcm readWav(const std::string& path) {
    Pcm pcm;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") return pcm;
    auto u16 = [&](size_t at) { return int(bytes[at] | (bytes[at + 1] << 8)); };
    auto u32 = [&](size_t at) { return long(u16(at) | (long(u16(at + 2)) << 16)); };
    if (u16(20) != 1 || u16(34) != 16) return pcm;
    pcm.channels = u16(22);
    pcm.rate = u32(24);
    size_t dataBytes = size_t(u32(40));
    for (size_t i = 44; i + 1 < 44 + dataBytes && i + 1 < bytes.size(); i += 2)
        pcm.samples.push_back(int16_t(u16(i)));
    return pcm;
}

class Sounds : public BuiltDataTest {};

// How long a sound plays in the kit, to the nearest 10 milliseconds.
double playedSeconds(int handle) {
    StartSound(handle, SOUND_PLAY_BACKGROUND, 1);
    int steps = 0;
    while (IsSoundPlaying(handle) == 1 && steps < 10000) {
        WaitMilliseconds(10);
        ++steps;
    }
    return steps / 100.0;
}

TEST_F(Sounds, AllTwentyLoadThroughTheKit) {
    for (int n = 1; n <= 9; ++n) EXPECT_GE(LoadSoundFile(effectPath(n).c_str(), 3, -1), 0) << effectPath(n);
    for (int n = 1; n <= 11; ++n) EXPECT_GE(LoadSoundFile(trackPath(n).c_str(), 3, -1), 0) << trackPath(n);
    EXPECT_EQ(HeadlessSoundCount(), 20);
    // All of them decoded take a small part of the sound budget: about four
    // minutes of the sixteen.
    const long long held = coreSoundSamplesHeld();
    EXPECT_GT(held, 200LL * 44100 * 2);
    EXPECT_LT(held * 3, CORE_SOUND_SAMPLE_BUDGET);
}

TEST_F(Sounds, TracksLastAsLongAsTheGameUsesThem) {
    struct Length {
        int track;
        double minSeconds, maxSeconds;
    };
    // Track 8 (stage clear) must outlast the 271 frames the game counts of
    // it, track 9 (game over) the 360-frame countdown; the others loop.
    const Length lengths[] = {{1, 20, 60}, {2, 20, 60}, {3, 20, 60}, {4, 20, 60}, {5, 20, 60},  {6, 20, 60},
                              {7, 20, 60}, {8, 4.55, 12}, {9, 6.05, 15}, {10, 20, 60}, {11, 20, 60}};
    for (const Length& l : lengths) {
        SCOPED_TRACE(trackPath(l.track));
        int handle = LoadSoundFile(trackPath(l.track).c_str(), 3, -1);
        ASSERT_GE(handle, 0);
        double seconds = playedSeconds(handle);
        EXPECT_GE(seconds, l.minSeconds);
        EXPECT_LE(seconds, l.maxSeconds);
        EXPECT_EQ(IsSoundPlaying(handle), 0);
    }
}

TEST(TrackFiles, AreStereoAt44100AndFitInMemoryTogether) {
    size_t decodedBytes = 0;
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(trackPath(n));
        Pcm pcm = decodeOgg(dataFile(trackPath(n)));
        ASSERT_EQ(pcm.channels, 2);
        EXPECT_EQ(pcm.rate, 44100);
        ASSERT_GT(pcm.frames(), size_t(44100));
        decodedBytes += pcm.samples.size() * sizeof(int16_t);
        int16_t peak = 0;
        for (int16_t s : pcm.samples) peak = std::max<int16_t>(peak, int16_t(std::abs(int(s)) > 32767 ? 32767 : std::abs(int(s))));
        EXPECT_GT(peak, 8000) << "too quiet";
        EXPECT_LT(peak, 32700) << "clipped";
    }
    // The game holds all eleven decoded as 16-bit stereo.
    EXPECT_LE(decodedBytes, size_t(64) * 1000 * 1000);
}

// The header check's bounds are far above what the game's own encoder
// makes: one stream of 38 codebooks and two residues of 100 partition
// values each, every byte in a page.
TEST(TrackFiles, AreFarWithinEveryBoundOfTheHeaderCheck) {
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(trackPath(n));
        std::FILE* file = std::fopen(dataFile(trackPath(n)).c_str(), "rb");
        ASSERT_NE(file, nullptr);
        TrackTotals totals;
        EXPECT_EQ(trackRefusal(file, &totals), nullptr);
        std::fclose(file);
        EXPECT_EQ(totals.streams, 1);
        EXPECT_EQ(totals.unpagedBytes, 0);
        EXPECT_LE(totals.comments, 4);
        EXPECT_LT(totals.bytes, 1LL << 20);
        EXPECT_EQ(totals.residueCells, 400);
        EXPECT_LT(totals.entries, 16384);
        EXPECT_LT(totals.values, 65536);
    }
}

TEST(TrackFiles, LoopingTracksEndWhereTheyCanBeginAgain) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 10, 11}) {
        SCOPED_TRACE(trackPath(n));
        Pcm pcm = decodeOgg(dataFile(trackPath(n)));
        ASSERT_EQ(pcm.channels, 2);
        ASSERT_GT(pcm.frames(), size_t(1000));
        for (int c = 0; c < 2; ++c) {
            std::vector<int> steps;
            for (size_t i = 1; i < pcm.frames(); ++i)
                steps.push_back(std::abs(pcm.samples[2 * i + c] - pcm.samples[2 * (i - 1) + c]));
            std::sort(steps.begin(), steps.end());
            int usual = steps[steps.size() * 9 / 10];
            int seam = std::abs(pcm.samples[size_t(c)] - pcm.samples[2 * (pcm.frames() - 1) + c]);
            // From the last sample to the first is no bigger a step than nine
            // in ten of the steps inside the track; a cut in mid-sound would
            // jump by several times that.
            EXPECT_LE(seam, usual) << "channel " << c;
        }
    }
}

TEST(TrackFiles, OnceOnlyTracksFadeOut) {
    for (int n : {8, 9}) {
        SCOPED_TRACE(trackPath(n));
        Pcm pcm = decodeOgg(dataFile(trackPath(n)));
        ASSERT_GT(pcm.frames(), size_t(1000));
        int tail = 0;
        for (size_t i = pcm.samples.size() - 200; i < pcm.samples.size(); ++i) tail = std::max(tail, std::abs(int(pcm.samples[i])));
        EXPECT_LT(tail, 300);
    }
}

TEST(EffectFiles, AreShortCleanAndEndInSilence) {
    // The shot volley sounds every five frames; the rest are single events.
    const double maxSeconds[10] = {0, 5.0 / 60, 1.5, 0.6, 0.15, 0.6, 0.8, 0.8, 1.5, 1.0};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(effectPath(n));
        Pcm pcm = readWav(dataFile(effectPath(n)));
        ASSERT_EQ(pcm.channels, 2);
        EXPECT_EQ(pcm.rate, 44100);
        ASSERT_GT(pcm.frames(), size_t(400));
        EXPECT_LE(pcm.frames() / 44100.0, maxSeconds[n]);
        int peak = 0;
        for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 4000) << "inaudible";
        EXPECT_LT(peak, 30000) << "clipped";
        if (n == 1) {
            EXPECT_LT(peak, 16000) << "the volley repeats fast: it must stay soft";
        }
        EXPECT_LT(std::abs(int(pcm.samples.back())), 200) << "ends with a click";
        EXPECT_LT(std::abs(int(pcm.samples.front())), 2000) << "starts with a click";
    }
}

}  // namespace
