/*
 * Turns the keyboard buffer into per-key hold counts once a frame, and answers each held test from
 * those counts first, falling back to a fresh read of the first joypad only when no key is held.
 * Directions accept the arrow key or its letter key.
 */
#include "common/input.h"

#include "common/counters.h"
#include "common/records.h"

int keyHoldFrames[KIT_KEY_COUNT];

void updateKeyHoldFrames(const unsigned char keyStateBuffer[KIT_KEY_COUNT]) {
    for (int key = 0; key < KIT_KEY_COUNT; ++key) {
        if (keyStateBuffer[key] != 0) {
            // A key held for years stays held rather than wrapping to "up".
            raiseSaturating(&keyHoldFrames[key]);
        } else {
            // Reset on release, so the next press counts again from 1.
            keyHoldFrames[key] = 0;
        }
    }
}

int isJoypadButtonDown(int button) {
    // Also filters 0, "no button", before any joypad read.
    if (button < 1 || button > JOYPAD_BUTTON_COUNT) {
        return 0;
    }
    // Button n is bit 0x10 << (n - 1): button 3 tests 0x40.
    return (ReadJoypadState(1) & (JOYPAD_BUTTON_1 << (button - 1))) != 0 ? 1 : 0;
}

namespace {

int isActionHeld(int key, int button) {
    if (keyHoldFrames[key] > 0) {
        return 1;
    }
    return isJoypadButtonDown(button);
}

int isDirectionHeld(int arrowKey, int letterKey, int padBit) {
    if (keyHoldFrames[arrowKey] > 0 || keyHoldFrames[letterKey] > 0) {
        return 1;
    }
    return (ReadJoypadState(1) & padBit) != 0 ? 1 : 0;
}

}  // namespace

int isShotHeld(const ButtonConfig* buttons) {
    return isActionHeld(KEY_ENTER, buttons->shotButton);
}

int isBurstHeld(const ButtonConfig* buttons) {
    return isActionHeld(KEY_SPACE, buttons->burstButton);
}

int isPowerUpHeld(const ButtonConfig* buttons) {
    return isActionHeld(KEY_LEFT_SHIFT, buttons->powerUpButton);
}

int isUpHeld() {
    return isDirectionHeld(KEY_UP, KEY_W, JOYPAD_UP);
}

int isDownHeld() {
    return isDirectionHeld(KEY_DOWN, KEY_S, JOYPAD_DOWN);
}

int isLeftHeld() {
    return isDirectionHeld(KEY_LEFT, KEY_A, JOYPAD_LEFT);
}

int isRightHeld() {
    return isDirectionHeld(KEY_RIGHT, KEY_D, JOYPAD_RIGHT);
}
