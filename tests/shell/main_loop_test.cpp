// Start-up, the frame, the ways out of the loop, the end of a game and the
// ending, driven through the real main loop.
#include "shell_support.h"

#include "play/play_state.h"

#include <cstdio>

namespace shelltest {
namespace {

// --- Data files made by the tests --------------------------------------

uint32_t colourOf(int index) {
    // Each table index gets its own colour: 0x200000 + index * 0x101. For example, index 13 gives
    // 0x200D0D. A drawn pixel therefore shows which slot the image came from.
    return 0x200000u + static_cast<uint32_t>(index) * 0x000101u;
}

// A 24-bit bitmap whose pixel colours come from `pixel`.
template <typename Pixel>
void writeBitmap(const fs::path& path, int width, int height, Pixel pixel) {
    // When ASSERT_TRUE fails here it returns only from this helper. The calling test goes on
    // running, with the failure recorded.
    ASSERT_TRUE(fixtures::writeBmp(path, width, height, fixtures::pixelsOf(width, height, pixel), 24)) << path;
}

// A mono 16-bit wave of `samples` samples at 22050 Hz.
void writeWave(const fs::path& path, int samples) {
    ASSERT_TRUE(fixtures::writeToneWav(path, 22050, samples, 50, 0x2000)) << path;
}

struct Sheet {
    const char* file;
    // first is the graphic-table index of cell 0, and count = across * down cells of width by
    // height pixels. Character, for example, covers indices 13 to 32.
    int first, count, across, down, width, height;
};

constexpr Sheet SHEETS[] = {
    {"Character.bmp", 13, 20, 5, 4, 32, 32},   {"MapChip01.bmp", 35, 256, 16, 16, 32, 32},
    {"MapChip02.bmp", 291, 256, 16, 16, 32, 32}, {"Number_L.bmp", 549, 12, 12, 1, 24, 24},
    {"Number_S.bmp", 561, 12, 12, 1, 14, 12},  {"Explosion.bmp", 574, 8, 8, 1, 32, 32},
};

struct Whole {
    int index;
    const char* file;
};

// In the order start-up loads them.
const std::vector<Whole>& wholeImages() {
    // The lambda runs once, on the first call, and later calls return the same list.
    static const std::vector<Whole> images = [] {
        // Together with SHEETS, the bosses at 586 to 602 and Tessvane at 603, these indices fill
        // every slot from 0 to 603 with no gaps.
        std::vector<Whole> list{
            {0, "SceneTitle.bmp"},          {1, "SceneDifficalty.bmp"},  {2, "SceneStageSelect.bmp"},
            {4, "SceneHighScoreEasy.bmp"},  {5, "SceneHighScoreNormal.bmp"},
            {6, "SceneHighScoreHard.bmp"},  {3, "SceneConfig.bmp"},      {7, "SceneEnding.bmp"},
            {8, "Cursor.bmp"},              {9, "ConfigShot.bmp"},       {10, "ConfigBurst.bmp"},
            {11, "ConfigPowerUp.bmp"},      {33, "Bullet.bmp"},          {34, "Barrier.bmp"},
            {547, "Score.bmp"},             {548, "Stage.bmp"},          {573, "Time.bmp"},
            {582, "StageClear.bmp"},        {583, "Bonus.bmp"},          {584, "PanelBonus.bmp"},
            {585, "GameOver.bmp"},          {12, "DestroyBuildingBonus.bmp"}};
        return list;
    }();
    return images;
}

class MainLoopTest : public ShellTest {
protected:
    void writeAllImages() {
        for (const Whole& image : wholeImages()) {
            writeBitmap(dataPath(std::string("Graphic/") + image.file), 6, 5,
                        [&](int, int) { return colourOf(image.index); });
        }
        for (const Sheet& sheet : SHEETS) {
            writeBitmap(dataPath(std::string("Graphic/") + sheet.file), sheet.across * sheet.width,
                        sheet.down * sheet.height, [&](int x, int y) {
                            // The cell row is y / height and the column is x / width. For
                            // Character at x 40, y 33: row 1, column 1, so index 13 + 5 + 1 = 19.
                            return colourOf(sheet.first + (y / sheet.height) * sheet.across + x / sheet.width);
                        });
        }
        for (int boss = 1; boss <= 17; ++boss) {
            char name[32];
            std::snprintf(name, sizeof name, "Graphic/Boss%02d.bmp", boss);
            // Boss n takes index 585 + n, so Boss01 is 586 and Boss17 is 602, just after GameOver
            // at 585.
            writeBitmap(dataPath(name), 6, 5, [&](int, int) { return colourOf(585 + boss); });
        }
        writeBitmap(dataPath("Graphic/Tessvane.bmp"), 6, 5, [](int, int) { return colourOf(603); });
    }

    void enterPlay(int difficulty, int stageSelectMode) {
        // Start-up runs first and sets the title scene. Writing the scene fields afterwards makes
        // the next frame run the play scene directly.
        start();
        game->sceneControl.scene = SCENE_PLAY;
        game->sceneControl.difficulty = difficulty;
        game->sceneControl.stageSelectMode = stageSelectMode;
    }
};

TEST_F(MainLoopTest, StartUpSetsTheKitUpThenLoadsEveryImageAndSoundInOrder) {
    HeadlessEnableLog(true);
    ASSERT_EQ(gameStartup(game.get()), 0);
    const auto& log = HeadlessCallLog();
    size_t i = 0;
    // Checks the next logged call's op and first argument, then moves the cursor i on. Calls it
    // doesn't cover are checked inline with i advanced by hand.
    auto expectOp = [&](KitOp op, int a = 0) {
        ASSERT_LT(i, log.size());
        EXPECT_EQ(log[i].op, op) << "call " << i;
        EXPECT_EQ(log[i].a, a) << "call " << i;
        ++i;
    };
    expectOp(KitOp::SetLogFileOutput, 0);
    ASSERT_EQ(log[i].op, KitOp::SetWindowTitle);
    EXPECT_EQ(log[i].text, "Korvath");
    ++i;
    expectOp(KitOp::SetWindowIconResource, 101);
    expectOp(KitOp::ChangeWindowMode, 1);
    expectOp(KitOp::InitializeKit);
    expectOp(KitOp::SelectDrawTarget, DRAW_TARGET_BACK);
    ASSERT_EQ(log[i].op, KitOp::SetScreenMode);
    // All four screen-mode arguments are compared as one vector, so a failure shows every value at
    // once.
    EXPECT_EQ((std::vector<int>{log[i].a, log[i].b, log[i].c, log[i].d}), (std::vector<int>{640, 480, 32, 60}));
    ++i;

    std::vector<std::string> loads;
    // Everything from here up to the first present must be a load. Any other kit call in between
    // fails the test.
    for (; i < log.size() && log[i].op != KitOp::PresentFrame; ++i) {
        const KitCall& call = log[i];
        if (call.op == KitOp::LoadImageFile) {
            EXPECT_EQ(call.a, 0);
            loads.push_back(call.text);
        } else if (call.op == KitOp::LoadImageCells) {
            char text[160];
            std::snprintf(text, sizeof text, "%s %d %d %d %d %d %d", call.text.c_str(), call.a, call.b,
                          call.c, call.d, call.e, call.f);
            loads.push_back(text);
        } else if (call.op == KitOp::LoadSoundFile) {
            EXPECT_EQ(call.a, 3);
            EXPECT_EQ(call.b, -1);
            loads.push_back(call.text);
        } else {
            ADD_FAILURE() << "unexpected call " << static_cast<int>(call.op) << " at " << i;
        }
    }
    std::vector<std::string> expected;
    for (const Whole& image : wholeImages()) {
        expected.push_back(std::string("Data/Graphic/") + image.file);
    }
    for (const Sheet& sheet : SHEETS) {
        char text[160];
        // The trailing 0 is the last cell-load argument, which is expected to be 0 for every
        // sheet.
        std::snprintf(text, sizeof text, "Data/Graphic/%s %d %d %d %d %d 0", sheet.file, sheet.count,
                      sheet.across, sheet.down, sheet.width, sheet.height);
        expected.push_back(text);
    }
    for (int boss = 1; boss <= 17; ++boss) {
        char text[64];
        std::snprintf(text, sizeof text, "Data/Graphic/Boss%02d.bmp", boss);
        expected.push_back(text);
    }
    expected.push_back("Data/Graphic/Tessvane.bmp");
    // Nine sound effects, then eleven music tracks. Counting from zero, music track n lands at
    // sound slot 8 + n, so kv_mu01 is slot 9.
    for (int n = 1; n <= 9; ++n) {
        char text[64];
        std::snprintf(text, sizeof text, "Data/Sound/kv_se%02d.wav", n);
        expected.push_back(text);
    }
    for (int n = 1; n <= 11; ++n) {
        char text[64];
        std::snprintf(text, sizeof text, "Data/Music/kv_mu%02d.ogg", n);
        expected.push_back(text);
    }
    EXPECT_EQ(loads, expected);
    ASSERT_LT(i, log.size());
    // The present must be the very last logged call, so nothing runs after the first frame is
    // shown.
    EXPECT_EQ(i, log.size() - 1) << "start-up ends with one present";

    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(game->sceneControl.difficulty, 2);
    EXPECT_EQ(game->sceneControl.stageSelectMode, 0);
    EXPECT_EQ(game->titleCursorY, 209);
    EXPECT_EQ(game->difficultyCursor, 2);
    EXPECT_EQ(game->configMenuState.cursor, 1);
    EXPECT_EQ(game->configMenuState.editingRow, 0);
    EXPECT_EQ(game->endingState.done, 0);
    EXPECT_EQ(game->endingState.frameCount, 0);
    EXPECT_EQ(game->playState.stage, 1);
    EXPECT_EQ(game->playState.loadStageRequest, 1);
}

TEST_F(MainLoopTest, GraphicTableHoldsEveryImageAndCellAtItsIndex) {
    writeAllImages();
    ASSERT_EQ(gameStartup(game.get()), 0);
    // Each slot is drawn at 0,0 on a cleared target. Both the top-left and bottom-right pixels
    // must carry that slot's colour. A cell cut one place off would show its neighbour's colour,
    // and a wrong cell size would miss the far corner.
    for (int index = 0; index < GRAPHIC_TABLE_SIZE; ++index) {
        const int handle = game->graphicTable.handles[index];
        ClearDrawTarget();
        ASSERT_EQ(DrawImageAt(0, 0, handle, 0), 0) << "index " << index;
        EXPECT_EQ(HeadlessPixel(0, 0), colourOf(index)) << "index " << index;
        int width = 0, height = 0;
        GetImageSize(handle, &width, &height);
        // Whole images are written as 6 by 5. A slot inside a sheet's range takes that sheet's
        // cell size instead.
        int expectedWidth = 6, expectedHeight = 5;
        for (const Sheet& sheet : SHEETS) {
            if (index >= sheet.first && index < sheet.first + sheet.count) {
                expectedWidth = sheet.width;
                expectedHeight = sheet.height;
            }
        }
        EXPECT_EQ(width, expectedWidth) << "index " << index;
        EXPECT_EQ(height, expectedHeight) << "index " << index;
        EXPECT_EQ(HeadlessPixel(width - 1, height - 1), colourOf(index)) << "index " << index;
    }
}

TEST_F(MainLoopTest, FrameRunsPumpClearKeysStepPresentInOrder) {
    start();
    EXPECT_EQ(frame(), 0);
    const std::vector<KitOp> order = ops();
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], KitOp::PumpMessages);
    EXPECT_EQ(order[1], KitOp::ClearDrawTarget);
    EXPECT_EQ(order[2], KitOp::ReadKeyboardState);
    EXPECT_EQ(order.back(), KitOp::PresentFrame);
    EXPECT_EQ(count(KitOp::PresentFrame), 1);
}

TEST_F(MainLoopTest, UnknownSceneRunsNoStepButIsStillPresented) {
    start();
    // 9 matches no scene, so the frame makes only the pump, clear, key read and present calls.
    game->sceneControl.scene = 9;
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(ops(), (std::vector<KitOp>{KitOp::PumpMessages, KitOp::ClearDrawTarget,
                                         KitOp::ReadKeyboardState, KitOp::PresentFrame}));
}

TEST_F(MainLoopTest, ExitIsPresentedThenTheNextFrameEndsWithoutPresenting) {
    start();
    // 369 is the title row that Enter turns into SCENE_EXIT. The cursor value itself is left
    // unchanged.
    game->titleCursorY = 369;
    EXPECT_EQ(tap(KEY_ENTER), 0);
    EXPECT_EQ(game->sceneControl.scene, SCENE_EXIT);
    EXPECT_EQ(game->titleCursorY, 369);
    // The frame that picks exit is still shown. Only later frames report the end, whether
    // gameRunFrame is called directly or through frame().
    EXPECT_EQ(count(KitOp::PresentFrame), 1);
    EXPECT_NE(gameRunFrame(game.get()), 0);
    HeadlessClearLog();
    EXPECT_NE(frame(), 0);
    EXPECT_EQ(ops(), (std::vector<KitOp>{KitOp::PumpMessages, KitOp::ClearDrawTarget,
                                         KitOp::ReadKeyboardState}));
    HeadlessClearLog();
    gameShutdown(game.get());
    EXPECT_EQ(ops(), (std::vector<KitOp>{KitOp::ReleaseAllImages, KitOp::ShutdownKit}));
    // Shutdown releases all images with argument 0 and then shuts the kit down, and makes no other
    // calls.
    EXPECT_EQ(calls(KitOp::ReleaseAllImages).at(0).a, 0);
}

TEST_F(MainLoopTest, ClosingTheWindowEndsBeforeClearingOrDrawing) {
    start();
    frame();
    HeadlessRequestClose();
    EXPECT_NE(frame(), 0);
    // A close request is seen right after the pump, so the frame ends before any clear, key read,
    // step or present.
    EXPECT_EQ(ops(), (std::vector<KitOp>{KitOp::PumpMessages}));
}

TEST_F(MainLoopTest, GameMainEndsOnCloseAndShutsDown) {
    HeadlessRequestClose();
    HeadlessEnableLog(true);
    EXPECT_EQ(gameMain(), 0);
    EXPECT_EQ(count(KitOp::PumpMessages), 1);
    EXPECT_EQ(count(KitOp::ClearDrawTarget), 0);
    const std::vector<KitOp> order = ops();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], KitOp::ReleaseAllImages);
    EXPECT_EQ(order.back(), KitOp::ShutdownKit);
    // Even a run that closes at once writes the config file: three little-endian ints, 1, 3 and 2.
    EXPECT_EQ(readBytes(configFile()), littleEndian({1, 3, 2}));
}

TEST_F(MainLoopTest, FailedKitStartEndsBeforeAnyFileIsLoadedOrWritten) {
    // A copy refused at start must leave the running copy's files alone.
    HeadlessFailInitialize(true);
    HeadlessEnableLog(true);
    EXPECT_EQ(gameMain(), 0);
    EXPECT_EQ(count(KitOp::PumpMessages), 0);
    EXPECT_EQ(count(KitOp::PresentFrame), 0);
    EXPECT_EQ(count(KitOp::LoadImageFile) + count(KitOp::LoadImageCells) + count(KitOp::LoadSoundFile), 0);
    EXPECT_FALSE(fs::exists(configFile()));
    const std::vector<KitOp> order = ops();
    EXPECT_EQ(order[order.size() - 2], KitOp::ReleaseAllImages);
    EXPECT_EQ(order.back(), KitOp::ShutdownKit);
}

TEST_F(MainLoopTest, MenuMusicLoopsByRestartingWhenSilent) {
    // 11025 samples at 22050 Hz is half a second, so the restart is expected about 30 frames after
    // the first start. The check allows frames 30 to 32.
    writeWave(dataPath("Music/kv_mu01.ogg"), 11025);  // half a second
    start(false);
    // Slot 9 is kv_mu01, the tenth sound loaded.
    const int music = game->soundTable.handles[9];
    ASSERT_GE(music, 0);
    std::vector<int> startFrames;
    for (int f = 1; f <= 45; ++f) {
        frame();
        for (const KitCall& call : calls(KitOp::StartSound)) {
            EXPECT_EQ(call.a, music);
            startFrames.push_back(f);
        }
    }
    ASSERT_EQ(startFrames.size(), 2u);
    EXPECT_EQ(startFrames[0], 1);
    EXPECT_GE(startFrames[1], 30);
    EXPECT_LE(startFrames[1], 32);
    EXPECT_GT(HeadlessVoicesPlaying(music), 0);
    // Leaving the title with Enter stops every voice of this track.
    tap(KEY_ENTER);
    EXPECT_EQ(HeadlessVoicesPlaying(music), 0);
}

// --- The end of a game --------------------------------------------------

struct CountdownCase {
    const char* name;
    int difficulty;
    int stageSelectMode;
    bool recorded;
};

// A table row prints as its name, not as a dump of its bytes.
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class CountdownTest : public MainLoopTest, public ::testing::WithParamInterface<CountdownCase> {};

// The first 360 frames after gameEnd stay in play, with gameEndTimer counting 1 to 360. The 361st
// frame resets everything and returns to the title, and that frame is still presented.
TEST_P(CountdownTest, TitleReturnsInThe361stFrameFromTheGameEnd) {
    const CountdownCase& c = GetParam();
    enterPlay(c.difficulty, c.stageSelectMode);
    game->playState.stage = 4;
    frame();  // the stage loads
    game->playState.gameEnd = 1;
    game->playState.gameEndTimer = 0;
    game->playState.score = 4321;
    // The last ship lost waits below the screen for good, out of reach of
    // the enemy bullets that go on flying.
    game->playState.playerY = 528.0f;
    game->playState.respawnDelay = 999999;
    game->playState.entryFrames = 999999;
    for (int f = 1; f <= 360; ++f) {
        frame();
        ASSERT_EQ(game->sceneControl.scene, SCENE_PLAY) << "frame " << f;
        ASSERT_EQ(game->playState.gameEndTimer, f);
    }
    // No score is saved during the countdown. The save is written only in the frame that returns
    // to the title.
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(count(KitOp::PresentFrame), 1);
    bool stopped = false;
    for (const KitCall& call : calls(KitOp::StopSound)) {
        stopped = stopped || call.a == FAKE_SOUND_BASE + 17;
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(game->sceneControl.stageSelectMode, 0);
    EXPECT_EQ(game->sceneControl.difficulty, c.difficulty);
    EXPECT_EQ(game->playState.gameEnd, 0);
    EXPECT_EQ(game->playState.gameEndTimer, 0);
    EXPECT_EQ(game->playState.score, 0);
    EXPECT_EQ(game->playState.stage, 1);
    EXPECT_EQ(game->playState.loadStageRequest, 1);
    if (c.recorded) {
        // The save file holds 153 ints, three tables of 51. The top entry for difficulty d is at
        // 51 * (d - 1), so hard (3) lands at 102.
        std::vector<int> tables(153, 0);
        tables[51 * (c.difficulty - 1)] = 4321;
        EXPECT_EQ(readBytes(saveFile()), littleEndian(tables));
        EXPECT_EQ(game->highScoreTable.scoreTables[c.difficulty - 1][0], 4321);
    } else {
        EXPECT_FALSE(fs::exists(saveFile()));
        EXPECT_EQ(game->highScoreTable.scoreTables[c.difficulty - 1][0], 0);
    }
    // The title runs from the next frame.
    frame();
    // The title image, index 0, is the first thing drawn at 0,0 on the following frame.
    EXPECT_EQ(draws().at(0), (Draw{0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CountdownTest,
                         ::testing::Values(CountdownCase{"FullGameEasy", 1, 0, true},
                                           CountdownCase{"FullGameHard", 3, 0, true},
                                           CountdownCase{"Practice", 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Score, stage and lives go back to 0, 1 and 2. Scene, menu cursors, button config, high scores,
// HUD and ending state all keep what was set here.
TEST_F(MainLoopTest, ResetTouchesOnlyThePlayRecords) {
    start();
    game->playState.score = 99;
    game->playState.stage = 12;
    game->playState.lives = 0;
    game->sceneControl = {SCENE_PLAY, 3, 1};
    game->titleCursorY = 329;
    game->difficultyCursor = 1;
    game->buttonConfig = {4, 5, 6};
    game->highScoreTable.viewedTable = 3;
    game->highScoreTable.scoreTables[0][0] = 17;
    game->hudState.digitValue = 1234;
    game->endingState.frameCount = 11;
    resetPlayRecords(game.get());
    EXPECT_EQ(game->playState.score, 0);
    EXPECT_EQ(game->playState.stage, 1);
    EXPECT_EQ(game->playState.lives, 2);
    EXPECT_EQ(game->sceneControl.scene, SCENE_PLAY);
    EXPECT_EQ(game->sceneControl.difficulty, 3);
    EXPECT_EQ(game->sceneControl.stageSelectMode, 1);
    EXPECT_EQ(game->titleCursorY, 329);
    EXPECT_EQ(game->difficultyCursor, 1);
    EXPECT_EQ(game->buttonConfig.powerUpButton, 6);
    EXPECT_EQ(game->highScoreTable.viewedTable, 3);
    EXPECT_EQ(game->highScoreTable.scoreTables[0][0], 17);
    EXPECT_EQ(game->hudState.digitValue, 1234);
    EXPECT_EQ(game->endingState.frameCount, 11);
}

// --- The ending ---------------------------------------------------------

class EndingTest : public MainLoopTest {
protected:
    void enterEnding(int lives, int score) {
        game->sceneControl.scene = SCENE_ENDING;
        game->playState.lives = lives;
        game->playState.score = score;
    }

    // Frames until the ending is left with a decide held throughout; no frame
    // before that reads the joypad or waits.
    int framesToLeave() {
        // Returns the frame number in which the scene changes, or -1 if it hasn't left within 30
        // frames.
        for (int f = 1; f <= 30; ++f) {
            frame();
            if (game->sceneControl.scene != SCENE_ENDING) {
                return f;
            }
            EXPECT_EQ(count(KitOp::ReadJoypadState), 0) << "frame " << f;
            EXPECT_EQ(count(KitOp::WaitMilliseconds), 0) << "frame " << f;
        }
        return -1;
    }
};

TEST_F(EndingTest, DrawsLivesBonusAndScoreAfterStartingTheMusic) {
    start();
    struct Shown {
        int lives, score;
        const char* bonus;
        const char* digits;
    };
    // The bonus is lives * 10000 in six digits, so 3 becomes 030000. The score keeps only its last
    // eight digits, so 123456789 shows as 23456789.
    for (const Shown s : {Shown{3, 1234567, "030000", "01234567"}, Shown{0, 0, "000000", "00000000"},
                          Shown{99, 123456789, "990000", "23456789"}}) {
        enterEnding(s.lives, s.score);
        frame();
        std::vector<Draw> expected{{0, 0, 7, 1}};
        // Digits come from Number_L, index 549 + digit. Bonus digits sit 26 pixels apart from x
        // 402 at y 244, and score digits from x 350 at y 309.
        for (int k = 0; k < 6; ++k) expected.push_back({402 + 26 * k, 244, 549 + (s.bonus[k] - '0'), 1});
        for (int k = 0; k < 8; ++k) expected.push_back({350 + 26 * k, 309, 549 + (s.digits[k] - '0'), 1});
        EXPECT_EQ(draws(), expected) << s.lives << " " << s.score;
        EXPECT_EQ(soundCalls().at(0), (SoundCall{KitOp::IsSoundPlaying, 10}));
        // Music starts before anything is drawn, and the first sound call checks whether 10 is
        // already playing.
        EXPECT_LT(firstIndexOf(KitOp::StartSound), firstIndexOf(KitOp::DrawImageAt));
    }
}

TEST_F(EndingTest, EveryEndingIgnoresInputInItsFirstElevenFramesThenRecords) {
    start();
    game->sceneControl.difficulty = 3;
    for (int run = 1; run <= 2; ++run) {
        enterEnding(2, 5000 * run);
        hold(KEY_ENTER);
        // With the decide held from the start, the ending leaves in frame 12, so the first eleven
        // frames ignore it. The second run shows the count starts over for each ending.
        EXPECT_EQ(framesToLeave(), 12) << "ending " << run;
        release(KEY_ENTER);
        EXPECT_EQ(menuWaits(), 1);
        EXPECT_EQ(soundCalls().back(), (SoundCall{KitOp::StopSound, 10}));
        EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
        EXPECT_EQ(game->endingState.done, 0);
        EXPECT_EQ(game->endingState.frameCount, 0);
        EXPECT_EQ(game->playState.score, 0);
        EXPECT_EQ(game->playState.stage, 1);
    }
    std::vector<int> tables(153, 0);
    // Difficulty 3's table starts at 102. The second run's 10000 sits above the first run's 5000.
    tables[102] = 10000;
    tables[103] = 5000;
    EXPECT_EQ(readBytes(saveFile()), littleEndian(tables));
}

TEST_F(EndingTest, CancelAlsoLeavesAndRecordsWhateverTheMode) {
    start();
    // A frame count of 11 means the next frame is already past the ignored frames, so a single tap
    // is enough.
    game->endingState.frameCount = 11;
    enterEnding(1, 777);
    game->sceneControl.stageSelectMode = 1;
    game->playState.gameEnd = 1;
    tap(KEY_SPACE);
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(game->sceneControl.stageSelectMode, 0);
    EXPECT_EQ(game->playState.gameEnd, 0);
    // Even with stageSelectMode 1, leaving by cancel records the score. Difficulty 2 writes it to
    // table 1.
    EXPECT_EQ(game->highScoreTable.scoreTables[1][0], 777);
    EXPECT_TRUE(fs::exists(saveFile()));
}

// The frame that clears the last stage is the play scene's to its end; the
// ending runs from the next frame while the stage-clear track plays on.
TEST_F(EndingTest, ClearingTheLastStageHandsOverWithTheClearTrackPlayingOn) {
    // Slot 16 is kv_mu08, made ten seconds long so it is still playing after the handover. Slot 10
    // is kv_mu02, one second long.
    writeWave(dataPath("Music/kv_mu08.ogg"), 22050 * 10);
    writeWave(dataPath("Music/kv_mu02.ogg"), 22050);
    start(false);
    game->sceneControl = {SCENE_PLAY, 3, 0};
    game->playState.stage = 16;
    frame();  // the stage loads
    PlayState& play = game->playState;
    play.bossDefeated = 1;
    play.stageCleared = 1;
    play.score = 4242;
    play.lives = 3;
    game->bossState.present = 1;
    game->bossState.defeated = 1;
    const int clearTrack = game->soundTable.handles[16];
    const int menuMusic = game->soundTable.handles[10];
    ASSERT_GE(clearTrack, 0);
    ASSERT_GE(menuMusic, 0);
    StartSound(clearTrack, SOUND_PLAY_BACKGROUND, 1);
    // The pause count is one short of its end, so this frame finishes the clear and switches the
    // scene.
    play.clearWaitFrames = 270;  // the pause ends in the next frame

    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(game->sceneControl.scene, SCENE_ENDING);
    EXPECT_EQ(count(KitOp::PresentFrame), 1);
    const std::vector<Draw> playDraws = draws();
    // The handover frame draws play only; ending image 7 first appears in the next frame.
    EXPECT_FALSE(std::any_of(playDraws.begin(), playDraws.end(),
                             [](const Draw& d) { return d.index == 7; }));
    EXPECT_EQ(count(KitOp::StopSound), 0);
    EXPECT_EQ(play.gameEnd, 0);
    EXPECT_EQ(play.score, 4242);

    frame();
    EXPECT_EQ(draws().at(0), (Draw{0, 0, 7, 1}));
    EXPECT_EQ(count(KitOp::StopSound), 0);
    // The ending starts its own music without stopping the clear track, so both play together.
    EXPECT_GT(HeadlessVoicesPlaying(clearTrack), 0);
    EXPECT_GT(HeadlessVoicesPlaying(menuMusic), 0);

    hold(KEY_ENTER);
    // One ending frame has already run, so leaving in 11 more makes 12 in all, matching the
    // ending's eleven ignored frames.
    EXPECT_EQ(framesToLeave(), 11);
    release(KEY_ENTER);
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(HeadlessVoicesPlaying(menuMusic), 0);
    EXPECT_EQ(game->highScoreTable.scoreTables[2][0], 4242);
    // Difficulty 3 records into table 2, and the table for difficulty 2 is untouched.
    EXPECT_EQ(game->highScoreTable.scoreTables[1][0], 0);
}

// --- Scene flow through the menus ----------------------------------------

TEST_F(MainLoopTest, HeldDecideGoesFromTitleThroughDifficultyIntoPlay) {
    start();
    hold(KEY_ENTER);
    // A decide held across frames acts once per frame. Title goes to difficulty in this frame, and
    // difficulty to play in the next with the default difficulty 2.
    frame();
    EXPECT_EQ(game->sceneControl.scene, SCENE_DIFFICULTY);
    frame();
    EXPECT_EQ(draws().at(0), (Draw{0, 0, 1, 1}));
    EXPECT_EQ(game->sceneControl.scene, SCENE_PLAY);
    EXPECT_EQ(game->sceneControl.difficulty, 2);
    release(KEY_ENTER);
    frame();
    EXPECT_EQ(game->playState.loadStageRequest, 0) << "the play frame ran and loaded the stage";
    EXPECT_EQ(game->playState.stage, 1);
}

TEST_F(MainLoopTest, StageSelectPracticeAndBackToTheTitle) {
    start();
    tap(KEY_DOWN);
    tap(KEY_ENTER);
    ASSERT_EQ(game->sceneControl.scene, SCENE_STAGE_SELECT);
    // Six steps right from stage 1 pick stage 7, which play loads once the practice run starts.
    for (int i = 0; i < 6; ++i) tap(KEY_RIGHT);
    tap(KEY_ENTER);
    ASSERT_EQ(game->sceneControl.scene, SCENE_DIFFICULTY);
    EXPECT_EQ(game->sceneControl.stageSelectMode, 1);
    tap(KEY_SPACE);
    ASSERT_EQ(game->sceneControl.scene, SCENE_STAGE_SELECT);
    frame();
    // Back on stage select the chosen stage is kept. Its digit, 549 + 7, is the third draw.
    EXPECT_EQ(draws().at(2), (Draw{322, 217, 549 + 7, 1}));
    tap(KEY_ENTER);
    // The difficulty cursor starts on 2, so one step up picks easy.
    tap(KEY_UP);
    tap(KEY_ENTER);  // easy
    ASSERT_EQ(game->sceneControl.scene, SCENE_PLAY);
    EXPECT_EQ(game->sceneControl.difficulty, 1);
    frame();
    EXPECT_EQ(game->playState.stage, 7);
}

TEST_F(MainLoopTest, StageSelectCancelledFromDifficultyReturnsToTitleAtStageOne) {
    start();
    tap(KEY_DOWN);
    tap(KEY_ENTER);
    for (int i = 0; i < 6; ++i) tap(KEY_UP);
    tap(KEY_ENTER);
    tap(KEY_SPACE);
    tap(KEY_SPACE);
    // Two cancels go back through stage select to the title. Practice mode, the chosen stage and
    // the title cursor are all reset.
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(game->sceneControl.stageSelectMode, 0);
    EXPECT_EQ(game->playState.stage, 1);
    EXPECT_EQ(game->titleCursorY, 209);
}

TEST_F(MainLoopTest, HighScoresAndConfigurationLeadBackToTheTitle) {
    start();
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    tap(KEY_ENTER);
    ASSERT_EQ(game->sceneControl.scene, SCENE_HIGH_SCORE);
    tap(KEY_LEFT);
    // Left steps the viewed table down from 2 to 1. Leaving the high scores sets it back to 2.
    EXPECT_EQ(game->highScoreTable.viewedTable, 1);
    tap(KEY_SPACE);
    ASSERT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(game->highScoreTable.viewedTable, 2);
    for (int i = 0; i < 3; ++i) tap(KEY_DOWN);
    tap(KEY_ENTER);
    ASSERT_EQ(game->sceneControl.scene, SCENE_CONFIG);
    tap(KEY_SPACE);
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(game->titleCursorY, 209);
}

}  // namespace
}  // namespace shelltest
