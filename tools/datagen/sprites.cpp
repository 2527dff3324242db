// The character sheet (ship, fifteen enemy kinds, items, chain link, the mark
// of a destroyed weak point), the explosion, the digit sheets, the barrier
// orb and the bullet.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen.h"
#include "image.h"

namespace {

// Draws the sprite pictures procedurally and saves them as BMP files. characterSheet lays out
// 32×32 cells five to a row: the ship, enemy kinds 1–15, two item capsules, a chain link and the
// mark of a destroyed weak point. Most cells follow one order: fill flat polygons, call finishCell
// to bevel and outline them, then add lamps, canopies and eyes afterwards, so those stay unshaded.
// The explosion frames, digit sheets and orbs are coloured pixel by pixel from distance to a
// centre, mixed with noise. writeSpritePictures renders and writes all six files and reports
// whether every write succeeded.
const float PI = 3.14159265f;
// The shared dark outline colour for cells, the chain link, the weak-point mark and the
// small-digit icons.
const Rgb OUTLINE = rgb(10, 8, 22);

// Approximates an ellipse with steps vertices, starting at the rightmost point, for use with
// fillPolygon.
std::vector<Point> ellipse(float cx, float cy, float rx, float ry, int steps = 40) {
    std::vector<Point> points;
    for (int i = 0; i < steps; ++i) {
        float a = 2 * PI * i / steps;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return points;
}

std::vector<Point> moved(std::vector<Point> points, float ox, float oy) {
    for (Point& p : points) {
        p.x += ox;
        p.y += oy;
    }
    return points;
}

// A polygon and its mirror image about x = 16 of the cell.
void mirrored(Image& image, float ox, float oy, std::vector<Point> half, Rgb colour) {
    fillPolygon(image, moved(half, ox, oy), colour);
    // half is already a copy, so flipping it in place is harmless. For example, (3,26) becomes
    // (29,26).
    for (Point& p : half) p.x = 32 - p.x;
    fillPolygon(image, moved(half, ox, oy), colour);
}

// Shades a whole sprite cell: flat shapes get a light top-left rim, a dark
// bottom-right rim and a one-pixel outline.
void finishCell(Image& image, int ox, int oy) {
    // Both passes cover the whole cell, so everything drawn before this call is shaded, and
    // anything drawn after it stays flat.
    bevelSolid(image, ox, oy, 32, 32, 0.45f, 0.35f);
    outlineSolid(image, ox, oy, 32, 32, OUTLINE);
}

void lamp(Image& image, float x, float y, float r, Rgb colour) {
    fillCircle(image, x, y, r, colour);
    // A highlight 0.45 of the radius, shifted up-left by 0.3 of the radius and 70% of the way to
    // white. For r = 2 it has radius 0.9 at (x-0.6, y-0.6).
    fillCircle(image, x - r * 0.3f, y - r * 0.3f, r * 0.45f, mix(colour, rgb(255, 255, 255), 0.7f));
}

// Cell 0: the player's ship, nose up.
void drawShip(Image& image, int ox, int oy) {
    // Later fills cover earlier ones: wings first, then the fuselage over them, then the side
    // intakes.
    mirrored(image, ox, oy, {{16, 20}, {3, 26}, {2, 29}, {11, 28}, {16, 25}}, rgb(60, 110, 210));
    mirrored(image, ox, oy, {{16, 2}, {12, 12}, {10, 24}, {12, 30}, {16, 30}}, rgb(200, 215, 235));
    mirrored(image, ox, oy, {{11, 16}, {7, 19}, {7, 27}, {10, 27}}, rgb(150, 165, 190));
    finishCell(image, ox, oy);
    // The canopy is drawn after finishCell, so it gets no bevel or outline.
    fillPolygon(image, moved(ellipse(16, 12, 2.6f, 5.0f), ox, oy), rgb(60, 220, 255));
    fillCircle(image, ox + 15.2f, oy + 10.5f, 1.2f, rgb(230, 255, 255));
    // Three 2×2 exhaust glows on the bottom two rows.
    fillRect(image, ox + 9, oy + 30, 2, 2, rgb(255, 180, 60));
    fillRect(image, ox + 21, oy + 30, 2, 2, rgb(255, 180, 60));
    fillRect(image, ox + 15, oy + 30, 2, 2, rgb(255, 240, 150));
    // Single red and green pixels near the two wingtips.
    setPixel(image, ox + 3, oy + 28, rgb(255, 60, 60));
    setPixel(image, ox + 28, oy + 28, rgb(60, 255, 120));
}

// Per-kind colours: hull for the main body, trim for secondary parts and light for the lamps.
struct Palette {
    Rgb hull, trim, light;
};

void enemy(Image& image, int kind, int ox, int oy) {
    // Indexed by kind. Entry 0 is empty because cell 0 holds the ship, and characterSheet only
    // passes kinds 1–15.
    const Palette palettes[16] = {
        {}, {rgb(170, 60, 60), rgb(230, 140, 90), rgb(255, 230, 90)},
        {rgb(60, 140, 90), rgb(150, 210, 120), rgb(255, 80, 80)},
        {rgb(150, 90, 180), rgb(210, 160, 240), rgb(120, 255, 230)},
        {rgb(55, 60, 80), rgb(220, 228, 240), rgb(255, 60, 40)},
        {rgb(200, 150, 40), rgb(250, 220, 120), rgb(80, 200, 255)},
        {rgb(50, 120, 170), rgb(130, 200, 230), rgb(255, 220, 80)},
        {rgb(130, 70, 40), rgb(200, 140, 80), rgb(120, 255, 120)},
        {rgb(170, 40, 110), rgb(240, 120, 180), rgb(255, 255, 160)},
        {rgb(210, 95, 35), rgb(250, 170, 90), rgb(255, 245, 150)},
        {rgb(180, 180, 190), rgb(240, 240, 250), rgb(255, 60, 120)},
        {rgb(90, 60, 150), rgb(150, 130, 230), rgb(255, 200, 60)},
        {rgb(40, 120, 60), rgb(110, 190, 100), rgb(255, 90, 200)},
        {rgb(150, 110, 60), rgb(220, 190, 120), rgb(90, 230, 255)},
        {rgb(120, 30, 40), rgb(200, 80, 90), rgb(255, 240, 120)},
        {rgb(30, 140, 140), rgb(130, 230, 215), rgb(255, 110, 60)},
    };
    const Palette& p = palettes[kind];
    switch (kind) {
    case 1:  // saucer
        fillPolygon(image, moved(ellipse(16, 17, 14, 7), ox, oy), p.hull);
        fillPolygon(image, moved(ellipse(16, 14, 7, 6), ox, oy), p.trim);
        finishCell(image, ox, oy);
        // Five lamps along the rim at x = 6, 11, 16, 21 and 26.
        for (int i = 0; i < 5; ++i) lamp(image, ox + 6 + 5 * i, oy + 19, 1.2f, p.light);
        lamp(image, ox + 16, oy + 13, 2.5f, rgb(120, 220, 255));
        break;
    case 2:  // delta fighter, nose down
        mirrored(image, ox, oy, {{16, 30}, {2, 6}, {6, 4}, {16, 12}}, p.hull);
        mirrored(image, ox, oy, {{16, 28}, {12, 10}, {13, 3}, {16, 2}}, p.trim);
        finishCell(image, ox, oy);
        lamp(image, ox + 16, oy + 18, 2.2f, p.light);
        fillRect(image, ox + 12, oy + 1, 2, 2, rgb(255, 200, 80));
        fillRect(image, ox + 18, oy + 1, 2, 2, rgb(255, 200, 80));
        break;
    case 3:  // crab with pincers
        fillPolygon(image, moved(ellipse(16, 14, 9, 8), ox, oy), p.hull);
        mirrored(image, ox, oy, {{8, 16}, {3, 22}, {4, 30}, {8, 26}, {7, 22}, {11, 19}}, p.trim);
        mirrored(image, ox, oy, {{10, 8}, {4, 4}, {3, 7}, {9, 11}}, p.trim);
        finishCell(image, ox, oy);
        lamp(image, ox + 12.5f, oy + 17, 1.8f, p.light);
        lamp(image, ox + 19.5f, oy + 17, 1.8f, p.light);
        break;
    case 4: {  // spiked mine
        std::vector<Point> star;
        // Sixteen vertices alternate between radius 14.5 (even i) and 9 (odd i), giving eight
        // spikes.
        for (int i = 0; i < 16; ++i) {
            float a = 2 * PI * i / 16;
            float r = i % 2 ? 9.0f : 14.5f;
            star.push_back({16 + r * std::cos(a), 16 + r * std::sin(a)});
        }
        fillPolygon(image, moved(star, ox, oy), p.trim);
        // The hull disc covers the star's inner part, so only the spikes show trim.
        fillPolygon(image, moved(ellipse(16, 16, 9, 9), ox, oy), p.hull);
        finishCell(image, ox, oy);
        lamp(image, ox + 16, oy + 16, 3.5f, p.light);
        break;
    }
    case 5:  // diamond drone with an eye
        fillPolygon(image, moved({{16, 1}, {30, 16}, {16, 31}, {2, 16}}, ox, oy), p.hull);
        fillPolygon(image, moved({{16, 7}, {24, 16}, {16, 25}, {8, 16}}, ox, oy), p.trim);
        finishCell(image, ox, oy);
        fillPolygon(image, moved(ellipse(16, 16, 5, 3.2f), ox, oy), rgb(20, 20, 40));
        lamp(image, ox + 16, oy + 16, 2.4f, p.light);
        break;
    case 6: {  // ring with a core
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
                // Uses pixel-centre distance and keeps only the band between radius 8.5 and 14.5.
                if (d < 14.5f && d > 8.5f) setPixel(image, ox + x, oy + y, p.hull);
            }
        // A vertical bar crosses the ring's hole and joins the core.
        fillPolygon(image, moved({{14, 3}, {18, 3}, {18, 29}, {14, 29}}, ox, oy), p.trim);
        fillPolygon(image, moved(ellipse(16, 16, 5.5f, 5.5f), ox, oy), p.trim);
        finishCell(image, ox, oy);
        lamp(image, ox + 16, oy + 16, 3, p.light);
        break;
    }
    case 7:  // beetle
        mirrored(image, ox, oy, {{8, 10}, {2, 8}, {2, 11}, {8, 13}}, p.trim);
        mirrored(image, ox, oy, {{8, 17}, {1, 18}, {2, 21}, {8, 20}}, p.trim);
        mirrored(image, ox, oy, {{9, 23}, {4, 28}, {6, 29}, {10, 25}}, p.trim);
        // The legs are drawn first, so the body covers their inner ends.
        fillPolygon(image, moved(ellipse(16, 15, 8, 12), ox, oy), p.hull);
        fillPolygon(image, moved(ellipse(16, 26, 5, 4), ox, oy), p.trim);
        finishCell(image, ox, oy);
        // A seam down the back at half the hull's brightness, drawn after shading.
        drawLine(image, ox + 16, oy + 4, ox + 16, oy + 22, 1, scale(p.hull, 0.5f));
        lamp(image, ox + 13.5f, oy + 27, 1.3f, p.light);
        lamp(image, ox + 18.5f, oy + 27, 1.3f, p.light);
        break;
    case 8:  // twin pods
        fillPolygon(image, moved({{7, 14}, {25, 14}, {25, 18}, {7, 18}}, ox, oy), p.trim);
        fillPolygon(image, moved(ellipse(7, 16, 5.5f, 12), ox, oy), p.hull);
        fillPolygon(image, moved(ellipse(25, 16, 5.5f, 12), ox, oy), p.hull);
        fillPolygon(image, moved(ellipse(16, 16, 4, 4), ox, oy), p.trim);
        finishCell(image, ox, oy);
        lamp(image, ox + 7, oy + 25, 2, p.light);
        lamp(image, ox + 25, oy + 25, 2, p.light);
        lamp(image, ox + 16, oy + 16, 1.8f, rgb(255, 255, 255));
        break;
    case 9:  // swept interceptor diving nose down, its engine glowing at the top
        mirrored(image, ox, oy, {{16, 24}, {3, 12}, {1, 4}, {6, 6}, {16, 14}}, p.hull);
        mirrored(image, ox, oy, {{16, 1}, {13, 12}, {13, 28}, {16, 31}}, p.trim);
        finishCell(image, ox, oy);
        // The glowing engine near the top, left unshaded.
        fillPolygon(image, moved(ellipse(16, 8, 2, 4), ox, oy), p.light);
        lamp(image, ox + 16, oy + 22, 1.6f, rgb(255, 60, 60));
        break;
    case 10: {  // spinner
        std::vector<Point> blade;
        for (int arm = 0; arm < 4; ++arm) {
            // Each arm is the same blade rotated by a further 90°.
            float a = PI / 2 * arm;
            std::vector<Point> b = {{0, -3}, {14.5f, -4}, {10, 3}, {0, 3}};
            for (Point& q : b) {
                // A standard 2D rotation of the blade, which points along +x, followed by a move
                // to the cell centre.
                float x = q.x * std::cos(a) - q.y * std::sin(a), y = q.x * std::sin(a) + q.y * std::cos(a);
                q = {16 + x, 16 + y};
            }
            // Arms 0 and 2 are trim, arms 1 and 3 hull.
            fillPolygon(image, moved(b, ox, oy), arm % 2 ? p.hull : p.trim);
        }
        fillPolygon(image, moved(ellipse(16, 16, 6, 6), ox, oy), p.hull);
        finishCell(image, ox, oy);
        lamp(image, ox + 16, oy + 16, 3, p.light);
        break;
    }
    case 11: {  // hex drone
        // The 30° offset puts vertices at 90° and 270°, so the hexagon points up and down.
        auto hexagon = [](float radius) {
            std::vector<Point> points;
            for (int i = 0; i < 6; ++i)
                points.push_back({16 + radius * std::cos(PI / 3 * i + PI / 6), 16 + radius * std::sin(PI / 3 * i + PI / 6)});
            return points;
        };
        fillPolygon(image, moved(hexagon(14), ox, oy), p.hull);
        fillPolygon(image, moved(hexagon(8), ox, oy), p.trim);
        finishCell(image, ox, oy);
        // Six lamps at the same angles as the vertices, at radius 11, between the inner (8) and
        // outer (14) hexagons.
        for (int i = 0; i < 6; ++i)
            lamp(image, ox + 16 + 11 * std::cos(PI / 3 * i + PI / 6), oy + 16 + 11 * std::sin(PI / 3 * i + PI / 6),
                 1.1f, p.light);
        lamp(image, ox + 16, oy + 16, 2.5f, rgb(255, 255, 255));
        break;
    }
    case 12:  // squid
        fillPolygon(image, moved(ellipse(16, 11, 10, 9), ox, oy), p.hull);
        for (int i = 0; i < 4; ++i) {
            // Tentacle roots sit at x = 8.5, 13.5, 18.5 and 23.5.
            float x = 8.5f + 5 * i;
            // The tips spread outward: the left two shift 1.5 left, the right two 1.5 right.
            fillPolygon(image, moved({{x - 2, 16}, {x + 2, 16}, {x + 1 + (i < 2 ? -1.5f : 1.5f), 30}, {x - 1, 29}}, ox, oy),
                        p.trim);
        }
        finishCell(image, ox, oy);
        lamp(image, ox + 12, oy + 12, 2, p.light);
        lamp(image, ox + 20, oy + 12, 2, p.light);
        break;
    case 13:  // bomber flying nose down, engine pods glowing behind it at the top
        mirrored(image, ox, oy, {{16, 22}, {1, 18}, {1, 13}, {16, 12}}, p.hull);
        mirrored(image, ox, oy, {{16, 30}, {12, 26}, {12, 4}, {16, 2}}, p.trim);
        // Engine pods, with their lamps at the top ends (y = 8).
        mirrored(image, ox, oy, {{5, 20}, {8, 20}, {8, 8}, {5, 8}}, p.trim);
        finishCell(image, ox, oy);
        lamp(image, ox + 6.5f, oy + 8, 1.5f, p.light);
        lamp(image, ox + 25.5f, oy + 8, 1.5f, p.light);
        fillPolygon(image, moved(ellipse(16, 22, 2, 3.5f), ox, oy), rgb(255, 70, 50));
        break;
    case 14:  // eye turret
        fillPolygon(image, moved(ellipse(16, 16, 14, 14), ox, oy), p.hull);
        // A pair of small horns, one mirrored onto each side.
        mirrored(image, ox, oy, {{3, 8}, {0, 3}, {6, 5}}, p.trim);
        finishCell(image, ox, oy);
        // The eye is layered after shading: the white, then the iris, the pupil and a highlight.
        fillPolygon(image, moved(ellipse(16, 17, 9, 6), ox, oy), rgb(250, 240, 230));
        fillPolygon(image, moved(ellipse(16, 17, 4.5f, 4.5f), ox, oy), p.light);
        fillCircle(image, ox + 16, oy + 17, 2.2f, rgb(20, 10, 10));
        fillCircle(image, ox + 14.5f, oy + 15.5f, 1, rgb(255, 255, 255));
        break;
    case 15:  // manta
        mirrored(image, ox, oy, {{16, 6}, {8, 8}, {1, 16}, {2, 22}, {8, 18}, {12, 26}, {16, 28}}, p.hull);
        mirrored(image, ox, oy, {{16, 4}, {13, 7}, {13, 20}, {16, 24}}, p.trim);
        finishCell(image, ox, oy);
        lamp(image, ox + 16, oy + 14, 2.2f, p.light);
        lamp(image, ox + 6, oy + 18, 1.1f, p.light);
        lamp(image, ox + 26, oy + 18, 1.1f, p.light);
        break;
    default:
        break;
    }
}

// An item capsule with a letter, outlined in a dark shade of its body.
void capsule(Image& image, int ox, int oy, Rgb body, Rgb glow, char letter) {
    // A glow ring between radius 11 and 15.5.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
            if (d < 15.5f && d > 11) {
                // Strongest at radius 13.2, where it blends at 0.9. At radius 11, t is about 0.04;
                // at 15.5, t is 0.
                float t = 1 - std::abs(d - 13.2f) / 2.3f;
                blendPixel(image, ox + x, oy + y, glow, t * 0.9f);
            }
        }
    fillPolygon(image, moved(ellipse(16, 16, 10.5f, 10.5f), ox, oy), body);
    // The bevel is limited to the 24×24 box around the body.
    bevelSolid(image, ox + 4, oy + 4, 24, 24, 0.5f, 0.4f);
    // A soft highlight up-left of centre, halfway to white.
    fillPolygon(image, moved(ellipse(13, 12, 5, 3), ox, oy), mix(body, rgb(255, 255, 255), 0.5f));
    TextStyle s;
    s.top = rgb(255, 255, 255);
    s.bottom = mix(glow, rgb(255, 255, 255), 0.6f);
    s.outline = scale(body, 0.2f);
    s.shadow = false;
    // A one-character string is built from the letter.
    drawText(image, ox + 12.5f, oy + 10, 12, std::string(1, letter), s);
}

void chainLink(Image& image, int ox, int oy) {
    // The chain is drawn with each link's top-left corner on the line between
    // the anchors, so the link sits in the top-left of its cell.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            // A disc of radius 7.5 centred at (8,8) in an 18×18 area.
            float d = std::hypot(x + 0.5f - 8, y + 0.5f - 8);
            if (d > 7.5f) continue;
            // Brighter toward the top-left. At (0,0), 1.6 clamps to 1.0; at (15,15), -0.275 clamps
            // to 0.2.
            float light = std::clamp(0.6f - (x - 8 + y - 8) / 16.0f, 0.2f, 1.0f);
            // A dark hole inside radius 3.2, with an orange centre inside 2.2.
            Rgb c = d < 3.2f ? rgb(40, 30, 50) : scale(rgb(200, 190, 220), light);
            if (d < 2.2f) c = rgb(255, 120, 60);
            setPixel(image, ox + x, oy + y, c);
        }
    // The outline pass covers 20×20, leaving room around the 18×18 drawing.
    outlineSolid(image, ox, oy, 20, 20, OUTLINE);
}

// Drawn centred over a destroyed small weak point (radius 16).
void brokenWeakPoint(Image& image, int ox, int oy) {
    Random random(77);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
            if (d > 15.5f) continue;
            // Per-pixel noise varies the shade within each zone.
            float n = hashNoise(x, y, 19);
            Rgb c = mix(rgb(60, 55, 60), rgb(90, 80, 80), n);
            if (d < 11) c = mix(rgb(25, 20, 24), rgb(45, 35, 35), n);
            // A glowing core, brightest at the centre and fading to dark red at radius 6.
            if (d < 6) c = mix(rgb(120, 40, 20), rgb(255, 140, 40), 1 - d / 6);
            setPixel(image, ox + x, oy + y, c);
        }
    // Six cracks run from radius 5 out to a random 10–14.5, at random angles.
    for (int i = 0; i < 6; ++i) {
        float a = random.range(0, 2 * PI);
        float r0 = 5, r1 = random.range(10, 14.5f);
        drawLine(image, ox + 16 + r0 * std::cos(a), oy + 16 + r0 * std::sin(a), ox + 16 + r1 * std::cos(a),
                 oy + 16 + r1 * std::sin(a), 1.0f, rgb(255, 110, 40));
    }
    outlineSolid(image, ox, oy, 32, 32, OUTLINE);
}

Image characterSheet() {
    // Five columns by four rows of 32-pixel cells, 20 cells in all.
    Image image = makeImage(160, 128);
    // Cell c is at column c%5, row c/5. For example, cell 17 sits at (64,96).
    auto cellX = [](int c) { return (c % 5) * 32; };
    auto cellY = [](int c) { return (c / 5) * 32; };
    drawShip(image, cellX(0), cellY(0));
    for (int kind = 1; kind <= 15; ++kind) enemy(image, kind, cellX(kind), cellY(kind));
    // Green: the enemy bullets are orange-red rings round a white centre,
    // and a screen full of items must not hide them.
    capsule(image, cellX(16), cellY(16), rgb(40, 175, 70), rgb(170, 255, 110), 'P');
    capsule(image, cellX(17), cellY(17), rgb(50, 90, 220), rgb(120, 220, 255), 'S');
    chainLink(image, cellX(18), cellY(18));
    brokenWeakPoint(image, cellX(19), cellY(19));
    return image;
}

// Eight frames of one explosion: a white flash that swells into fire and
// breaks up into drifting smoke.
Image explosionSheet() {
    // Eight 32×32 frames side by side.
    Image image = makeImage(256, 32);
    for (int f = 0; f < 8; ++f) {
        float t = f / 7.0f;
        // The radius grows as sqrt(t): fast at first, from 6 through about 9.6 at frame 1 to 15.5
        // at frame 7.
        float radius = 6 + 9.5f * std::sqrt(t);
        // From frame 4 a hole opens in the middle, of size 2.6, 5.2, 7.8 and 10.4.
        float hole = f >= 4 ? (f - 3) * 2.6f : 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                float dx = x + 0.5f - 16, dy = y + 0.5f - 16;
                float d = std::hypot(dx, dy);
                // Shifting the noise by f*1.7 per frame makes the texture drift.
                float n = fractalTileNoise(x / 6.0f + f * 1.7f, y / 6.0f, 16, 3, 5);
                // The outline billows with the angle around the centre, so
                // the cloud is round and puffy rather than square, and it
                // stays inside the cell.
                float around = (std::atan2(dy, dx) + PI) / (2 * PI) * 6;
                float puff = fractalTileNoise(around, f * 0.9f, 6, 3, 9);
                float edge = std::min(15.5f, radius * (0.72f + 0.45f * puff + 0.12f * n));
                // The hole's edge is noisy, between 0.6 and 1.4 times its size.
                if (d > edge || d < hole * (0.6f + 0.8f * n)) continue;
                float k = d / edge;  // 0 in the middle, 1 at the edge
                Rgb hot = mix(rgb(255, 255, 230), rgb(255, 200, 60), std::min(1.0f, k * 1.3f + t * 0.8f));
                Rgb warm = mix(hot, rgb(230, 70, 20), std::clamp(k * 1.2f + t - 0.4f, 0.0f, 1.0f));
                Rgb smoke = mix(rgb(90, 70, 70), rgb(40, 36, 44), n);
                // Smoke takes over with time and toward the edge. Frame 0 at the edge gets weight
                // 0, and frame 7 at the centre gets 1.04, clamped to 1.
                Rgb c = mix(warm, smoke, std::clamp((t - 0.35f) * 1.6f + k * 0.4f, 0.0f, 1.0f));
                setPixel(image, f * 32 + x, y, c);
            }
        // Each frame has its own seed. Only frames 1–5 get eight sparks, just outside the fire and
        // pulled in to radius 15 at most.
        Random random(100 + f);
        if (f >= 1 && f <= 5)
            for (int s = 0; s < 8; ++s) {
                float a = random.range(0, 2 * PI);
                float r = radius + random.range(0, 4);
                if (r > 15) r = 15;
                fillCircle(image, f * 32 + 16 + r * std::cos(a), 16 + r * std::sin(a), 0.8f, rgb(255, 240, 160));
            }
    }
    return image;
}

// One digit of the bold font, centred in its cell.
void drawDigit(Image& image, int d, int cellX, int cellW, int cellH, int zoom, const BoldStyle& style) {
    // Centres a glyph of 8×10 units times zoom. A 24-pixel cell at zoom 2 holds a 16×20 glyph,
    // offset by (4,2).
    drawBoldText(image, cellX + (cellW - 8 * zoom) / 2, (cellH - 10 * zoom) / 2, zoom, std::string(1, char('0' + d)),
                 style);
}

Image largeDigits() {
    // Twelve 24-pixel cells, 288 pixels wide.
    Image image = makeImage(24 * 12, 24);
    for (int d = 0; d < 10; ++d)
        drawDigit(image, d, d * 24, 24, 24, 2, {rgb(255, 250, 215), rgb(255, 150, 30), rgb(6, 8, 30), 2, 0});
    // Cells 10 and 11: a blank and a dash, never drawn by the game.
    fillRect(image, 11 * 24 + 6, 10, 12, 4, rgb(255, 200, 90));
    outlineSolid(image, 11 * 24, 0, 24, 24, rgb(6, 8, 30));
    return image;
}

// Small digits; cell 10 is the HUD's barrier icon, cell 11 its weapon icon.
Image smallDigits() {
    Image image = makeImage(14 * 12, 12);
    for (int d = 0; d < 10; ++d) drawDigit(image, d, d * 14, 14, 12, 1, {rgb(255, 255, 255), rgb(120, 200, 255), rgb(6, 8, 30), 1, 0});
    // 140 = 10×14, the start of cell 10.
    int bx = 140;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 14; ++x) {
            float d = std::hypot(x + 0.5f - 7, y + 0.5f - 6);
            // A ring between radius 3.6 and 5.8, with a vertical gradient, around a dark disc. The
            // bright centre is set last, so it overrides the dark disc.
            if (d < 5.8f && d > 3.6f) setPixel(image, bx + x, y, mix(rgb(200, 255, 255), rgb(40, 160, 255), y / 12.0f));
            if (d <= 3.6f) setPixel(image, bx + x, y, rgb(20, 60, 120));
            if (d < 1.6f) setPixel(image, bx + x, y, rgb(230, 255, 255));
        }
    outlineSolid(image, bx, 0, 14, 12, OUTLINE);
    // 154 = 11×14, the start of cell 11.
    int wx = 154;
    // An upward arrow: the tip at the top, shoulders at y = 6.5 and a shaft from x = 4 to 10 down
    // to the bottom.
    fillPolygon(image, {{float(wx + 7), 0.5f}, {float(wx + 13), 6.5f}, {float(wx + 10), 6.5f}, {float(wx + 10), 11},
                        {float(wx + 4), 11}, {float(wx + 4), 6.5f}, {float(wx + 1), 6.5f}},
                rgb(255, 170, 50));
    bevelSolid(image, wx, 0, 14, 12, 0.5f, 0.3f);
    outlineSolid(image, wx, 0, 14, 12, OUTLINE);
    return image;
}

Image orb(int size, Rgb outer, Rgb inner) {
    Image image = makeImage(size, size);
    float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
            if (d > 1.0f) continue;
            // The mix weight is d², so the inner colour fills most of the disc. At half the radius
            // the weight is only 0.25. Pixels outside the radius are left as makeImage made them.
            setPixel(image, x, y, mix(inner, outer, d * d));
        }
    return image;
}

}  // namespace

bool writeSpritePictures(const std::string& folder) {
    bool ok = writeBmp(folder + "/Character.bmp", characterSheet());
    // The call comes before && ok, so every file is still attempted after an earlier failure.
    ok = writeBmp(folder + "/Explosion.bmp", explosionSheet()) && ok;
    ok = writeBmp(folder + "/Number_L.bmp", largeDigits()) && ok;
    ok = writeBmp(folder + "/Number_S.bmp", smallDigits()) && ok;
    // Barrier and bullet are both 8×8 orbs that differ only in colour.
    ok = writeBmp(folder + "/Barrier.bmp", orb(8, rgb(40, 150, 255), rgb(235, 255, 255))) && ok;
    ok = writeBmp(folder + "/Bullet.bmp", orb(8, rgb(255, 60, 140), rgb(255, 240, 250))) && ok;
    return ok;
}
