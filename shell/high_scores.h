// The three high-score tables and their file "Data/Dat/Save.dat".
#pragma once

#include "shell/shell_records.h"

struct PlayState;

void loadHighScores(HighScoreTable* table);
// Enters the game's score in the table of the current difficulty and
// rewrites the file.
void recordHighScore(const PlayState* play, HighScoreTable* table, const SceneControl* scene);
