// Translation of the physical keyboard and joypad into the kit's codes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/core/core.h"

namespace {

// One expected mapping: an SDL scancode and the code kitKeyCodeFromScancode must return for it.
struct KeyCase {
    SDL_Scancode scancode;
    int code;
};

TEST(InputMap, KeysGetTheirSetOneScanCodes) {
    const KeyCase cases[] = {
        {SDL_SCANCODE_RETURN, 0x1C},   {SDL_SCANCODE_KP_ENTER, 0x9C}, {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_LSHIFT, 0x2A},   {SDL_SCANCODE_RSHIFT, 0x36},   {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_DOWN, 0xD0},     {SDL_SCANCODE_LEFT, 0xCB},     {SDL_SCANCODE_RIGHT, 0xCD},
        {SDL_SCANCODE_W, 0x11},        {SDL_SCANCODE_A, 0x1E},        {SDL_SCANCODE_S, 0x1F},
        {SDL_SCANCODE_D, 0x20},        {SDL_SCANCODE_KP_8, 0x48},     {SDL_SCANCODE_KP_2, 0x50},
        {SDL_SCANCODE_KP_4, 0x4B},     {SDL_SCANCODE_KP_6, 0x4D},     {SDL_SCANCODE_ESCAPE, 0x01},
        {SDL_SCANCODE_RCTRL, 0x9D},    {SDL_SCANCODE_LCTRL, 0x1D},    {SDL_SCANCODE_F12, 0x58},
    };
    // Each failure message carries the SDL name of the key, so a wrong entry can be found among
    // the twenty-one.
    for (const KeyCase& c : cases) EXPECT_EQ(kitKeyCodeFromScancode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
    // Keys with no code give -1: SDL's unknown scancode, and here also a media key.
    EXPECT_EQ(kitKeyCodeFromScancode(SDL_SCANCODE_UNKNOWN), -1);
    EXPECT_EQ(kitKeyCodeFromScancode(SDL_SCANCODE_AUDIOPLAY), -1);
}

// Sweeps every SDL scancode. Negative results count as unmapped and are skipped. The rest must fit
// in a byte and be unique, and more than 80 distinct codes must be found.
TEST(InputMap, NoTwoKeysShareACode) {
    std::set<int> seen;
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
        int code = kitKeyCodeFromScancode(s);
        if (code < 0) continue;
        EXPECT_LT(code, 256);
        // std::set::insert returns false in .second when the code is already present, which flags
        // a duplicate.
        EXPECT_TRUE(seen.insert(code).second) << "code " << code << " twice";
    }
    EXPECT_GT(seen.size(), 80u);
}

// Stick position x,y, hat state, and the direction bits expected from joypadMaskFrom.
struct PadCase {
    int x, y, hat;
    int mask;
};

TEST(InputMap, StickAndHatGiveTheDirectionBits) {
    const PadCase cases[] = {
        {0, 0, SDL_HAT_CENTERED, 0},
        {JOYPAD_DEAD_ZONE, -JOYPAD_DEAD_ZONE, 0, 0},  // inside the dead zone
        {-32768, 0, 0, 0x2},
        {32767, 0, 0, 0x4},
        {0, -32768, 0, 0x8},
        {0, 32767, 0, 0x1},
        {20000, 20000, 0, 0x4 | 0x1},
        {0, 0, SDL_HAT_UP, 0x8},
        {0, 0, SDL_HAT_LEFTDOWN, 0x2 | 0x1},
        {0, 0, SDL_HAT_RIGHT, 0x4},
        {-30000, 0, SDL_HAT_LEFT, 0x2},
    };
    // No button array is passed (nullptr, 0), so only the stick and hat decide the mask.
    for (const PadCase& c : cases)
        EXPECT_EQ(joypadMaskFrom(c.x, c.y, c.hat, nullptr, 0), c.mask) << c.x << "," << c.y << " hat " << c.hat;
}

// Presses one button at a time, and buttons at or past JOYPAD_MAX_BUTTONS must add nothing. For
// example, button 2 gives 0x10 << 2 = 0x40.
TEST(InputMap, ButtonNumberIGivesBitSixteenShiftedByI) {
    bool buttons[32] = {};
    for (int i = 0; i < 32; ++i) {
        buttons[i] = true;
        int expected = i < JOYPAD_MAX_BUTTONS ? (0x10 << i) : 0;
        EXPECT_EQ(joypadMaskFrom(0, 0, 0, buttons, 32), expected) << "button " << i;
        buttons[i] = false;
    }
    // Two buttons held together OR their bits: 0x10 | 0x40 = 0x50.
    buttons[0] = buttons[2] = true;
    EXPECT_EQ(joypadMaskFrom(0, 0, 0, buttons, 32), 0x10 | 0x40);
}

}  // namespace
