// The menu scenes run by the real main loop: what each frame draws and
// plays, how each input moves the cursor, and where decide and cancel lead.
#include "shell_support.h"

#include "play/play_state.h"

#include <cstdio>

namespace shelltest {
namespace {

// Fixture for the menu scenes. It can put the game straight into a scene, find the value that the
// scene's inputs move, and hold one input across several frames while sampling that value.
class MenuTest : public ShellTest {
protected:
    // start() runs start-up and empties the call log. Writing the scene afterwards makes the next
    // frame() run that scene directly, without going through the title.
    void enter(int scene) {
        start();
        game->sceneControl.scene = scene;
    }

    // The value a scene's inputs move: its cursor, the stage or the table.
    int* cursorOf(int scene) {
        // The stage select moves playState.stage itself and the high-score scene moves
        // viewedTable, so tests can seed and read them like any cursor.
        switch (scene) {
            case SCENE_TITLE: return &game->titleCursorY;
            case SCENE_DIFFICULTY: return &game->difficultyCursor;
            case SCENE_STAGE_SELECT: return &game->playState.stage;
            case SCENE_HIGH_SCORE: return &game->highScoreTable.viewedTable;
            case SCENE_CONFIG: return &game->configMenuState.cursor;
            // The failure is recorded, but a real pointer is still returned so the caller's write
            // through it stays valid.
            default:
                ADD_FAILURE() << "scene " << scene << " has no cursor";
                return &game->titleCursorY;
        }
    }

    // Holds `key` (a kit key, or a joypad mask when `joypad`) for `frames`
    // frames and returns the watched value after each frame.
    template <typename Watch>
    std::vector<int> holdAndWatch(int key, bool joypad, int frames, Watch watch) {
        // A joypad mask sets the whole pad state at once; a kit key is only added to whatever keys
        // are already held.
        if (joypad) {
            HeadlessSetJoypad(key);
        } else {
            hold(key);
        }
        std::vector<int> seen;
        // The input stays held the whole time. Each frame must therefore act exactly once: one 300
        // ms wait per frame, never zero or two.
        for (int i = 0; i < frames; ++i) {
            frame();
            EXPECT_EQ(menuWaits(), 1) << "frame " << i;
            seen.push_back(watch());
        }
        // Both keys and pad are cleared, so later frames in the same test start with nothing held.
        HeadlessReleaseAllKeys();
        HeadlessSetJoypad(0);
        return seen;
    }
};

// One table row: the size of `values` sets how many frames the input is held.
struct CursorCase {
    const char* name;
    int scene;
    int key;  // kit key, or joypad mask when joypad is set
    bool joypad;
    int startValue;
    std::vector<int> values;  // after each frame with the input held
};

// A table row prints as its name, not as a dump of its bytes.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class CursorTest : public MenuTest, public ::testing::WithParamInterface<CursorCase> {};

// One step per frame, each after one 300 ms wait, wrapping at both ends.
TEST_P(CursorTest, HeldInputStepsOncePerFrameAndWraps) {
    const CursorCase& c = GetParam();
    enter(c.scene);
    int* value = cursorOf(c.scene);
    *value = c.startValue;
    // The headless clock advances by the menu waits and by the frame time, so the total elapsed
    // time shows how many waits happened.
    const double clockBefore = HeadlessClockMs();
    const std::vector<int> seen =
        holdAndWatch(c.key, c.joypad, static_cast<int>(c.values.size()), [&] { return *value; });
    EXPECT_EQ(seen, c.values);
    // Moving the cursor must never change the scene.
    EXPECT_EQ(game->sceneControl.scene, c.scene);
    // About 316.667 ms per frame. For example, the five frames of TitleDown should advance the
    // clock by 1583.33 ms, to within 0.01.
    const double perFrame = 300.0 + 1000.0 / 60.0;
    EXPECT_NEAR(HeadlessClockMs() - clockBefore, perFrame * c.values.size(), 0.01);
}

// Title cursor Y runs 209 to 369 in steps of 40. Difficulty and config run 1 to 3, stages 1 to 16
// and high-score tables 1 to 3, each wrapping past its ends. In these rows pad mask 0x1 acts as
// down, 0x8 as up, 0x4 as right and 0x2 as left.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorTest,
    ::testing::Values(
        CursorCase{"TitleDown", SCENE_TITLE, KEY_DOWN, false, 209, {249, 289, 329, 369, 209}},
        CursorCase{"TitleS", SCENE_TITLE, KEY_S, false, 329, {369, 209}},
        CursorCase{"TitleUp", SCENE_TITLE, KEY_UP, false, 209, {369, 329, 289, 249, 209}},
        CursorCase{"TitleW", SCENE_TITLE, KEY_W, false, 249, {209, 369}},
        CursorCase{"TitlePadDown", SCENE_TITLE, 0x1, true, 209, {249, 289}},
        CursorCase{"TitlePadUp", SCENE_TITLE, 0x8, true, 209, {369, 329}},
        CursorCase{"DifficultyUp", SCENE_DIFFICULTY, KEY_UP, false, 2, {1, 3, 2, 1}},
        CursorCase{"DifficultyDown", SCENE_DIFFICULTY, KEY_S, false, 2, {3, 1, 2, 3}},
        CursorCase{"DifficultyPadUp", SCENE_DIFFICULTY, 0x8, true, 2, {1, 3}},
        CursorCase{"StageUp", SCENE_STAGE_SELECT, KEY_UP, false, 15, {16, 1, 2}},
        CursorCase{"StageRight", SCENE_STAGE_SELECT, KEY_D, false, 1, {2, 3}},
        CursorCase{"StagePadRight", SCENE_STAGE_SELECT, 0x4, true, 16, {1}},
        CursorCase{"StageDown", SCENE_STAGE_SELECT, KEY_DOWN, false, 2, {1, 16, 15}},
        CursorCase{"StageLeft", SCENE_STAGE_SELECT, KEY_A, false, 1, {16}},
        CursorCase{"StagePadLeft", SCENE_STAGE_SELECT, 0x2, true, 3, {2}},
        CursorCase{"HighScoreRight", SCENE_HIGH_SCORE, KEY_RIGHT, false, 2, {3, 1, 2, 3}},
        CursorCase{"HighScoreLeft", SCENE_HIGH_SCORE, KEY_A, false, 2, {1, 3, 2, 1}},
        CursorCase{"HighScorePadRight", SCENE_HIGH_SCORE, 0x4, true, 2, {3}},
        CursorCase{"ConfigUp", SCENE_CONFIG, KEY_UP, false, 1, {3, 2, 1}},
        CursorCase{"ConfigDown", SCENE_CONFIG, KEY_S, false, 1, {2, 3, 1}},
        CursorCase{"ConfigPadDown", SCENE_CONFIG, 0x1, true, 3, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// waits is the number of 300 ms menu waits the frame must make: 0 when nothing acts, 2 when two
// inputs both act.
struct PriorityCase {
    const char* name;
    int scene;
    std::vector<int> keys;
    int startValue;
    int expectedValue;  // the scene's cursor after one frame
    int expectedScene;
    int waits;
};

void PrintTo(const PriorityCase& c, std::ostream* os) { *os << c.name; }

class PriorityTest : public MenuTest, public ::testing::WithParamInterface<PriorityCase> {};

// Which input acts when several are held in one frame.
TEST_P(PriorityTest, OnlyTheFirstHeldTestActs) {
    const PriorityCase& c = GetParam();
    enter(c.scene);
    int* value = cursorOf(c.scene);
    *value = c.startValue;
    // Every key is held before the single frame, so the scene sees all of them at once and its
    // order of tests decides which one acts.
    for (int key : c.keys) {
        hold(key);
    }
    frame();
    EXPECT_EQ(*value, c.expectedValue);
    EXPECT_EQ(game->sceneControl.scene, c.expectedScene);
    EXPECT_EQ(menuWaits(), c.waits);
}

// In DifficultyDecideBeatsCancel the cursor is reset to 2 because decide led to play. In
// StageDecideBeatsCancel the stage stays 5 while the scene moves to difficulty. In
// ConfigUpAndDownBothAct the cursor goes 2 to 1 and back to 2, or 2 to 3 and back to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriorityTest,
    ::testing::Values(
        PriorityCase{"TitleUpBeatsDown", SCENE_TITLE, {KEY_UP, KEY_DOWN}, 249, 209, SCENE_TITLE, 1},
        PriorityCase{"TitleDirectionBeatsDecide", SCENE_TITLE, {KEY_S, KEY_ENTER}, 209, 249, SCENE_TITLE, 1},
        PriorityCase{"TitleHasNoCancel", SCENE_TITLE, {KEY_SPACE}, 249, 249, SCENE_TITLE, 0},
        PriorityCase{"DifficultyDecideBeatsCancel", SCENE_DIFFICULTY, {KEY_ENTER, KEY_SPACE}, 3, 2, SCENE_PLAY, 1},
        PriorityCase{"DifficultyDirectionBeatsCancel", SCENE_DIFFICULTY, {KEY_DOWN, KEY_SPACE}, 2, 3, SCENE_DIFFICULTY, 1},
        PriorityCase{"StageUpBeatsLeft", SCENE_STAGE_SELECT, {KEY_UP, KEY_LEFT}, 5, 6, SCENE_STAGE_SELECT, 1},
        PriorityCase{"StageDecideBeatsCancel", SCENE_STAGE_SELECT, {KEY_ENTER, KEY_SPACE}, 5, 5, SCENE_DIFFICULTY, 1},
        PriorityCase{"StageDirectionBeatsDecide", SCENE_STAGE_SELECT, {KEY_ENTER, KEY_LEFT}, 5, 4, SCENE_STAGE_SELECT, 1},
        PriorityCase{"HighScoreRightBeatsLeft", SCENE_HIGH_SCORE, {KEY_LEFT, KEY_RIGHT}, 2, 3, SCENE_HIGH_SCORE, 1},
        PriorityCase{"HighScoreDirectionBeatsLeaving", SCENE_HIGH_SCORE, {KEY_SPACE, KEY_LEFT}, 2, 1, SCENE_HIGH_SCORE, 1},
        PriorityCase{"HighScoreIgnoresUp", SCENE_HIGH_SCORE, {KEY_UP, KEY_DOWN}, 2, 2, SCENE_HIGH_SCORE, 0},
        // The configuration's up and down both act, 600 ms in all.
        PriorityCase{"ConfigUpAndDownBothAct", SCENE_CONFIG, {KEY_UP, KEY_DOWN}, 2, 2, SCENE_CONFIG, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Title -------------------------------------------------------------

TEST_F(MenuTest, TitleDrawsPictureOpaqueAndCursorTransparentAndStartsItsMusic) {
    start();
    frame();
    // Picture image 0 is drawn opaque at the origin, then cursor image 8 is drawn transparent at x
    // 158 and the cursor's Y.
    EXPECT_EQ(draws(), (std::vector<Draw>{{0, 0, 0, 0}, {158, 209, 8, 1}}));
    // Sound slot 9 is checked first and started only because it is not yet playing.
    EXPECT_EQ(soundCalls(), (std::vector<SoundCall>{{KitOp::IsSoundPlaying, 9}, {KitOp::StartSound, 9}}));
    // The picture and the cursor come before the music.
    EXPECT_EQ(ops().at(firstIndexOf(KitOp::DrawImageAt) + 2), KitOp::IsSoundPlaying);
    const KitCall startCall = calls(KitOp::StartSound).at(0);
    EXPECT_EQ(startCall.b, SOUND_PLAY_BACKGROUND);
    EXPECT_EQ(startCall.c, 1);
    // Each frame presents exactly once.
    EXPECT_EQ(count(KitOp::PresentFrame), 1);
}

struct TitleDecideCase {
    const char* name;
    int cursorY;
    int scene;
    // The title cursor goes back to 209 after every item except Exit, which leaves it at 369.
    int cursorAfter;
};

void PrintTo(const TitleDecideCase& c, std::ostream* os) { *os << c.name; }

class TitleDecideTest : public MenuTest, public ::testing::WithParamInterface<TitleDecideCase> {};

TEST_P(TitleDecideTest, DecideWaitsStopsTheMusicAndOpensTheItem) {
    const TitleDecideCase& c = GetParam();
    start();
    game->titleCursorY = c.cursorY;
    tap(KEY_ENTER);
    EXPECT_EQ(game->sceneControl.scene, c.scene);
    EXPECT_EQ(game->titleCursorY, c.cursorAfter);
    EXPECT_EQ(menuWaits(), 1);
    const int wait = firstIndexOf(KitOp::WaitMilliseconds);
    const int stop = firstIndexOf(KitOp::StopSound);
    ASSERT_GE(stop, 0);
    // The 300 ms wait comes before the music is stopped.
    EXPECT_LT(wait, stop);
    EXPECT_EQ(soundCalls().back(), (SoundCall{KitOp::StopSound, 9}));
}

// Cursor Y 209, 249, 289, 329 and 369 pick difficulty, stage select, high scores, config and exit,
// in that order.
INSTANTIATE_TEST_SUITE_P(Items, TitleDecideTest,
                         ::testing::Values(TitleDecideCase{"Difficulty", 209, SCENE_DIFFICULTY, 209},
                                           TitleDecideCase{"StageSelect", 249, SCENE_STAGE_SELECT, 209},
                                           TitleDecideCase{"HighScore", 289, SCENE_HIGH_SCORE, 209},
                                           TitleDecideCase{"Config", 329, SCENE_CONFIG, 209},
                                           TitleDecideCase{"Exit", 369, SCENE_EXIT, 369}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, TitleDecidesWithTheAssignedJoypadButtonToo) {
    start();
    // With the shot button set to 4, pad bit 0x80 decides in this test and bit 0x10, which was
    // button 1, no longer does.
    game->buttonConfig.shotButton = 4;
    HeadlessSetJoypad(0x10);  // button 1 is no longer shot
    frame();
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    HeadlessSetJoypad(0x80);
    frame();
    EXPECT_EQ(game->sceneControl.scene, SCENE_DIFFICULTY);
}

// --- Difficulty --------------------------------------------------------

TEST_F(MenuTest, DifficultyDrawsPictureAndCursorAndPlaysNothing) {
    enter(SCENE_DIFFICULTY);
    for (int cursor : {1, 2, 3}) {
        game->difficultyCursor = cursor;
        frame();
        // The cursor's Y is 154 + 40 × cursor: 194, 234 and 274 for cursors 1 to 3. The picture
        // here is drawn with transparency on.
        EXPECT_EQ(draws(), (std::vector<Draw>{{0, 0, 1, 1}, {200, 154 + 40 * cursor, 8, 1}}));
        EXPECT_TRUE(soundCalls().empty());
    }
    // A cursor outside 1 to 3 draws only the picture.
    game->difficultyCursor = 0;
    frame();
    EXPECT_EQ(draws(), (std::vector<Draw>{{0, 0, 1, 1}}));
}

TEST_F(MenuTest, DifficultyDecideSetsTheDifficultyAndStartsPlay) {
    for (int cursor : {1, 2, 3}) {
        enter(SCENE_DIFFICULTY);
        game->difficultyCursor = cursor;
        tap(KEY_ENTER);
        // Decide copies the cursor into the difficulty, enters play and resets the cursor to 2.
        EXPECT_EQ(game->sceneControl.difficulty, cursor);
        EXPECT_EQ(game->sceneControl.scene, SCENE_PLAY);
        EXPECT_EQ(game->difficultyCursor, 2);
        EXPECT_EQ(menuWaits(), 1);
    }
}

TEST_F(MenuTest, DifficultyCancelGoesBackToWhereThePlayerCameFrom) {
    for (int mode : {0, 1}) {
        enter(SCENE_DIFFICULTY);
        game->sceneControl.stageSelectMode = mode;
        game->difficultyCursor = 3;
        tap(KEY_SPACE);
        // stageSelectMode records where the player came from. Cancel uses it to pick the way back
        // and leaves it unchanged.
        EXPECT_EQ(game->sceneControl.scene, mode ? SCENE_STAGE_SELECT : SCENE_TITLE);
        EXPECT_EQ(game->sceneControl.stageSelectMode, mode);
        // Cancel also resets both the difficulty and its cursor to 2, whatever the cursor was.
        EXPECT_EQ(game->sceneControl.difficulty, 2);
        EXPECT_EQ(game->difficultyCursor, 2);
    }
}

// --- Stage select -------------------------------------------------------

TEST_F(MenuTest, StageSelectDrawsTheStageAsTwoLargeDigits) {
    enter(SCENE_STAGE_SELECT);
    struct Shown { int stage, tens, ones; };
    for (const Shown s : {Shown{1, 0, 1}, Shown{10, 1, 0}, Shown{16, 1, 6}}) {
        game->playState.stage = s.stage;
        frame();
        // Each digit is image 549 + digit, tens at x 296 and ones at x 322. For example, stage 16
        // draws images 550 and 555, and stage 1 shows a leading zero.
        EXPECT_EQ(draws(), (std::vector<Draw>{{0, 0, 2, 1}, {296, 217, 549 + s.tens, 1},
                                              {322, 217, 549 + s.ones, 1}}));
        EXPECT_TRUE(soundCalls().empty());
    }
}

TEST_F(MenuTest, StageSelectDecideAndCancel) {
    enter(SCENE_STAGE_SELECT);
    game->playState.stage = 7;
    tap(KEY_ENTER);
    EXPECT_EQ(game->sceneControl.scene, SCENE_DIFFICULTY);
    // Reaching difficulty from the stage select sets mode 1, so a later cancel there comes back
    // here.
    EXPECT_EQ(game->sceneControl.stageSelectMode, 1);
    EXPECT_EQ(game->playState.stage, 7);

    // The scene is set back by hand, so the cancel below starts from the stage select.
    game->sceneControl.scene = SCENE_STAGE_SELECT;
    tap(KEY_SPACE);
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    // Cancel clears the mode and resets the stage to 1.
    EXPECT_EQ(game->sceneControl.stageSelectMode, 0);
    EXPECT_EQ(game->playState.stage, 1);
    EXPECT_EQ(menuWaits(), 1);
}

// --- High scores --------------------------------------------------------

std::vector<Draw> expectedEntryDraws(int rank, int score) {
    // Ranks 0 to 24 fill the left column (x 134) and ranks 25 to 49 the right one (x 428). Both
    // columns start at y 80: rank 0 gives 16 × 5 and rank 25 gives 16 × 5. The last rank of each
    // column sits at y 464.
    const int x0 = rank < 25 ? 134 : 428;
    const int y = rank < 25 ? 16 * (rank + 5) : 16 * (rank - 20);
    char text[16];
    // Only the last eight digits are kept, padded with zeros. For example, 100000005 gives
    // "00000005".
    std::snprintf(text, sizeof text, "%08d", score % 100000000);
    std::vector<Draw> result;
    for (int k = 0; k < 8; ++k) {
        // Digit images are 561 + digit, 16 pixels apart, so the eighth digit sits 112 pixels right
        // of x0.
        result.push_back({x0 + 16 * k, y, 561 + (text[k] - '0'), 1});
    }
    return result;
}

TEST_F(MenuTest, HighScoresShowTheViewedTableInTwoColumns) {
    enter(SCENE_HIGH_SCORE);
    for (int t = 0; t < 3; ++t) {
        for (int e = 0; e < 50; ++e) {
            // Scores differ by table and by rank. For example, table 2, rank 1 holds 20012345.
            game->highScoreTable.scoreTables[t][e] = (t + 1) * 10000000 + e * 12345;
        }
    }
    game->highScoreTable.scoreTables[2][0] = 100000005;  // shows its last eight digits
    for (int viewed : {1, 2, 3}) {
        game->highScoreTable.viewedTable = viewed;
        frame();
        // The background picture is 3 + viewed: images 4, 5 and 6.
        std::vector<Draw> expected{{0, 0, 3 + viewed, 1}};
        for (int rank = 0; rank < 50; ++rank) {
            const auto entry = expectedEntryDraws(rank, game->highScoreTable.scoreTables[viewed - 1][rank]);
            expected.insert(expected.end(), entry.begin(), entry.end());
        }
        EXPECT_EQ(draws(), expected) << "table " << viewed;
    }
    // Spot checks of the layout: first and last places of both columns.
    const std::vector<Draw> all = draws();
    EXPECT_EQ(all[1], (Draw{134, 80, 561 + 0, 1}));
    // These checks read the last table drawn, table 3. Rank 24's last digit is at y 464.
    EXPECT_EQ(all[1 + 24 * 8 + 7].y, 464);
    // Rank 25 of table 3 holds 30308625, so its first digit, image 564, is at x 428, y 80.
    EXPECT_EQ(all[1 + 25 * 8], (Draw{428, 80, 561 + 3, 1}));
    EXPECT_EQ(all[1 + 49 * 8 + 7].x, 540);
    const std::vector<Draw> top(all.begin() + 1, all.begin() + 9);
    // 100000005 is drawn exactly as 5 would be.
    EXPECT_EQ(top, expectedEntryDraws(0, 5));
}

TEST_F(MenuTest, HighScoresPlayTheMenuMusicBeforeDrawing) {
    enter(SCENE_HIGH_SCORE);
    frame();
    EXPECT_EQ(soundCalls(), (std::vector<SoundCall>{{KitOp::IsSoundPlaying, 10}, {KitOp::StartSound, 10}}));
    // The music starts before the first image is drawn.
    EXPECT_LT(firstIndexOf(KitOp::StartSound), firstIndexOf(KitOp::DrawImageAt));
    // A viewed table outside 1 to 3 draws nothing at all, not even a picture.
    game->highScoreTable.viewedTable = 0;
    frame();
    EXPECT_TRUE(draws().empty());
}

TEST_F(MenuTest, HighScoresAreLeftByDecideOrCancel) {
    for (int key : {KEY_ENTER, KEY_SPACE}) {
        enter(SCENE_HIGH_SCORE);
        game->highScoreTable.viewedTable = 3;
        tap(key);
        EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
        // Leaving the scene resets the viewed table to 2.
        EXPECT_EQ(game->highScoreTable.viewedTable, 2);
        EXPECT_EQ(menuWaits(), 1);
        EXPECT_EQ(soundCalls().back(), (SoundCall{KitOp::StopSound, 10}));
        // The wait comes before slot 10's music is stopped.
        EXPECT_LT(firstIndexOf(KitOp::WaitMilliseconds), firstIndexOf(KitOp::StopSound));
    }
}

// --- How often each scene reads the joypad ------------------------------

struct JoypadReadCase {
    // One row: the scene, the button assignment, the config row being edited, and how many times
    // one idle frame must read the pad.
    const char* name;
    int scene;
    ButtonConfig buttons;
    int editingRow;
    int reads;
};

void PrintTo(const JoypadReadCase& c, std::ostream* os) { *os << c.name; }

class JoypadReadTest : public MenuTest, public ::testing::WithParamInterface<JoypadReadCase> {};

// With nothing held, each test of the scene reads the joypad once; a test
// whose action has no button does not read it.
TEST_P(JoypadReadTest, NothingHeldReadsOncePerTest) {
    const JoypadReadCase& c = GetParam();
    enter(c.scene);
    game->buttonConfig = c.buttons;
    game->configMenuState.editingRow = c.editingRow;
    game->endingState.frameCount = 11;
    frame();
    // With nothing held, the pad read count shows how many input tests the scene made. Nothing
    // acts, so the scene stays and there are no waits.
    EXPECT_EQ(count(KitOp::ReadJoypadState), c.reads);
    EXPECT_EQ(game->sceneControl.scene, c.scene);
    EXPECT_EQ(menuWaits(), 0);
}

// A zero button removes its read. The title drops from 3 reads to 2 without a shot button, and the
// difficulty scene drops from 4 to 2 with no buttons at all. An open config row raises the config
// scene from 4 reads to 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoypadReadTest,
    ::testing::Values(
        JoypadReadCase{"Title", SCENE_TITLE, {1, 3, 2}, 0, 3},
        JoypadReadCase{"TitleNoShotButton", SCENE_TITLE, {0, 3, 2}, 0, 2},
        JoypadReadCase{"Difficulty", SCENE_DIFFICULTY, {1, 3, 2}, 0, 4},
        JoypadReadCase{"DifficultyNoButtons", SCENE_DIFFICULTY, {0, 0, 0}, 0, 2},
        JoypadReadCase{"StageSelect", SCENE_STAGE_SELECT, {1, 3, 2}, 0, 6},
        JoypadReadCase{"HighScore", SCENE_HIGH_SCORE, {1, 3, 2}, 0, 4},
        JoypadReadCase{"ConfigBrowsing", SCENE_CONFIG, {1, 3, 2}, 0, 4},
        JoypadReadCase{"ConfigRowOpen", SCENE_CONFIG, {1, 3, 2}, 2, 9},
        JoypadReadCase{"Ending", SCENE_ENDING, {1, 3, 2}, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelltest
