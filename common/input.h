// Keyboard hold counters and the input tests that every scene and the ship's
// control share. All input is read as held, never as pressed.
#pragma once

#include "platform/kit.h"

struct ButtonConfig;

// Kit key codes of the keys the game tests.
constexpr int KEY_ENTER = 0x1C;
constexpr int KEY_SPACE = 0x39;
constexpr int KEY_LEFT_SHIFT = 0x2A;
constexpr int KEY_UP = 0xC8;
constexpr int KEY_DOWN = 0xD0;
constexpr int KEY_LEFT = 0xCB;
constexpr int KEY_RIGHT = 0xCD;
constexpr int KEY_W = 0x11;
constexpr int KEY_A = 0x1E;
constexpr int KEY_S = 0x1F;
constexpr int KEY_D = 0x20;

// Joypad bits of the first joypad; button n (1 to 9) is JOYPAD_BUTTON_1 << (n - 1).
constexpr int JOYPAD_DOWN = 0x1;
constexpr int JOYPAD_LEFT = 0x2;
constexpr int JOYPAD_RIGHT = 0x4;
constexpr int JOYPAD_UP = 0x8;
constexpr int JOYPAD_BUTTON_1 = 0x10;
constexpr int JOYPAD_BUTTON_COUNT = 9;

// Consecutive frames each key has been down, 0 while it is up.
extern int keyHoldFrames[KIT_KEY_COUNT];

// Once per frame, after ReadKeyboardState and before the scene step.
void updateKeyHoldFrames(const unsigned char keyStateBuffer[KIT_KEY_COUNT]);

// 1 while the action's key is held or its joypad button is down, else 0.
// The joypad is read only when the key is not held and a button 1 to 9 is set.
int isShotHeld(const ButtonConfig* buttons);
int isBurstHeld(const ButtonConfig* buttons);
int isPowerUpHeld(const ButtonConfig* buttons);

// 1 while the arrow, else its W/A/S/D key, else the joypad direction is held.
// Each test reads the joypad afresh, and only when neither key is held.
int isUpHeld();
int isDownHeld();
int isLeftHeld();
int isRightHeld();

// 1 when joypad button n (1 to 9) is down in a fresh read; 0 for any other n,
// without reading the joypad.
int isJoypadButtonDown(int button);
