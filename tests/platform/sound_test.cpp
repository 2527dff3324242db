// Sounds: decoding, the three voices of each sound, the mixer.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include <vector>

#include "platform/core/core.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "fixtures/files.h"
#include "support/ogg_file.h"
#include "support/track_load.h"

namespace {

namespace fs = std::filesystem;

// 44100 Hz at 60 frames a second: 735 mixer frames per presented frame.
constexpr int SAMPLES_PER_FRAME = 735;

struct SoundFixture : fixtures::SoundKitTest {
    // A sound lasting exactly `frames` presented frames.
    int loadFrames(int frames, int16_t value = 1000) {
        std::string path = temp.file("fx.wav");
        EXPECT_TRUE(fixtures::writeConstantWav(path, frames * SAMPLES_PER_FRAME, value));
        return LoadSoundFile(path.c_str(), 3, -1);
    }
};

TEST_F(SoundFixture, AStartedSoundPlaysAtOnceAndEndsWhenItsSamplesAreUsedUp) {
    int sound = loadFrames(2);
    ASSERT_GE(sound, 0);
    EXPECT_EQ(IsSoundPlaying(sound), 0);
    EXPECT_EQ(StartSound(sound, SOUND_PLAY_BACKGROUND, 1), 0);
    EXPECT_EQ(IsSoundPlaying(sound), 1);
    PresentFrame();
    EXPECT_EQ(IsSoundPlaying(sound), 1);
    PresentFrame();
    EXPECT_EQ(IsSoundPlaying(sound), 0);
}

TEST_F(SoundFixture, VoicesAdvanceWhileWaiting) {
    int sound = loadFrames(3);  // 50 ms
    StartSound(sound, SOUND_PLAY_BACKGROUND, 1);
    WaitMilliseconds(49);
    EXPECT_EQ(IsSoundPlaying(sound), 1);
    WaitMilliseconds(1);
    EXPECT_EQ(IsSoundPlaying(sound), 0);
}

TEST_F(SoundFixture, ALongWaitPlaysEverySoundToItsEnd) {
    // Waits whose count of mixer samples no longer fits in an int.
    for (int ms : {50000000, 100000000, 2147483647}) {
        SCOPED_TRACE(ms);
        int sound = loadFrames(10);
        StartSound(sound, SOUND_PLAY_BACKGROUND, 1);
        WaitMilliseconds(ms);
        EXPECT_EQ(IsSoundPlaying(sound), 0);
    }
}

TEST_F(SoundFixture, EachStartTakesTheNextVoiceAndAFourthRestartsTheOldest) {
    int sound = loadFrames(2);
    StartSound(sound, SOUND_PLAY_BACKGROUND, 1);  // voice A, 0 frames in
    PresentFrame();                               // A is half way through
    StartSound(sound, SOUND_PLAY_BACKGROUND, 1);  // voice B
    EXPECT_EQ(HeadlessVoicesPlaying(sound), 2);
    StartSound(sound, SOUND_PLAY_BACKGROUND, 1);  // voice C
    EXPECT_EQ(HeadlessVoicesPlaying(sound), 3);
    StartSound(sound, SOUND_PLAY_BACKGROUND, 1);  // restarts A
    EXPECT_EQ(HeadlessVoicesPlaying(sound), 3);
    // Had the fourth start been dropped or taken another voice, A would end now.
    PresentFrame();
    EXPECT_EQ(HeadlessVoicesPlaying(sound), 3);
    PresentFrame();
    EXPECT_EQ(HeadlessVoicesPlaying(sound), 0);
}

TEST_F(SoundFixture, StopSilencesEveryVoice) {
    int sound = loadFrames(10);
    for (int i = 0; i < 3; ++i) StartSound(sound, SOUND_PLAY_BACKGROUND, 1);
    EXPECT_EQ(HeadlessVoicesPlaying(sound), 3);
    EXPECT_EQ(StopSound(sound), 0);
    EXPECT_EQ(IsSoundPlaying(sound), 0);
    EXPECT_EQ(HeadlessVoicesPlaying(sound), 0);
}

TEST_F(SoundFixture, InvalidHandlesAreSilent) {
    int sound = loadFrames(2);
    for (int handle : {-1, sound + 1, 1000}) {
        SCOPED_TRACE(handle);
        EXPECT_NE(StartSound(handle, SOUND_PLAY_BACKGROUND, 1), 0);
        EXPECT_EQ(IsSoundPlaying(handle), 0);
        EXPECT_NE(StopSound(handle), 0);
    }
    EXPECT_EQ(IsSoundPlaying(sound), 0);
}

TEST_F(SoundFixture, UnreadableFilesGiveMinusOne) {
    using namespace std::string_view_literals;
    // A RIFF header that promises a wave and then breaks off.
    std::string garbage = temp.file("garbage.wav");
    ASSERT_TRUE(fixtures::writeBytes(garbage, fixtures::bytesOf("RIFF\x10\0\0\0WAVEjunk"sv)));
    std::string truncated = temp.file("truncated.ogg");
    ASSERT_TRUE(fixtures::writeBytes(truncated, fixtures::bytesOf("OggS")));
    for (const std::string& path : {temp.file("absent.wav"), garbage, truncated}) {
        EXPECT_EQ(LoadSoundFile(path.c_str(), 3, -1), -1) << path;
    }
    EXPECT_EQ(HeadlessSoundCount(), 0);
}

// A mono 16-bit WAV whose header gives `rate`, written byte by byte so that
// any rate can be given.
bool writeWavWithRate(const std::string& path, uint32_t rate, size_t samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples * 2);
    std::vector<uint8_t> bytes;
    fixtures::putText(bytes, "RIFF");
    fixtures::put32(bytes, 36 + dataBytes);
    fixtures::putText(bytes, "WAVEfmt ");
    fixtures::put32(bytes, 16);
    fixtures::put16(bytes, 1);  // PCM, mono, 16 bits
    fixtures::put16(bytes, 1);
    fixtures::put32(bytes, rate);
    fixtures::put32(bytes, rate * 2u);
    fixtures::put16(bytes, 2);
    fixtures::put16(bytes, 16);
    fixtures::putText(bytes, "data");
    fixtures::put32(bytes, dataBytes);
    bytes.resize(bytes.size() + dataBytes, 0x20);
    return fixtures::writeBytes(path, bytes);
}

TEST_F(SoundFixture, WavesWithAnImpossibleRateAreRefused) {
    // A damaged header: a megabyte of samples at a few hertz would become
    // days of sound, and millions of hertz overflow the resampler.
    for (uint32_t rate : {3u, 40u, 10000000u, 2000000000u}) {
        SCOPED_TRACE(rate);
        std::string path = temp.file("rate.wav");
        ASSERT_TRUE(writeWavWithRate(path, rate, 500000));
        EXPECT_EQ(LoadSoundFile(path.c_str(), 3, -1), -1);
    }
    EXPECT_EQ(HeadlessSoundCount(), 0);
    // Ordinary rates from telephone quality up load.
    for (uint32_t rate : {8000u, 96000u}) {
        SCOPED_TRACE(rate);
        std::string path = temp.file("rate.wav");
        ASSERT_TRUE(writeWavWithRate(path, rate, rate / 10));
        EXPECT_GE(LoadSoundFile(path.c_str(), 3, -1), 0);
    }
}

TEST_F(SoundFixture, AWaveIsBoundedByItsLengthAtTheMixersRate) {
    // A quarter of a megabyte at 1000 Hz mono lasts two minutes: held at the
    // mixer's rate in stereo it is forty-four times bigger than the file.
    const std::string longest = temp.file("longest.wav");
    ASSERT_TRUE(writeWavWithRate(longest, 1000, 120000));
    const int sound = LoadSoundFile(longest.c_str(), 3, -1);
    ASSERT_GE(sound, 0);
    EXPECT_EQ(coreSoundSamplesHeld(), 120LL * 44100 * 2);
    // A second more is refused before it is converted, and said.
    const std::string tooLong = temp.file("too-long.wav");
    ASSERT_TRUE(writeWavWithRate(tooLong, 1000, 121000));
    EXPECT_EQ(LoadSoundFile(tooLong.c_str(), 3, -1), -1);
    EXPECT_EQ(coreSoundSamplesHeld(), 120LL * 44100 * 2);
    ASSERT_EQ(HeadlessReports().size(), 1u);
    EXPECT_EQ(HeadlessReports()[0], "cannot load " + tooLong + ": longer than the game can hold");
}

TEST_F(SoundFixture, AllSoundsHeldAtOnceStayWithinOneBudget) {
    // Waves of just under two minutes, a quarter of a megabyte each: eight
    // fit in the budget, with eight seconds to spare, and a ninth does not.
    const long long wave119 = 119LL * 44100 * 2;
    ASSERT_EQ(CORE_SOUND_SAMPLE_BUDGET - 8 * wave119, 8LL * 44100 * 2);
    const std::string wave = temp.file("two-minutes.wav");
    ASSERT_TRUE(writeWavWithRate(wave, 1000, 119000));
    for (int i = 0; i < 8; ++i) ASSERT_GE(LoadSoundFile(wave.c_str(), 3, -1), 0) << i;
    EXPECT_EQ(LoadSoundFile(wave.c_str(), 3, -1), -1);
    EXPECT_EQ(coreSoundSamplesHeld(), 8 * wave119);
    // A track that claims ten seconds has no room either.
    const std::string track = temp.file("ten-seconds.ogg");
    ASSERT_TRUE(fixtures::writeOgg(track, 44100, 2, 10 * 44100));
    EXPECT_EQ(LoadSoundFile(track.c_str(), 3, -1), -1);
    // One that claims a second but decodes to ten is stopped while it is
    // decoded: silent, and said.
    std::vector<uint8_t> bytes = *fixtures::readBytes(track);
    const std::vector<size_t> pages = fixtures::oggPageStarts(bytes);
    fixtures::setOggGranule(bytes, pages.back(), 44100);
    const std::string forged = temp.file("forged.ogg");
    ASSERT_TRUE(fixtures::writeBytes(forged, bytes));
    const int silent = LoadSoundFile(forged.c_str(), 3, -1);
    ASSERT_GE(silent, 0);
    EXPECT_EQ(StartSound(silent, SOUND_PLAY_BACKGROUND, 1), 0);
    EXPECT_EQ(IsSoundPlaying(silent), 0);
    EXPECT_EQ(coreSoundSamplesHeld(), 8 * wave119);
    EXPECT_EQ(HeadlessSoundCount(), 9);
    const std::vector<std::string> reports = HeadlessReports();
    const std::vector<std::string> expected = {"cannot load " + wave + ": no room left for more sounds",
                                               "cannot load " + track + ": no room left for more sounds",
                                               "cannot load " + forged + ": no room left for more sounds"};
    EXPECT_EQ(reports, expected);
    // Released, the sounds give their room back.
    ShutdownKit();
    EXPECT_EQ(coreSoundSamplesHeld(), 0);
    InitializeKit();
    EXPECT_GE(LoadSoundFile(track.c_str(), 3, -1), 0);
    EXPECT_EQ(coreSoundSamplesHeld(), 10LL * 44100 * 2);
}

TEST_F(SoundFixture, MixingAddsVoicesAndSaturates) {
    int quiet = loadFrames(2, 1000);
    int loud = loadFrames(2, 30000);
    std::vector<int16_t> out(2 * 16);
    StartSound(quiet, SOUND_PLAY_BACKGROUND, 1);
    StartSound(quiet, SOUND_PLAY_BACKGROUND, 1);
    coreMixVoices(out.data(), 16);
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[31], 2000);
    StartSound(loud, SOUND_PLAY_BACKGROUND, 1);
    StartSound(loud, SOUND_PLAY_BACKGROUND, 1);
    coreMixVoices(out.data(), 16);
    EXPECT_EQ(out[0], 32767);
    StopSound(quiet);
    StopSound(loud);
    int negative = loadFrames(2, -30000);
    StartSound(negative, SOUND_PLAY_BACKGROUND, 1);
    StartSound(negative, SOUND_PLAY_BACKGROUND, 1);
    coreMixVoices(out.data(), 16);
    EXPECT_EQ(out[5], -32768);
}

TEST_F(SoundFixture, WavFilesAreConvertedToTheMixerFormat) {
    // Mono at 22050 Hz: each sample becomes two frames on both sides.
    std::string path = temp.file("mono.wav");
    ASSERT_TRUE(fixtures::writeWav(path, 22050, 1, std::vector<int16_t>(SAMPLES_PER_FRAME, 5000)));
    int sound = LoadSoundFile(path.c_str(), 3, -1);
    ASSERT_GE(sound, 0);
    StartSound(sound, SOUND_PLAY_BACKGROUND, 1);
    std::vector<int16_t> out(2 * 200);
    coreMixVoices(out.data(), 200);
    EXPECT_NEAR(out[2 * 100], 5000, 50);
    EXPECT_EQ(out[2 * 100], out[2 * 100 + 1]);
    // 735 samples at 22050 Hz last two presented frames.
    PresentFrame();
    EXPECT_EQ(IsSoundPlaying(sound), 1);
    PresentFrame();
    PresentFrame();
    EXPECT_EQ(IsSoundPlaying(sound), 0);
}

TEST_F(SoundFixture, OggVorbisTracksAreDecodedWhole) {
    struct OggCase {
        int rate, channels;
    };
    // 0.1 s of a tone, six presented frames, at the mixer's rate and at half
    // of it in mono.
    for (OggCase c : {OggCase{44100, 2}, OggCase{22050, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        HeadlessReset();
        InitializeKit();
        std::string path = temp.file("Data/Music/track.ogg");
        ASSERT_TRUE(fixtures::writeOgg(path, c.rate, c.channels, c.rate / 10));
        HeadlessSetBaseFolder(temp.path.string());
        int track = LoadSoundFile("Data/Music/track.ogg", 3, -1);
        ASSERT_GE(track, 0);
        StartSound(track, SOUND_PLAY_BACKGROUND, 1);
        std::vector<int16_t> out(2 * 2000);
        coreMixVoices(out.data(), 2000);
        int peak = 0;
        for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000);
        EXPECT_EQ(out[2 * 1000], out[2 * 1000 + 1]);  // the same tone on both sides
        // 2000 frames are mixed; 2410 remain: three and a bit presented frames.
        for (int i = 0; i < 3; ++i) PresentFrame();
        EXPECT_EQ(IsSoundPlaying(track), 1);
        PresentFrame();
        EXPECT_EQ(IsSoundPlaying(track), 0);
    }
}

TEST_F(SoundFixture, TracksLoadedTogetherKeepTheirOwnLengths) {
    // Fourteen tracks of 2 to 15 presented frames, loaded back to back: more
    // than there are decoders, so some wait their turn.
    constexpr int TRACKS = 14;
    int tracks[TRACKS];
    const auto framesOf = [](int i) { return 2 + (i * 5) % TRACKS; };
    for (int i = 0; i < TRACKS; ++i) {
        std::string path = temp.file("track" + std::to_string(i) + ".ogg");
        ASSERT_TRUE(fixtures::writeOgg(path, 44100, 2, framesOf(i) * SAMPLES_PER_FRAME));
        tracks[i] = LoadSoundFile(path.c_str(), 3, -1);
        ASSERT_GE(tracks[i], 0);
    }
    for (int track : tracks) StartSound(track, SOUND_PLAY_BACKGROUND, 1);
    for (int frame = 1; frame <= TRACKS + 2; ++frame) {
        PresentFrame();
        for (int i = 0; i < TRACKS; ++i)
            EXPECT_EQ(IsSoundPlaying(tracks[i]), frame < framesOf(i) ? 1 : 0) << "track " << i << " frame " << frame;
    }
}

// The bytes of an Ogg track of `frames` frames at `rate`, stereo.
std::vector<uint8_t> oggBytes(int frames, int rate = 44100) {
    std::vector<uint8_t> bytes = fixtures::oggBytes(rate, 2, frames);
    EXPECT_FALSE(bytes.empty());
    return bytes;
}

// Writes three seconds of stereo at `rate` as `name`, its last page set to
// claim `granule` frames, with a checksum to match; the path, or "".
// Three seconds: several pages of sound, so the claim is the stream's own
// end and not that of its only page.
std::string claimingTrack(const fixtures::TempFolder& temp, const char* name, int rate, long long granule) {
    std::vector<uint8_t> bytes = oggBytes(3 * rate, rate);
    const std::vector<size_t> pages = fixtures::oggPageStarts(bytes);
    if (pages.size() < 4) return "";
    fixtures::setOggGranule(bytes, pages.back(), granule);
    const std::string path = temp.file(name);
    return fixtures::writeBytes(path, bytes) ? path : "";
}

using fixtures::expectTrackLoad;

// Three seconds of stereo whose last page claims another length: the claim
// is what the header check sees, and what it decodes to is what is held.
struct ClaimCase {
    const char* name;
    int rate;
    long long granule;  // the length the last page claims, at `rate`
    const char* why;    // nullptr: it loads
};

void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

struct AClaimedLength : SoundFixture, ::testing::WithParamInterface<ClaimCase> {};

TEST_P(AClaimedLength, LoadsUpToTwoMinutesAt48kHzAndNoMore) {
    const ClaimCase c = GetParam();
    const std::string path = claimingTrack(temp, "claim.ogg", c.rate, c.granule);
    ASSERT_NE(path, "");
    if (c.why != nullptr) {
        expectTrackLoad(path, c.why);
        // The same track with its true length loads and plays.
        HeadlessReset();
        InitializeKit();
        const std::string honest = temp.file("honest.ogg");
        ASSERT_TRUE(fixtures::writeBytes(honest, oggBytes(3 * c.rate, c.rate)));
        ASSERT_GE(expectTrackLoad(honest, nullptr), 0);
        EXPECT_EQ(coreSoundSamplesHeld(), 3LL * 44100 * 2);
        return;
    }
    ASSERT_GE(expectTrackLoad(path, nullptr), 0);
    // Three seconds and the last block, which a claim beyond the stream's
    // end leaves whole.
    EXPECT_GE(coreSoundSamplesHeld(), 3LL * 44100 * 2);
    EXPECT_LT(coreSoundSamplesHeld(), 3LL * 44100 * 2 + 4096);
}

constexpr const char* TOO_LONG = "longer than the game can hold";

INSTANTIATE_TEST_SUITE_P(
    Claims, AClaimedLength,
    ::testing::Values(
        ClaimCase{"TwoMinutesAt48kHz", 48000, 120LL * 48000, nullptr},
        ClaimCase{"TwoMinutesAt44kHz", 44100, 120LL * 44100, nullptr},
        ClaimCase{"ASecondMoreAt48kHz", 48000, 121LL * 48000, TOO_LONG},
        // Within the longest sound, but more to decode than two minutes at
        // 48 kHz.
        ClaimCase{"SixtyOneSecondsAt96kHz", 96000, 61LL * 96000, "too long for its rate and channels"},
        // About eight months of sound.
        ClaimCase{"EightMonths", 44100, 1LL << 40, TOO_LONG},
        // The largest a page can claim, at a high rate: counted in the
        // mixer's frames it is beyond any 64-bit number.
        ClaimCase{"TheLargestAtAHighRate", 96000, 0x7FFFFFFFFFFFFFFFLL, TOO_LONG}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

// Where the setup header of an Ogg file starts, or 0.
size_t setupHeaderAt(const std::vector<uint8_t>& bytes) {
    static const uint8_t mark[] = {5, 'v', 'o', 'r', 'b', 'i', 's'};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(mark), std::end(mark));
    return at == bytes.end() ? 0 : static_cast<size_t>(at - bytes.begin());
}

// Writes a track of the table at `path`; false when it cannot be made.
using MakeTrack = bool (*)(const std::string& path);

TEST_F(SoundFixture, ATrackThatYieldsNothingIsSilentAndSaid) {
    struct Case {
        const char* name;
        MakeTrack make;
        const char* why;
    };
    const Case cases[] = {
        // The identification, comment and setup headers only.
        {"cut after its headers",
         [](const std::string& path) { return fixtures::writeOggHeadersOnly(path); },
         "holds no sound"},
        // A codebook of the setup header damaged, its page's checksum to
        // match: the headers read, but no sound decodes from them.
        {"setup damaged",
         [](const std::string& path) {
             std::vector<uint8_t> bytes = oggBytes(20 * SAMPLES_PER_FRAME);
             const std::vector<size_t> pages = fixtures::oggPageStarts(bytes);
             const size_t setup = setupHeaderAt(bytes);
             if (pages.size() < 3 || setup <= pages[1] || setup + 18 >= pages[2]) return false;
             bytes[setup + 18] ^= 0xFF;
             fixtures::setOggChecksum(bytes, pages[1]);
             return fixtures::writeBytes(path, bytes);
         },
         "damaged: nothing in it can be decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessReset();
        InitializeKit();
        const std::string path = temp.file("nothing.ogg");
        ASSERT_TRUE(c.make(path));
        const int track = LoadSoundFile(path.c_str(), 3, -1);
        ASSERT_GE(track, 0);
        // Started, it is over at once: no voice plays, even before any mixing.
        EXPECT_EQ(StartSound(track, SOUND_PLAY_BACKGROUND, 1), 0);
        EXPECT_EQ(IsSoundPlaying(track), 0);
        EXPECT_EQ(HeadlessVoicesPlaying(track), 0);
        EXPECT_EQ(coreSoundSamplesHeld(), 0);
        EXPECT_EQ(HeadlessReports(), std::vector<std::string>{"cannot load " + path + ": " + c.why});
    }
}

struct CostCase {
    const char* name;
    int frames;          // of eight channels, as encoded
    long long granule;   // the length the last page claims; 0: its own
    bool loads;          // a handle is given (the track may still be silent)
    const char* why;     // what is said of it; nullptr: nothing
    long long held;      // mixer samples held afterwards
};

void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

struct ACostlyTrack : SoundFixture, ::testing::WithParamInterface<CostCase> {};

TEST_P(ACostlyTrack, IsBoundedByItsOwnSamplesWhateverItsLength) {
    // Eight channels with the rate field set to 768 kHz: the same stream
    // counts as sixteen times shorter than at 48 kHz, and costs as much to
    // decode. The most a track may decode is two minutes of stereo at
    // 48 kHz, 11,520,000 samples: 1,440,000 frames of eight channels.
    const CostCase c = GetParam();
    const std::string source = temp.file("source.ogg");
    ASSERT_TRUE(fixtures::writeOgg(source, 48000, 8, c.frames));
    std::vector<uint8_t> bytes = *fixtures::readBytes(source);
    fixtures::setOggRate(bytes, 768000);
    const std::vector<size_t> pages = fixtures::oggPageStarts(bytes);
    ASSERT_GE(pages.size(), 4u);
    if (c.granule != 0) fixtures::setOggGranule(bytes, pages.back(), c.granule);
    const std::string forged = temp.file("forged.ogg");
    ASSERT_TRUE(fixtures::writeBytes(forged, bytes));
    const int track = LoadSoundFile(forged.c_str(), 3, -1);
    EXPECT_EQ(track >= 0, c.loads);
    if (track >= 0) {
        StartSound(track, SOUND_PLAY_BACKGROUND, 1);
        EXPECT_EQ(IsSoundPlaying(track), c.why == nullptr ? 1 : 0);
    }
    EXPECT_EQ(coreSoundSamplesHeld(), c.held);
    std::vector<std::string> said;
    if (c.why != nullptr) said.push_back("cannot load " + forged + ": " + c.why);
    EXPECT_EQ(HeadlessReports(), said);
}

INSTANTIATE_TEST_SUITE_P(
    Costs, ACostlyTrack,
    ::testing::Values(
        // A second at 48 kHz, 62.5 ms at 768 kHz: it plays, as 2756 mixer
        // frames.
        CostCase{"ASmallOne", 48000, 0, true, nullptr, 2756 * 2},
        // The same claiming 119 s at 768 kHz, within the longest sound, but
        // 731 million samples to decode: refused from its header.
        CostCase{"AClaimOfTooManySamples", 48000, 119LL * 768000, false, "too long for its rate and channels", 0},
        // 1,450,000 frames claiming a second: the claim lies, and decoding
        // stops at the bound. Silent, and said once.
        CostCase{"ALieFoundWhileDecoding", 1450000, 768000, true, "too long for its rate and channels", 0}),
    [](const ::testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

// Codebooks added to a real track's set-up header, after its own: nothing
// refers to them, but the decoding library builds tables for each.
struct BookCase {
    const char* name;
    // The file, from the track's bytes and the entries of its own books.
    std::vector<uint8_t> (*make)(const std::vector<uint8_t>& track, long long own);
    const char* why;  // nullptr: it loads and plays
};

void PrintTo(const BookCase& c, std::ostream* os) { *os << c.name; }

struct ACraftedSetup : SoundFixture, ::testing::WithParamInterface<BookCase> {};

TEST_P(ACraftedSetup, IsRefusedBeforeItIsDecoded) {
    const BookCase c = GetParam();
    const std::vector<uint8_t> track = oggBytes(3 * 44100);
    const std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(track);
    ASSERT_GE(packets.size(), 4u);
    long long own = 0;
    ASSERT_GT(fixtures::codebooksEnd(packets[2].bytes, &own), 0);
    ASSERT_GT(own, 1000);
    ASSERT_LT(own, 65536);
    const std::vector<uint8_t> bytes = c.make(track, own);
    ASSERT_FALSE(bytes.empty());
    const std::string path = temp.file("crafted.ogg");
    ASSERT_TRUE(fixtures::writeBytes(path, bytes));
    if (expectTrackLoad(path, c.why) < 0) return;
    EXPECT_EQ(coreSoundSamplesHeld(), 3LL * 44100 * 2);
}

constexpr const char* BOOKS_TOO_LARGE = "its codebooks are too large to decode";

INSTANTIATE_TEST_SUITE_P(
    Books, ACraftedSetup,
    ::testing::Values(
        // Books at the bounds: the largest book, 65,536 entries, three
        // times, and one that brings every book of the track to 2^18
        // entries. It loads and plays.
        BookCase{"AtTheBounds",
                 [](const std::vector<uint8_t>& track, long long own) {
                     std::vector<uint32_t> books(3, 65536);
                     books.push_back(static_cast<uint32_t>((1 << 18) - 3 * 65536 - own));
                     return fixtures::withExtraCodebooks(track, books, 1);
                 },
                 nullptr},
        BookCase{"OneBookOverTheBound",
                 [](const std::vector<uint8_t>& track, long long) {
                     return fixtures::withExtraCodebooks(track, {65537}, 1);
                 },
                 BOOKS_TOO_LARGE},
        // Fifteen bytes that overflow the decoding thread's stack.
        BookCase{"AMillionEntries",
                 [](const std::vector<uint8_t>& track, long long) {
                     return fixtures::withExtraCodebooks(track, {1048575}, 1);
                 },
                 BOOKS_TOO_LARGE},
        // 255 entries of 65,535 dimensions with a value lookup: a few bytes
        // that the library would unpack into 16 million numbers.
        BookCase{"ABookOfTooManyValues",
                 [](const std::vector<uint8_t>& track, long long) {
                     return fixtures::withExtraCodebooks(track, {255}, 1, 65535, true);
                 },
                 BOOKS_TOO_LARGE},
        // The same book with 1,028 dimensions, 262,140 values, is within
        // the bound and plays.
        BookCase{"ABookOfValuesAtTheBound",
                 [](const std::vector<uint8_t>& track, long long) {
                     return fixtures::withExtraCodebooks(track, {255}, 1, 1028, true);
                 },
                 nullptr},
        // Each book within its bound, all of them one entry over.
        BookCase{"TheSumOverTheBound",
                 [](const std::vector<uint8_t>& track, long long own) {
                     std::vector<uint32_t> books(3, 65536);
                     books.push_back(static_cast<uint32_t>((1 << 18) - 3 * 65536 - own + 1));
                     return fixtures::withExtraCodebooks(track, books, 1);
                 },
                 BOOKS_TOO_LARGE},
        // An honest stream chained to one with a book over the bound: the
        // library would build that one's tables when the first ends.
        BookCase{"ASecondStreamOverTheBound",
                 [](const std::vector<uint8_t>& track, long long) {
                     std::vector<uint8_t> chained = track;
                     const std::vector<uint8_t> second = fixtures::withExtraCodebooks(track, {65537}, 2);
                     if (second.empty()) return second;
                     chained.insert(chained.end(), second.begin(), second.end());
                     return chained;
                 },
                 BOOKS_TOO_LARGE},
        // The set-up header cut off in its codebooks, the stream paged anew.
        BookCase{"CutShort",
                 [](const std::vector<uint8_t>& track, long long) {
                     std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(track);
                     packets[2].bytes.resize(packets[2].bytes.size() / 2);
                     return fixtures::oggFileOf(packets, 1);
                 },
                 "its set-up header cannot be read to its end"}),
    [](const ::testing::TestParamInfo<BookCase>& info) { return std::string(info.param.name); });

TEST_F(SoundFixture, SoundsThatFillTheBudgetExactlyAllLoad) {
    // Eight waves of 119 s and one of 8 s: sixteen minutes to the sample.
    const std::string wave = temp.file("two-minutes.wav");
    ASSERT_TRUE(writeWavWithRate(wave, 1000, 119000));
    for (int i = 0; i < 8; ++i) ASSERT_GE(LoadSoundFile(wave.c_str(), 3, -1), 0) << i;
    const std::string rest = temp.file("eight-seconds.wav");
    ASSERT_TRUE(writeWavWithRate(rest, 1000, 8000));
    EXPECT_GE(LoadSoundFile(rest.c_str(), 3, -1), 0);
    EXPECT_EQ(coreSoundSamplesHeld(), CORE_SOUND_SAMPLE_BUDGET);
    // Not a sample more.
    const std::string more = temp.file("one-sample.wav");
    ASSERT_TRUE(writeWavWithRate(more, 1000, 1));
    EXPECT_EQ(LoadSoundFile(more.c_str(), 3, -1), -1);
    EXPECT_EQ(HeadlessReports(), std::vector<std::string>{"cannot load " + more + ": no room left for more sounds"});
}

// Fourteen tracks of three seconds, more than there are decoder threads,
// loaded while the decoders are held after the first piece of a track.
// Waits, with a deadline, until the eight decoders are there.
struct HeldDecoders : SoundFixture {
    static constexpr int TRACKS = 14;
    static constexpr int DECODERS = 8;
    int tracks[TRACKS];

    void loadHeld() {
        const std::string path = temp.file("three-seconds.ogg");
        ASSERT_TRUE(fixtures::writeOgg(path, 44100, 2, 3 * 44100));
        HeadlessHoldDecoders(true);
        for (int& track : tracks) {
            track = LoadSoundFile(path.c_str(), 3, -1);
            ASSERT_GE(track, 0);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (HeadlessDecodersHeld() < DECODERS && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(HeadlessDecodersHeld(), DECODERS);
        // Never more decoders than their bound, however many tracks wait.
        EXPECT_EQ(HeadlessDecoderThreadsStarted(), DECODERS);
    }
    int playing() {
        int count = 0;
        for (int track : tracks) {
            StartSound(track, SOUND_PLAY_BACKGROUND, 1);
            count += IsSoundPlaying(track);
        }
        return count;
    }
};

TEST_F(HeldDecoders, AStopEndsTracksPartWayAndDropsTheRestUnsaid) {
    loadHeld();
    // The game ends while eight tracks are part way and six wait.
    coreStopLoading();
    EXPECT_EQ(playing(), 0);
    EXPECT_EQ(HeadlessSoundCount(), TRACKS);
    EXPECT_EQ(coreSoundSamplesHeld(), 0);
    EXPECT_EQ(HeadlessReports(), std::vector<std::string>{});
    // Decoding goes on for what is loaded after.
    HeadlessHoldDecoders(false);
    const std::string path = temp.file("three-seconds.ogg");
    const int later = LoadSoundFile(path.c_str(), 3, -1);
    StartSound(later, SOUND_PLAY_BACKGROUND, 1);
    EXPECT_EQ(IsSoundPlaying(later), 1);
}

TEST_F(HeldDecoders, TakeEveryWaitingTrackSoThatTheGameThreadOnlyWaits) {
    loadHeld();
    HeadlessHoldDecoders(false);
    // As the SDL platform waits while answering its window: the game thread
    // decodes only what no decoder thread is left to take.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!coreWaitForLoading(20) && std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_EQ(HeadlessTracksDecodedByGameThread(), 0);
    EXPECT_EQ(playing(), TRACKS);
    EXPECT_EQ(coreSoundSamplesHeld(), TRACKS * 3LL * 44100 * 2);
}

TEST_F(HeldDecoders, LeaveTheGameThreadTheTracksItWaitsForFirst) {
    loadHeld();
    // The game thread waits for every track at once: it decodes the six
    // no decoder has taken, never held, and then waits for the decoders,
    // which are let go once it has.
    std::thread release([] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (HeadlessTracksDecodedByGameThread() < TRACKS - DECODERS && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        HeadlessHoldDecoders(false);
    });
    coreFinishLoading();
    release.join();
    EXPECT_EQ(HeadlessTracksDecodedByGameThread(), TRACKS - DECODERS);
    EXPECT_EQ(playing(), TRACKS);
}

#if !defined(__SANITIZE_ADDRESS__)
// Arenas of the C library's allocator in use, from its own report. The
// sanitizer's allocator replaces it and has arenas of its own.
int allocatorArenas() {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* report = open_memstream(&text, &size);
    if (report == nullptr) return -1;
    malloc_info(0, report);
    std::fclose(report);
    int arenas = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at) ++arenas;
    std::free(text);
    return arenas;
}
#endif

TEST_F(HeldDecoders, ShareOneAllocatorArena) {
    EXPECT_EQ(HeadlessAllocatorArenaLimit(), 1);
    loadHeld();
    HeadlessHoldDecoders(false);
    EXPECT_EQ(playing(), TRACKS);
#if !defined(__SANITIZE_ADDRESS__)
    // Eight threads allocated at once.
    EXPECT_EQ(allocatorArenas(), 1);
#endif
}

TEST_F(SoundFixture, OnlyPlainFilesAreReadAndEveryFailureIsReported) {
    using namespace std::string_view_literals;
    // A named pipe nobody writes to would hold a reader for good.
    std::string pipe = temp.file("pipe.ogg");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string folder = temp.file("folder.wav");
    fs::create_directory(folder);
    std::string text = temp.file("text.wav");
    ASSERT_TRUE(fixtures::writeBytes(text, fixtures::bytesOf("neither Ogg nor RIFF")));
    std::string empty = temp.file("empty.wav");
    ASSERT_TRUE(fixtures::writeWav(empty, 44100, 2, {}));
    std::string noRead = temp.file("locked.wav");
    ASSERT_TRUE(fixtures::writeConstantWav(noRead, 100, 5));
    fs::permissions(noRead, fs::perms::none);
    const bool rootReads = access(noRead.c_str(), R_OK) == 0;  // root reads it all the same
    struct Case {
        std::string path;
        const char* why;
    };
    std::vector<Case> cases = {{temp.file("absent.ogg"), "no such file"},
                               {pipe, "not a regular file"},
                               {folder, "not a regular file"},
                               {text, "neither"},
                               {empty, "holds no sound"}};
    if (!rootReads) cases.push_back({noRead, "ermission denied"});
    for (const Case& c : cases) EXPECT_EQ(LoadSoundFile(c.path.c_str(), 3, -1), -1) << c.path;
    const std::vector<std::string> reports = HeadlessReports();
    ASSERT_EQ(reports.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(reports[i].find("cannot load " + cases[i].path + ": "), 0u) << reports[i];
        EXPECT_NE(reports[i].find(cases[i].why), std::string::npos) << reports[i];
    }
}

TEST_F(SoundFixture, ShutdownReleasesTheSounds) {
    loadFrames(2);
    EXPECT_EQ(HeadlessSoundCount(), 1);
    ShutdownKit();
    EXPECT_EQ(HeadlessSoundCount(), 0);
}

}  // namespace
