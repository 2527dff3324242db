/*
 * Runs the title menu: a cursor steps in 40-pixel rows from y 209 to 369 over five items, and shot
 * turns the cursor's row into the next scene through TITLE_ITEMS. The title music is kept playing
 * while the scene shows and is stopped on a choice.
 */
#include "platform/kit.h"
#include "common/input.h"
#include "shell/resource_loading.h"
#include "shell/scenes.h"

namespace {

constexpr int TITLE_CURSOR_X = 158;
constexpr int FIRST_ITEM_Y = 209;
constexpr int LAST_ITEM_Y = 369;
constexpr int ITEM_SPACING = 40;

struct TitleItem {
    int cursorY;
    int scene;
    int cursorAfter;
};

// Every choice but exit puts the cursor back on the top row for the next visit; exit keeps it at
// 369.
constexpr TitleItem TITLE_ITEMS[] = {
    {209, SCENE_DIFFICULTY, 209},
    {249, SCENE_STAGE_SELECT, 209},
    {289, SCENE_HIGH_SCORE, 209},
    {329, SCENE_CONFIG, 209},
    {369, SCENE_EXIT, 369},
};

}  // namespace

void runTitleScene(const GraphicTable* graphics, const SoundTable* sounds,
                   const ButtonConfig* buttons, int* titleCursorY, SceneControl* scene) {
    DrawImageAt(0, 0, graphics->handles[GRAPHIC_SCENE_TITLE], 0);
    DrawImageAt(TITLE_CURSOR_X, *titleCursorY, graphics->handles[GRAPHIC_CURSOR], 1);
    keepMusicPlaying(sounds, SOUND_TITLE_MUSIC);

    if (isUpHeld()) {
        waitMenuAction();
        *titleCursorY = previousMenuItem(*titleCursorY, FIRST_ITEM_Y, LAST_ITEM_Y, ITEM_SPACING);
    } else if (isDownHeld()) {
        waitMenuAction();
        *titleCursorY = nextMenuItem(*titleCursorY, FIRST_ITEM_Y, LAST_ITEM_Y, ITEM_SPACING);
    } else if (isShotHeld(buttons)) {
        waitMenuAction();
        StopSound(sounds->handles[SOUND_TITLE_MUSIC]);
        // A cursor y that matches no row leaves the scene unchanged, and keepMusicPlaying restarts
        // the music on the next frame.
        for (const TitleItem& item : TITLE_ITEMS) {
            if (item.cursorY == *titleCursorY) {
                scene->scene = item.scene;
                *titleCursorY = item.cursorAfter;
                break;
            }
        }
    }
}
