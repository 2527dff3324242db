// Pictures for the Data folder: a plain RGB canvas, a few drawing helpers and
// a 24-bit BMP writer. Pure black is the transparent colour of the game, so
// every dark pixel that must show is lifted to at least (1, 1, 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb rgb(float r, float g, float b) { return Rgb{r, g, b}; }
Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb a, float k);
Rgb hex(uint32_t value);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    std::vector<uint8_t> solid;  // 1 where something is drawn; 0 stays transparent
};

Image makeImage(int width, int height);
void setPixel(Image& image, int x, int y, Rgb colour);
void blendPixel(Image& image, int x, int y, Rgb colour, float alpha);
Rgb getPixel(const Image& image, int x, int y);
bool isSolid(const Image& image, int x, int y);
void fillRect(Image& image, int x, int y, int w, int h, Rgb colour);
void frameRect(Image& image, int x, int y, int w, int h, Rgb colour);
void verticalGradient(Image& image, int x, int y, int w, int h, Rgb top, Rgb bottom);
void fillCircle(Image& image, float cx, float cy, float radius, Rgb colour);
void glowCircle(Image& image, float cx, float cy, float radius, Rgb colour, float strength);
void drawLine(Image& image, float x0, float y0, float x1, float y1, float width, Rgb colour);
struct Point {
    float x, y;
};
void fillPolygon(Image& image, const std::vector<Point>& points, Rgb colour);
// Dark outline around everything solid within the box, one pixel wide.
void outlineSolid(Image& image, int x, int y, int w, int h, Rgb colour);
// Lights solid pixels whose upper-left neighbour is empty and darkens those
// whose lower-right neighbour is, so flat shapes read as raised.
void bevelSolid(Image& image, int x, int y, int w, int h, float light, float dark);
// Copies src onto dst at (x, y), skipping src's transparent pixels.
void blit(Image& dst, const Image& src, int x, int y);
// A checker of `colour` over the transparent background: reads as a
// see-through panel in a game that only knows one transparent colour.
void ditherPanel(Image& image, int x, int y, int w, int h, Rgb colour);

// Text from the game's own 5 x 7 pixel font, drawn `height` pixels high for
// the seven rows, filled with a top-to-bottom gradient and a dark outline.
struct TextStyle {
    Rgb top = rgb(255, 255, 255);
    Rgb bottom = rgb(180, 200, 255);
    Rgb outline = rgb(8, 10, 30);
    float outlineWidth = 1.0f;
    float spacing = 1.0f;  // in font pixels
    float widthScale = 1.0f;  // wider or narrower letters than the 5 x 7 grid
    bool shadow = true;
};
float textWidth(const std::string& text, float height, const TextStyle& style);
void drawText(Image& image, float x, float y, float height, const std::string& text, const TextStyle& style);
void drawTextCentered(Image& image, float centreX, float y, float height, const std::string& text,
                      const TextStyle& style);

// Text from the game's bold 8 x 10 pixel font at a whole-number zoom, so
// every stroke lands on whole pixels: a gradient fill with a lit top edge,
// a dark edge `outline` pixels wide and an optional drop shadow.
struct BoldStyle {
    Rgb top = rgb(255, 255, 255);
    Rgb bottom = rgb(170, 200, 255);
    Rgb edge = rgb(6, 8, 30);
    int outline = 1;
    int shadow = 0;  // pixels down and right
};
int boldTextWidth(const std::string& text, int zoom);
void drawBoldText(Image& image, int x, int y, int zoom, const std::string& text, const BoldStyle& style);
void drawBoldTextCentered(Image& image, int centreX, int y, int zoom, const std::string& text, const BoldStyle& style);

// Whether the 5 x 7 font sets pixel (col, row) of character c.
bool fontPixel(char c, int col, int row);

// Writes the canvas as a bottom-up 24-bit BMP; unsolid pixels become (0, 0, 0)
// and solid ones never do.
bool writeBmp(const std::string& path, const Image& image);

// Deterministic noise and randomness, the same on every run.
struct Random {
    uint64_t state;
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    uint32_t next();
    float unit();                  // 0 <= x < 1
    float range(float lo, float hi);
    int upTo(int n);               // 0 .. n - 1
};
float hashNoise(int x, int y, uint32_t seed);           // 0 .. 1, one value per lattice point
float tileNoise(float x, float y, int period, uint32_t seed);  // smooth, wraps every `period`
float fractalTileNoise(float x, float y, int period, int octaves, uint32_t seed);
