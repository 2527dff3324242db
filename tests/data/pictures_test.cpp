// The pictures of the Data folder, loaded and drawn through the kit as the
// game loads and draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "built_data.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

class Pictures : public BuiltDataTest {};

std::string graphic(const std::string& name) { return "Data/Graphic/" + name; }

// The image drawn with transparency over a plain background, top left at
// (0, 0), as w x h pixels.
std::vector<uint32_t> drawnOver(int handle, uint32_t background) {
    int w = 0, h = 0;
    GetImageSize(handle, &w, &h);
    DrawRectangle(0, 0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, static_cast<int>(background), 1);
    DrawImageAt(0, 0, handle, 1);
    std::vector<uint32_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(HeadlessPixel(x, y));
    return out;
}

// 1 where the image shows, 0 where it lets the background through.
std::vector<uint8_t> shownMask(int handle) {
    std::vector<uint32_t> a = drawnOver(handle, 0x123456), b = drawnOver(handle, 0xA5C3E1);
    std::vector<uint8_t> mask(a.size());
    for (size_t i = 0; i < a.size(); ++i) mask[i] = a[i] == b[i] ? 1 : 0;
    return mask;
}

double shownShare(int handle) {
    std::vector<uint8_t> mask = shownMask(handle);
    if (mask.empty()) return 0;
    return double(std::count(mask.begin(), mask.end(), 1)) / mask.size();
}

uint32_t shownPixel(int handle, int x, int y) {
    DrawRectangle(0, 0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, 0x123456, 1);
    DrawImageAt(0, 0, handle, 1);
    uint32_t a = HeadlessPixel(x, y);
    DrawRectangle(0, 0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, 0xA5C3E1, 1);
    DrawImageAt(0, 0, handle, 1);
    return a == HeadlessPixel(x, y) ? a : 0xFFFFFFFFu;  // all ones: not shown
}

int red(uint32_t c) { return int((c >> 16) & 255); }
int green(uint32_t c) { return int((c >> 8) & 255); }
int blue(uint32_t c) { return int(c & 255); }

struct WholeImage {
    const char* name;
    int minWidth, maxWidth, minHeight, maxHeight;
};

// Exact sizes where the game's layout needs them; bounds where a picture
// must only fit before the digits or the row that follows it.
const WholeImage WHOLE_IMAGES[] = {
    {"SceneTitle.bmp", 640, 640, 480, 480},
    {"SceneDifficalty.bmp", 640, 640, 480, 480},
    {"SceneStageSelect.bmp", 640, 640, 480, 480},
    {"SceneConfig.bmp", 640, 640, 480, 480},
    {"SceneHighScoreEasy.bmp", 640, 640, 480, 480},
    {"SceneHighScoreNormal.bmp", 640, 640, 480, 480},
    {"SceneHighScoreHard.bmp", 640, 640, 480, 480},
    {"SceneEnding.bmp", 640, 640, 480, 480},
    {"Cursor.bmp", 8, 32, 8, 32},            // left of the configuration labels at x 78
    {"ConfigShot.bmp", 20, 338, 8, 28},      // label at x 78, its number at x 416
    {"ConfigBurst.bmp", 20, 338, 8, 28},
    {"ConfigPowerUp.bmp", 20, 338, 8, 28},
    {"DestroyBuildingBonus.bmp", 60, 419, 20, 78},  // at (221, 58), digits at y 136
    {"Bullet.bmp", 4, 32, 4, 32},
    {"Barrier.bmp", 4, 12, 4, 12},           // orbs are placed by their top left, 4 off centre
    {"Score.bmp", 30, 86, 8, 28},            // at (2, 2), digits from x 88; lives digits at y 16
    {"Stage.bmp", 30, 80, 8, 14},            // at (528, 2), digits at x 608
    {"Time.bmp", 20, 140, 8, 14},            // at (500, 60), digits at y 74
    {"StageClear.bmp", 100, 482, 20, 200},   // at (158, 140), tally lines at y 166 to 322
    {"Bonus.bmp", 20, 100, 6, 14},           // popup digits 14 pixels lower
    {"PanelBonus.bmp", 20, 359, 8, 28},      // at (281, 182), digits at y 210
    {"GameOver.bmp", 40, 371, 16, 200},      // at (269, 160)
    {"Tessvane.bmp", 64, 64, 64, 64},
};

TEST_F(Pictures, EveryWholeImageLoadsAndFitsWhereTheGameDrawsIt) {
    for (const WholeImage& image : WHOLE_IMAGES) {
        SCOPED_TRACE(image.name);
        int handle = LoadImageFile(graphic(image.name).c_str(), 0);
        ASSERT_GE(handle, 0);
        int w = 0, h = 0;
        GetImageSize(handle, &w, &h);
        EXPECT_GE(w, image.minWidth);
        EXPECT_LE(w, image.maxWidth);
        EXPECT_GE(h, image.minHeight);
        EXPECT_LE(h, image.maxHeight);
        EXPECT_GT(shownShare(handle), 0.02) << "the picture is empty";
        // The scenes draw their backgrounds with the transparency flag (all
        // but the title): a background must have no see-through holes.
        if (std::string(image.name).rfind("Scene", 0) == 0) {
            EXPECT_EQ(shownShare(handle), 1.0);
        }
    }
}

TEST_F(Pictures, StageClearTallyLeavesItsDigitRowsClear) {
    // The tally's large digits are drawn over the picture at (158, 140):
    // their cells must not be covered by the captions.
    int handle = LoadImageFile(graphic("StageClear.bmp").c_str(), 0);
    ASSERT_GE(handle, 0);
    int w = 0, h = 0;
    GetImageSize(handle, &w, &h);
    std::vector<uint8_t> mask = shownMask(handle);
    auto brightShown = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || !mask[size_t(y) * w + x]) return false;
        uint32_t c = shownPixel(handle, x, y);
        return red(c) + green(c) + blue(c) > 450;
    };
    struct Row { int firstX, y, digits; };
    for (Row row : {Row{269, 166, 5}, Row{269, 232, 5}, Row{243, 298, 6}}) {
        int bright = 0;
        for (int d = 0; d < row.digits; ++d)
            for (int y = row.y + 2; y < row.y + 22; ++y)
                for (int x = row.firstX + 26 * d + 2; x < row.firstX + 26 * d + 22; ++x)
                    if (brightShown(x - 158, y - 140)) ++bright;
        EXPECT_EQ(bright, 0) << "caption text under the digits of row y " << row.y;
    }
}

struct Region {
    int x, y, w, h;
};

int brightPixelsIn(int handle, Region r) {
    DrawRectangle(0, 0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, 0, 1);
    DrawImageAt(0, 0, handle, 0);
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            uint32_t c = HeadlessPixel(x, y);
            if (red(c) * 3 + green(c) * 5 + blue(c) * 2 > 1100) ++count;  // well above the dark sky
        }
    return count;
}

struct SceneText {
    const char* scene;
    std::vector<Region> texts;   // where the scene's words must stand
    std::vector<Region> digits;  // where the game draws digits: kept free of words
};

// The words beside the cursor positions and beside the digits that the
// scenes draw over their backgrounds.
const SceneText SCENE_TEXTS[] = {
    {"SceneTitle.bmp",
     {{190, 209, 250, 24}, {190, 249, 250, 24}, {190, 289, 250, 24}, {190, 329, 250, 24}, {190, 369, 250, 24}},
     {{158, 209, 28, 24}, {158, 249, 28, 24}, {158, 289, 28, 24}, {158, 329, 28, 24}, {158, 369, 28, 24}}},
    {"SceneDifficalty.bmp",
     {{232, 194, 200, 24}, {232, 234, 200, 24}, {232, 274, 200, 24}},
     {{200, 194, 28, 24}, {200, 234, 28, 24}, {200, 274, 28, 24}}},
    {"SceneStageSelect.bmp", {{240, 150, 160, 60}}, {{296, 217, 50, 24}}},
    {"SceneHighScoreNormal.bmp",
     {{60, 80, 72, 12}, {60, 464, 72, 12}, {360, 80, 66, 12}, {360, 464, 66, 12}},
     {{134, 80, 126, 12}, {134, 272, 126, 12}, {134, 464, 126, 12}, {428, 80, 126, 12}, {428, 464, 126, 12}}},
    {"SceneEnding.bmp", {{130, 232, 270, 48}, {130, 297, 220, 48}}, {{402, 244, 154, 24}, {350, 309, 206, 24}}},
    {"SceneConfig.bmp", {{60, 60, 520, 60}}, {{76, 200, 522, 92}}},
};

TEST_F(Pictures, SceneWordsStandBesideTheCursorAndTheDigits) {
    for (const SceneText& scene : SCENE_TEXTS) {
        SCOPED_TRACE(scene.scene);
        int handle = LoadImageFile(graphic(scene.scene).c_str(), 0);
        ASSERT_GE(handle, 0);
        for (const Region& r : scene.texts)
            EXPECT_GT(brightPixelsIn(handle, r), 15) << "no words at " << r.x << ", " << r.y;
        // A few bright stars may lie under the digits, but no words.
        for (const Region& r : scene.digits)
            EXPECT_LT(brightPixelsIn(handle, r), 12) << "words under the digits at " << r.x << ", " << r.y;
    }
}

struct Sheet {
    const char* name;
    int count, across, down, cellWidth, cellHeight;
};

const Sheet SHEETS[] = {
    {"Character.bmp", 20, 5, 4, 32, 32}, {"MapChip01.bmp", 256, 16, 16, 32, 32},
    {"MapChip02.bmp", 256, 16, 16, 32, 32}, {"Number_L.bmp", 12, 12, 1, 24, 24},
    {"Number_S.bmp", 12, 12, 1, 14, 12},  {"Explosion.bmp", 8, 8, 1, 32, 32},
};

std::vector<int> loadCells(const Sheet& sheet) {
    std::vector<int> handles(size_t(sheet.count), -1);
    int result = LoadImageCells(graphic(sheet.name).c_str(), sheet.count, sheet.across, sheet.down, sheet.cellWidth,
                                sheet.cellHeight, handles.data(), 0);
    if (result != 0) handles.clear();
    return handles;
}

const Sheet& sheetNamed(const std::string& name) {
    for (const Sheet& s : SHEETS)
        if (name == s.name) return s;
    std::abort();
}

TEST_F(Pictures, EverySheetCutsIntoItsCells) {
    for (const Sheet& sheet : SHEETS) {
        SCOPED_TRACE(sheet.name);
        int whole = LoadImageFile(graphic(sheet.name).c_str(), 0);
        int w = 0, h = 0;
        GetImageSize(whole, &w, &h);
        EXPECT_EQ(w, sheet.across * sheet.cellWidth);
        EXPECT_EQ(h, sheet.down * sheet.cellHeight);
        std::vector<int> cells = loadCells(sheet);
        ASSERT_EQ(cells.size(), size_t(sheet.count));
        for (int handle : cells) {
            ASSERT_GE(handle, 0);
            GetImageSize(handle, &w, &h);
            EXPECT_EQ(w, sheet.cellWidth);
            EXPECT_EQ(h, sheet.cellHeight);
        }
    }
}

// Cells whose pictures must all differ from each other.
void expectDistinct(const std::vector<int>& handles, const std::vector<int>& cells, const char* what) {
    std::vector<std::vector<uint32_t>> pictures;
    for (int c : cells) pictures.push_back(drawnOver(handles[size_t(c)], 0x123456));
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << what << ": cells " << cells[i] << " and " << cells[j] << " look the same";
}

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

TEST_F(Pictures, CharacterSheetHoldsShipEnemiesItemLinkAndMark) {
    std::vector<int> cells = loadCells(sheetNamed("Character.bmp"));
    ASSERT_EQ(cells.size(), 20u);
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19}) {
        SCOPED_TRACE(c);
        EXPECT_GT(shownShare(cells[size_t(c)]), 0.05);
        // Sprites are drawn with transparency: their corners stay see-through
        // (the chain link alone sits in its top-left corner).
        if (c != 18) {
            EXPECT_EQ(shownPixel(cells[size_t(c)], 0, 0), 0xFFFFFFFFu);
        }
    }
    expectDistinct(cells, range(0, 16), "characters");
    // The chain is drawn with the link's top-left corner on the line between
    // the anchors, so the link must sit at the cell's top left.
    EXPECT_NE(shownPixel(cells[18], 6, 6), 0xFFFFFFFFu);
    EXPECT_EQ(shownPixel(cells[18], 28, 28), 0xFFFFFFFFu);
    // The mark of a destroyed weak point is centred: it is drawn at the
    // weak point's centre less 16.
    EXPECT_NE(shownPixel(cells[19], 16, 16), 0xFFFFFFFFu);
}

// Hue of a colour in degrees, 0 to 360; with its saturation and value, 0 to 1.
struct Hsv {
    double hue, saturation, value;
};

Hsv hsvOf(uint32_t c) {
    const int r = red(c), g = green(c), b = blue(c);
    const int high = std::max({r, g, b}), low = std::min({r, g, b});
    const double range = high - low;
    double hue = 0;
    if (range > 0) {
        if (high == r) hue = 60 * (g - b) / range;
        else if (high == g) hue = 120 + 60 * (b - r) / range;
        else hue = 240 + 60 * (r - g) / range;
    }
    if (hue < 0) hue += 360;
    return {hue, high == 0 ? 0 : range / high, high / 255.0};
}

TEST_F(Pictures, ThePowerUpItemSharesNoHueWithTheEnemyBullets) {
    // An enemy bullet is drawn as an orange-red ring, (255, 64, 32), round a
    // white centre. With a screen full of items the bullets must still stand
    // out: no coloured pixel of the item comes within 60 degrees of that hue.
    const double bulletHue = hsvOf(0xFF4020).hue;
    std::vector<int> cells = loadCells(sheetNamed("Character.bmp"));
    ASSERT_EQ(cells.size(), 20u);
    const int item = cells[16];
    const std::vector<uint8_t> shown = shownMask(item);
    const std::vector<uint32_t> pixels = drawnOver(item, 0x123456);
    int coloured = 0;
    std::vector<std::string> near;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Hsv c = hsvOf(pixels[i]);
        // Whites, greys and the dark outline carry no hue to mistake.
        if (shown[i] == 0 || c.saturation < 0.3 || c.value < 0.25) continue;
        ++coloured;
        const double apart = std::abs(c.hue - bulletHue);
        if (std::min(apart, 360 - apart) < 60) {
            near.push_back(std::to_string(i % 32) + "," + std::to_string(i / 32));
        }
    }
    EXPECT_EQ(near.size(), 0u) << "pixels near the bullets' hue, the first at " << (near.empty() ? "" : near[0]);
    EXPECT_GT(coloured, 300) << "the item is hardly coloured at all";
}

TEST_F(Pictures, DigitsExplosionAndHudIconsAreDistinct) {
    std::vector<int> large = loadCells(sheetNamed("Number_L.bmp"));
    std::vector<int> small = loadCells(sheetNamed("Number_S.bmp"));
    std::vector<int> explosion = loadCells(sheetNamed("Explosion.bmp"));
    ASSERT_EQ(large.size(), 12u);
    ASSERT_EQ(small.size(), 12u);
    ASSERT_EQ(explosion.size(), 8u);
    expectDistinct(large, range(0, 9), "large digits");
    expectDistinct(small, range(0, 11), "small digits and icons");
    expectDistinct(explosion, range(0, 7), "explosion frames");
    for (int d = 0; d < 10; ++d) EXPECT_GT(shownShare(large[size_t(d)]), 0.08) << d;
    for (int d = 0; d < 12; ++d) EXPECT_GT(shownShare(small[size_t(d)]), 0.08) << d;
    for (int f = 0; f < 8; ++f) EXPECT_GT(shownShare(explosion[size_t(f)]), 0.05) << f;
}

TEST_F(Pictures, OpenSpaceIsSeeThroughAndEveryOtherMapChipIsDrawn) {
    for (const char* name : {"MapChip01.bmp", "MapChip02.bmp"}) {
        SCOPED_TRACE(name);
        std::vector<int> cells = loadCells(sheetNamed(name));
        ASSERT_EQ(cells.size(), 256u);
        EXPECT_EQ(shownShare(cells[255]), 0.0) << "code 255 must let the stars show through";
        for (int code = 0; code < 255; ++code) {
            SCOPED_TRACE(code);
            double share = shownShare(cells[size_t(code)]);
            // Targets, wrecks and ground cover their whole cell; outlines
            // and spits at least a part of it.
            if (code <= 75) {
                EXPECT_EQ(share, 1.0);
            } else {
                EXPECT_GT(share, 0.2);
            }
        }
    }
}

TEST_F(Pictures, TargetsDifferFromEachOtherAndFromTerrain) {
    for (const char* name : {"MapChip01.bmp", "MapChip02.bmp"}) {
        SCOPED_TRACE(name);
        std::vector<int> cells = loadCells(sheetNamed(name));
        ASSERT_EQ(cells.size(), 256u);
        std::vector<std::vector<uint32_t>> targets, terrain;
        for (int code = 0; code <= 62; ++code) targets.push_back(drawnOver(cells[size_t(code)], 0));
        for (int code = 64; code <= 254; ++code) terrain.push_back(drawnOver(cells[size_t(code)], 0));
        for (size_t i = 0; i < targets.size(); ++i) {
            for (size_t j = i + 1; j < targets.size(); ++j) EXPECT_NE(targets[i], targets[j]) << i << " and " << j;
            for (size_t j = 0; j < terrain.size(); ++j) EXPECT_NE(targets[i], terrain[j]) << i << " and " << 64 + j;
        }
    }
}

// Mean colour difference, over the 32 rows (or columns), between pixel
// column (or row) `before` and `after`.
double meanStep(const std::vector<uint32_t>& p, int before, int after, bool horizontal) {
    auto at = [&](int x, int y) { return p[size_t(y) * 32 + x]; };
    auto diff = [](uint32_t a, uint32_t b) {
        return std::abs(red(a) - red(b)) + std::abs(green(a) - green(b)) + std::abs(blue(a) - blue(b));
    };
    double sum = 0;
    for (int k = 0; k < 32; ++k)
        sum += horizontal ? diff(at(before, k), at(after, k)) : diff(at(k, before), at(k, after));
    return sum / 32;
}

TEST_F(Pictures, GroundCodesTileWithoutSeams) {
    struct Ground {
        const char* sheet;
        int code;
    };
    const Ground grounds[] = {{"MapChip01.bmp", 64}, {"MapChip01.bmp", 65}, {"MapChip01.bmp", 66},
                              {"MapChip01.bmp", 67}, {"MapChip01.bmp", 68}, {"MapChip01.bmp", 80},
                              {"MapChip01.bmp", 81}, {"MapChip01.bmp", 82}, {"MapChip01.bmp", 83},
                              {"MapChip01.bmp", 84}, {"MapChip01.bmp", 208}, {"MapChip01.bmp", 161},
                              {"MapChip02.bmp", 99}, {"MapChip02.bmp", 64}};
    for (const Ground& g : grounds) {
        SCOPED_TRACE(std::string(g.sheet) + " code " + std::to_string(g.code));
        std::vector<int> cells = loadCells(sheetNamed(g.sheet));
        ASSERT_EQ(cells.size(), 256u);
        std::vector<uint32_t> p = drawnOver(cells[size_t(g.code)], 0);
        for (bool horizontal : {true, false}) {
            // Where the cell meets its copy, the step is no stronger than the
            // strongest line the texture draws inside itself.
            double strongest = 0;
            for (int i = 1; i < 32; ++i) strongest = std::max(strongest, meanStep(p, i - 1, i, horizontal));
            double edge = meanStep(p, 31, 0, horizontal);
            EXPECT_LE(edge, 1.1 * strongest + 2.0) << (horizontal ? "left-right" : "top-bottom") << " seam";
        }
    }
}

// Codes the stage maps use in place of one another, where one ground runs
// on under another code: they must draw the very same picture. The land
// inside a rim is the grass of code 64, so rims meet grass without a seam.
TEST_F(Pictures, LookAlikeMapChipsDrawTheSamePicture) {
    const std::pair<int, int> alikes[] = {{64, 76},   {66, 78},   {67, 79},   {80, 85},  {82, 87},
                                          {82, 92},   {84, 89},   {84, 94},   {208, 212}, {208, 216},
                                          {208, 220}, {64, 161}};
    std::vector<int> cells = loadCells(sheetNamed("MapChip01.bmp"));
    ASSERT_EQ(cells.size(), 256u);
    for (const auto& [code, alike] : alikes) {
        EXPECT_EQ(drawnOver(cells[size_t(code)], 0), drawnOver(cells[size_t(alike)], 0))
            << "codes " << code << " and " << alike;
    }
}

struct Spot {
    int x, y, r;
};

struct BossPicture {
    int width, height;
    std::vector<Spot> weakPoints;
    std::vector<Spot> bodyCircles;  // a few of each kind
};

// Box sizes and weak points of the seventeen part kinds, and some of their
// body circles.
const BossPicture BOSSES[18] = {
    {},
    {132, 96, {{66, 48, 16}}, {{34, 16, 16}, {98, 80, 16}}},
    {196, 96, {{66, 48, 16}, {130, 48, 16}}, {{34, 16, 16}, {162, 80, 16}}},
    {160, 128, {{80, 48, 16}, {80, 80, 16}}, {{32, 64, 32}, {128, 64, 32}, {48, 112, 16}}},
    {224, 128, {{80, 48, 16}, {144, 48, 16}, {112, 80, 16}}, {{32, 64, 32}, {192, 64, 32}, {176, 112, 16}}},
    {224, 128, {{80, 48, 16}, {144, 48, 16}, {80, 80, 16}, {144, 80, 16}}, {{96, 64, 32}, {176, 16, 16}}},
    {224, 160, {{112, 48, 16}, {80, 80, 16}, {144, 80, 16}, {112, 112, 16}}, {{32, 96, 32}, {176, 144, 16}}},
    {224, 160, {{112, 16, 16}, {48, 80, 16}, {112, 80, 16}, {176, 80, 16}, {112, 144, 16}}, {{64, 32, 32}, {208, 112, 16}}},
    {224, 160, {{80, 48, 16}, {144, 48, 16}, {48, 80, 16}, {112, 80, 16}, {176, 80, 16}}, {{64, 128, 32}, {16, 112, 16}}},
    {224, 160, {{80, 48, 16}, {144, 48, 16}, {80, 80, 16}, {144, 80, 16}, {80, 112, 16}, {144, 112, 16}},
     {{128, 96, 32}, {48, 144, 16}}},
    {224, 160, {{80, 48, 16}, {144, 48, 16}, {48, 80, 16}, {112, 80, 16}, {176, 80, 16}, {80, 112, 16}, {144, 112, 16}},
     {{192, 96, 32}, {112, 144, 16}}},
    {256, 256, {{112, 80, 16}, {144, 80, 16}, {80, 112, 16}, {176, 112, 16}, {80, 144, 16}, {176, 144, 16}, {112, 176, 16}, {144, 176, 16}},
     {{128, 224, 32}, {208, 176, 16}}},
    {256, 288, {{112, 80, 16}, {144, 80, 16}, {80, 112, 16}, {176, 112, 16}, {80, 176, 16}, {176, 176, 16}, {112, 208, 16}, {144, 208, 16}},
     {{128, 256, 32}, {240, 144, 16}}},
    {132, 96, {{66, 48, 16}}, {{66, 16, 16}, {34, 80, 16}}},
    {160, 128, {{80, 48, 16}, {80, 80, 16}}, {{128, 64, 32}, {80, 16, 16}}},
    {228, 192, {{34, 16, 16}, {66, 16, 16}, {162, 16, 16}, {194, 16, 16}, {114, 64, 32}, {66, 80, 16}, {162, 80, 16}, {114, 144, 16}},
     {{50, 96, 32}, {146, 176, 16}}},
    {320, 128, {{80, 16, 16}, {112, 16, 16}, {208, 16, 16}, {240, 16, 16}, {160, 32, 32}, {112, 48, 16}, {208, 48, 16}, {160, 80, 16}},
     {{288, 64, 32}, {48, 112, 16}}},
    {196, 224, {{98, 48, 16}, {98, 96, 32}, {66, 144, 16}, {130, 144, 16}, {66, 176, 16}, {130, 176, 16}, {66, 208, 16}, {130, 208, 16}},
     {{50, 192, 32}, {98, 208, 16}}},
};

TEST_F(Pictures, BossPartsHaveTheirBoxAndShowWeakPointsAndBody) {
    for (int kind = 1; kind <= 17; ++kind) {
        SCOPED_TRACE("Boss kind " + std::to_string(kind));
        char name[32];
        std::snprintf(name, sizeof name, "Boss%02d.bmp", kind);
        int handle = LoadImageFile(graphic(name).c_str(), 0);
        ASSERT_GE(handle, 0);
        int w = 0, h = 0;
        GetImageSize(handle, &w, &h);
        EXPECT_EQ(w, BOSSES[kind].width);
        EXPECT_EQ(h, BOSSES[kind].height);
        for (const Spot& s : BOSSES[kind].weakPoints) {
            // A glowing core at the centre, and the weak point's rim shown
            // all around it.
            uint32_t core = shownPixel(handle, s.x, s.y);
            ASSERT_NE(core, 0xFFFFFFFFu) << "weak point at " << s.x << ", " << s.y;
            EXPECT_GT(red(core), 200) << "weak point at " << s.x << ", " << s.y;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                int x = s.x + dx * (s.r - 2), y = s.y + dy * (s.r - 2);
                EXPECT_NE(shownPixel(handle, x, y), 0xFFFFFFFFu) << "rim of " << s.x << ", " << s.y;
            }
        }
        for (const Spot& s : BOSSES[kind].bodyCircles)
            EXPECT_NE(shownPixel(handle, s.x, std::min(s.y, h - 1)), 0xFFFFFFFFu) << "body at " << s.x << ", " << s.y;
        // The hull follows the body circles: the box's corners are see-through
        // wherever no circle reaches them.
        EXPECT_LT(shownShare(handle), 0.95);
    }
}

}  // namespace
