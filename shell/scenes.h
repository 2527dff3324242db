// The menu scenes and the ending, and what they share.
#pragma once

#include "common/digits.h"
#include "shell/shell_records.h"

struct PlayState;

// Every accepted menu action blocks the frame this long before it acts.
constexpr int MENU_WAIT_MS = 300;

// The menus' only pacing: waits MENU_WAIT_MS, window messages flowing.
void waitMenuAction();

// A menu cursor moved one step back or forward through first..last, wrapping
// around at either end.
int previousMenuItem(int value, int first, int last, int step);
int nextMenuItem(int value, int first, int last, int step);

// Starts the scene's music again whenever it has fallen silent.
void keepMusicPlaying(const SoundTable* sounds, int slot);

void runTitleScene(const GraphicTable* graphics, const SoundTable* sounds,
                   const ButtonConfig* buttons, int* titleCursorY, SceneControl* scene);

void drawDifficultyScene(const GraphicTable* graphics, const int* difficultyCursor);
void runDifficultyScene(const GraphicTable* graphics, int* difficultyCursor, SceneControl* scene,
                        const ButtonConfig* buttons);

void runStageSelectScene(PlayState* play, const GraphicTable* graphics, SceneControl* scene,
                         const ButtonConfig* buttons);
void updateStageSelectInput(PlayState* play, SceneControl* scene, const ButtonConfig* buttons);

void drawHighScoreEntry(int rank, int score, const GraphicTable* graphics);
void runHighScoreScene(const GraphicTable* graphics, HighScoreTable* table, SceneControl* scene,
                       const SoundTable* sounds, const ButtonConfig* buttons);

void drawConfigScene(const GraphicTable* graphics, const ConfigMenuState* menu,
                     const ButtonConfig* buttons);
void runConfigScene(ButtonConfig* buttons, const GraphicTable* graphics, ConfigMenuState* menu,
                    SceneControl* scene, const SoundTable* sounds);

void drawEndingScene(const GraphicTable* graphics, const PlayState* play, EndingState* ending);
void runEndingScene(EndingState* ending, const PlayState* play, const GraphicTable* graphics,
                    const SoundTable* sounds, const ButtonConfig* buttons);
