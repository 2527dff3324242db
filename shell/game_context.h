// The one set of records that the entry point owns for the whole run.
#pragma once

#include "platform/kit.h"
#include "play/play_frame.h"
#include "shell/shell_records.h"

struct GameContext {
    SceneControl sceneControl;
    int titleCursorY;
    int difficultyCursor;
    ConfigMenuState configMenuState;
    EndingState endingState;
    HighScoreTable highScoreTable;
    ButtonConfig buttonConfig;
    GraphicTable graphicTable;
    SoundTable soundTable;
    PlayState playState;
    PlayerShots playerShots;
    EnemyGroups enemyGroups;
    EnemyBullets enemyBullets;
    BossState bossState;
    BossWaypoints bossWaypoints;
    PowerUpItems powerUpItems;
    GroundTargets groundTargets;
    StageMap stageMap;
    HudState hudState;
    unsigned char keyStateBuffer[KIT_KEY_COUNT];
};

// The play frame: one frame of scene 6 (the play scene's own files), on the
// context's play records and the shell's records it reads.
PlayFrameRecords playFrameRecords(GameContext* game);
void runPlayFrame(GameContext* game);

// The play-record reset, at start-up and after every game.
void resetPlayRecords(GameContext* game);

// The main loop in three steps, so tests can drive it frame by frame.
// gameStartup: the whole start-up; 0 when the loop may run, non-zero when
// the first present failed and only the shutdown remains.
int gameStartup(GameContext* game);
// gameRunFrame: one frame; 0 to go on, non-zero when the loop ends (the
// frame was then not presented if the loop ended before step 6).
int gameRunFrame(GameContext* game);
void gameShutdown(GameContext* game);

// The program's entry point: start-up, the loop, shutdown; returns 0.
int gameMain();
