/*
 * Runs the difficulty menu. Each frame it draws the picture and the cursor, then acts on at most
 * one input, checked in the order up, down, shot, burst. Shot stores the cursor as the chosen
 * difficulty and goes to play. Burst goes back to the stage select or the title. Either way, the
 * cursor returns to normal for the next visit.
 */
#include "platform/kit.h"
#include "common/input.h"
#include "shell/resource_loading.h"
#include "shell/scenes.h"

namespace {

constexpr int DIFFICULTY_EASY = 1;
constexpr int DIFFICULTY_NORMAL = 2;
constexpr int DIFFICULTY_HARD = 3;
constexpr int DIFFICULTY_CURSOR_X = 200;

}  // namespace

void drawDifficultyScene(const GraphicTable* graphics, const int* difficultyCursor) {
    DrawImageAt(0, 0, graphics->handles[GRAPHIC_SCENE_DIFFICULTY], 1);
    if (*difficultyCursor >= DIFFICULTY_EASY && *difficultyCursor <= DIFFICULTY_HARD) {
        // Rows are 40 pixels apart: easy is drawn at y 194, normal at 234 and hard at 274.
        DrawImageAt(DIFFICULTY_CURSOR_X, 154 + 40 * *difficultyCursor,
                    graphics->handles[GRAPHIC_CURSOR], 1);
    }
}

void runDifficultyScene(const GraphicTable* graphics, int* difficultyCursor, SceneControl* scene,
                        const ButtonConfig* buttons) {
    drawDifficultyScene(graphics, difficultyCursor);

    if (isUpHeld()) {
        waitMenuAction();
        *difficultyCursor = previousMenuItem(*difficultyCursor, DIFFICULTY_EASY, DIFFICULTY_HARD, 1);
    } else if (isDownHeld()) {
        waitMenuAction();
        *difficultyCursor = nextMenuItem(*difficultyCursor, DIFFICULTY_EASY, DIFFICULTY_HARD, 1);
    } else if (isShotHeld(buttons)) {
        waitMenuAction();
        scene->difficulty = *difficultyCursor;
        scene->scene = SCENE_PLAY;
        *difficultyCursor = DIFFICULTY_NORMAL;
    } else if (isBurstHeld(buttons)) {
        waitMenuAction();
        *difficultyCursor = DIFFICULTY_NORMAL;
        // Leaving goes back to the stage select when stageSelectMode is set.
        scene->scene = scene->stageSelectMode != 0 ? SCENE_STAGE_SELECT : SCENE_TITLE;
    }
}
