// Drawing into the frame: clipping, the black colour key, rectangles, circles.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "fixtures/files.h"

namespace {

// A colour that is not black, so the tests can tell pixels left alone by the transparency key or
// by clipping apart from pixels cleared to black or drawn black.
constexpr uint32_t BACKGROUND = 0x00123456;

// Each test gets its own temporary folder for the BMP files it writes, and that folder is removed
// when the fixture is destroyed.
struct DrawFixture : ::testing::Test {
    fixtures::TempFolder temp;
    void SetUp() override {
        HeadlessReset();
        HeadlessSetBaseFolder("");
    }
    // Rectangles leave out their right and bottom edges, so passing the screen size as the second
    // corner, filled, covers every pixel from (0,0) to (639,479).
    void fillBackground() { DrawRectangle(0, 0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, BACKGROUND, 1); }
    // Every call writes the same "image.bmp", so a second call overwrites the file the first one
    // loaded from; the tests treat a negative handle as a failed load.
    int loadImage(int w, int h, const std::vector<uint32_t>& pixels) {
        std::string path = temp.file("image.bmp");
        EXPECT_TRUE(fixtures::writeBmp(path, w, h, pixels));
        return LoadImageFile(path.c_str(), 0);
    }
};

// Pixels of the frame that are not `colour`.
int pixelsOtherThan(uint32_t colour) {
    int other = 0;
    // The comparison yields 0 or 1, so this counts the mismatching pixels.
    for (int i = 0; i < KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT; ++i) other += HeadlessBackBuffer()[i] != colour;
    return other;
}

// Lit means anything but black, which relies on ClearDrawTarget leaving every pixel 0.
int countLit() { return pixelsOtherThan(0); }

// Pixels of the frame that differ from a w x h image drawn at (left, top) over
// the background, its black pixels left out when `transparent`.
int pixelsWrongAround(int left, int top, int w, int h, const std::vector<uint32_t>& pixels, bool transparent) {
    const uint32_t* frame = HeadlessBackBuffer();
    int wrong = 0;
    for (int y = 0; y < KIT_SCREEN_HEIGHT; ++y)
        for (int x = 0; x < KIT_SCREEN_WIDTH; ++x) {
            // In 64 bits: the image may sit at the ends of the int range.
            const long long ix = static_cast<long long>(x) - left, iy = static_cast<long long>(y) - top;
            const bool inside = ix >= 0 && ix < w && iy >= 0 && iy < h;
            // The image's own colour is read only for a frame pixel the image covers; 0 elsewhere
            // is never used as an expected value.
            const uint32_t own = inside ? pixels[iy * w + ix] : 0;
            // The background is expected outside the image and, when transparent, under its black
            // pixels; for example own = 0 with transparent = true expects BACKGROUND.
            const uint32_t expected = inside && (own != 0 || !transparent) ? own : BACKGROUND;
            wrong += frame[y * KIT_SCREEN_WIDTH + x] != expected;
        }
    return wrong;
}

// Where the image's top-left corner goes.
struct ClipCase {
    int x, y;
};

TEST_F(DrawFixture, ImagesClipAtEveryEdgeAndOffScreen) {
    const int w = 5, h = 4;
    std::vector<uint32_t> pixels = fixtures::numberedPixels(w, h);
    int handle = loadImage(w, h, pixels);
    ASSERT_GE(handle, 0);
    // The cases overlap each edge and corner by a few pixels, sit just off screen, and sit at the
    // ends of the int range where x + w overflows. For example, with the 5 x 4 image, {-4, -3}
    // leaves only image pixel (4, 3) showing at (0, 0), while {-5, 10} and {640, 10} show nothing.
    const ClipCase cases[] = {
        {0, 0},     {-2, -1},   {-4, -3},     {637, 477}, {639, 479}, {-3, 200},   {300, -2},
        {637, 100}, {100, 478}, {-5, 10},     {10, -4},   {640, 10},  {10, 480},   {-2, 478},
        {637, -3},  {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, 10}, {10, INT_MAX},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ", " << c.y);
        fillBackground();
        DrawImageAt(c.x, c.y, handle, 0);
        EXPECT_EQ(pixelsWrongAround(c.x, c.y, w, h, pixels, false), 0);
    }
}

TEST_F(DrawFixture, BlackIsSkippedOnlyWithTheTransparencyFlag) {
    // A black pixel, a nearly black one and a white one.
    int handle = loadImage(3, 1, {0x000000, 0x000001, 0xFFFFFF});
    ASSERT_GE(handle, 0);
    for (int transparent : {0, 1}) {
        SCOPED_TRACE(transparent);
        fillBackground();
        // After clipping, the image's second and third pixels must land at x = 0 and x = 1,
        // unshifted.
        DrawImageAt(-1, 5, handle, transparent);  // the black pixel falls off the left edge
        DrawImageAt(10, 5, handle, transparent);
        // Only flag 1 skips the black pixel; with 0 it is written as black over the background.
        EXPECT_EQ(HeadlessPixel(10, 5), transparent ? BACKGROUND : 0u);
        // A pixel one step from black is drawn with either flag, so only an exact 0 is the key.
        EXPECT_EQ(HeadlessPixel(11, 5), 0x000001u);
        EXPECT_EQ(HeadlessPixel(12, 5), 0xFFFFFFu);
        EXPECT_EQ(HeadlessPixel(0, 5), 0x000001u);
        EXPECT_EQ(HeadlessPixel(1, 5), 0xFFFFFFu);
    }
}

TEST_F(DrawFixture, TransparentImagesClipLikeOpaqueOnes) {
    // Rows with black pixels here and there, all black, and none black,
    // cut at every edge, between runs of opaque pixels and inside them.
    const int w = 11, h = 3;
    std::vector<uint32_t> pixels = {0x11, 0, 0x33, 0x44, 0, 0, 0x77, 0x88, 0x99, 0, 0xBB,
                                    0,    0, 0,    0,    0, 0, 0,    0,    0,    0, 0,
                                    0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B};
    int handle = loadImage(w, h, pixels);
    // For example, {-10, 0} leaves only the last column (0xBB) at x = 0. {-6, 5} starts at column
    // 6 (0x77). {634, 100} ends on a black column at x = 639. {629, 477} fits exactly, since 629 +
    // 11 = 640.
    const ClipCase cases[] = {{-10, 0}, {-6, 5}, {-1, -1}, {0, -2}, {629, 477}, {634, 100}, {639, 478}, {300, 200},
                              {-7, 50}, {632, 60}, {-3, 70}};
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ", " << c.y);
        fillBackground();
        DrawImageAt(c.x, c.y, handle, 1);
        EXPECT_EQ(pixelsWrongAround(c.x, c.y, w, h, pixels, true), 0);
    }
}

TEST_F(DrawFixture, AFailedImageDrawsNothing) {
    fillBackground();
    // No image was loaded in this test, so each handle, from negative to INT_MAX, must be refused
    // with a nonzero result.
    for (int handle : {-1, 0, 5, INT_MAX}) {
        EXPECT_NE(DrawImageAt(0, 0, handle, 0), 0);
    }
    // None of the refused draws may touch a single pixel.
    EXPECT_EQ(pixelsOtherThan(BACKGROUND), 0);
}

TEST_F(DrawFixture, ClearMakesTheWholeFrameBlack) {
    fillBackground();
    EXPECT_EQ(ClearDrawTarget(), 0);
    EXPECT_EQ(countLit(), 0);
}

// The two corners and the filled flag, plus how many pixels the draw must light.
struct RectCase {
    int x1, y1, x2, y2, filled;
    int expectedPixels;
};

TEST_F(DrawFixture, RectanglesLeaveOutTheirRightAndBottomEdges) {
    // Traced examples: {10,20,14,23} is 4 columns by 3 rows, giving 12 pixels filled, or 12 minus
    // the 2 x 1 interior = 10 as an outline. Zero width, zero height and swapped corners draw
    // nothing. {-5,-5,2,3} clips to 2 x 3 = 6, and its outline keeps only its right and bottom
    // edges, 3 + 2 - 1 = 4. {636,476,...} shows a 4 x 4 corner, and as an outline only its left
    // and top edges, 4 + 3 = 7. An outline from INT_MIN to INT_MAX has every edge off screen.
    const RectCase cases[] = {
        {10, 20, 14, 23, 1, 12},    {10, 20, 14, 23, 0, 10},   {10, 20, 11, 21, 1, 1},
        {10, 20, 11, 21, 0, 1},     {10, 20, 10, 30, 1, 0},    {10, 20, 30, 20, 0, 0},
        {14, 23, 10, 20, 1, 0},     {-5, -5, 2, 3, 1, 6},      {-5, -5, 2, 3, 0, 4},
        {636, 476, 700, 500, 1, 16}, {636, 476, 700, 500, 0, 7}, {0, 0, 640, 480, 0, 2 * 640 + 2 * 478},
        {-10, 100, 700, 101, 1, 640},  {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, 640 * 480},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0}, {INT_MIN, 5, INT_MIN + 1, 6, 1, 0}, {INT_MAX - 1, 5, INT_MAX, 6, 0, 0},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " filled "
                                          << c.filled);
        // Clearing to black first means any nonzero pixel comes from this rectangle.
        ClearDrawTarget();
        DrawRectangle(c.x1, c.y1, c.x2, c.y2, ColorFromRgb(255, 0, 0), c.filled);
        int lit = 0, outside = 0;
        for (int y = 0; y < KIT_SCREEN_HEIGHT; ++y)
            for (int x = 0; x < KIT_SCREEN_WIDTH; ++x) {
                if (HeadlessPixel(x, y) == 0) continue;
                EXPECT_EQ(HeadlessPixel(x, y), 0xFF0000u);
                ++lit;
                // The drawn area must stay within the half-open box [x1, x2) x [y1, y2).
                if (x < c.x1 || x >= c.x2 || y < c.y1 || y >= c.y2) ++outside;
            }
        EXPECT_EQ(lit, c.expectedPixels);
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(DrawFixture, OutlinedRectangleIsHollow) {
    ClearDrawTarget();
    // A 10 x 5 outline, whose edges lie at x = 10 and x = 19 and at y = 10 and y = 14.
    DrawRectangle(10, 10, 20, 15, 0xFFFFFF, 0);
    EXPECT_NE(HeadlessPixel(10, 10), 0u);
    EXPECT_NE(HeadlessPixel(19, 14), 0u);
    // (19,12) is on the right edge at x2 - 1. (15,12) is inside the outline, and (20,12) and
    // (15,15) lie on the left-out edges x2 and y2.
    EXPECT_NE(HeadlessPixel(19, 12), 0u);
    EXPECT_EQ(HeadlessPixel(15, 12), 0u);
    EXPECT_EQ(HeadlessPixel(20, 12), 0u);
    EXPECT_EQ(HeadlessPixel(15, 15), 0u);
}

TEST_F(DrawFixture, ColorsComeOutAsRgb) {
    EXPECT_EQ(ColorFromRgb(0x12, 0x34, 0x56), 0x123456);
    EXPECT_EQ(ColorFromRgb(255, 255, 255), 0xFFFFFF);
    // Components out of range are clamped: 300 becomes 255 and -4 becomes 0.
    EXPECT_EQ(ColorFromRgb(300, -4, 0), 0xFF0000);
}

TEST_F(DrawFixture, FilledCircleCoversItsDiscAndNothingElse) {
    for (int r : {1, 2, 5, 16, 40}) {
        SCOPED_TRACE(r);
        ClearDrawTarget();
        const int cx = 200, cy = 150;
        DrawCircleAt(cx, cy, r, 0x00FF00, 1);
        for (int y = cy - r - 2; y <= cy + r + 2; ++y)
            for (int x = cx - r - 2; x <= cx + r + 2; ++x) {
                int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                bool lit = HeadlessPixel(x, y) != 0;
                // Only the band between r - 1 and r is left free. For r = 5, d2 <= 16 must be lit,
                // d2 > 25 must be dark, and 17 to 25 may be either.
                if (d2 <= (r - 1) * (r - 1)) {
                    EXPECT_TRUE(lit) << x << "," << y;
                }
                if (d2 > r * r) {
                    EXPECT_FALSE(lit) << x << "," << y;
                }
                // Symmetric about the centre in both axes.
                EXPECT_EQ(lit, HeadlessPixel(2 * cx - x, y) != 0);
                EXPECT_EQ(lit, HeadlessPixel(x, 2 * cy - y) != 0);
            }
        // The points at exactly distance r on the axes must be included.
        EXPECT_NE(HeadlessPixel(cx + r, cy), 0u);
        EXPECT_NE(HeadlessPixel(cx, cy - r), 0u);
        double area = 3.14159265 * r * r;
        // The tolerance grows with the perimeter; for r = 5 the area is about 78.5, with 22 either
        // way allowed.
        EXPECT_NEAR(countLit(), area, 4.0 * r + 2);
    }
}

TEST_F(DrawFixture, OutlinedCircleIsARingWithoutGaps) {
    const int cx = 300, cy = 200, r = 30;
    ClearDrawTarget();
    DrawCircleAt(cx, cy, r, 0xFFFFFF, 0);
    int lit = 0;
    for (int y = cy - r - 1; y <= cy + r + 1; ++y)
        for (int x = cx - r - 1; x <= cx + r + 1; ++x) {
            if (HeadlessPixel(x, y) == 0) continue;
            ++lit;
            double d = std::sqrt(static_cast<double>((x - cx) * (x - cx) + (y - cy) * (y - cy)));
            // Each lit pixel must lie within the band (r - 1.5, r], so the ring is at most about
            // one pixel thick.
            EXPECT_GT(d, r - 1.5) << x << "," << y;
            EXPECT_LE(d, r) << x << "," << y;
        }
    EXPECT_EQ(HeadlessPixel(cx, cy), 0u);
    // Walking round the ring, every point of it has a lit pixel next to it.
    for (int step = 0; step < 720; ++step) {
        // 720 steps of half a degree each go round the whole circle; each sampled point sits at
        // radius r - 0.5, inside that band.
        double a = step * 3.14159265 / 360.0;
        int px = cx + static_cast<int>(std::lround((r - 0.5) * std::cos(a)));
        int py = cy + static_cast<int>(std::lround((r - 0.5) * std::sin(a)));
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) found = found || HeadlessPixel(px + dx, py + dy) != 0;
        EXPECT_TRUE(found) << "angle step " << step;
    }
    // For r = 30 this allows at most about 301 lit pixels, 1.6 times the circumference.
    EXPECT_LT(lit, 2 * 3.14159265 * r * 1.6);
}

TEST_F(DrawFixture, CirclesClipAtTheScreenEdges) {
    ClearDrawTarget();
    DrawCircleAt(0, 0, 10, 0xFFFFFF, 1);
    DrawCircleAt(639, 479, 10, 0xFFFFFF, 1);
    DrawCircleAt(-100, -100, 10, 0xFFFFFF, 1);
    // These two circles lie wholly off screen, so only the two corner discs may show.
    DrawCircleAt(5000, 240, 10, 0xFFFFFF, 1);
    EXPECT_NE(HeadlessPixel(0, 0), 0u);
    EXPECT_NE(HeadlessPixel(639, 479), 0u);
    // (11,0) is 11 from the corner centre, outside radius 10.
    EXPECT_EQ(HeadlessPixel(11, 0), 0u);
    // A quarter disc in each corner.
    EXPECT_NEAR(countLit(), 2 * 3.14159265 * 100 / 4, 30);
}

TEST_F(DrawFixture, CirclesFarOffScreenLeaveTheFrameAlone) {
    // Centres and radii at the ends of the int range, where a sum of centre
    // and radius no longer fits.
    struct FarCircle {
        int x, y, radius;
    };
    // A centre near INT_MAX plus the radius 10 would overflow int. In {-1000000, 240, 999000} the
    // rightmost edge reaches x = -1000, still off screen.
    const FarCircle cases[] = {
        {INT_MAX, 100, 10},       {100, INT_MAX, 10},       {INT_MIN, INT_MIN, 10},   {INT_MAX, INT_MIN, 10},
        {INT_MIN + 3, 240, 10},   {320, INT_MAX - 3, 10},   {INT_MAX, INT_MAX, INT_MAX}, {-1000000, 240, 999000},
    };
    for (const FarCircle& c : cases)
        for (int filled : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " r " << c.radius << " filled " << filled);
            ClearDrawTarget();
            // Drawing nothing is still a success, returning 0.
            EXPECT_EQ(DrawCircleAt(c.x, c.y, c.radius, 0xFFFFFF, filled), 0);
            EXPECT_EQ(countLit(), 0);
        }
}

TEST_F(DrawFixture, ACircleLargerThanTheScreenCoversItWhenFilled) {
    // The screen's farthest corner is sqrt(320² + 240²) = 400 from (320,240), so even the smallest
    // radius here encloses the whole screen.
    for (int radius : {1000, 5000, 1 << 20}) {
        SCOPED_TRACE(radius);
        ClearDrawTarget();
        DrawCircleAt(320, 240, radius, 0xFFFFFF, 1);
        EXPECT_EQ(countLit(), KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT);
        // Its outline runs wholly outside the screen.
        ClearDrawTarget();
        DrawCircleAt(320, 240, radius, 0xFFFFFF, 0);
        EXPECT_EQ(countLit(), 0);
    }
    // A huge ring whose edge crosses the screen shows that edge as a line.
    ClearDrawTarget();
    // The top of this ring is at y = 340000 - 99990 = 250, so it crosses the screen as a nearly
    // flat line there.
    DrawCircleAt(320, 240 + 100000, 100000 - 10, 0xFFFFFF, 0);
    EXPECT_NE(HeadlessPixel(320, 250), 0u);
    EXPECT_EQ(HeadlessPixel(320, 248), 0u);
    EXPECT_EQ(HeadlessPixel(320, 252), 0u);
}

TEST_F(DrawFixture, CircleOfRadiusZeroIsOnePixel) {
    ClearDrawTarget();
    DrawCircleAt(50, 60, 0, 0xFFFFFF, 1);
    EXPECT_EQ(countLit(), 1);
    EXPECT_NE(HeadlessPixel(50, 60), 0u);
    // A negative radius draws nothing, so the count stays at the single pixel from the radius 0
    // circle.
    DrawCircleAt(80, 60, -3, 0xFFFFFF, 1);
    EXPECT_EQ(countLit(), 1);
}

}  // namespace
