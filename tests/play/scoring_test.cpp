// The extra-life test that every scoring step shares.
#include <gtest/gtest.h>

#include "play/play_state.h"
#include "play/scoring.h"

namespace spine {
namespace {

// A step's score is nextExtend millions; a life comes only when the score reaches it and lives are
// under 99, and the step moves on by one per call however far ahead the score is, as 5300000
// shows. The last row's step, 2,200,000,000, is beyond the largest int, so the top score
// 2147483647 earns nothing.
TEST(ExtraLife, OneLifePerMillionUpToNinetyNine) {
    struct Case {
        const char* name;
        int score, nextExtend, lives;
        int wantNext, wantLives, wantNotice;
    };
    const Case cases[] = {
        {"just short", 999999, 1, 2, 1, 2, 0},
        {"first million", 1000000, 1, 2, 2, 3, 1},
        {"several millions give one life per test", 5300000, 1, 2, 2, 3, 1},
        {"at 99 lives nothing moves", 1000000, 1, 99, 1, 99, 0},
        {"the 99th life", 7000000, 7, 98, 8, 99, 1},
        {"step already passed", 2500000, 3, 2, 3, 2, 0},
        {"a step beyond the int range", 2147483647, 2200, 5, 2200, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayState play{};
        resetPlayState(&play);
        play.score = c.score;
        play.nextExtend = c.nextExtend;
        play.lives = c.lives;
        testExtraLife(&play);
        EXPECT_EQ(play.nextExtend, c.wantNext);
        EXPECT_EQ(play.lives, c.wantLives);
        EXPECT_EQ(play.extendNotice, c.wantNotice);
    }
}

TEST(ExtraLife, NoticeStaysRaisedUntilTheJingle) {
    PlayState play{};
    resetPlayState(&play);
    // After reset lives are 2 and the step is 1, so two calls at two million give lives 4 and step
    // 3; the second call leaves the notice at 1 instead of clearing it.
    play.score = 2000000;
    testExtraLife(&play);
    testExtraLife(&play);
    EXPECT_EQ(play.lives, 4);
    EXPECT_EQ(play.nextExtend, 3);
    EXPECT_EQ(play.extendNotice, 1);
}

}  // namespace
}  // namespace spine
