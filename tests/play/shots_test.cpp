// Player shots in flight: the five directions, removal at the screen's edge,
// and the spinning drawing.
#include "spine_fixture.h"

namespace spine {
namespace {

// The shots' discs, without the background stars (radius 1) drawn first.
std::vector<KitCall> shotCircles(const std::vector<KitCall>& log) {
    std::vector<KitCall> circles;
    for (const KitCall& call : callsOf(log, KitOp::DrawCircleAt)) {
        // Only the radius tells a shot's disc from a background star, so a shot drawn with radius
        // 1 would be dropped here as well.
        if (call.c != 1) {
            circles.push_back(call);
        }
    }
    return circles;
}

class PlayerShotFlight : public SpineFixture {
protected:
    // The same set-up as shotAt in the fixture, but with the direction as an argument, so one
    // helper can start shots in all five directions.
    PlayerShot& fire(int slot, int direction, float x, float y) {
        PlayerShot& shot = game->playerShots.shots[slot];
        shot.active = 1;
        shot.direction = direction;
        shot.x = x;
        shot.y = y;
        shot.radius = 4;
        return shot;
    }
};

struct FlightCase {
    const char* name;
    int direction;
    float x, y;
    int wantActive;
    float wantX, wantY;
};

// Makes gtest print a row by its name rather than by the struct's raw bytes.
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class PlayerShotStep : public PlayerShotFlight, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(PlayerShotStep, MovesSixteenPixelsAlongEachAxisAndLeavesPastTheEdge) {
    const FlightCase& c = GetParam();
    PlayerShot& shot = fire(5, c.direction, c.x, c.y);
    frame();
    // Exact comparisons hold because each step adds or takes away a whole 16 pixels.
    EXPECT_EQ(shot.active, c.wantActive);
    EXPECT_EQ(shot.x, c.wantX);
    EXPECT_EQ(shot.y, c.wantY);
    if (c.wantActive == 0) {
        // Back to the parked values, so it can hit nothing.
        EXPECT_EQ(shot.direction, 0);
        EXPECT_EQ(shot.radius, 0);
        EXPECT_EQ(shot.spinAngle, 0.0f);
        EXPECT_EQ(shot.spinX, 0.0f);
        EXPECT_EQ(shot.spinY, 0.0f);
    }
}

// Landing exactly on an edge keeps the shot, and any step past it parks the shot at (-128, -128).
// For example, y 16 goes to 0 and stays, while y 8 goes to -8 and is removed; on the right, 624
// reaches 640 and stays, while 630 reaches 646 and is removed.
INSTANTIATE_TEST_SUITE_P(
    Directions, PlayerShotStep,
    ::testing::Values(FlightCase{"up", 1, 320, 408, 1, 320, 392},
                      FlightCase{"down-left", 2, 320, 200, 1, 304, 216},
                      FlightCase{"down-right", 3, 320, 200, 1, 336, 216},
                      FlightCase{"up-left", 4, 320, 200, 1, 304, 184},
                      FlightCase{"up-right", 5, 320, 200, 1, 336, 184},
                      FlightCase{"unknown direction stays", 7, 320, 200, 1, 320, 200},
                      FlightCase{"up onto the top edge stays", 1, 100, 16, 1, 100, 0},
                      FlightCase{"up past the top", 1, 100, 8, 0, -128, -128},
                      FlightCase{"up-right onto the right edge stays", 5, 624, 100, 1, 640, 84},
                      FlightCase{"up-right past the right edge", 5, 630, 100, 0, -128, -128},
                      FlightCase{"up-left past the left edge", 4, 12, 100, 0, -128, -128},
                      FlightCase{"up-left onto the left edge stays", 4, 16, 100, 1, 0, 84},
                      FlightCase{"down-right onto the bottom edge stays", 3, 100, 464, 1, 116, 480},
                      FlightCase{"down-left past the bottom", 2, 100, 470, 0, -128, -128}),
    RowName{});

TEST_F(PlayerShotFlight, ShotFromTheShipLivesTwentyFiveFrames) {
    PlayerShot& shot = fire(0, 1, 320, 408);
    // From 408, 25 steps of 16 pixels end at y 8; the 26th step reaches -8, which is past the top.
    frames(25);
    EXPECT_EQ(shot.active, 1);
    EXPECT_EQ(shot.y, 8.0f);
    frame();
    EXPECT_EQ(shot.active, 0);
}

TEST_F(PlayerShotFlight, DrawsARingThatSpinsAroundTheWhiteCentre) {
    // The frame moves the shot 16 pixels up before drawing it, so the discs sit around (100, 200),
    // not y 216.
    fire(0, 1, 100, 216);
    auto circles = shotCircles(loggedFrame());
    ASSERT_EQ(circles.size(), 3u);
    // Offset (2 cos -0.8, -2 sin -0.8) = (1.39, 1.43), truncated.
    EXPECT_EQ(circles[0].a, 101);
    EXPECT_EQ(circles[0].b, 201);
    // Draw order is the grey outer disc, then the blue one, both at the spun offset, and last the
    // white centre at the shot's own position.
    EXPECT_EQ(circles[0].c, 8);
    EXPECT_EQ(circles[0].d, 0x404040);
    EXPECT_EQ(circles[1].a, 101);
    EXPECT_EQ(circles[1].b, 201);
    EXPECT_EQ(circles[1].c, 6);
    EXPECT_EQ(circles[1].d, 0x2040FF);
    EXPECT_EQ(circles[2].a, 100);
    EXPECT_EQ(circles[2].b, 200);
    EXPECT_EQ(circles[2].c, 4);
    EXPECT_EQ(circles[2].d, 0xFFFFFF);
    for (const KitCall& call : circles) {
        EXPECT_EQ(call.e, 1);  // filled
    }
    // Next frame at -1.6 rad: x offset -0.06 truncates toward zero to 99.
    circles = shotCircles(loggedFrame());
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].a, 99);
    // The y offset, -2 sin -1.6 = 1.999, truncates to 1, so the ring is drawn at 184 + 1 = 185.
    EXPECT_EQ(circles[0].b, 185);
    EXPECT_EQ(circles[2].a, 100);
    EXPECT_EQ(circles[2].b, 184);
}

TEST_F(PlayerShotFlight, ASlotFreedAtTheEdgeStartsItsNextShotWithoutSpin) {
    shipAt(320, 400);
    PlayerShot& old = fire(0, 1, 100, 40);
    frames(3);  // drawn twice, then leaves the screen
    ASSERT_EQ(old.active, 0);
    // The shot left slot 0 free, so the shot that Enter fires next takes that slot again.
    play().shotCooldown = 5;
    holdKeys({KEY_ENTER});
    const auto circles = shotCircles(loggedFrame());
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(old.active, 1);
    // The ring shows the same first-frame offset as a freshly set-up shot. So the new shot does
    // not carry on from the spin angle the old shot had reached after its two drawn frames.
    EXPECT_EQ(circles[0].a, 321);  // 320 + 1.39
    EXPECT_EQ(circles[0].b, 385);  // 384 + 1.43
}

}  // namespace
}  // namespace spine
