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

BoldStyle style(Rgb top, Rgb bottom, int outline = 1, int shadow = 0) {
    BoldStyle s;
    s.top = top;
    s.bottom = bottom;
    s.edge = DARK;
    s.outline = outline;
    s.shadow = shadow;
    return s;
}

// Words at zoom 1 (10 pixels high) keep a one-pixel edge; larger words get a
// two-pixel edge and a shadow so they stand out from the pictures behind.
BoldStyle big(const BoldStyle& s) { return style(s.top, s.bottom, 2, 1); }

const BoldStyle WHITE = style(rgb(255, 255, 255), rgb(170, 200, 255));
const BoldStyle GOLD = style(GOLD_TOP, GOLD_BOTTOM);
const BoldStyle CYAN = style(CYAN_TOP, CYAN_BOTTOM);
const BoldStyle DIM = style(rgb(160, 170, 210), rgb(110, 120, 170));
// Easy, normal and hard wear the same colours on the difficulty menu and on
// their high-score tables.
const BoldStyle DIFFICULTY[3] = {style(rgb(220, 255, 220), rgb(80, 220, 120)), style(rgb(255, 255, 220), rgb(255, 200, 60)),
                                 style(rgb(255, 220, 220), rgb(255, 70, 70))};

// Cloudy noise for the nebulae: each octave turned against the last and the
// whole field warped by a coarser one, so the lattice of the value noise
// does not show as square blobs.
float cloudNoise(float x, float y, uint32_t seed) {
    const int period = 1 << 16;
    float wx = tileNoise(x * 0.7f + 31.0f, y * 0.7f, period, seed + 900) - 0.5f;
    float wy = tileNoise(x * 0.7f, y * 0.7f + 57.0f, period, seed + 901) - 0.5f;
    x += 1.6f * wx;
    y += 1.6f * wy;
    float sum = 0, amp = 1, total = 0;
    const float c = 0.8253356f, s = 0.5646425f;  // cos and sin of 0.6
    for (int o = 0; o < 5; ++o) {
        sum += amp * tileNoise(x + 100.0f, y + 100.0f, period, seed + uint32_t(o) * 101);
        total += amp;
        amp *= 0.5f;
        float rx = (x * c - y * s) * 2.0f, ry = (x * s + y * c) * 2.0f;
        x = rx;
        y = ry;
    }
    return sum / total;
}

// Deep space: a dark gradient, soft nebulae and three layers of stars.
void paintSpace(Image& image, uint32_t seed, Rgb nebulaA, Rgb nebulaB) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float t = float(y) / image.height;
            Rgb c = mix(rgb(3, 4, 18), rgb(14, 8, 34), t);
            float n1 = cloudNoise(x / 96.0f, y / 96.0f, seed);
            float n2 = cloudNoise(x / 60.0f + 7, y / 60.0f, seed + 17);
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

// A see-through panel over an opaque background, with a lit top edge; it
// fades in over 12 pixels on the left and over `fadeRight` on the right.
void shadePanel(Image& image, int x, int y, int w, int h, Rgb colour, float alpha, int fadeRight = 12) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            float fade = std::min({1.0f, (i - x + 1) / 12.0f, float(x + w - i) / fadeRight});
            blendPixel(image, i, j, colour, alpha * fade);
        }
    for (int i = x; i < x + w; ++i) {
        float fade = std::min({1.0f, (i - x + 1) / 24.0f, float(x + w - i) / (2.0f * fadeRight)});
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

// A scene's heading at zoom 2 with a glowing rule below it.
void headline(Image& image, const std::string& text, int y, const BoldStyle& s) {
    drawBoldTextCentered(image, 320, y, 2, text, big(s));
    float w = float(boldTextWidth(text, 2));
    for (int i = 0; i < int(w) + 60; ++i) {
        float t = std::abs(i - (w + 60) * 0.5f) / ((w + 60) * 0.5f);
        blendPixel(image, int(320 - (w + 60) * 0.5f) + i, y + 30, rgb(120, 200, 255), 1.0f - t);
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
    drawBoldTextCentered(image, 320, 144, 2, "VERTICAL ASSAULT", big(CYAN));
    const char* items[5] = {"START", "STAGE SELECT", "HIGH SCORE", "CONFIG", "EXIT"};
    for (int i = 0; i < 5; ++i) {
        int y = 209 + 40 * i;
        shadePanel(image, 190, y + 1, 270, 22, rgb(8, 12, 40), 0.6f, 110);
        drawBoldText(image, 198, y + 2, 2, items[i], big(WHITE));
    }
    drawBoldTextCentered(image, 320, 450, 1, "ARROWS: SELECT    ENTER: DECIDE", DIM);
    return image;
}

// Difficulty items right of the cursor at x 200, y 194, 234 and 274.
Image difficultyScene() {
    Image image = sceneBase(23);
    paintPlanet(image, 110, 420, 140, rgb(200, 120, 90), rgb(70, 30, 60), 3);
    headline(image, "SELECT DIFFICULTY", 98, GOLD);
    const char* items[3] = {"EASY", "NORMAL", "HARD"};
    for (int i = 0; i < 3; ++i) {
        int y = 194 + 40 * i;
        shadePanel(image, 232, y + 1, 220, 22, rgb(8, 12, 40), 0.6f, 90);
        drawBoldText(image, 240, y + 2, 2, items[i], big(DIFFICULTY[i]));
    }
    drawBoldTextCentered(image, 320, 420, 1, "ENTER: START    SPACE: BACK", DIM);
    return image;
}

// The stage number is drawn as two large digits at (296, 217) and (322, 217).
Image stageSelectScene() {
    Image image = sceneBase(37);
    paintPlanet(image, 560, 90, 70, rgb(120, 220, 160), rgb(20, 60, 70), 7);
    headline(image, "STAGE SELECT", 98, GOLD);
    drawBoldTextCentered(image, 321, 188, 1, "STAGE", CYAN);
    panelFrame(image, 284, 207, 74, 44, rgb(110, 200, 255));
    drawBoldText(image, 258, 219, 2, "<", big(WHITE));
    drawBoldText(image, 372, 219, 2, ">", big(WHITE));
    drawBoldTextCentered(image, 320, 300, 1, "PRACTISE ONE STAGE", WHITE);
    drawBoldTextCentered(image, 320, 420, 1, "ARROWS: STAGE    ENTER: DECIDE    SPACE: BACK", DIM);
    return image;
}

// Fifty scores in two columns: eight small digits from x 134 (ranks 1 to 25)
// and from x 428 (ranks 26 to 50), rows 16 pixels apart from y 80.
Image highScoreScene(const char* table, const BoldStyle& colours, uint32_t seed) {
    Image image = sceneBase(seed);
    BoldStyle accent = big(colours);
    drawBoldText(image, 84, 20, 2, "HIGH SCORE", big(GOLD));
    int w = boldTextWidth(table, 2);
    drawBoldText(image, 550 - w, 20, 2, table, accent);
    drawBoldText(image, 550 - w - 22, 20, 2, "<", big(DIM));
    drawBoldText(image, 562, 20, 2, ">", big(DIM));
    for (int x = 84; x < 576; ++x) blendPixel(image, x, 56, mix(colours.bottom, rgb(255, 255, 255), 0.3f), 1.0f);
    // Each column of scores sits on a dark backdrop, so no star shows
    // between the digits.
    for (int x0 : {134, 428}) shadePanel(image, x0 - 50, 78, 184, 400, rgb(4, 6, 20), 0.85f);
    for (int i = 0; i < 50; ++i) {
        int x0 = i < 25 ? 134 : 428;
        int y = i < 25 ? 16 * (i + 5) : 16 * (i - 20);
        if (i % 2 == 0) shadePanel(image, x0 - 50, y - 2, 184, 16, rgb(30, 44, 100), 0.45f);
        std::string rank = std::to_string(i + 1) + ".";
        BoldStyle rs = i < 3 ? GOLD : (i < 10 ? CYAN : DIM);
        drawBoldText(image, x0 - 8 - boldTextWidth(rank, 1), y + 1, 1, rank, rs);
    }
    return image;
}

// Three rows: label at x 78, button number at x 416, cursor at x 44; rows at
// y 202, 234 and 266, the open row's bar from x 76 to 598.
Image configScene() {
    Image image = sceneBase(53);
    headline(image, "BUTTON CONFIG", 86, GOLD);
    drawBoldText(image, 80, 176, 1, "ACTION", CYAN);
    drawBoldTextCentered(image, 428, 176, 1, "JOYPAD BUTTON", CYAN);
    panelFrame(image, 73, 194, 530, 104, rgb(110, 160, 255));
    for (int row = 0; row < 3; ++row) {
        int y = 200 + 32 * row;
        for (int x = 380; x < 470; x += 2) setPixel(image, x, y + 30, rgb(60, 80, 150));
    }
    drawBoldTextCentered(image, 320, 330, 1, "ENTER: CHOOSE A ROW, THEN PRESS A JOYPAD BUTTON", WHITE);
    drawBoldTextCentered(image, 320, 350, 1, "A BUTTON TAKEN FROM ANOTHER ROW LEAVES IT AT 0", DIM);
    drawBoldTextCentered(image, 320, 382, 1, "KEYBOARD: ENTER SHOT   SPACE BURST   SHIFT POWER UP", DIM);
    drawBoldTextCentered(image, 320, 430, 1, "SPACE: SAVE AND RETURN", DIM);
    return image;
}

// The lives bonus is drawn as six large digits from x 402 at y 244, the
// score as eight from x 350 at y 309.
Image endingScene() {
    Image image = sceneBase(71);
    paintPlanet(image, 320, 620, 300, rgb(120, 200, 150), rgb(30, 70, 120), 13);
    drawBoldTextCentered(image, 320, 58, 3, "CONGRATULATIONS", style(rgb(255, 250, 210), rgb(255, 140, 40), 2, 2));
    drawBoldTextCentered(image, 320, 120, 2, "THE LAST FORTRESS HAS FALLEN.", big(WHITE));
    drawBoldTextCentered(image, 320, 150, 2, "THE SKIES ARE QUIET AGAIN.", big(WHITE));
    // The digits end at x 556: the panels leave them the same margin on the
    // right as the words have on the left.
    panelFrame(image, 64, 232, 512, 48, rgb(255, 200, 90));
    drawBoldText(image, 84, 246, 2, "LIVES BONUS", big(GOLD));
    panelFrame(image, 64, 297, 512, 48, rgb(110, 200, 255));
    drawBoldText(image, 84, 311, 2, "SCORE", big(CYAN));
    drawBoldTextCentered(image, 320, 384, 2, "THANK YOU FOR PLAYING", big(WHITE));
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

// A word at zoom 1, level with the HUD's digits and, where the digits stand
// below it, flush with their left edge (a small digit starts 3 pixels into
// its cell).
Image label(int w, int h, const std::string& text, const BoldStyle& s) {
    Image image = makeImage(w, h);
    drawBoldText(image, 3, 1, 1, text, s);
    return image;
}

// A configuration row's label at zoom 2 on a dark plate, so that it reads on
// the dark panel and on the light bar of an open row alike.
Image configLabel(const std::string& text) {
    // One plate width for all three rows, to fit the longest word.
    const int plate = boldTextWidth("POWER UP", 2) + 16;
    Image image = makeImage(300, 24);
    fillRect(image, 0, 0, plate, 24, rgb(10, 14, 40));
    frameRect(image, 0, 0, plate, 24, rgb(60, 90, 170));
    for (int i = 1; i < plate - 1; ++i) setPixel(image, i, 1, rgb(40, 60, 120));
    drawBoldText(image, 6, 2, 2, text, big(WHITE));
    return image;
}

// Two words, one above the other, flush with the digits below them.
Image twoLineLabel(int w, int h, const std::string& a, const std::string& b, const BoldStyle& s) {
    Image image = label(w, h, a, s);
    drawBoldText(image, 3, h - 12, 1, b, s);
    return image;
}

// The score label; below it, where the HUD puts the two digits of the lives
// at x 18, a small ship stands for them.
Image scoreLabel() {
    Image image = label(84, 28, "SCORE", CYAN);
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
    // Tall enough to leave the last line of digits (to y 322) a margin.
    Image image = makeImage(324, 196);
    ditherPanel(image, 0, 0, 324, 196, rgb(12, 20, 60));
    frameRect(image, 0, 0, 324, 196, rgb(110, 200, 255));
    frameRect(image, 1, 1, 322, 194, rgb(40, 80, 160));
    drawBoldTextCentered(image, 162, 3, 2, "STAGE CLEAR", style(rgb(255, 250, 210), rgb(255, 150, 40)));
    drawBoldText(image, 10, 26 + 7, 1, "BOSS", CYAN);
    drawBoldText(image, 10, 92 + 7, 1, "TIME BONUS", CYAN);
    drawBoldText(image, 10, 158 + 7, 1, "TOTAL", GOLD);
    for (int x = 10; x < 314; x += 2) setPixel(image, x, 146, rgb(110, 200, 255));
    return image;
}

// The destroy-all popup at (221, 58); its seven digits follow at y 136,
// from x 221 to 401. The words are a little wider than the digits.
Image destroyAllBonus() {
    Image image = makeImage(192, 76);
    drawBoldTextCentered(image, 96, 3, 2, "DESTROY ALL", style(rgb(255, 255, 220), rgb(255, 120, 60), 2, 1));
    drawBoldTextCentered(image, 96, 34, 3, "BONUS", style(GOLD_TOP, GOLD_BOTTOM, 2, 1));
    return image;
}

// Drawn at (269, 160), which centres its 102 pixels on the screen.
Image gameOver() {
    Image image = makeImage(102, 52);
    BoldStyle s = style(rgb(255, 215, 200), rgb(220, 20, 40), 2, 1);
    drawBoldTextCentered(image, 51, 3, 2, "GAME", s);
    drawBoldTextCentered(image, 51, 28, 2, "OVER", s);
    return image;
}

}  // namespace

bool writeScenePictures(const std::string& folder) {
    bool ok = save(folder, "SceneTitle.bmp", titleScene());
    ok = save(folder, "SceneDifficalty.bmp", difficultyScene()) && ok;
    ok = save(folder, "SceneStageSelect.bmp", stageSelectScene()) && ok;
    ok = save(folder, "SceneConfig.bmp", configScene()) && ok;
    ok = save(folder, "SceneHighScoreEasy.bmp", highScoreScene("EASY", DIFFICULTY[0], 41)) && ok;
    ok = save(folder, "SceneHighScoreNormal.bmp", highScoreScene("NORMAL", DIFFICULTY[1], 43)) && ok;
    ok = save(folder, "SceneHighScoreHard.bmp", highScoreScene("HARD", DIFFICULTY[2], 47)) && ok;
    ok = save(folder, "SceneEnding.bmp", endingScene()) && ok;
    ok = save(folder, "Cursor.bmp", cursorImage()) && ok;
    ok = save(folder, "ConfigShot.bmp", configLabel("SHOT")) && ok;
    ok = save(folder, "ConfigBurst.bmp", configLabel("BURST")) && ok;
    ok = save(folder, "ConfigPowerUp.bmp", configLabel("POWER UP")) && ok;
    ok = save(folder, "DestroyBuildingBonus.bmp", destroyAllBonus()) && ok;
    ok = save(folder, "Score.bmp", scoreLabel()) && ok;
    ok = save(folder, "Stage.bmp", label(78, 12, "STAGE", CYAN)) && ok;
    ok = save(folder, "Time.bmp", label(64, 12, "TIME", GOLD)) && ok;
    ok = save(folder, "StageClear.bmp", stageClear()) && ok;
    ok = save(folder, "Bonus.bmp", label(64, 13, "BONUS", GOLD)) && ok;
    ok = save(folder, "PanelBonus.bmp", twoLineLabel(80, 27, "PANEL", "BONUS", GOLD)) && ok;
    ok = save(folder, "GameOver.bmp", gameOver()) && ok;
    return ok;
}
