#include "shell/high_scores.h"

#include "platform/kit.h"
#include "play/play_state.h"
#include "shell/data_file.h"

#include <algorithm>
#include <functional>

namespace {

constexpr const char* SAVE_FILE = "Data/Dat/Save.dat";
constexpr int SAVE_VALUES = HIGH_SCORE_TABLES * HIGH_SCORE_ENTRIES;
constexpr int INSERTION_SLOT = HIGH_SCORE_ENTRIES - 1;

}  // namespace

void loadHighScores(HighScoreTable* table) {
    // Scores the file does not hold (missing or short file) stay empty.
    int values[SAVE_VALUES] = {};
    if (HoldsSingleCopyGuard() != 0) {
        RemoveDataFileLeftovers(SAVE_FILE);
    }
    readDataRecord(SAVE_FILE, values, SAVE_VALUES);
    for (int t = 0; t < HIGH_SCORE_TABLES; ++t) {
        int* scores = table->scoreTables[t];
        for (int e = 0; e < HIGH_SCORE_ENTRIES; ++e) {
            scores[e] = values[t * HIGH_SCORE_ENTRIES + e];
        }
        // A table holds its ranked scores first and an empty last entry,
        // where the next score goes in; a damaged file is put right, or its
        // disorder would be written back after the next game.
        std::sort(scores, scores + HIGH_SCORE_ENTRIES, std::greater<int>());
        scores[INSERTION_SLOT] = 0;
    }
}

void recordHighScore(const PlayState* play, HighScoreTable* table, const SceneControl* scene) {
    const int difficulty = scene->difficulty;
    if (difficulty >= 1 && difficulty <= HIGH_SCORE_TABLES) {
        int* scores = table->scoreTables[difficulty - 1];
        scores[INSERTION_SLOT] = play->score;
        std::sort(scores, scores + HIGH_SCORE_ENTRIES, std::greater<int>());
        scores[INSERTION_SLOT] = 0;
    }
    writeDataRecord(SAVE_FILE, &table->scoreTables[0][0], SAVE_VALUES);
}
