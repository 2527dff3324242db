/*
 * Runs the game from start-up to shutdown over the one GameContext. gameStartup opens the kit,
 * loads every image and sound and sets the menus' first values. gameRunFrame then pumps messages,
 * clears, reads the keyboard, runs the current scene and presents. gameShutdown releases the
 * images and the kit. Play and the ending hand control back to the title through a countdown or a
 * done flag: the score is recorded and the play records are reset for the next game.
 */
#include "platform/kit.h"
#include "shell/button_config.h"
#include "shell/game_context.h"
#include "shell/high_scores.h"
#include "common/input.h"
#include "shell/resource_loading.h"
#include "shell/scenes.h"

namespace {

// Frames the game-over picture stays before the game returns to the title.
constexpr int GAME_END_FRAMES = 360;

// After a game, by its countdown or its ending: back to the title with every
// play record fresh for the next game.
void returnToTitleAfterGame(GameContext* game) {
    // Clearing the practice flag here means a game started next from the title counts for the
    // tables unless stage select sets the flag again.
    game->sceneControl.scene = SCENE_TITLE;
    game->sceneControl.stageSelectMode = 0;
    game->playState.gameEnd = 0;
    resetPlayRecords(game);
}

void runGameEndCountdown(GameContext* game) {
    PlayState* play = &game->playState;
    if (play->gameEnd != 1) {
        return;
    }
    // The timer counts play frames once gameEnd is 1; the return comes on the 361st such frame,
    // when the timer first exceeds GAME_END_FRAMES.
    ++play->gameEndTimer;
    if (play->gameEndTimer <= GAME_END_FRAMES) {
        return;
    }
    StopSound(game->soundTable.handles[MUSIC_GAME_OVER]);
    // A practice game never enters the tables.
    if (game->sceneControl.stageSelectMode == 0) {
        recordHighScore(play, &game->highScoreTable, &game->sceneControl);
    }
    returnToTitleAfterGame(game);
}

void runEndingExit(GameContext* game) {
    EndingState* ending = &game->endingState;
    if (ending->done != 1) {
        return;
    }
    recordHighScore(&game->playState, &game->highScoreTable, &game->sceneControl);
    // Clearing done makes this exit run once per ending rather than on every later frame.
    ending->done = 0;
    // Every ending, not only a run's first, ignores input held over from play.
    ending->frameCount = 0;
    returnToTitleAfterGame(game);
}

}  // namespace

// Each pointer fills the PlayFrameRecords member at its position, so this order must follow the
// member order of that record.
PlayFrameRecords playFrameRecords(GameContext* game) {
    return PlayFrameRecords{&game->playState,    &game->playerShots,  &game->enemyGroups,
                            &game->enemyBullets, &game->bossState,    &game->bossWaypoints,
                            &game->powerUpItems, &game->groundTargets, &game->stageMap,
                            &game->hudState,     &game->sceneControl, &game->graphicTable,
                            &game->soundTable,   &game->buttonConfig};
}

void runPlayFrame(GameContext* game) {
    runPlayFrame(playFrameRecords(game));
}

void resetPlayRecords(GameContext* game) {
    resetPlayState(&game->playState);
    clearPlayerShots(&game->playerShots);
    clearEnemyGroups(&game->enemyGroups);
    clearEnemyBullets(&game->enemyBullets);
    resetBossState(&game->bossState);
    clearPowerUpItems(&game->powerUpItems);
    clearGroundTargets(&game->groundTargets);
    resetStageMap(&game->stageMap);
}

int gameStartup(GameContext* game) {
    SetLogFileOutput(0);
    SetWindowTitle("Korvath");
    SetWindowIconResource(101);
    ChangeWindowMode(1);
    // A kit that cannot start (no display, another copy running with this
    // Data folder) ends the program before any file is read or written.
    if (InitializeKit() != 0) {
        return 1;
    }
    SelectDrawTarget(DRAW_TARGET_BACK);
    SetScreenMode(KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, 32, 60);

    loadGraphics(&game->graphicTable);
    loadSounds(&game->soundTable);

    // The title opens with its cursor on the first item at y 209; difficulty, its cursor and the
    // viewed high-score table all start at 2.
    game->sceneControl.scene = SCENE_TITLE;
    game->sceneControl.difficulty = 2;
    game->sceneControl.stageSelectMode = 0;
    game->titleCursorY = 209;
    game->difficultyCursor = 2;
    game->highScoreTable.viewedTable = 2;
    loadHighScores(&game->highScoreTable);

    game->configMenuState.cursor = 1;
    game->configMenuState.editingRow = 0;
    // The loaded configuration is written straight back to its file.
    loadButtonConfig(&game->buttonConfig);
    saveButtonConfig(&game->buttonConfig);

    game->endingState.done = 0;
    game->endingState.frameCount = 0;
    game->bossWaypoints = BossWaypoints{};
    game->hudState = HudState{};
    // Static storage starts the context zeroed; these calls then give the play records their reset
    // values before the first frame.
    resetPlayRecords(game);

    // Presents a first, empty frame; if that fails, only the shutdown remains.
    return PresentFrame() != 0 ? 1 : 0;
}

int gameRunFrame(GameContext* game) {
    // The scene is read before any scene runs, so a scene change made during this frame takes
    // effect on the next one.
    const int scene = game->sceneControl.scene;
    // A failed message pump or clear ends the loop before anything is drawn or presented.
    if (PumpMessages() != 0) {
        return 1;
    }
    if (ClearDrawTarget() != 0) {
        return 1;
    }
    ReadKeyboardState(game->keyStateBuffer);
    // Hold counts are updated from the fresh keyboard state before any scene asks whether a key is
    // held.
    updateKeyHoldFrames(game->keyStateBuffer);

    switch (scene) {
        case SCENE_TITLE:
            runTitleScene(&game->graphicTable, &game->soundTable, &game->buttonConfig,
                          &game->titleCursorY, &game->sceneControl);
            break;
        case SCENE_DIFFICULTY:
            runDifficultyScene(&game->graphicTable, &game->difficultyCursor, &game->sceneControl,
                               &game->buttonConfig);
            break;
        case SCENE_STAGE_SELECT:
            runStageSelectScene(&game->playState, &game->graphicTable, &game->sceneControl,
                                &game->buttonConfig);
            break;
        case SCENE_HIGH_SCORE:
            runHighScoreScene(&game->graphicTable, &game->highScoreTable, &game->sceneControl,
                              &game->soundTable, &game->buttonConfig);
            break;
        case SCENE_CONFIG:
            runConfigScene(&game->buttonConfig, &game->graphicTable, &game->configMenuState,
                           &game->sceneControl, &game->soundTable);
            break;
        case SCENE_EXIT:
            // Exit ends the loop without presenting this frame.
            return 1;
        case SCENE_PLAY:
            runPlayFrame(game);
            // The countdown runs after the play frame, so it sees a gameEnd set during that same
            // frame.
            runGameEndCountdown(game);
            break;
        case SCENE_ENDING:
            runEndingScene(&game->endingState, &game->playState, &game->graphicTable,
                           &game->soundTable, &game->buttonConfig);
            runEndingExit(game);
            break;
        // An unknown scene draws nothing, but the frame is still presented.
        default:
            break;
    }

    return PresentFrame() != 0 ? 1 : 0;
}

void gameShutdown(GameContext*) {
    // gameMain calls this even when start-up failed.
    ReleaseAllImages(0);
    ShutdownKit();
}

int gameMain() {
    // Large (thousands of ground targets): kept in static storage for the run.
    static GameContext game;
    // gameMain returns 0 whatever happens; main reports a kit start-up failure itself.
    if (gameStartup(&game) == 0) {
        while (gameRunFrame(&game) == 0) {
        }
    }
    gameShutdown(&game);
    return 0;
}
