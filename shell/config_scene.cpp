#include "platform/kit.h"
#include "shell/button_config.h"
#include "common/input.h"
#include "shell/resource_loading.h"
#include "shell/scenes.h"

namespace {

constexpr int ROW_COUNT = 3;
constexpr int CURSOR_X = 44;
constexpr int LABEL_X = 78;
constexpr int NUMBER_X = 416;

int* rowButton(ButtonConfig* buttons, int row) {
    switch (row) {
        case 1: return &buttons->shotButton;
        case 2: return &buttons->burstButton;
        default: return &buttons->powerUpButton;
    }
}

// While a row is open: the first joypad button found down goes to the row
// and is taken from any other action. Space closes the row unchanged, so a
// player without a joypad is never stuck on it.
void updateOpenRow(ButtonConfig* buttons, ConfigMenuState* menu) {
    for (int button = 1; button <= JOYPAD_BUTTON_COUNT; ++button) {
        if (isJoypadButtonDown(button)) {
            waitMenuAction();
            for (int row = 1; row <= ROW_COUNT; ++row) {
                if (*rowButton(buttons, row) == button) {
                    *rowButton(buttons, row) = 0;
                }
            }
            *rowButton(buttons, menu->editingRow) = button;
            menu->editingRow = 0;
            return;
        }
    }
    if (keyHoldFrames[KEY_SPACE] > 0) {
        waitMenuAction();
        menu->editingRow = 0;
    }
}

bool isRowOpen(const ConfigMenuState* menu) {
    return menu->editingRow >= 1 && menu->editingRow <= ROW_COUNT;
}

}  // namespace

void drawConfigScene(const GraphicTable* graphics, const ConfigMenuState* menu,
                     const ButtonConfig* buttons) {
    DrawImageAt(0, 0, graphics->handles[GRAPHIC_SCENE_CONFIG], 1);
    if (menu->cursor >= 1 && menu->cursor <= ROW_COUNT) {
        DrawImageAt(CURSOR_X, 171 + 32 * menu->cursor, graphics->handles[GRAPHIC_CURSOR], 1);
    }
    if (isRowOpen(menu)) {
        const int row = menu->editingRow;
        DrawRectangle(76, 168 + 32 * row, 598, 196 + 32 * row, ColorFromRgb(255, 200, 185), 1);
    }
    const int values[ROW_COUNT] = {buttons->shotButton, buttons->burstButton,
                                   buttons->powerUpButton};
    for (int row = 1; row <= ROW_COUNT; ++row) {
        drawDigits(graphics, GRAPHIC_NUMBER_LARGE, values[row - 1], 1, NUMBER_X, 170 + 32 * row, 0);
    }
    for (int row = 1; row <= ROW_COUNT; ++row) {
        DrawImageAt(LABEL_X, 170 + 32 * row, graphics->handles[GRAPHIC_CONFIG_SHOT + row - 1], 1);
    }
}

void runConfigScene(ButtonConfig* buttons, const GraphicTable* graphics, ConfigMenuState* menu,
                    SceneControl* scene, const SoundTable* sounds) {
    drawConfigScene(graphics, menu, buttons);
    keepMusicPlaying(sounds, SOUND_MENU_MUSIC);

    if (menu->editingRow == 0) {
        // Up, down and cancel do not exclude each other: all may act in one frame.
        if (isUpHeld()) {
            waitMenuAction();
            menu->cursor = previousMenuItem(menu->cursor, 1, ROW_COUNT, 1);
        }
        if (isDownHeld()) {
            waitMenuAction();
            menu->cursor = nextMenuItem(menu->cursor, 1, ROW_COUNT, 1);
        }
        if (isBurstHeld(buttons)) {
            waitMenuAction();
            StopSound(sounds->handles[SOUND_MENU_MUSIC]);
            saveButtonConfig(buttons);
            menu->cursor = 1;
            menu->editingRow = 0;
            scene->scene = SCENE_TITLE;
            // The assignment just saved stays as saved: no row opens now.
            return;
        }
        if (isShotHeld(buttons)) {
            waitMenuAction();
            menu->editingRow = menu->cursor;
        }
    }
    if (isRowOpen(menu)) {
        updateOpenRow(buttons, menu);
    }
}
