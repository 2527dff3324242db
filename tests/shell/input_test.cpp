// Hold counters and the action and direction tests, on the kit's keys and joypad.
#include "shell_support.h"

#include <climits>

namespace shelltest {
namespace {

class InputTest : public ShellTest {
protected:
    // What the main loop does with the keys each frame.
    void readKeys() {
        // The buffer holds one byte per key code, and updateKeyHoldFrames turns it into the
        // keyHoldFrames counters that the other tests read back. Calling readKeys once is one
        // frame.
        unsigned char buffer[KIT_KEY_COUNT];
        ReadKeyboardState(buffer);
        updateKeyHoldFrames(buffer);
    }

    // Result of one test call and how many joypad reads it made.
    template <typename Test>
    std::pair<int, int> measure(Test test) {
        // Logging is switched on and cleared first, so the joypad reads counted below come only
        // from this one test call and not from setup or earlier frames.
        HeadlessEnableLog(true);
        HeadlessClearLog();
        const int result = test();
        const std::vector<KitCall> reads = calls(KitOp::ReadJoypadState);
        for (const KitCall& call : reads) {
            // Each joypad read made by an action or direction test is expected to pass 1 as its
            // argument.
            EXPECT_EQ(call.a, 1);
        }
        return {result, static_cast<int>(reads.size())};
    }
};

// Trace: ENTER is held for three frames and reads 3, SPACE for one frame and reads 1, and UP is
// never held so it stays 0. Releasing ENTER drops it straight to 0 rather than counting down.
// SPACE goes on to 2, and pressing ENTER again starts over at 1.
TEST_F(InputTest, HoldCountersCountConsecutiveFramesAndDropToZero) {
    hold(KEY_ENTER);
    readKeys();
    readKeys();
    hold(KEY_SPACE);
    readKeys();
    EXPECT_EQ(keyHoldFrames[KEY_ENTER], 3);
    EXPECT_EQ(keyHoldFrames[KEY_SPACE], 1);
    EXPECT_EQ(keyHoldFrames[KEY_UP], 0);
    release(KEY_ENTER);
    readKeys();
    EXPECT_EQ(keyHoldFrames[KEY_ENTER], 0);
    EXPECT_EQ(keyHoldFrames[KEY_SPACE], 2);
    hold(KEY_ENTER);
    readKeys();
    EXPECT_EQ(keyHoldFrames[KEY_ENTER], 1);
}

TEST_F(InputTest, HoldCounterStopsAtTheTopInsteadOfWrapping) {
    // Starting one below the top, the first frame reaches INT_MAX. The next two frames must stay
    // there instead of overflowing to a negative count.
    keyHoldFrames[KEY_SPACE] = INT_MAX - 1;
    hold(KEY_SPACE);
    readKeys();
    readKeys();
    readKeys();
    EXPECT_EQ(keyHoldFrames[KEY_SPACE], INT_MAX);
}

TEST_F(InputTest, EveryKeyCodeHasItsOwnCounter) {
    for (int key = 0; key < KIT_KEY_COUNT; key += 1) {
        // Every third code is held (0, 3, 6, ...) and the others are released, so a counter shared
        // between neighbouring codes would show up as a wrong 0 or 1.
        HeadlessSetKey(key, key % 3 == 0);
    }
    readKeys();
    for (int key = 0; key < KIT_KEY_COUNT; ++key) {
        EXPECT_EQ(keyHoldFrames[key], key % 3 == 0 ? 1 : 0) << key;
    }
}

enum class Action { Shot, Burst, PowerUp };

struct ActionCase {
    const char* name;
    Action action;
    int key;      // held key, or -1
    // Button n is read from joypad bit 0x10 << (n-1). Button 1 is 0x10, 3 is 0x40, 5 is 0x100 and
    // 9 is 0x1000.
    int button;   // the action's assigned joypad button
    int joypad;   // joypad mask
    int expected;
    int reads;    // joypad reads the test makes
};

// A table row prints as its name, not as a dump of its bytes.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class ActionTest : public InputTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionTest, KeyFirstThenTheAssignedButton) {
    const ActionCase& c = GetParam();
    // The key is held before readKeys, so the hold counter is already set when the action test
    // looks at it.
    if (c.key >= 0) {
        hold(c.key);
    }
    readKeys();
    HeadlessSetJoypad(c.joypad);
    // The other actions' buttons are set to buttons that are down, so a test
    // that looked at the wrong field would show it.
    ButtonConfig buttons{7, 8, 9};
    // Only the field under test takes c.button. The other two keep 7 and 8 or 9.
    int* field = c.action == Action::Shot ? &buttons.shotButton
                 : c.action == Action::Burst ? &buttons.burstButton
                                             : &buttons.powerUpButton;
    *field = c.button;
    const auto [result, reads] = measure([&] {
        switch (c.action) {
            case Action::Shot: return isShotHeld(&buttons);
            case Action::Burst: return isBurstHeld(&buttons);
            default: return isPowerUpHeld(&buttons);
        }
    });
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(reads, c.reads);
}

// These are the joypad bits of the ButtonConfig defaults 7, 8 and 9. OtherButtonDown sets them so
// that only the wrong field would match.
constexpr int OTHERS = 0x400 | 0x800 | 0x1000;  // buttons 7, 8 and 9
// Bits 4 to 12 are buttons 1 to 9. Bits 0 to 3 are the directions used in the direction table, so
// this mask presses every button and no direction.
constexpr int ALL_BUTTONS = 0x1FF0;

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTest,
    ::testing::Values(
        ActionCase{"EnterAlone", Action::Shot, KEY_ENTER, 1, 0, 1, 0},
        ActionCase{"EnterAndButton", Action::Shot, KEY_ENTER, 1, 0x10, 1, 0},
        ActionCase{"ButtonOne", Action::Shot, -1, 1, 0x10, 1, 1},
        ActionCase{"ButtonNine", Action::Shot, -1, 9, 0x1000, 1, 1},
        ActionCase{"OtherButtonDown", Action::Shot, -1, 2, 0x10 | OTHERS, 0, 1},
        ActionCase{"NoJoypad", Action::Shot, -1, 1, 0, 0, 1},
        ActionCase{"ButtonZeroNeverReads", Action::Shot, -1, 0, ALL_BUTTONS, 0, 0},
        ActionCase{"ButtonTwelveNeverReads", Action::Shot, -1, 12, -1, 0, 0},
        ActionCase{"NegativeButtonNeverReads", Action::Shot, -1, -1, -1, 0, 0},
        ActionCase{"KeypadEnterIsNotEnter", Action::Shot, 0x9C, 0, ALL_BUTTONS, 0, 0},
        ActionCase{"DirectionBitsAreNotButtons", Action::Shot, -1, 1, 0xF, 0, 1},
        ActionCase{"SpaceAlone", Action::Burst, KEY_SPACE, 3, 0, 1, 0},
        ActionCase{"EnterIsNotBurst", Action::Burst, KEY_ENTER, 0, 0, 0, 0},
        ActionCase{"BurstButtonThree", Action::Burst, -1, 3, 0x40, 1, 1},
        ActionCase{"LeftShiftAlone", Action::PowerUp, KEY_LEFT_SHIFT, 2, 0, 1, 0},
        ActionCase{"RightShiftIsNotPowerUp", Action::PowerUp, 0x36, 0, 0, 0, 0},
        ActionCase{"PowerUpButtonFive", Action::PowerUp, -1, 5, 0x100, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Direction { Up, Down, Left, Right };

struct DirectionCase {
    const char* name;
    Direction direction;
    int key;  // held key, or -1
    int joypad;
    int expected;
    int reads;
};

void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class DirectionTest : public InputTest, public ::testing::WithParamInterface<DirectionCase> {};

// An arrow or letter key answers with no joypad read. Otherwise the joypad is read once: up is
// 0x8, down 0x1, left 0x2 and right 0x4.
TEST_P(DirectionTest, ArrowThenLetterThenJoypad) {
    const DirectionCase& c = GetParam();
    if (c.key >= 0) {
        hold(c.key);
    }
    readKeys();
    HeadlessSetJoypad(c.joypad);
    const auto [result, reads] = measure([&] {
        switch (c.direction) {
            case Direction::Up: return isUpHeld();
            case Direction::Down: return isDownHeld();
            case Direction::Left: return isLeftHeld();
            default: return isRightHeld();
        }
    });
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(reads, c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectionTest,
    ::testing::Values(
        DirectionCase{"UpArrow", Direction::Up, KEY_UP, 0, 1, 0},
        DirectionCase{"UpW", Direction::Up, KEY_W, 0, 1, 0},
        DirectionCase{"UpPad", Direction::Up, -1, 0x8, 1, 1},
        DirectionCase{"UpNotOnDownBit", Direction::Up, -1, 0x1 | 0x2 | 0x4 | 0x1FF0, 0, 1},
        DirectionCase{"KeypadUpIsNotUp", Direction::Up, 0x48, 0, 0, 1},
        DirectionCase{"DownArrow", Direction::Down, KEY_DOWN, 0, 1, 0},
        DirectionCase{"DownS", Direction::Down, KEY_S, 0, 1, 0},
        DirectionCase{"DownPad", Direction::Down, -1, 0x1, 1, 1},
        DirectionCase{"DownNotOnUpKey", Direction::Down, KEY_UP, 0x8, 0, 1},
        DirectionCase{"LeftArrow", Direction::Left, KEY_LEFT, 0, 1, 0},
        DirectionCase{"LeftA", Direction::Left, KEY_A, 0, 1, 0},
        DirectionCase{"LeftPad", Direction::Left, -1, 0x2, 1, 1},
        DirectionCase{"RightArrow", Direction::Right, KEY_RIGHT, 0, 1, 0},
        DirectionCase{"RightD", Direction::Right, KEY_D, 0, 1, 0},
        DirectionCase{"RightPad", Direction::Right, -1, 0x4, 1, 1},
        DirectionCase{"RightNotOnLeftBit", Direction::Right, -1, 0x2, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The second call sees 0x1 and reports 0 instead of a remembered 1. Each call therefore reads the
// joypad itself, one read per call.
TEST_F(InputTest, EachDirectionTestReadsTheJoypadAfresh) {
    readKeys();
    HeadlessSetJoypad(0x8);
    const auto [up, upReads] = measure([] { return isUpHeld(); });
    HeadlessSetJoypad(0x1);
    const auto [stillUp, secondReads] = measure([] { return isUpHeld(); });
    EXPECT_EQ(up, 1);
    EXPECT_EQ(stillUp, 0);
    EXPECT_EQ(upReads + secondReads, 2);
}

}  // namespace
}  // namespace shelltest
