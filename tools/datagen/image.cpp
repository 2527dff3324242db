/*
 * Draws the game's pictures in memory and saves them. An Image holds float RGB pixels and a solid
 * mask, and every drawing call writes through setPixel or blendPixel, which clip to the image and
 * mark pixels solid. Shape, line and polygon fills turn pixel-centre coverage into an alpha for
 * blendPixel. Outline, bevel and glow passes read the solid mask left by earlier calls, so they
 * must run after the shapes they decorate. Two bitmap fonts first build a coverage mask and then
 * paint shadow, edge and fill layers in that order. writeBmp stores the result as a 24-bit file in
 * which non-solid pixels become pure black, and Random and the hash noise give repeatable values
 * from a seed.
 */
#include "image.h"

#include "datagen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Rgb mix(Rgb a, Rgb b, float t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Channels are multiplied without clamping; writeBmp clamps when it stores them.
Rgb scale(Rgb a, float k) { return Rgb{a.r * k, a.g * k, a.b * k}; }

// Splits 0xRRGGBB into the 0..255 channels every Rgb here uses, e.g. 0x336699 gives 51, 102, 153.
Rgb hex(uint32_t value) {
    return Rgb{float((value >> 16) & 255), float((value >> 8) & 255), float(value & 255)};
}

namespace {

bool onImage(const Image& image, int x, int y) { return x >= 0 && y >= 0 && x < image.width && y < image.height; }

}  // namespace

// Every pixel starts black and non-solid, which writeBmp stores as the transparent colour.
Image makeImage(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * height, Rgb{});
    image.solid.assign(size_t(width) * height, 0);
    return image;
}

// Writes off the image are dropped silently, so shapes may hang over edges. Each write also marks
// the pixel solid for later outline, bevel, glow and blit passes.
void setPixel(Image& image, int x, int y, Rgb colour) {
    if (!onImage(image, x, y)) return;
    size_t i = size_t(y) * image.width + x;
    image.pixels[i] = colour;
    image.solid[i] = 1;
}

// An alpha above 1 is clamped. An alpha of zero or less, or a point off the image, changes
// nothing.
void blendPixel(Image& image, int x, int y, Rgb colour, float alpha) {
    if (!onImage(image, x, y) || alpha <= 0) return;
    alpha = std::min(alpha, 1.0f);
    size_t i = size_t(y) * image.width + x;
    // A non-solid pixel's stored black only stands for transparency, so mixing with it would
    // darken soft edges instead of fading them.
    if (!image.solid[i]) {
        // Over the transparent background only a mostly covered pixel shows.
        if (alpha < 0.5f) return;
        image.pixels[i] = colour;
        image.solid[i] = 1;
        return;
    }
    // Over a solid pixel the colour moves in proportion to alpha, e.g. alpha 0.25 moves each
    // channel a quarter of the way.
    image.pixels[i] = mix(image.pixels[i], colour, alpha);
}

// Off-image reads give the default Rgb rather than failing. A non-solid pixel returns whatever
// colour it holds.
Rgb getPixel(const Image& image, int x, int y) {
    if (!onImage(image, x, y)) return Rgb{};
    return image.pixels[size_t(y) * image.width + x];
}

bool isSolid(const Image& image, int x, int y) {
    if (!onImage(image, x, y)) return false;
    return image.solid[size_t(y) * image.width + x] != 0;
}

// A w or h of zero or less draws nothing; clipping is left to setPixel.
void fillRect(Image& image, int x, int y, int w, int h, Rgb colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) setPixel(image, i, j, colour);
}

// One-pixel border. When w or h is 1, the opposite sides land on the same pixels.
void frameRect(Image& image, int x, int y, int w, int h, Rgb colour) {
    for (int i = x; i < x + w; ++i) {
        setPixel(image, i, y, colour);
        setPixel(image, i, y + h - 1, colour);
    }
    for (int j = y; j < y + h; ++j) {
        setPixel(image, x, j, colour);
        setPixel(image, x + w - 1, j, colour);
    }
}

// Row j uses j / (h - 1), so the first row is exactly top and the last exactly bottom. With h = 5,
// row 2 is the midpoint; with h = 1, only top is used.
void verticalGradient(Image& image, int x, int y, int w, int h, Rgb top, Rgb bottom) {
    for (int j = 0; j < h; ++j) {
        Rgb c = mix(top, bottom, h > 1 ? float(j) / float(h - 1) : 0.0f);
        for (int i = 0; i < w; ++i) setPixel(image, x + i, y + j, c);
    }
}

void fillCircle(Image& image, float cx, float cy, float radius, Rgb colour) {
    // The box reaches a pixel past the radius so that partly covered rim pixels are visited.
    int x0 = int(std::floor(cx - radius - 1)), x1 = int(std::ceil(cx + radius + 1));
    int y0 = int(std::floor(cy - radius - 1)), y1 = int(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = std::sqrt((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy));
            // Coverage ramps over one pixel across the rim. With radius 3, a pixel centre at
            // distance 3 gets 0.5, just enough to show over transparency; at 2.5 or less it gets
            // 1, and at 3.4 only 0.1.
            float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (a > 0) blendPixel(image, x, y, colour, a);
        }
}

// Brightens only pixels that are already solid, so it tints existing shapes and never widens them.
void glowCircle(Image& image, float cx, float cy, float radius, Rgb colour, float strength) {
    int x0 = int(std::floor(cx - radius)), x1 = int(std::ceil(cx + radius));
    int y0 = int(std::floor(cy - radius)), y1 = int(std::ceil(cy + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!isSolid(image, x, y)) continue;
            float d = std::sqrt((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy));
            if (d >= radius) continue;
            // t falls from 1 at the centre to 0 at the radius.
            float t = 1.0f - d / radius;
            Rgb p = getPixel(image, x, y);
            // The added amount is t squared times strength, so half way out adds a quarter of
            // strength times the colour; each channel saturates at 255.
            float k = t * t * strength;
            setPixel(image, x, y,
                     Rgb{std::min(255.0f, p.r + colour.r * k), std::min(255.0f, p.g + colour.g * k),
                         std::min(255.0f, p.b + colour.b * k)});
        }
}

void drawLine(Image& image, float x0, float y0, float x1, float y1, float width, Rgb colour) {
    // The box is grown by the width plus a pixel so that every pixel the stroke can touch is
    // tested.
    float minX = std::min(x0, x1) - width - 1, maxX = std::max(x0, x1) + width + 1;
    float minY = std::min(y0, y1) - width - 1, maxY = std::max(y0, y1) + width + 1;
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y)
        for (int x = int(std::floor(minX)); x <= int(std::ceil(maxX)); ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // Projects the pixel centre onto the segment and clamps to its ends, which makes the
            // ends round. A zero-length segment uses t = 0 and draws a disc.
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            float ex = px - t * dx, ey = py - t * dy;
            float d = std::sqrt(ex * ex + ey * ey);
            // Same one-pixel ramp as fillCircle around half the width: width 2 gives full cover
            // within 0.5 of the line and none beyond 1.5.
            float a = std::clamp(width * 0.5f - d + 0.5f, 0.0f, 1.0f);
            if (a > 0) blendPixel(image, x, y, colour, a);
        }
}

void fillPolygon(Image& image, const std::vector<Point>& points, Rgb colour) {
    // Fewer than three points have no area, so nothing is drawn.
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Even-odd test: the flag flips for each edge crossed by a ray running right from the point,
    // so areas of a self-crossing shape covered twice are left empty.
    auto inside = [&](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // The division only runs when the edge straddles y, so a.y and b.y differ there.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y)
        for (int x = int(std::floor(minX)); x <= int(std::ceil(maxX)); ++x) {
            // Coverage is the share of 16 subsamples inside. Over transparency a pixel needs at
            // least 8 hits to show.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
            if (hits) blendPixel(image, x, y, colour, hits / 16.0f);
        }
}

// Adds a one-pixel ring around the solid shapes inside the rectangle.
void outlineSolid(Image& image, int x, int y, int w, int h, Rgb colour) {
    // Marking first and painting afterwards keeps ring pixels from counting as solid within the
    // same pass, which would grow the ring further.
    std::vector<uint8_t> mark(size_t(w) * h, 0);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (isSolid(image, x + i, y + j)) continue;
            bool near = false;
            for (int d = 0; d < 4 && !near; ++d) {
                // Only the four edge neighbours count, and only those inside the rectangle, so
                // diagonal corners stay unfilled.
                int ni = i + (d == 0) - (d == 1), nj = j + (d == 2) - (d == 3);
                if (ni >= 0 && nj >= 0 && ni < w && nj < h && isSolid(image, x + ni, y + nj)) near = true;
            }
            if (near) mark[size_t(j) * w + i] = 1;
        }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (mark[size_t(j) * w + i]) setPixel(image, x + i, y + j, colour);
}

// Lightens solid pixels on a top or left edge toward white by light, and darkens those on a bottom
// or right edge by dark. For example, light 0.3 moves 30% toward white and dark 0.2 leaves 80%.
void bevelSolid(Image& image, int x, int y, int w, int h, float light, float dark) {
    std::vector<float> change(size_t(w) * h, 0.0f);
    auto in = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && isSolid(image, x + i, y + j); };
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (!in(i, j)) continue;
            // A pixel open on both sides, such as a one-pixel stroke, takes the light change
            // because this test comes first. Cells outside the rectangle count as empty.
            if (!in(i - 1, j) || !in(i, j - 1)) change[size_t(j) * w + i] = light;
            else if (!in(i + 1, j) || !in(i, j + 1)) change[size_t(j) * w + i] = -dark;
        }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            float k = change[size_t(j) * w + i];
            if (k == 0) continue;
            Rgb p = getPixel(image, x + i, y + j);
            setPixel(image, x + i, y + j, k > 0 ? mix(p, rgb(255, 255, 255), k) : scale(p, 1.0f + k));
        }
}

// Copies only src's solid pixels, opaque and clipped at dst's edges, so the transparent parts of
// src leave dst untouched.
void blit(Image& dst, const Image& src, int x, int y) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i)
            if (isSolid(src, i, j)) setPixel(dst, x + i, y + j, getPixel(src, i, j));
}

// The checkerboard follows absolute coordinates, so neighbouring panels keep one continuous
// pattern.
void ditherPanel(Image& image, int x, int y, int w, int h, Rgb colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (((i + j) & 1) == 0) setPixel(image, i, j, colour);
}

// ---------------------------------------------------------------------------
// The 5 x 7 font.

namespace {

// Seven row strings of five characters, where '#' is lit.
struct Glyph {
    char c;
    const char* rows[7];
};

const Glyph FONT[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

// Case-sensitive linear search. Characters not in the table, including lowercase letters other
// than 'x', fall back to the last entry, the blank space.
const Glyph* findGlyph(char c) {
    for (const Glyph& g : FONT)
        if (g.c == c) return &g;
    return &FONT[sizeof(FONT) / sizeof(FONT[0]) - 1];
}

bool glyphOn(const Glyph* g, int col, int row) {
    // Anything outside the 5 x 7 cell reads as off, so spacing gaps between letters draw nothing.
    if (col < 0 || col > 4 || row < 0 || row > 6) return false;
    return g->rows[row][col] == '#';
}

}  // namespace

bool fontPixel(char c, int col, int row) { return glyphOn(findGlyph(c), col, row); }

// Each character takes 5 + spacing units of height / 7, scaled by widthScale, minus the trailing
// spacing. "AB" at height 14, spacing 1 and widthScale 1 gives 2 * (2 * 6 - 1) = 22.
float textWidth(const std::string& text, float height, const TextStyle& style) {
    if (text.empty()) return 0;
    float unit = height / 7.0f;
    return unit * style.widthScale * (text.size() * (5.0f + style.spacing) - style.spacing);
}

void drawText(Image& image, float x, float y, float height, const std::string& text, const TextStyle& style) {
    float unit = height / 7.0f;
    float unitX = unit * style.widthScale;
    float advance = unitX * (5.0f + style.spacing);
    // The work area covers the text, the outline on each side and a small margin, and starts one
    // pixel before the outline.
    int w = int(std::ceil(textWidth(text, height, style) + 2 * style.outlineWidth + 4));
    int h = int(std::ceil(height + 2 * style.outlineWidth + 4));
    int ox = int(std::floor(x - style.outlineWidth - 1));
    int oy = int(std::floor(y - style.outlineWidth - 1));
    // Coverage of the letters, 4 x 4 samples a pixel.
    std::vector<float> cover(size_t(w) * h, 0.0f);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    float px = ox + i + (sx + 0.5f) / 4.0f - x;
                    float py = oy + j + (sy + 0.5f) / 4.0f - y;
                    // Subsamples left of, above or below the text are empty.
                    if (px < 0 || py < 0 || py >= height) continue;
                    // The character index comes from the advance. A column of 5 or more in lx
                    // lands in the spacing gap, which glyphOn reports as off.
                    int index = int(px / advance);
                    if (index >= int(text.size())) continue;
                    float lx = (px - index * advance) / unitX;
                    int col = int(lx), row = int(py / unit);
                    if (glyphOn(findGlyph(text[index]), col, row)) ++hits;
                }
            cover[size_t(j) * w + i] = hits / 16.0f;
        }
    // Outline: any pixel near covered ones.
    int reach = int(std::ceil(style.outlineWidth));
    auto coverAt = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= w || j >= h) return 0.0f;
        return cover[size_t(j) * w + i];
    };
    // Layers paint in the order shadow, outline, fill, each over the last.
    if (style.shadow) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (coverAt(i - 2, j - 2) > 0.3f) setPixel(image, ox + i, oy + j, scale(style.outline, 0.8f));
    }
    // A pixel takes the outline colour when coverage over 0.25 lies within a disc of radius
    // outlineWidth, with 0.5 slack on the squared distance. This includes pixels under the
    // letters, which the fill covers next. With outlineWidth 0, only the covered pixels themselves
    // qualify.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            float near = 0;
            for (int dj = -reach; dj <= reach; ++dj)
                for (int di = -reach; di <= reach; ++di)
                    if (di * di + dj * dj <= style.outlineWidth * style.outlineWidth + 0.5f)
                        near = std::max(near, coverAt(i + di, j + dj));
            if (near > 0.25f) setPixel(image, ox + i, oy + j, style.outline);
        }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            float c = coverAt(i, j);
            if (c <= 0) continue;
            // The gradient spans the text height from y, not the work area, so the margins clamp
            // to the top and bottom colours.
            float t = std::clamp((oy + j + 0.5f - y) / height, 0.0f, 1.0f);
            Rgb fill = mix(style.top, style.bottom, t);
            // Partly covered edge pixels blend with the outline painted under them.
            blendPixel(image, ox + i, oy + j, fill, c);
        }
}

void drawTextCentered(Image& image, float centreX, float y, float height, const std::string& text,
                      const TextStyle& style) {
    drawText(image, centreX - textWidth(text, height, style) * 0.5f, y, height, text, style);
}

// ---------------------------------------------------------------------------
// The bold 8 x 10 font of the menus, the HUD and the digit sheets.

namespace {

// Ten row strings per glyph. Each glyph's width is the length of its rows.
struct BoldGlyph {
    char c;
    const char* rows[10];
};

const BoldGlyph BOLD_FONT[] = {
    {'0', {".######.", "########", "##....##", "##...###", "##..####", "####..##", "###...##", "##....##", "########", ".######."}},
    {'1', {"...##...", "..###...", ".####...", "...##...", "...##...", "...##...", "...##...", "...##...", ".######.", ".######."}},
    {'2', {".######.", "########", "......##", "......##", ".#######", "#######.", "##......", "##......", "########", "########"}},
    {'3', {".######.", "########", "......##", "......##", "..######", "..######", "......##", "......##", "########", ".######."}},
    {'4', {"##....##", "##....##", "##....##", "##....##", "########", ".#######", "......##", "......##", "......##", "......##"}},
    {'5', {"########", "########", "##......", "##......", "#######.", "########", "......##", "......##", "########", ".######."}},
    {'6', {".######.", "#######.", "##......", "##......", "#######.", "########", "##....##", "##....##", "########", ".######."}},
    {'7', {"########", "########", "......##", "......##", ".....##.", "....##..", "...##...", "...##...", "...##...", "...##..."}},
    {'8', {".######.", "########", "##....##", "##....##", ".######.", ".######.", "##....##", "##....##", "########", ".######."}},
    {'9', {".######.", "########", "##....##", "##....##", "########", ".#######", "......##", "......##", ".#######", ".######."}},
    {'A', {".######.", "########", "##....##", "##....##", "########", "########", "##....##", "##....##", "##....##", "##....##"}},
    {'B', {"#######.", "########", "##....##", "##....##", "#######.", "#######.", "##....##", "##....##", "########", "#######."}},
    {'C', {".######.", "########", "##......", "##......", "##......", "##......", "##......", "##......", "########", ".######."}},
    {'D', {"#######.", "########", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "########", "#######."}},
    {'E', {"########", "########", "##......", "##......", "######..", "######..", "##......", "##......", "########", "########"}},
    {'F', {"########", "########", "##......", "##......", "######..", "######..", "##......", "##......", "##......", "##......"}},
    {'G', {".######.", "########", "##......", "##......", "##..####", "##..####", "##....##", "##....##", "########", ".######."}},
    {'H', {"##....##", "##....##", "##....##", "##....##", "########", "########", "##....##", "##....##", "##....##", "##....##"}},
    {'I', {"######", "######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "######", "######"}},
    {'J', {"....####", "....####", "......##", "......##", "......##", "......##", "##....##", "##....##", "########", ".######."}},
    {'K', {"##....##", "##...##.", "##..##..", "##.##...", "#####...", "#####...", "##.##...", "##..##..", "##...##.", "##....##"}},
    {'L', {"##......", "##......", "##......", "##......", "##......", "##......", "##......", "##......", "########", "########"}},
    {'M', {"##....##", "###..###", "########", "##.##.##", "##.##.##", "##....##", "##....##", "##....##", "##....##", "##....##"}},
    {'N', {"##....##", "###...##", "####..##", "####..##", "##.##.##", "##.##.##", "##..####", "##..####", "##...###", "##....##"}},
    {'O', {".######.", "########", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "########", ".######."}},
    {'P', {"#######.", "########", "##....##", "##....##", "########", "#######.", "##......", "##......", "##......", "##......"}},
    {'Q', {".######.", "########", "##....##", "##....##", "##....##", "##....##", "##.##.##", "##..###.", "#######.", ".####.##"}},
    {'R', {"#######.", "########", "##....##", "##....##", "########", "#######.", "##..##..", "##...##.", "##....##", "##....##"}},
    {'S', {".#######", "########", "##......", "##......", "#######.", ".#######", "......##", "......##", "########", "#######."}},
    {'T', {"########", "########", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...", "...##..."}},
    {'U', {"##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "########", ".######."}},
    {'V', {"##....##", "##....##", "##....##", "##....##", "##....##", "##....##", ".##..##.", ".##..##.", "..####..", "...##..."}},
    {'W', {"##....##", "##....##", "##....##", "##....##", "##.##.##", "##.##.##", "########", "########", "###..###", "##....##"}},
    {'X', {"##....##", "##....##", ".##..##.", "..####..", "...##...", "...##...", "..####..", ".##..##.", "##....##", "##....##"}},
    {'Y', {"##....##", "##....##", "##....##", ".##..##.", "..####..", "...##...", "...##...", "...##...", "...##...", "...##..."}},
    {'Z', {"########", "########", ".....##.", "....##..", "...##...", "..##....", ".##.....", "##......", "########", "########"}},
    {'.', {"..", "..", "..", "..", "..", "..", "..", "..", "##", "##"}},
    {',', {"...", "...", "...", "...", "...", "...", "...", ".##", ".##", "##."}},
    {':', {"..", "..", "##", "##", "..", "..", "##", "##", "..", ".."}},
    {'-', {"......", "......", "......", "......", "######", "######", "......", "......", "......", "......"}},
    {'!', {"##", "##", "##", "##", "##", "##", "##", "..", "##", "##"}},
    {'\'', {"##", "##", "#.", "..", "..", "..", "..", "..", "..", ".."}},
    {'/', {"......##", ".....##.", ".....##.", "....##..", "...##...", "...##...", "..##....", ".##.....", ".##.....", "##......"}},
    {'<', {"....##", "...##.", "..##..", ".##...", "##....", "##....", ".##...", "..##..", "...##.", "....##"}},
    {'>', {"##....", ".##...", "..##..", "...##.", "....##", "....##", "...##.", "..##..", ".##...", "##...."}},
    {' ', {"....", "....", "....", "....", "....", "....", "....", "....", "....", "...."}},
};

// Unknown characters fall back to the last entry, the four-column space.
const BoldGlyph* findBoldGlyph(char c) {
    for (const BoldGlyph& g : BOLD_FONT)
        if (g.c == c) return &g;
    return &BOLD_FONT[sizeof(BOLD_FONT) / sizeof(BOLD_FONT[0]) - 1];
}

// The width is read from the first row only, so boldOn assumes every row is that long.
int boldGlyphWidth(const BoldGlyph* g) { return int(std::strlen(g->rows[0])); }

bool boldOn(const BoldGlyph* g, int col, int row) {
    if (row < 0 || row > 9 || col < 0 || col >= boldGlyphWidth(g)) return false;
    return g->rows[row][col] == '#';
}

// The glyph's shape at zoom 1, 2 or 3. Doubling rounds the steps of
// diagonal strokes (the Scale2x rule); trebling repeats pixels.
bool boldZoomedOn(const BoldGlyph* g, int zoom, int x, int y) {
    if (x < 0 || y < 0) return false;
    // Any zoom other than 2, including 1 and 3, repeats each source pixel zoom times.
    if (zoom != 2) return boldOn(g, x / zoom, y / zoom);
    // At zoom 2 each source pixel splits into four quarters. Each quarter compares the vertical
    // and horizontal neighbours on its own side with those on the far side.
    int col = x / 2, row = y / 2;
    bool here = boldOn(g, col, row);
    bool top = y % 2 == 0, west = x % 2 == 0;
    bool vertical = boldOn(g, col, top ? row - 1 : row + 1), horizontal = boldOn(g, west ? col - 1 : col + 1, row);
    bool vertical2 = boldOn(g, col, top ? row + 1 : row - 1), horizontal2 = boldOn(g, west ? col + 1 : col - 1, row);
    // When both near neighbours agree and each differs from its far counterpart, the quarter
    // copies them, which fills or cuts the corner of a staircase step. Otherwise it keeps the
    // source pixel.
    if (vertical == horizontal && vertical != vertical2 && horizontal != horizontal2) return vertical;
    return here;
}

}  // namespace

// Sums the glyph widths plus a one-column gap between characters, all times zoom. "10" at zoom 2
// gives (8 + 1) * 2 + 8 * 2 = 34.
int boldTextWidth(const std::string& text, int zoom) {
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) width += (boldGlyphWidth(findBoldGlyph(text[i])) + (i + 1 < text.size())) * zoom;
    return width;
}

void drawBoldText(Image& image, int x, int y, int zoom, const std::string& text, const BoldStyle& style) {
    int w = boldTextWidth(text, zoom), h = 10 * zoom;
    // The whole string is rasterised into a mask first, so the edge and shadow passes can test
    // neighbours across glyph boundaries.
    std::vector<uint8_t> mask(size_t(w) * h, 0);
    int at = 0;
    for (char c : text) {
        const BoldGlyph* g = findBoldGlyph(c);
        int gw = boldGlyphWidth(g) * zoom;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < gw; ++i)
                if (boldZoomedOn(g, zoom, i, j)) mask[size_t(j) * w + at + i] = 1;
        // Each glyph is followed by a gap of zoom pixels, matching boldTextWidth.
        at += gw + zoom;
    }
    auto on = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && mask[size_t(j) * w + i]; };
    // style.outline is a radius in pixels. The +1 slack on the squared distance lets radius 1
    // include the diagonals, since 1 + 1 <= 2.
    int reach = style.outline;
    auto near = [&](int i, int j) {
        for (int dj = -reach; dj <= reach; ++dj)
            for (int di = -reach; di <= reach; ++di)
                if (di * di + dj * dj <= reach * reach + 1 && on(i + di, j + dj)) return true;
        return false;
    };
    int s = style.shadow;
    // The area grows by the radius on every side and by the shadow offset on the right and bottom.
    // The edge wins over the shadow, and the shadow is the edge colour at half brightness around
    // the shifted mask. The edge also covers the glyph pixels, which the fill paints over next.
    for (int j = -reach; j < h + reach + s; ++j)
        for (int i = -reach; i < w + reach + s; ++i) {
            if (near(i, j)) setPixel(image, x + i, y + j, style.edge);
            else if (s > 0 && near(i - s, j - s)) setPixel(image, x + i, y + j, scale(style.edge, 0.5f));
        }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (!on(i, j)) continue;
            // The fill gradient runs down the glyph height. Pixels with nothing above move 55%
            // toward white and those with nothing below drop to 80%; a one-pixel-tall stroke gets
            // only the lightening.
            Rgb c = mix(style.top, style.bottom, (j + 0.5f) / h);
            if (!on(i, j - 1)) c = mix(c, rgb(255, 255, 255), 0.55f);
            else if (!on(i, j + 1)) c = scale(c, 0.8f);
            setPixel(image, x + i, y + j, c);
        }
}

void drawBoldTextCentered(Image& image, int centreX, int y, int zoom, const std::string& text, const BoldStyle& style) {
    // Half the width rounds down, so a 35-pixel text starts at centreX - 17 and centreX is its
    // middle column.
    drawBoldText(image, centreX - boldTextWidth(text, zoom) / 2, y, zoom, text, style);
}

// ---------------------------------------------------------------------------

namespace {

// Rounds to the nearest integer and clamps to 0..255, so out-of-range values from scale or mix
// saturate.
uint8_t channel(float v) { return uint8_t(std::clamp(int(std::lround(v)), 0, 255)); }

}  // namespace

bool writeBmp(const std::string& path, const Image& image) {
    // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, padded to 16.
    int rowBytes = (image.width * 3 + 3) & ~3;
    uint32_t dataSize = uint32_t(rowBytes) * image.height;
    std::vector<uint8_t> out;
    out.reserve(54 + dataSize);
    // The 14-byte file header and the 40-byte info header make 54 bytes, which is also the offset
    // of the pixel data.
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + dataSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, uint32_t(image.width));
    // A positive height means the rows are stored bottom-up, which is why the loop below starts
    // from the last row.
    put32(out, uint32_t(image.height));
    put16(out, 1);
    // 24 bits per pixel with compression 0 means uncompressed rows and no palette.
    put16(out, 24);
    put32(out, 0);
    put32(out, dataSize);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            size_t i = size_t(y) * image.width + x;
            uint8_t r = 0, g = 0, b = 0;
            // Non-solid pixels are written as pure black. A solid pixel that rounds to pure black
            // is raised to 1, 1, 1, so black in the file only ever marks transparency.
            if (image.solid[i]) {
                r = channel(image.pixels[i].r);
                g = channel(image.pixels[i].g);
                b = channel(image.pixels[i].b);
                if (r == 0 && g == 0 && b == 0) r = g = b = 1;
            }
            // BMP pixels are stored blue, green, red.
            out.push_back(b);
            out.push_back(g);
            out.push_back(r);
        }
        for (int pad = image.width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    // Any open or write failure comes back as false.
    return writeFile(path, out);
}

// ---------------------------------------------------------------------------

uint32_t Random::next() {
    // Xor-shifts the state, then returns the upper 32 bits of the state times the multiplier. The
    // same starting state always gives the same sequence.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return uint32_t((state * 0x2545F4914F6CDD1Dull) >> 32);
}

// The top 24 bits divided by 2^24 give [0, 1); the largest result is 16777215 / 16777216.
float Random::unit() { return (next() >> 8) / 16777216.0f; }

// Uniform in [lo, hi), so hi itself is never returned.
float Random::range(float lo, float hi) { return lo + (hi - lo) * unit(); }

// Picks from 0..n-1 by modulo. When n <= 0 it returns 0 without advancing the state, so later
// draws are not shifted.
int Random::upTo(int n) { return n <= 0 ? 0 : int(next() % uint32_t(n)); }

float hashNoise(int x, int y, uint32_t seed) {
    // Hashes the lattice point and seed. The same inputs always give the same value.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits scaled to [0, 1).
    return (h & 0xFFFFFF) / 16777216.0f;
}

// Smooth value noise that repeats every period cells in both axes. period must be positive because
// it is used as a divisor.
float tileNoise(float x, float y, int period, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    // The smoothstep fade keeps 0, 0.5 and 1 but bends the rest, e.g. 0.25 becomes 0.15625, so
    // cell edges have no visible crease.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) {
        // Wraps negative cells too: i = -1 with period 4 gives ((-1 % 4) + 4) % 4 = 3.
        return hashNoise(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    // Blends the four corner values bilinearly with the faded weights, so the result stays in [0,
    // 1).
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Each octave doubles the frequency and the period, so the sum still repeats over the same span,
// and halves the weight. Each octave also shifts the seed by 101 so the layers differ. Dividing by
// the total weight keeps the result in [0, 1): 3 octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one
// octave is needed, since the sum is divided by total.
float fractalTileNoise(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0, amp = 1, total = 0;
    int p = period;
    float fx = x, fy = y;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * tileNoise(fx, fy, p, seed + o * 101);
        total += amp;
        amp *= 0.5f;
        fx *= 2;
        fy *= 2;
        p *= 2;
    }
    return sum / total;
}
