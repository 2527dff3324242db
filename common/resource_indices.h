// The images and sounds by their fixed places in the tables that start-up
// fills: what the scenes and the play field draw and play with.
#pragma once

#include "common/records.h"

// GraphicTable indices, by what the game draws with them.
constexpr int GRAPHIC_SCENE_TITLE = 0;
constexpr int GRAPHIC_SCENE_DIFFICULTY = 1;
constexpr int GRAPHIC_SCENE_STAGE_SELECT = 2;
constexpr int GRAPHIC_SCENE_CONFIG = 3;
constexpr int GRAPHIC_SCENE_HIGH_SCORE_EASY = 4;  // then normal and hard
constexpr int GRAPHIC_SCENE_ENDING = 7;
constexpr int GRAPHIC_CURSOR = 8;
constexpr int GRAPHIC_CONFIG_SHOT = 9;  // then the burst and power-up labels
constexpr int GRAPHIC_DESTROY_ALL_LABEL = 12;
constexpr int GRAPHIC_SHIP = 13;  // the character sheet's first cell
constexpr int GRAPHIC_ITEM = 29;
constexpr int GRAPHIC_CHAIN_LINK = 31;
constexpr int GRAPHIC_BROKEN_WEAK_POINT = 32;  // over a destroyed small boss weak point
constexpr int GRAPHIC_BARRIER_ORB = 34;
constexpr int GRAPHIC_FIRST_MAP_CHIP = 35;    // one cell per tile code, stages 1 to 15
constexpr int GRAPHIC_SECOND_MAP_CHIP = 291;  // the same for the final stage
constexpr int GRAPHIC_SCORE_LABEL = 547;
constexpr int GRAPHIC_STAGE_LABEL = 548;
constexpr int GRAPHIC_NUMBER_LARGE = 549;  // cells 0 to 9: the large digits
constexpr int GRAPHIC_NUMBER_SMALL = 561;  // cells 0 to 9: the small digits
constexpr int GRAPHIC_BARRIER_ICON = 571;
constexpr int GRAPHIC_WEAPON_ICON = 572;
constexpr int GRAPHIC_TIME_LABEL = 573;
constexpr int GRAPHIC_EXPLOSION = 574;  // eight frames
constexpr int GRAPHIC_STAGE_CLEAR = 582;
constexpr int GRAPHIC_BONUS = 583;
constexpr int GRAPHIC_PANEL_BONUS = 584;
constexpr int GRAPHIC_GAME_OVER = 585;
constexpr int GRAPHIC_FIRST_BOSS = 586;  // one picture per boss part kind 1 to 17
constexpr int GRAPHIC_TESSVANE = 603;    // over a destroyed large boss weak point

// SoundTable slots: the effects, then the music.
constexpr int SOUND_SHOT = 0;
constexpr int SOUND_LARGE_EXPLOSION = 1;
constexpr int SOUND_SMALL_EXPLOSION = 2;
constexpr int SOUND_HIT = 3;  // a hit that does not destroy, or the barrier lost
constexpr int SOUND_FORMATION_BONUS = 4;  // a wave shot down to the last member
constexpr int SOUND_BONUS_PAID = 5;
constexpr int SOUND_POWER_UP = 6;
constexpr int SOUND_EXTRA_LIFE = 7;
constexpr int SOUND_BURST_READY = 8;
constexpr int SOUND_TITLE_MUSIC = 9;
constexpr int SOUND_MENU_MUSIC = 10;
constexpr int MUSIC_WEAPON_0 = 11;
constexpr int MUSIC_WEAPON_1_2 = 12;
constexpr int MUSIC_WEAPON_3 = 13;
constexpr int MUSIC_BURST = 14;
constexpr int MUSIC_BOSS = 15;
constexpr int MUSIC_STAGE_CLEAR = 16;
constexpr int MUSIC_GAME_OVER = 17;
constexpr int MUSIC_LAST_STAGE = 18;
constexpr int MUSIC_LAST_BOSS = 19;
