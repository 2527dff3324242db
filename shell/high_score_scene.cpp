/*
 * Shows one high-score table per frame and lets the player switch tables or leave. The menu music
 * is kept going, then the viewed table's background and its fifty ranked scores are drawn, and
 * only then is input read, so a change shows from the next frame.
 */
#include "platform/kit.h"
#include "common/input.h"
#include "shell/resource_loading.h"
#include "shell/scenes.h"

namespace {

constexpr int TABLE_EASY = 1;
constexpr int TABLE_NORMAL = 2;
constexpr int TABLE_HARD = 3;
constexpr int SHOWN_ENTRIES = 50;
constexpr int ENTRIES_PER_COLUMN = 25;
constexpr int SCORE_DIGITS = 8;

}  // namespace

// Ranks 0 to 24 run down the left column from y 80 to 464 in 16-pixel rows; rank 25 starts the
// right column again at 16 * (25 - 20) = 80.
void drawHighScoreEntry(int rank, int score, const GraphicTable* graphics) {
    const bool firstColumn = rank < ENTRIES_PER_COLUMN;
    const int x0 = firstColumn ? 134 : 428;
    const int y = firstColumn ? 16 * (rank + 5) : 16 * (rank - 20);
    drawDigits(graphics, GRAPHIC_NUMBER_SMALL, score, SCORE_DIGITS, x0, y, 16);
}

void runHighScoreScene(const GraphicTable* graphics, HighScoreTable* table, SceneControl* scene,
                       const SoundTable* sounds, const ButtonConfig* buttons) {
    keepMusicPlaying(sounds, SOUND_MENU_MUSIC);

    const int viewed = table->viewedTable;
    if (viewed >= TABLE_EASY && viewed <= TABLE_HARD) {
        // viewedTable 1 to 3 picks images 4 to 6; outside that range nothing is drawn, but input
        // still works.
        DrawImageAt(0, 0, graphics->handles[GRAPHIC_SCENE_HIGH_SCORE_EASY + viewed - 1], 1);
        for (int rank = 0; rank < SHOWN_ENTRIES; ++rank) {
            drawHighScoreEntry(rank, table->scoreTables[viewed - 1][rank], graphics);
        }
    }

    if (isRightHeld()) {
        waitMenuAction();
        table->viewedTable = nextMenuItem(table->viewedTable, TABLE_EASY, TABLE_HARD, 1);
    } else if (isLeftHeld()) {
        waitMenuAction();
        table->viewedTable = previousMenuItem(table->viewedTable, TABLE_EASY, TABLE_HARD, 1);
    } else if (isShotHeld(buttons) || isBurstHeld(buttons)) {
        waitMenuAction();
        StopSound(sounds->handles[SOUND_MENU_MUSIC]);
        // Leaving resets the view, so the next visit opens on the normal table.
        table->viewedTable = TABLE_NORMAL;
        scene->scene = SCENE_TITLE;
    }
}
