/*
 * Lets the player pick a stage for a practice game. The chosen stage is shown in large digits and
 * stepped with wrapping; shot goes on to difficulty with the practice flag set, and burst cancels
 * to the title.
 */
#include "platform/kit.h"
#include "play/play_state.h"
#include "common/input.h"
#include "shell/resource_loading.h"
#include "shell/scenes.h"

void updateStageSelectInput(PlayState* play, SceneControl* scene, const ButtonConfig* buttons) {
    if (isUpHeld() || isRightHeld()) {
        waitMenuAction();
        play->stage = nextMenuItem(play->stage, FIRST_STAGE, FINAL_STAGE, 1);
    } else if (isDownHeld() || isLeftHeld()) {
        waitMenuAction();
        play->stage = previousMenuItem(play->stage, FIRST_STAGE, FINAL_STAGE, 1);
    } else if (isShotHeld(buttons)) {
        waitMenuAction();
        // While stageSelectMode is 1, the main loop's game-over countdown skips recording the
        // score.
        scene->stageSelectMode = 1;
        scene->scene = SCENE_DIFFICULTY;
    } else if (isBurstHeld(buttons)) {
        waitMenuAction();
        play->stage = FIRST_STAGE;
        scene->stageSelectMode = 0;
        scene->scene = SCENE_TITLE;
    }
}

void runStageSelectScene(PlayState* play, const GraphicTable* graphics, SceneControl* scene,
                         const ButtonConfig* buttons) {
    DrawImageAt(0, 0, graphics->handles[GRAPHIC_SCENE_STAGE_SELECT], 1);
    // The stage is drawn before input is read, so this frame shows it as it was and a step shows
    // from the next frame.
    drawDigits(graphics, GRAPHIC_NUMBER_LARGE, play->stage, 2, 296, 217, 26);
    updateStageSelectInput(play, scene, buttons);
}
