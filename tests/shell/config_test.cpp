// The configuration scene: rows, the open row waiting for a joypad button,
// and saving the assignment on the way out.
#include "shell_support.h"

namespace shelltest {
namespace {

// Fixture for the configuration scene. SetUp runs the base setup and start(), and only then sets
// the scene to SCENE_CONFIG, so each test begins with start-up's button assignment but in this
// scene.
class ConfigTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start();
        game->sceneControl.scene = SCENE_CONFIG;
    }

    ButtonConfig& buttons() { return game->buttonConfig; }
    ConfigMenuState& menu() { return game->configMenuState; }
};

// With cursor 2, the cursor image (8) is drawn at y 235. Each row's number is image 549 plus that
// row's button value, so shot 4 draws image 553. The three rows sit 32 pixels apart, from y 202.
// The sound calls are a check of sound 10, then a start of it.
TEST_F(ConfigTest, DrawsBackgroundCursorNumbersAndLabelsInOrder) {
    buttons() = {4, 0, 9};
    menu().cursor = 2;
    frame();
    EXPECT_EQ(draws(), (std::vector<Draw>{{0, 0, 3, 1},
                                          {44, 235, 8, 1},
                                          {416, 202, 549 + 4, 1},
                                          {416, 234, 549 + 0, 1},
                                          {416, 266, 549 + 9, 1},
                                          {78, 202, 9, 1},
                                          {78, 234, 10, 1},
                                          {78, 266, 11, 1}}));
    EXPECT_EQ(count(KitOp::DrawRectangle), 0);
    EXPECT_EQ(soundCalls(), (std::vector<SoundCall>{{KitOp::IsSoundPlaying, 10}, {KitOp::StartSound, 10}}));
    // The whole scene is drawn before the music is looked at.
    EXPECT_EQ(ops().at(firstIndexOf(KitOp::DrawImageAt) + 8), KitOp::IsSoundPlaying);
}

// For row r, the bar runs from (76, 168+32r) to (598, 196+32r). For row 1 that is y 200 to 228,
// which spans the number drawn at y 202.
TEST_F(ConfigTest, OpenRowGetsItsBarBetweenCursorAndNumbers) {
    for (int row : {1, 2, 3}) {
        menu().cursor = row;
        menu().editingRow = row;
        frame();
        const std::vector<KitCall> bars = calls(KitOp::DrawRectangle);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].a, 76);
        EXPECT_EQ(bars[0].b, 168 + 32 * row);
        EXPECT_EQ(bars[0].c, 598);
        EXPECT_EQ(bars[0].d, 196 + 32 * row);
        EXPECT_EQ(bars[0].e, ColorFromRgb(255, 200, 185));
        EXPECT_EQ(bars[0].f, 1);
        // After the background and the cursor, before the numbers and labels.
        const std::vector<KitOp> order = ops();
        // Counts the images drawn before the first rectangle. The expected 2 are the background
        // and the cursor.
        int imagesBefore = 0;
        for (int i = 0; i < firstIndexOf(KitOp::DrawRectangle); ++i) {
            imagesBefore += order[i] == KitOp::DrawImageAt ? 1 : 0;
        }
        EXPECT_EQ(imagesBefore, 2);
    }
}

// Space cancels the scene. It leaves for the title, resets the cursor to 1 and closes any row. It
// saves the three values as little-endian ints in shot, burst, power-up order, and the last sound
// call stops sound 10.
TEST_F(ConfigTest, CancelSavesTheAssignmentAndReturnsToTheTitle) {
    buttons() = {5, 6, 0};
    menu().cursor = 3;
    tap(KEY_SPACE);
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(menu().cursor, 1);
    EXPECT_EQ(menu().editingRow, 0);
    EXPECT_EQ(readBytes(configFile()), littleEndian({5, 6, 0}));
    EXPECT_EQ(menuWaits(), 1);
    EXPECT_EQ(soundCalls().back(), (SoundCall{KitOp::StopSound, 10}));
}

// Bit 0x40 is button 3, since button n is bit n+3 in the assignment cases below. Button 3 is the
// burst button here, and pressing it leaves for the title.
TEST_F(ConfigTest, BurstButtonCancelsLikeSpace) {
    buttons() = {1, 3, 2};
    HeadlessSetJoypad(0x40);
    frame();
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
}

// A row is 1 for shot, 2 for burst and 3 for power-up. In the joypad mask the low four bits are
// directions, and button n is bit n+3.
struct AssignCase {
    const char* name;
    int row;
    int joypad;  // buttons down once the row is open
    ButtonConfig before;
    ButtonConfig after;
};

// A table row prints as its name, not as a dump of its bytes.
void PrintTo(const AssignCase& c, std::ostream* os) { *os << c.name; }

class AssignTest : public ConfigTest, public ::testing::WithParamInterface<AssignCase> {};

TEST_P(AssignTest, FirstButtonDownGoesToTheRowAndLeavesTheOthers) {
    const AssignCase& c = GetParam();
    buttons() = c.before;
    menu().cursor = c.row;
    tap(KEY_ENTER);  // opens the row; no button is down yet
    ASSERT_EQ(menu().editingRow, c.row);
    EXPECT_EQ(menuWaits(), 1);
    // With before {1,3,2} the expected number of joypad reads is 12. With a burst button of 0, as
    // in IntoAnEmptyRow, it is one fewer: 11.
    EXPECT_EQ(count(KitOp::ReadJoypadState), 3 - (c.before.burstButton == 0 ? 1 : 0) + 9);

    HeadlessSetJoypad(c.joypad);
    frame();
    EXPECT_EQ(menu().editingRow, 0);
    EXPECT_EQ(menuWaits(), 1);
    EXPECT_EQ(buttons().shotButton, c.after.shotButton);
    EXPECT_EQ(buttons().burstButton, c.after.burstButton);
    EXPECT_EQ(buttons().powerUpButton, c.after.powerUpButton);
    EXPECT_EQ(game->sceneControl.scene, SCENE_CONFIG);
    // Nothing is saved until the scene is left: the file is still start-up's.
    EXPECT_EQ(readBytes(configFile()), littleEndian({1, 3, 2}));
}

// A button belongs to one row only. In TakenFromShot, button 1 (0x10) goes to burst and shot drops
// to 0. In LowerNumberedOfTwo, buttons 4 and 2 are down together: shot takes 2, and power-up,
// which held 2, becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssignTest,
    ::testing::Values(
        AssignCase{"TakenFromShot", 2, 0x10, {1, 3, 2}, {0, 1, 2}},
        AssignCase{"FreeButton", 1, 0x1000, {1, 3, 2}, {9, 3, 2}},
        AssignCase{"SameButtonChangesNothing", 3, 0x20, {1, 3, 2}, {1, 3, 2}},
        AssignCase{"LowerNumberedOfTwo", 1, 0x80 | 0x20, {1, 3, 2}, {2, 3, 0}},
        AssignCase{"DirectionsDoNotCount", 3, 0xF | 0x200, {1, 3, 2}, {1, 3, 6}},
        AssignCase{"IntoAnEmptyRow", 2, 0x100, {1, 0, 2}, {1, 5, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// While a row is open, Up, Enter and a direction bit neither move the cursor nor close the row,
// and they cost no menu wait.
TEST_F(ConfigTest, OpenRowIgnoresDirectionsAndDecideUntilAButton) {
    menu().cursor = 2;
    tap(KEY_ENTER);
    ASSERT_EQ(menu().editingRow, 2);
    hold(KEY_UP);
    hold(KEY_ENTER);
    HeadlessSetJoypad(0x1);
    frame();
    EXPECT_EQ(menu().cursor, 2);
    EXPECT_EQ(menu().editingRow, 2);
    EXPECT_EQ(menuWaits(), 0);
}

// Button 1 is the shot button, held through one frame. It opens row 3, and that same press is then
// taken as power-up's button. Shot drops to 0, and two menu waits are counted.
TEST_F(ConfigTest, JoypadDecideHeldThroughTheWaitIsTakenByTheOpenedRow) {
    buttons() = {1, 3, 2};
    menu().cursor = 3;
    HeadlessSetJoypad(0x10);
    frame();
    EXPECT_EQ(menuWaits(), 2);
    EXPECT_EQ(menu().editingRow, 0);
    EXPECT_EQ(buttons().shotButton, 0);
    EXPECT_EQ(buttons().powerUpButton, 1);
}

// Without a joypad the player must not be stuck on an open row.
TEST_F(ConfigTest, SpaceClosesAnOpenRowUnchanged) {
    buttons() = {1, 3, 2};
    menu().cursor = 2;
    tap(KEY_ENTER);
    ASSERT_EQ(menu().editingRow, 2);
    // The first frame with Space held only closes the open row and leaves burst at 3.
    hold(KEY_SPACE);
    frame();
    EXPECT_EQ(menu().editingRow, 0);
    EXPECT_EQ(menuWaits(), 1);
    EXPECT_EQ(buttons().burstButton, 3);
    EXPECT_EQ(game->sceneControl.scene, SCENE_CONFIG);
    // Space still held: now it is cancel.
    frame();
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
}

// Button 8 (0x800) is assigned to shot even though Space is held in the same frame.
TEST_F(ConfigTest, ButtonBeatsSpaceOnAnOpenRow) {
    menu().cursor = 1;
    tap(KEY_ENTER);
    hold(KEY_SPACE);
    HeadlessSetJoypad(0x800);
    frame();
    EXPECT_EQ(buttons().shotButton, 8);
    EXPECT_EQ(menuWaits(), 1);
}

// The assignment just saved is what the scene leaves in force.
TEST_F(ConfigTest, CancelWithDecideOpensNoRowAndChangesNothingAfterSaving) {
    // Space, Enter and button 1 arrive in one frame. Cancel acts: no row opens, nothing is
    // reassigned, and the file holds {1,3,2}.
    buttons() = {1, 3, 2};
    menu().cursor = 2;
    hold(KEY_SPACE);
    hold(KEY_ENTER);
    HeadlessSetJoypad(0x10);
    frame();
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(menu().editingRow, 0);
    EXPECT_EQ(menu().cursor, 1);
    EXPECT_EQ(menuWaits(), 1);
    EXPECT_EQ(buttons().shotButton, 1);
    EXPECT_EQ(buttons().burstButton, 3);
    EXPECT_EQ(readBytes(configFile()), littleEndian({1, 3, 2}));
}

// Three inputs in one frame each take effect, giving three menu waits, and the scene still leaves
// with the cursor reset to 1.
TEST_F(ConfigTest, UpDownAndCancelAllActInOneFrame) {
    menu().cursor = 2;
    hold(KEY_W);
    hold(KEY_DOWN);
    hold(KEY_SPACE);
    frame();
    EXPECT_EQ(menuWaits(), 3);
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(menu().cursor, 1);
}

// After button 7 replaces 1 as shot and is saved, the title ignores button 1 (0x10). Button 7
// (0x400) then moves it to SCENE_DIFFICULTY.
TEST_F(ConfigTest, NewShotButtonWorksAtOnceInOtherScenes) {
    menu().cursor = 1;
    tap(KEY_ENTER);
    HeadlessSetJoypad(0x400);  // button 7 becomes shot
    frame();
    HeadlessSetJoypad(0);
    tap(KEY_SPACE);
    ASSERT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(readBytes(configFile()), littleEndian({7, 3, 2}));
    HeadlessSetJoypad(0x10);
    frame();
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    HeadlessSetJoypad(0x400);
    frame();
    EXPECT_EQ(game->sceneControl.scene, SCENE_DIFFICULTY);
}

}  // namespace
}  // namespace shelltest
