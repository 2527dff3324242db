// The images and sounds, loaded once at start-up at fixed indices.
#pragma once

#include "shell/shell_records.h"

// GraphicTable indices that the shell draws.
constexpr int GRAPHIC_SCENE_TITLE = 0;
constexpr int GRAPHIC_SCENE_DIFFICULTY = 1;
constexpr int GRAPHIC_SCENE_STAGE_SELECT = 2;
constexpr int GRAPHIC_SCENE_CONFIG = 3;
constexpr int GRAPHIC_SCENE_HIGH_SCORE_EASY = 4;
constexpr int GRAPHIC_SCENE_ENDING = 7;
constexpr int GRAPHIC_CURSOR = 8;
constexpr int GRAPHIC_CONFIG_SHOT = 9;
constexpr int GRAPHIC_NUMBER_LARGE = 549;  // cells 0 to 9: the large digits
constexpr int GRAPHIC_NUMBER_SMALL = 561;  // cells 0 to 9: the small digits

// SoundTable slots that the shell starts or stops.
constexpr int SOUND_TITLE_MUSIC = 9;
constexpr int SOUND_MENU_MUSIC = 10;
constexpr int SOUND_GAME_OVER_MUSIC = 17;

void loadGraphics(GraphicTable* graphics);
void loadSounds(SoundTable* sounds);
