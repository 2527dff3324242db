// Scene backgrounds, the menu cursor, the configuration labels and the HUD
// words. Every text sits where its scene draws the cursor and the digits.
#include <algorithm>
#include <cmath>
#include <string>

#include "datagen.h"
#include "image.h"

namespace {

const Rgb GOLD_TOP = rgb(255, 244, 170);
const Rgb GOLD_BOTTOM = rgb(255, 150, 40);
const Rgb CYAN_TOP = rgb(230, 255, 255);
const Rgb CYAN_BOTTOM = rgb(70, 190, 255);
const Rgb DARK = rgb(6, 8, 26);

TextStyle style(Rgb top, Rgb bottom, float outline = 1.0f) {
    TextStyle s;
    s.top = top;
    s.bottom = bottom;
    s.outline = DARK;
    s.outlineWidth = outline;
    return s;
}

const TextStyle WHITE = style(rgb(255, 255, 255), rgb(170, 200, 255));
const TextStyle GOLD = style(GOLD_TOP, GOLD_BOTTOM);
const TextStyle CYAN = style(CYAN_TOP, CYAN_BOTTOM);
const TextStyle DIM = style(rgb(150, 160, 200), rgb(100, 110, 160));

// Deep space: a dark gradient, soft nebulae and three layers of stars.
void paintSpace(Image& image, uint32_t seed, Rgb nebulaA, Rgb nebulaB) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float t = float(y) / image.height;
            Rgb c = mix(rgb(3, 4, 18), rgb(14, 8, 34), t);
            float n1 = fractalTileNoise(x / 96.0f, y / 96.0f, 64, 4, seed);
            float n2 = fractalTileNoise(x / 60.0f + 7, y / 60.0f, 64, 4, seed + 17);
            float a = std::clamp((n1 - 0.48f) * 2.2f, 0.0f, 1.0f);
            float b = std::clamp((n2 - 0.52f) * 2.2f, 0.0f, 1.0f);
            c = mix(c, nebulaA, a * 0.35f);
            c = mix(c, nebulaB, b * 0.25f);
            setPixel(image, x, y, c);
        }
    Random random(seed);
    for (int i = 0; i < 420; ++i) {
        float x = random.range(0, image.width), y = random.range(0, image.height);
        float k = random.unit();
        Rgb colour = k < 0.8f ? rgb(255, 255, 255) : (k < 0.9f ? rgb(255, 230, 160) : rgb(160, 190, 255));
        float bright = random.range(0.25f, 1.0f);
        blendPixel(image, int(x), int(y), colour, bright);
        if (random.unit() < 0.08f) {
            blendPixel(image, int(x) + 1, int(y), colour, bright * 0.5f);
            blendPixel(image, int(x) - 1, int(y), colour, bright * 0.5f);
            blendPixel(image, int(x), int(y) + 1, colour, bright * 0.5f);
            blendPixel(image, int(x), int(y) - 1, colour, bright * 0.5f);
        }
    }
}

void paintPlanet(Image& image, float cx, float cy, float r, Rgb lit, Rgb dark, uint32_t seed) {
    for (int y = int(cy - r - 12); y <= int(cy + r + 12); ++y)
        for (int x = int(cx - r - 12); x <= int(cx + r + 12); ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > r + 12) continue;
            if (d > r) {
                float glow = 1.0f - (d - r) / 12.0f;
                blendPixel(image, x, y, rgb(120, 200, 255), glow * glow * 0.6f);
                continue;
            }
            float nz = std::sqrt(std::max(0.0f, r * r - d * d)) / r;
            float light = std::clamp((-dx * 0.6f - dy * 0.5f) / r + nz * 0.7f, 0.0f, 1.2f);
            float bands = fractalTileNoise(x / 40.0f, y / 12.0f, 64, 4, seed);
            Rgb base = mix(dark, lit, std::clamp(bands * 1.2f - 0.1f, 0.0f, 1.0f));
            Rgb c = scale(base, 0.15f + 0.85f * std::min(light, 1.0f));
            float rim = std::clamp((d - r * 0.9f) / (r * 0.1f), 0.0f, 1.0f);
            c = mix(c, rgb(150, 220, 255), rim * 0.5f * std::min(1.0f, light + 0.2f));
            setPixel(image, x, y, c);
        }
}

// A see-through panel over an opaque background, with a lit top edge.
void shadePanel(Image& image, int x, int y, int w, int h, Rgb colour, float alpha) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            float fade = std::min(1.0f, std::min(i - x + 1, x + w - i) / 12.0f);
            blendPixel(image, i, j, colour, alpha * fade);
        }
    for (int i = x; i < x + w; ++i) {
        float fade = std::min(1.0f, std::min(i - x + 1, x + w - i) / 24.0f);
        blendPixel(image, i, y, rgb(120, 170, 255), 0.5f * fade);
    }
}

// Box blur along rows and then columns, `radius` samples each way.
void blur(std::vector<float>& field, int w, int h, int radius) {
    std::vector<float> tmp(field.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                int n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    int xx = pass == 0 ? x + k : x, yy = pass == 0 ? y : y + k;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) {
                        ++n;
                        continue;
                    }
                    sum += field[size_t(yy) * w + xx];
                    ++n;
                }
                tmp[size_t(y) * w + x] = sum / n;
            }
        field.swap(tmp);
    }
}

// The title's logo: the game's pixel letters with their corners rounded,
// lit as raised metal, outlined and glowing.
void drawLogo(Image& image, const std::string& text, float centreX, float top, float height) {
    const int ss = 3;  // samples per pixel
    float unit = height / 7.0f;
    float advance = unit * 6.3f;
    float width = advance * text.size() - unit * 1.3f;
    int pad = 24;
    int w = int(width) + 2 * pad, h = int(height) + 2 * pad;
    int sw = w * ss, sh = h * ss;
    float left = centreX - width / 2 - pad, up = top - pad;
    std::vector<float> shape(size_t(sw) * sh, 0.0f);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            float px = (x + 0.5f) / ss - pad, py = (y + 0.5f) / ss - pad;
            if (px < 0 || py < 0 || py >= height) continue;
            int index = int(px / advance);
            if (index >= int(text.size())) continue;
            float lx = (px - index * advance) / unit, ly = py / unit;
            char c = text[size_t(index)];
            int col = int(lx), row = int(ly);
            bool on = fontPixel(c, col, row);
            // Diagonal strokes: pixels that touch only at a corner are
            // joined by a bar, so K, V and A keep solid strokes.
            for (int r = row - 1; r <= row && !on; ++r)
                for (int q = col - 1; q <= col && !on; ++q)
                    for (int dir = 0; dir < 2 && !on; ++dir) {
                        int ax = q + dir, bx = q + 1 - dir;  // from (ax, r) to (bx, r + 1)
                        if (!fontPixel(c, ax, r) || !fontPixel(c, bx, r + 1)) continue;
                        if (fontPixel(c, bx, r) || fontPixel(c, ax, r + 1)) continue;
                        float x0 = ax + 0.5f, y0 = r + 0.5f, dx = float(bx - ax), dy = 1.0f;
                        float tt = std::clamp(((lx - x0) * dx + (ly - y0) * dy) / 2.0f, 0.0f, 1.0f);
                        float ex = lx - x0 - tt * dx, ey = ly - y0 - tt * dy;
                        if (ex * ex + ey * ey < 0.5f * 0.5f) on = true;
                    }
            if (on) shape[size_t(y) * sw + x] = 1.0f;
        }
    std::vector<float> round = shape, height2 = shape;
    blur(round, sw, sh, int(unit * 0.35f * ss));
    blur(height2, sw, sh, int(unit * 0.8f * ss));
    std::vector<float> glow = round;
    blur(glow, sw, sh, int(unit * 1.2f * ss));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float cover = 0, halo = 0, hx = 0, hy = 0, rim = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    int sx = x * ss + i, sy = y * ss + j;
                    size_t at = size_t(sy) * sw + sx;
                    cover += round[at] > 0.5f ? 1.0f : 0.0f;
                    rim += round[at] > 0.08f ? 1.0f : 0.0f;
                    halo += glow[at];
                    if (sx > 0 && sx < sw - 1) hx += height2[at + 1] - height2[at - 1];
                    if (sy > 0 && sy < sh - 1) hy += height2[at + sw] - height2[at - sw];
                }
            float n = float(ss * ss);
            cover /= n;
            rim /= n;
            halo /= n;
            int ix = int(left) + x, iy = int(up) + y;
            if (halo > 0.01f) blendPixel(image, ix, iy, rgb(60, 140, 255), std::min(0.85f, halo * 1.6f));
            if (rim > 0.3f) setPixel(image, ix, iy, rgb(14, 10, 40));
            if (cover <= 0) continue;
            float t = std::clamp((y - pad) / height, 0.0f, 1.0f);
            Rgb base = t < 0.5f ? mix(rgb(255, 252, 220), rgb(255, 200, 70), t * 2)
                                : mix(rgb(255, 140, 30), rgb(200, 50, 20), (t - 0.5f) * 2);
            float light = std::clamp(0.6f - (hx + hy) * 2.2f, 0.2f, 1.3f);
            Rgb c = light > 1 ? mix(base, rgb(255, 255, 255), light - 1) : scale(base, 0.35f + 0.65f * light);
            if (std::abs(t - 0.5f) < 0.02f) c = mix(c, rgb(255, 255, 255), 0.5f);
            blendPixel(image, ix, iy, c, cover);
        }
}

// A bevelled frame, as the menus draw around their rows and numbers.
void panelFrame(Image& image, int x, int y, int w, int h, Rgb edge) {
    for (int j = y + 2; j < y + h - 2; ++j)
        for (int i = x + 2; i < x + w - 2; ++i) blendPixel(image, i, j, rgb(10, 16, 50), 0.6f);
    frameRect(image, x, y, w, h, scale(edge, 0.55f));
    frameRect(image, x + 1, y + 1, w - 2, h - 2, edge);
    for (int i = x + 2; i < x + w - 2; ++i) setPixel(image, i, y + 2, scale(edge, 0.5f));
    for (int j = y + 2; j < y + h - 2; ++j) setPixel(image, x + 2, j, scale(edge, 0.5f));
}

void headline(Image& image, const std::string& text, float y, float height, const TextStyle& s) {
    drawTextCentered(image, 320, y, height, text, s);
    float w = textWidth(text, height, s);
    for (int i = 0; i < int(w) + 60; ++i) {
        float t = std::abs(i - (w + 60) * 0.5f) / ((w + 60) * 0.5f);
        blendPixel(image, int(320 - (w + 60) * 0.5f) + i, int(y + height + 8), rgb(120, 200, 255), 1.0f - t);
    }
}

Image sceneBase(uint32_t seed) {
    Image image = makeImage(640, 480);
    paintSpace(image, seed, rgb(60, 30, 120), rgb(20, 90, 130));
    return image;
}

bool save(const std::string& folder, const char* name, const Image& image) {
    return writeBmp(folder + "/" + name, image);
}

// The title items sit right of the cursor, which the scene draws at x 158
// and y 209, 249, 289, 329 and 369.
Image titleScene() {
    Image image = sceneBase(11);
    paintPlanet(image, 520, 470, 210, rgb(90, 170, 200), rgb(30, 50, 110), 5);
    paintPlanet(image, 596, 176, 20, rgb(230, 170, 120), rgb(110, 50, 60), 9);
    drawLogo(image, "KORVATH", 320, 50, 74);
    drawTextCentered(image, 320, 146, 12, "VERTICAL ASSAULT", CYAN);
    const char* items[5] = {"START", "STAGE SELECT", "HIGH SCORE", "CONFIG", "EXIT"};
    for (int i = 0; i < 5; ++i) {
        int y = 209 + 40 * i;
        shadePanel(image, 190, y + 1, 250, 22, rgb(8, 12, 40), 0.6f);
        drawText(image, 198, y + 4, 16, items[i], i == 0 ? GOLD : WHITE);
    }
    drawTextCentered(image, 320, 452, 9, "ARROWS: SELECT    ENTER: DECIDE", DIM);
    return image;
}

// Difficulty items right of the cursor at x 200, y 194, 234 and 274.
Image difficultyScene() {
    Image image = sceneBase(23);
    paintPlanet(image, 110, 420, 140, rgb(200, 120, 90), rgb(70, 30, 60), 3);
    headline(image, "SELECT DIFFICULTY", 96, 24, GOLD);
    const char* items[3] = {"EASY", "NORMAL", "HARD"};
    TextStyle colours[3] = {style(rgb(220, 255, 220), rgb(80, 220, 120)), style(rgb(255, 255, 220), rgb(255, 200, 60)),
                            style(rgb(255, 220, 220), rgb(255, 70, 70))};
    for (int i = 0; i < 3; ++i) {
        int y = 194 + 40 * i;
        shadePanel(image, 232, y + 1, 210, 22, rgb(8, 12, 40), 0.6f);
        drawText(image, 240, y + 4, 16, items[i], colours[i]);
    }
    drawTextCentered(image, 320, 420, 9, "ENTER: START    SPACE: BACK", DIM);
    return image;
}

// The stage number is drawn as two large digits at (296, 217) and (322, 217).
Image stageSelectScene() {
    Image image = sceneBase(37);
    paintPlanet(image, 560, 90, 70, rgb(120, 220, 160), rgb(20, 60, 70), 7);
    headline(image, "STAGE SELECT", 96, 24, GOLD);
    drawTextCentered(image, 321, 180, 14, "STAGE", CYAN);
    panelFrame(image, 284, 207, 74, 44, rgb(110, 200, 255));
    drawText(image, 252, 219, 20, "<", WHITE);
    drawText(image, 374, 219, 20, ">", WHITE);
    drawTextCentered(image, 320, 300, 10, "PRACTISE ONE STAGE", WHITE);
    drawTextCentered(image, 320, 420, 9, "ARROWS: STAGE    ENTER: DECIDE    SPACE: BACK", DIM);
    return image;
}

// Fifty scores in two columns: eight small digits from x 134 (ranks 1 to 25)
// and from x 428 (ranks 26 to 50), rows 16 pixels apart from y 80.
Image highScoreScene(const char* table, Rgb accentTop, Rgb accentBottom, uint32_t seed) {
    Image image = sceneBase(seed);
    TextStyle accent = style(accentTop, accentBottom);
    drawText(image, 84, 20, 22, "HIGH SCORE", GOLD);
    float w = textWidth(table, 22, accent);
    drawText(image, 556 - w, 20, 22, table, accent);
    drawText(image, 556 - w - 26, 22, 18, "<", DIM);
    drawText(image, 562, 22, 18, ">", DIM);
    for (int x = 84; x < 576; ++x) blendPixel(image, x, 56, mix(accentBottom, rgb(255, 255, 255), 0.3f), 1.0f);
    for (int i = 0; i < 50; ++i) {
        int x0 = i < 25 ? 134 : 428;
        int y = i < 25 ? 16 * (i + 5) : 16 * (i - 20);
        if (i % 2 == 0) shadePanel(image, x0 - 50, y - 2, 184, 16, rgb(30, 44, 100), 0.45f);
        std::string rank = std::to_string(i + 1) + ".";
        TextStyle rs = i < 3 ? GOLD : (i < 10 ? CYAN : DIM);
        float rw = textWidth(rank, 10, rs);
        drawText(image, x0 - 8 - rw, y + 1, 10, rank, rs);
    }
    return image;
}

// Three rows: label at x 78, button number at x 416, cursor at x 44; rows at
// y 202, 234 and 266, the open row's bar from x 76 to 598.
Image configScene() {
    Image image = sceneBase(53);
    headline(image, "BUTTON CONFIG", 84, 24, GOLD);
    drawText(image, 80, 176, 10, "ACTION", CYAN);
    drawText(image, 394, 176, 10, "JOYPAD BUTTON", CYAN);
    panelFrame(image, 70, 194, 536, 104, rgb(110, 160, 255));
    for (int row = 0; row < 3; ++row) {
        int y = 200 + 32 * row;
        for (int x = 380; x < 470; x += 2) setPixel(image, x, y + 30, rgb(60, 80, 150));
    }
    drawTextCentered(image, 320, 330, 10, "ENTER: CHOOSE A ROW, THEN PRESS A JOYPAD BUTTON", WHITE);
    drawTextCentered(image, 320, 350, 10, "A BUTTON TAKEN FROM ANOTHER ROW LEAVES IT AT 0", DIM);
    drawTextCentered(image, 320, 382, 10, "KEYBOARD: ENTER SHOT   SPACE BURST   SHIFT POWER UP", DIM);
    drawTextCentered(image, 320, 430, 9, "SPACE: SAVE AND RETURN", DIM);
    return image;
}

// The lives bonus is drawn as six large digits from x 402 at y 244, the
// score as eight from x 350 at y 309.
Image endingScene() {
    Image image = sceneBase(71);
    paintPlanet(image, 320, 620, 300, rgb(120, 200, 150), rgb(30, 70, 120), 13);
    TextStyle big = style(rgb(255, 250, 210), rgb(255, 140, 40), 2.0f);
    drawTextCentered(image, 320, 60, 30, "CONGRATULATIONS", big);
    drawTextCentered(image, 320, 118, 12, "THE LAST FORTRESS HAS FALLEN.", WHITE);
    drawTextCentered(image, 320, 140, 12, "THE SKIES ARE QUIET AGAIN.", WHITE);
    panelFrame(image, 130, 232, 430, 48, rgb(255, 200, 90));
    drawText(image, 150, 248, 16, "LIVES BONUS", GOLD);
    panelFrame(image, 130, 297, 430, 48, rgb(110, 200, 255));
    drawText(image, 150, 313, 16, "SCORE", CYAN);
    drawTextCentered(image, 320, 380, 12, "THANK YOU FOR PLAYING", WHITE);
    return image;
}

// The cursor: a glowing arrowhead pointing at the item on its right.
Image cursorImage() {
    Image image = makeImage(28, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 28; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float half = 10.5f * (1.0f - fx / 26.0f);
            float dy = std::abs(fy - 12.0f);
            if (fx < 2 || fx > 26 || dy > half) continue;
            float edge = std::min(half - dy, fx - 2);
            float t = fy / 24.0f;
            Rgb c = mix(rgb(255, 250, 200), rgb(255, 120, 30), t);
            if (edge < 1.5f) c = rgb(90, 30, 10);
            else if (x > 4 && x < 14 && fy < 12 && edge > 3) c = mix(c, rgb(255, 255, 255), 0.4f);
            setPixel(image, x, y, c);
        }
    return image;
}

Image label(int w, int h, float textHeight, const std::string& text, const TextStyle& s, float y = -1) {
    Image image = makeImage(w, h);
    drawText(image, 2, y < 0 ? (h - textHeight) / 2 : y, textHeight, text, s);
    return image;
}

Image twoLineLabel(int w, int h, float textHeight, const std::string& a, const std::string& b,
                   const TextStyle& s) {
    Image image = makeImage(w, h);
    drawTextCentered(image, w / 2.0f, 1, textHeight, a, s);
    drawTextCentered(image, w / 2.0f, h - textHeight - 1, textHeight, b, s);
    return image;
}

// The score label; below it, where the HUD puts the two digits of the lives
// at x 18, a small ship stands for them.
Image scoreLabel() {
    Image image = label(84, 28, 9, "SCORE", CYAN, 1);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x) {
            float fx = x + 0.5f - 6.5f, fy = y + 0.5f;
            float half = fy * 0.55f + 0.5f;
            if (std::abs(fx) > half || (fy > 8 && std::abs(fx) < 2)) continue;
            Rgb c = mix(rgb(230, 240, 255), rgb(80, 140, 255), fy / 11.0f);
            if (std::abs(fx) < 1.2f && fy > 2 && fy < 6) c = rgb(255, 190, 60);
            setPixel(image, x + 1, y + 15, c);
        }
    return image;
}

// The stage-clear tally: title at (158, 140); its lines of large digits at
// y 166 (boss points, from x 269), 232 (time bonus, from 269) and 298
// (total, from 243), so the captions stand left of them.
Image stageClear() {
    Image image = makeImage(324, 186);
    ditherPanel(image, 0, 0, 324, 186, rgb(12, 20, 60));
    frameRect(image, 0, 0, 324, 186, rgb(110, 200, 255));
    frameRect(image, 1, 1, 322, 184, rgb(40, 80, 160));
    TextStyle title = style(rgb(255, 250, 210), rgb(255, 150, 40), 1.5f);
    drawTextCentered(image, 162, 3, 18, "STAGE CLEAR", title);
    drawText(image, 10, 26 + 7, 10, "BOSS", CYAN);
    drawText(image, 10, 92 + 7, 10, "TIME BONUS", CYAN);
    drawText(image, 10, 158 + 7, 10, "TOTAL", GOLD);
    for (int x = 10; x < 314; x += 2) setPixel(image, x, 150, rgb(110, 200, 255));
    return image;
}

// The destroy-all popup at (221, 58); its seven digits follow at y 136.
Image destroyAllBonus() {
    Image image = makeImage(182, 76);
    TextStyle s = style(rgb(255, 255, 220), rgb(255, 120, 60), 1.5f);
    drawTextCentered(image, 91, 4, 20, "DESTROY ALL", s);
    drawTextCentered(image, 91, 36, 24, "BONUS", GOLD);
    return image;
}

Image gameOver() {
    Image image = makeImage(102, 52);
    TextStyle s = style(rgb(255, 230, 230), rgb(230, 40, 60), 2.0f);
    drawTextCentered(image, 51, 3, 20, "GAME", s);
    drawTextCentered(image, 51, 29, 20, "OVER", s);
    return image;
}

}  // namespace

bool writeScenePictures(const std::string& folder) {
    bool ok = save(folder, "SceneTitle.bmp", titleScene());
    ok = save(folder, "SceneDifficalty.bmp", difficultyScene()) && ok;
    ok = save(folder, "SceneStageSelect.bmp", stageSelectScene()) && ok;
    ok = save(folder, "SceneConfig.bmp", configScene()) && ok;
    ok = save(folder, "SceneHighScoreEasy.bmp",
              highScoreScene("EASY", rgb(220, 255, 220), rgb(80, 220, 120), 41)) && ok;
    ok = save(folder, "SceneHighScoreNormal.bmp",
              highScoreScene("NORMAL", rgb(255, 255, 220), rgb(255, 200, 60), 43)) && ok;
    ok = save(folder, "SceneHighScoreHard.bmp",
              highScoreScene("HARD", rgb(255, 220, 220), rgb(255, 70, 70), 47)) && ok;
    ok = save(folder, "SceneEnding.bmp", endingScene()) && ok;
    ok = save(folder, "Cursor.bmp", cursorImage()) && ok;
    ok = save(folder, "ConfigShot.bmp", label(300, 24, 16, "SHOT", WHITE)) && ok;
    ok = save(folder, "ConfigBurst.bmp", label(300, 24, 16, "BURST", WHITE)) && ok;
    ok = save(folder, "ConfigPowerUp.bmp", label(300, 24, 16, "POWER UP", WHITE)) && ok;
    ok = save(folder, "DestroyBuildingBonus.bmp", destroyAllBonus()) && ok;
    ok = save(folder, "Score.bmp", scoreLabel()) && ok;
    ok = save(folder, "Stage.bmp", label(78, 12, 9, "STAGE", CYAN)) && ok;
    ok = save(folder, "Time.bmp", label(64, 12, 9, "TIME", GOLD)) && ok;
    ok = save(folder, "StageClear.bmp", stageClear()) && ok;
    ok = save(folder, "Bonus.bmp", label(64, 13, 9, "BONUS", GOLD)) && ok;
    ok = save(folder, "PanelBonus.bmp", twoLineLabel(80, 27, 10, "PANEL", "BONUS", GOLD)) && ok;
    ok = save(folder, "GameOver.bmp", gameOver()) && ok;
    return ok;
}
