// Music decoders: chained tracks, decoders kept in the decoding library when
// the game ends, and decoder threads given back while loading goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/core.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "fixtures/files.h"
#include "support/ogg_file.h"
#include "support/track_load.h"

namespace {

using Decoders = fixtures::SoundKitTest;

// Waits until `done` holds, for `limit` at most: only a hang runs into it.
template <typename Done>
bool waitUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

constexpr long long THREE_SECONDS = 3LL * 44100 * 2;  // in mixer samples

// What the game thread sees once the game has ended with decoders that did
// not stop.
struct AfterTheEnd {
    std::vector<std::string> reports;
    int sounds = -1;
    long long samplesHeld = -1;
    int presented = 0;
    size_t reportsAfterASecondEnd = 0;
};

TEST_F(Decoders, ThatDoNotHeedAStopAreGivenUpAndTheGameEndsWithoutThem) {
    const std::string first = temp.file("first.ogg");
    const std::string second = temp.file("second.ogg");
    ASSERT_TRUE(fixtures::writeOgg(first, 44100, 2, 3 * 44100));
    ASSERT_TRUE(fixtures::writeOgg(second, 44100, 2, 3 * 44100));
    // Both decoders stay put through the stop, as in a file the decoding
    // library loops on.
    HeadlessStickDecoders(true);
    const int tracks[] = {LoadSoundFile(first.c_str(), 3, -1), LoadSoundFile(second.c_str(), 3, -1)};
    ASSERT_GE(tracks[0], 0);
    ASSERT_GE(tracks[1], 0);
    ASSERT_TRUE(waitUntil([] { return HeadlessDecodersHeld() == 2; }));

    // The game ends on a thread of its own here, so that an end that waits
    // on the decoders for ever fails the test instead of hanging it (held
    // decoders give up after a minute: the guard is well within that).
    AfterTheEnd after;
    std::atomic<bool> ended{false};
    std::thread game([&] {
        ShutdownKit();
        after.reports = HeadlessReports();
        after.sounds = HeadlessSoundCount();
        after.samplesHeld = coreSoundSamplesHeld();
        after.presented = PresentFrame();
        ShutdownKit();
        after.reportsAfterASecondEnd = HeadlessReports().size();
        ended = true;
    });
    const bool endedInTime = waitUntil([&] { return ended.load(); }, std::chrono::seconds(30));
    if (!endedInTime) HeadlessHoldDecoders(false);  // lets the test end
    game.join();
    ASSERT_TRUE(endedInTime) << "the game's end waited for decoders that never stop";

    // Each track left behind is named once, whichever decoder took it.
    std::vector<std::string> expected = {"cannot load " + first + ": still being decoded when the game ended: left unfinished",
                                         "cannot load " + second + ": still being decoded when the game ended: left unfinished"};
    std::sort(after.reports.begin(), after.reports.end());
    EXPECT_EQ(after.reports, expected);
    EXPECT_EQ(after.reportsAfterASecondEnd, 2u);
    // What the decoders may still touch is kept for them: their sounds, and
    // the budget set aside for their tracks.
    EXPECT_EQ(after.sounds, 2);
    EXPECT_EQ(after.samplesHeld, 2 * THREE_SECONDS);
    EXPECT_EQ(after.presented, -1);  // the kit has ended
    EXPECT_EQ(HeadlessDecodersHeld(), 2);

    // Let go at last, they see the stop: their tracks stay silent and give
    // back their budget, and no thread is left.
    HeadlessStickDecoders(false);
    EXPECT_EQ(HeadlessDecoderThreadsUnjoined(), 0);
    EXPECT_EQ(HeadlessDecoderThreadsRunning(), 0);
    EXPECT_EQ(coreSoundSamplesHeld(), 0);
    for (int track : tracks) {
        StartSound(track, SOUND_PLAY_BACKGROUND, 1);
        EXPECT_EQ(IsSoundPlaying(track), 0);
    }
    EXPECT_EQ(HeadlessReports().size(), 2u);
    // The kit then ends and starts again as ever, and decodes what it loads.
    ShutdownKit();
    EXPECT_EQ(HeadlessSoundCount(), 0);
    ASSERT_EQ(InitializeKit(), 0);
    const int later = LoadSoundFile(first.c_str(), 3, -1);
    StartSound(later, SOUND_PLAY_BACKGROUND, 1);
    EXPECT_EQ(IsSoundPlaying(later), 1);
    EXPECT_EQ(coreSoundSamplesHeld(), THREE_SECONDS);
}

TEST_F(Decoders, ThatDoNotHeedAStopDoNotKeepAnExitFromEndingTheProcess) {
    // A library may end the game by exit() while a decoder is kept in the
    // decoding library: the process still ends, as a failure, instead of
    // waiting on it (the held decoder would let go only after a minute).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = temp.file("track.ogg");
    ASSERT_TRUE(fixtures::writeOgg(path, 44100, 2, 3 * 44100));
    EXPECT_EXIT(
        {
            HeadlessStickDecoders(true);
            LoadSoundFile(path.c_str(), 3, -1);
            if (waitUntil([] { return HeadlessDecodersHeld() == 1; })) std::exit(0);
            std::exit(2);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

TEST_F(Decoders, ThatHeedAStopAreWaitedForAndNothingIsSaid) {
    const std::string path = temp.file("track.ogg");
    ASSERT_TRUE(fixtures::writeOgg(path, 44100, 2, 3 * 44100));
    HeadlessHoldDecoders(true);
    ASSERT_GE(LoadSoundFile(path.c_str(), 3, -1), 0);
    ASSERT_TRUE(waitUntil([] { return HeadlessDecodersHeld() == 1; }));
    EXPECT_TRUE(coreStopLoading());
    EXPECT_EQ(HeadlessDecoderThreadsUnjoined(), 0);
    EXPECT_EQ(HeadlessReports(), std::vector<std::string>{});
    EXPECT_TRUE(coreReleaseAllSounds());
    EXPECT_EQ(HeadlessSoundCount(), 0);
}

TEST_F(Decoders, ThatEndedAreJoinedWhileLoadingGoesOn) {
    const std::string path = temp.file("short.ogg");
    ASSERT_TRUE(fixtures::writeOgg(path, 44100, 2, 4410));
    for (int loaded = 1; loaded <= 4; ++loaded) {
        ASSERT_GE(LoadSoundFile(path.c_str(), 3, -1), 0);
        // Its decoder ends on its own; the game thread does not wait for it.
        ASSERT_TRUE(waitUntil([] { return HeadlessDecoderThreadsRunning() == 0; }));
        EXPECT_EQ(HeadlessDecoderThreadsStarted(), loaded);
        // Those that ended before this load are given back: only its own
        // decoder is left to join.
        EXPECT_EQ(HeadlessDecoderThreadsUnjoined(), 1) << "after " << loaded << " loads";
    }
    EXPECT_EQ(HeadlessSoundCount(), 4);
    EXPECT_EQ(HeadlessDecoderThreadsUnjoined(), 0);
}

// A track of links chained one after another, under serial numbers of
// their own, each a tone at its own rate, channels and length.
struct Link {
    int rate, channels, seconds;
};

std::vector<uint8_t> chainOf(const std::vector<Link>& links) {
    std::vector<std::vector<uint8_t>> paged;
    for (const Link& link : links) {
        const std::vector<uint8_t> alone = fixtures::oggBytes(link.rate, link.channels, link.rate * link.seconds);
        paged.push_back(fixtures::oggFileOf(fixtures::oggPackets(alone), static_cast<int>(paged.size()) + 1));
    }
    return fixtures::chained(paged);
}

TEST_F(Decoders, ChainedLinksPlayWholeUnlessALaterOneChangesFormat) {
    constexpr long long SECOND = 44100LL * 2;  // in mixer samples
    const std::string partWay = "changes its rate or channels part way: only what comes before plays";
    struct Case {
        const char* name;
        std::vector<Link> links;
        long long samples;  // of the links that play
        bool said;
    };
    const Case cases[] = {
        {"three links alike", {{44100, 2, 3}, {44100, 2, 1}, {44100, 2, 1}}, 5 * SECOND, false},
        {"alike at another rate", {{48000, 2, 3}, {48000, 2, 1}}, 4 * SECOND, false},
        // The decoding library opens a chain at its second link when the
        // first is short; the track still plays from its start.
        {"a short first link", {{44100, 2, 1}, {44100, 2, 1}}, 2 * SECOND, false},
        {"the rate changes", {{44100, 2, 3}, {22050, 2, 1}}, 3 * SECOND, true},
        {"the channels change", {{44100, 2, 3}, {44100, 1, 1}}, 3 * SECOND, true},
        {"the third changes", {{44100, 2, 3}, {44100, 2, 1}, {48000, 2, 1}}, 4 * SECOND, true},
        {"a short first link, then a change", {{44100, 2, 1}, {22050, 2, 1}}, 1 * SECOND, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessReset();
        const std::string path = temp.file("chained.ogg");
        ASSERT_TRUE(fixtures::writeBytes(path, chainOf(c.links)));
        const int track = LoadSoundFile(path.c_str(), 3, -1);
        ASSERT_GE(track, 0);
        EXPECT_EQ(coreSoundSamplesHeld(), c.samples);
        StartSound(track, SOUND_PLAY_BACKGROUND, 1);
        EXPECT_EQ(IsSoundPlaying(track), 1);
        const std::vector<std::string> said =
            c.said ? std::vector<std::string>{"cannot load " + path + ": " + partWay} : std::vector<std::string>{};
        EXPECT_EQ(HeadlessReports(), said);
    }
}

}  // namespace
