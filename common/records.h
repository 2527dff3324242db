// The records that the scenes and the play field both read: the scene in
// force, the image and sound tables and the button assignment.
#pragma once

constexpr int SCENE_TITLE = 0;
constexpr int SCENE_DIFFICULTY = 1;
constexpr int SCENE_STAGE_SELECT = 2;
constexpr int SCENE_HIGH_SCORE = 3;
constexpr int SCENE_CONFIG = 4;
constexpr int SCENE_EXIT = 5;
constexpr int SCENE_PLAY = 6;
constexpr int SCENE_ENDING = 7;

constexpr int GRAPHIC_TABLE_SIZE = 604;
constexpr int SOUND_TABLE_SIZE = 20;

struct SceneControl {
    int scene;            // the scene that runs in the next frame
    int difficulty;       // 1 easy, 2 normal, 3 hard
    int stageSelectMode;  // 1 while a practice game is prepared or runs
};

struct GraphicTable {
    int handles[GRAPHIC_TABLE_SIZE];
};

struct SoundTable {
    int handles[SOUND_TABLE_SIZE];
};

struct ButtonConfig {
    int shotButton;     // joypad button 1 to 9, 0 none
    int burstButton;
    int powerUpButton;
};
