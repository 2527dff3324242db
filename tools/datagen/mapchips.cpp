// The two map-chip sheets, 16 x 16 cells of 32 x 32 pixels. Every tile code
// is drawn for the role it plays in the stage maps: the ground targets of
// codes 0 to 63 and their wrecks, and the terrain of codes 64 to 255, whose
// roles are kept in the tables below. Code 255 is open space: pure black, so
// the stars show through.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/tile_classes.h"
#include "datagen.h"
#include "image.h"

namespace {

const float PI = 3.14159265f;

// Sides and corners.
enum : uint8_t { N = 1, E = 2, S = 4, W = 8 };
enum : uint8_t { NE = 1, SE = 2, SW = 4, NW = 8 };

enum class Role : uint8_t {
    Open,          // empty space, stars show through
    Ground,        // natural ground, tiles without seams
    Paving,        // laid plates: floors, dividers, wall lines, outlines
    Grating,       // the strip and band code: tiles in every direction
    Land,          // island rims and spits: land cut away on the open sides
    Wall,          // fortress walls and mass rims: a wall band along the open sides
    RingBar,       // one-cell outlines of rings and enclosures
    Wreck,         // the crater a one-cell target leaves
    WreckPair,     // variant 0 the left half, 1 the right half
    WreckBuilding, // variant 0..3: top-left, top-right, bottom-left, bottom-right
    // Second sheet only.
    Compound,      // compound ground
    YardFloor,
    YardLine,
    WallH,         // variant 0: ground above; 1: ground below; 2, 3 the joints
    WallV,         // variant 0: ground left; 1: ground right; 2 alone; 3, 4 joints
    WallCorner,
    StartWall,
    Housing,       // target holders: armoured plates joined on the connected sides
    LinkStrip,     // conduits between holders
    Decoration,
};

struct Chip {
    Role role = Role::Open;
    int variant = 0;
    uint8_t open = 0;     // sides where the land or floor ends (Land, Wall)
    uint8_t notches = 0;  // corners open diagonally only (Land, Wall)
    uint8_t connect = 0;  // sides a bar or housing runs on to (RingBar, Housing, LinkStrip)
    int insideX = 0;      // RingBar: toward the outline's inner area, -1, 0 or 1 on each axis
    int insideY = 0;
    bool concave = false; // RingBar: a corner turned inside out
};

Chip chip(Role role, int variant = 0) {
    Chip c;
    c.role = role;
    c.variant = variant;
    return c;
}

Chip shape(Role role, uint8_t open, uint8_t notches) {
    Chip c;
    c.role = role;
    c.open = open;
    c.notches = notches;
    return c;
}

Chip bar(Role role, int variant, uint8_t connect, bool concave = false) {
    Chip c;
    c.role = role;
    c.variant = variant;
    c.connect = connect;
    c.concave = concave;
    // A corner's inner area lies between its two arms; a concave corner's
    // lies outside them.
    if (connect == (E | S)) c.insideX = 1, c.insideY = 1;
    if (connect == (W | S)) c.insideX = -1, c.insideY = 1;
    if (connect == (N | E)) c.insideX = 1, c.insideY = -1;
    if (connect == (N | W)) c.insideX = -1, c.insideY = -1;
    if (concave) c.insideX = -c.insideX, c.insideY = -c.insideY;
    return c;
}

// The 3 x 3 blocks of sheet rows 6 to 8 from which rings and enclosures are
// drawn: the block's corner cells at the ring's corners, its middle cells
// along the sides. The centre never stands in a map.
void ringBlock(std::array<Chip, 256>& table, Role role, int firstCode, int variant) {
    const uint8_t joins[9] = {E | S, E | W, W | S, N | S, N | E | S | W, N | S, N | E, E | W, N | W};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Chip& chip = table[firstCode + 16 * r + c];
            chip = bar(role, variant, joins[3 * r + c]);
            // Each side faces the middle of the block: a ring's top side has
            // its inner area below it, its left side to its right.
            chip.insideX = 1 - c;
            chip.insideY = 1 - r;
        }
}

// The wrecks that destruction writes, codes 69 to 75, stand in the same
// places on both sheets.
void wreckCodes(std::array<Chip, 256>& table) {
    table[69] = chip(Role::Wreck);
    table[70] = chip(Role::WreckPair, 0);
    table[71] = chip(Role::WreckPair, 1);
    for (int q = 0; q < 4; ++q) table[72 + q] = chip(Role::WreckBuilding, q);
}

// Terrain roles of the first sheet (stages 1 to 15).
std::array<Chip, 256> firstSheetRoles() {
    std::array<Chip, 256> t{};
    for (int code = 64; code < 256; ++code) t[code] = chip(Role::Paving, code % 5);
    // Sheet row 4: the ground codes 64 to 68 (each stage's ground), the
    // wrecks 69 to 75 that destruction writes, spare grounds after them.
    for (int v = 0; v < 5; ++v) t[64 + v] = chip(Role::Ground, v);
    wreckCodes(t);
    for (int code = 76; code < 80; ++code) t[code] = chip(Role::Ground, code - 76);
    // Sheet row 5: the second ground codes 80 to 84, which also make floors,
    // dividers, wall lines and outlines in straight runs.
    for (int v = 0; v < 16; ++v) t[80 + v] = chip(Role::Paving, v % 5);
    // Sheet rows 6 to 8: five ring blocks, the stage's target variant k using
    // the block at sheet columns 3k to 3k + 2.
    for (int v = 0; v < 5; ++v) ringBlock(t, Role::RingBar, 96 + 3 * v, v);
    for (int code : {111, 127, 143}) t[code] = chip(Role::Paving, 3);
    // Sheet rows 9 to 12: island rims around land masses, with their spits.
    for (int code = 144; code < 208; ++code) t[code] = shape(Role::Land, 0, 0);
    t[144] = shape(Role::Land, N | W, 0);
    t[145] = shape(Role::Land, N, 0);
    t[146] = shape(Role::Land, N | E, 0);
    t[147] = shape(Role::Land, N | E | W, 0);  // tip of a spit pointing up
    t[148] = shape(Role::Land, 0, NW);         // inside corners
    t[149] = shape(Role::Land, 0, NE);
    t[160] = shape(Role::Land, W, 0);
    t[162] = shape(Role::Land, E, 0);
    t[163] = shape(Role::Land, E | W, 0);      // upright spit shaft
    t[164] = shape(Role::Land, 0, SW);
    t[165] = shape(Role::Land, 0, SE);
    t[176] = shape(Role::Land, S | W, 0);
    t[177] = shape(Role::Land, S, 0);
    t[178] = shape(Role::Land, S | E, 0);
    t[179] = shape(Role::Land, S | E | W, 0);  // tip pointing down
    t[180] = shape(Role::Land, 0, NW | NE);    // base of an upward spit in a top edge
    t[181] = shape(Role::Land, 0, SW | SE);    // base of a downward spit in a bottom edge
    t[183] = shape(Role::Land, W, NE);         // upward spit from a top-left corner
    t[184] = shape(Role::Land, N, SW);         // leftward spit from a top-left corner
    t[185] = shape(Role::Land, S, NW);         // leftward spit from a bottom-left corner
    t[186] = shape(Role::Land, E, NW);         // upward spit from a top-right corner
    t[192] = shape(Role::Land, N | S | W, 0);  // tip pointing left
    t[193] = shape(Role::Land, N | S, 0);      // lying spit shaft
    t[194] = shape(Role::Land, N | S | E, 0);  // tip pointing right
    t[196] = shape(Role::Land, 0, NW | SW);    // base of a leftward spit in a left edge
    t[197] = shape(Role::Land, 0, NE | SE);    // base of a rightward spit in a right edge
    t[198] = shape(Role::Land, 0, NE | SW);    // two masses meeting corner to corner
    t[199] = shape(Role::Land, W, SE);         // downward spit from a bottom-left corner
    t[200] = shape(Role::Land, N, SE);         // rightward spit from a top-right corner
    t[201] = shape(Role::Land, S, NE);         // rightward spit from a bottom-right corner
    t[202] = shape(Role::Land, E, SW);         // downward spit from a bottom-right corner
    // Corners of ring outlines that turn inward, and the one irregular corner
    // of an enclosure.
    t[155] = bar(Role::RingBar, 2, N | E, true);
    t[156] = bar(Role::RingBar, 3, N | W, true);
    t[157] = bar(Role::RingBar, 3, N | E, true);
    t[172] = bar(Role::RingBar, 3, S | W, true);
    t[173] = bar(Role::RingBar, 3, S | E, true);
    t[158] = bar(Role::RingBar, 4, N | E, true);
    t[159] = bar(Role::RingBar, 4, N | W, true);
    t[174] = bar(Role::RingBar, 4, S | E, true);
    t[175] = bar(Role::RingBar, 4, S | W, true);
    // Sheet row 13: the strip and band code 208 and the bridges and joints
    // of the fortress walls.
    for (int code = 208; code < 224; ++code) t[code] = chip(Role::Grating, code - 208);
    t[210] = shape(Role::Wall, E | W, 0);      // bridge running down between open sides
    t[211] = shape(Role::Wall, N | S, 0);      // bridge running across
    t[214] = shape(Role::Wall, 0, NW | NE);
    t[215] = shape(Role::Wall, 0, SW | SE);
    // Sheet rows 14 and 15: walls around floors, and the rims of masses.
    for (int code = 224; code < 255; ++code) t[code] = shape(Role::Wall, 0, 0);
    t[224] = shape(Role::Wall, S, 0);
    t[225] = shape(Role::Wall, N, 0);
    t[226] = shape(Role::Wall, 0, SW | SE);
    t[227] = shape(Role::Wall, 0, NW | NE);
    t[228] = shape(Role::Wall, 0, NW);
    t[229] = shape(Role::Wall, 0, NE);
    t[230] = shape(Role::Wall, N | W, 0);
    t[231] = shape(Role::Wall, N | E, 0);
    t[240] = shape(Role::Wall, E, 0);
    t[241] = shape(Role::Wall, W, 0);
    t[242] = shape(Role::Wall, 0, NE | SE);
    t[243] = shape(Role::Wall, 0, NW | SW);
    t[244] = shape(Role::Wall, 0, SW);
    t[245] = shape(Role::Wall, 0, SE);
    t[246] = shape(Role::Wall, S | W, 0);
    t[247] = shape(Role::Wall, S | E, 0);
    t[255] = chip(Role::Open);
    return t;
}

Chip housing(uint8_t connect, int variant = 0) { return bar(Role::Housing, variant, connect); }

// Terrain roles of the second sheet (stage 16).
std::array<Chip, 256> secondSheetRoles() {
    std::array<Chip, 256> t{};
    for (int code = 64; code < 256; ++code) t[code] = chip(Role::Compound, code % 3);
    t[64] = chip(Role::YardFloor);
    t[80] = chip(Role::YardLine);
    t[99] = chip(Role::Compound, 0);
    wreckCodes(t);
    // Walls between compounds and yards.
    t[115] = chip(Role::WallH, 0);
    t[116] = chip(Role::WallH, 1);
    t[117] = chip(Role::WallH, 2);
    t[118] = chip(Role::WallH, 3);
    t[131] = chip(Role::WallV, 0);
    t[132] = chip(Role::WallV, 1);
    t[101] = chip(Role::WallV, 2);
    t[133] = chip(Role::WallV, 3);
    t[134] = chip(Role::WallV, 4);
    t[107] = chip(Role::WallV, 3);
    t[108] = chip(Role::WallV, 4);
    for (int code = 119; code <= 122; ++code) t[code] = chip(Role::WallCorner, code - 119);
    for (int code = 135; code <= 138; ++code) t[code] = chip(Role::WallCorner, code - 131);
    t[102] = chip(Role::StartWall, 0);
    t[105] = chip(Role::StartWall, 1);
    t[100] = chip(Role::StartWall, 0);
    // Rings in the yards.
    ringBlock(t, Role::RingBar, 96, 5);
    // Crosses: 161 233 162 / 176 177 T 178 179 / 193 99 194.
    t[161] = housing(E | S);
    t[162] = housing(W | S);
    t[176] = housing(E);
    t[177] = housing(N | E | S | W);
    t[178] = housing(N | E | S | W);
    t[179] = housing(W);
    t[193] = housing(N);
    t[194] = housing(N);
    // Split blocks: 164 165 233 166 167 / 180 181 T 182 183 / 196 197 m 198 199
    // / 212 213 n 214 215, and the five-row form with 224-227 and 240-243.
    t[164] = housing(E | S, 1);
    t[165] = housing(E | S | W, 1);
    t[166] = housing(E | S | W, 1);
    t[167] = housing(S | W, 1);
    t[180] = housing(N | E | S, 1);
    t[181] = housing(N | E | S | W, 1);
    t[182] = housing(N | E | S | W, 1);
    t[183] = housing(N | S | W, 1);
    t[196] = housing(N | E | S, 1);
    t[197] = housing(N | E | S | W, 1);
    t[198] = housing(N | E | S | W, 1);
    t[199] = housing(N | S | W, 1);
    t[212] = housing(N | E, 1);
    t[213] = housing(N | E | W, 1);
    t[214] = housing(N | E | W, 1);
    t[215] = housing(N | W, 1);
    t[224] = housing(N | E | S, 1);
    t[225] = housing(N | E | S | W, 1);
    t[226] = housing(N | E | S | W, 1);
    t[227] = housing(N | S | W, 1);
    t[240] = housing(N | E | S, 1);
    t[241] = housing(N | E | S | W, 1);
    t[242] = housing(N | E | S | W, 1);
    t[243] = housing(N | S | W, 1);
    // Satellite blocks: 168 228 233 229 171 / 184 244 T 245 187 / 172 232 146
    // 232 172 / 239 99 99 99 239, and the plain two-row blocks 168-171 over 184-187.
    t[168] = housing(E | S, 2);
    t[169] = housing(E | S | W, 2);
    t[170] = housing(E | S | W, 2);
    t[171] = housing(S | W, 2);
    t[184] = housing(N | E | S, 2);
    t[185] = housing(N | E | W, 2);
    t[186] = housing(N | E | W, 2);
    t[187] = housing(N | S | W, 2);
    t[228] = housing(E | S | W, 2);
    t[229] = housing(E | S | W, 2);
    t[244] = housing(N | E | S | W, 2);
    t[245] = housing(N | E | S | W, 2);
    t[172] = housing(N | S, 2);
    t[232] = housing(N | E | W, 2);
    t[239] = housing(N, 2);
    // Joints next to targets and between joined holders.
    t[233] = housing(E | S | W, 3);
    t[145] = housing(E | S | W, 3);
    t[146] = housing(N | E | W, 3);
    for (int code : {159, 175, 191, 207, 223, 149, 150}) t[code] = housing(E | W, 3);
    t[153] = housing(N | S, 3);
    t[157] = housing(N | E | S | W, 3);
    t[158] = housing(N | E | W, 3);
    for (int code : {154, 144, 147, 148, 151, 152, 173}) t[code] = housing(N | E | S | W, 3);
    // Link strips between holders.
    t[188] = bar(Role::LinkStrip, 0, N | S);
    t[189] = bar(Role::LinkStrip, 1, N | S);
    t[190] = bar(Role::LinkStrip, 0, E | W);
    t[206] = bar(Role::LinkStrip, 1, E | W);
    t[204] = bar(Role::LinkStrip, 0, E | S);
    t[205] = bar(Role::LinkStrip, 0, W | S);
    t[235] = bar(Role::LinkStrip, 0, E | W);
    t[236] = bar(Role::LinkStrip, 0, E | W);
    t[234] = bar(Role::LinkStrip, 0, N | S);
    // Rare decoration on compound ground.
    int d = 0;
    for (int code : {155, 156, 160, 163, 200, 201, 202, 203, 216, 217, 218, 219, 221, 230, 231, 237, 238, 246, 247,
                     248, 249, 252, 253})
        t[code] = chip(Role::Decoration, d++);
    t[255] = chip(Role::Open);
    return t;
}

// ---------------------------------------------------------------------------
// Looks.

struct Look {
    Rgb ground[5][2];      // dark and light of each ground
    Rgb pad, padEdge;      // the base plate every target stands on
    Rgb targetAccent[5];   // code variants within a class
    Rgb metal, metalDark;
    Rgb shore;
    Rgb wall, floor;
    Rgb ring[6];
};

Look firstLook() {
    Look k;
    k.ground[0][0] = rgb(38, 70, 40);  k.ground[0][1] = rgb(66, 102, 52);
    k.ground[1][0] = rgb(74, 54, 38);  k.ground[1][1] = rgb(106, 80, 54);
    k.ground[2][0] = rgb(140, 116, 76); k.ground[2][1] = rgb(178, 152, 102);
    k.ground[3][0] = rgb(50, 58, 76);  k.ground[3][1] = rgb(80, 90, 108);
    k.ground[4][0] = rgb(34, 70, 70);  k.ground[4][1] = rgb(56, 100, 92);
    k.pad = rgb(62, 64, 72);
    k.padEdge = rgb(110, 112, 120);
    k.targetAccent[0] = rgb(90, 220, 120);
    k.targetAccent[1] = rgb(80, 200, 255);
    k.targetAccent[2] = rgb(255, 210, 70);
    k.targetAccent[3] = rgb(255, 120, 200);
    k.targetAccent[4] = rgb(255, 110, 70);
    k.metal = rgb(170, 176, 190);
    k.metalDark = rgb(80, 84, 98);
    k.shore = rgb(196, 178, 124);
    k.wall = rgb(160, 168, 184);
    k.floor = rgb(64, 70, 84);
    k.ring[0] = rgb(200, 180, 120);
    k.ring[1] = rgb(90, 200, 190);
    k.ring[2] = rgb(110, 150, 230);
    k.ring[3] = rgb(240, 170, 70);
    k.ring[4] = rgb(190, 120, 230);
    k.ring[5] = rgb(90, 220, 255);
    return k;
}

Look secondLook() {
    Look k = firstLook();
    k.ground[0][0] = rgb(40, 30, 52);  k.ground[0][1] = rgb(58, 46, 72);
    k.pad = rgb(48, 36, 58);
    k.padEdge = rgb(120, 70, 120);
    k.targetAccent[0] = rgb(90, 240, 255);
    k.targetAccent[1] = rgb(255, 80, 140);
    k.targetAccent[2] = rgb(255, 200, 80);
    k.targetAccent[3] = rgb(160, 255, 120);
    k.targetAccent[4] = rgb(200, 140, 255);
    k.metal = rgb(150, 130, 170);
    k.metalDark = rgb(60, 44, 72);
    k.wall = rgb(140, 110, 150);
    k.floor = rgb(44, 34, 56);
    return k;
}

struct Cell {
    Image* sheet;
    int ox, oy;
    void set(int x, int y, Rgb c) const {
        if (x < 0 || y < 0 || x >= 32 || y >= 32) return;
        setPixel(*sheet, ox + x, oy + y, c);
    }
    void blend(int x, int y, Rgb c, float a) const {
        if (x < 0 || y < 0 || x >= 32 || y >= 32) return;
        blendPixel(*sheet, ox + x, oy + y, c, a);
    }
    Rgb get(int x, int y) const { return getPixel(*sheet, ox + x, oy + y); }
};

Rgb groundAt(const Look& look, int variant, int x, int y, uint32_t seed) {
    float n = fractalTileNoise(x / 8.0f, y / 8.0f, 4, 3, seed + variant * 13);
    float fine = hashNoise(x & 31, y & 31, seed + 5 + variant);
    Rgb c = mix(look.ground[variant][0], look.ground[variant][1], std::clamp(n * 1.4f - 0.2f, 0.0f, 1.0f));
    if (fine > 0.93f) c = mix(c, look.ground[variant][1], 0.8f);
    if (fine < 0.05f) c = scale(c, 0.8f);
    return c;
}

void paintGround(const Cell& cell, const Look& look, int variant, uint32_t seed) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) cell.set(x, y, groundAt(look, variant, x, y, seed));
}

// Plates two to a side, with grooves on the cell grid so that runs join.
void paintPaving(const Cell& cell, const Look& look, int variant, uint32_t seed) {
    Rgb base = mix(mix(look.ground[variant][0], look.ground[variant][1], 0.6f), rgb(150, 150, 150), 0.45f);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int px = x / 16, py = y / 16;
            int lx = x % 16, ly = y % 16;
            float tone = 0.9f + 0.16f * hashNoise(px, py, seed + variant);
            Rgb c = scale(base, tone);
            float n = tileNoise(x / 4.0f, y / 4.0f, 8, seed + 3);
            c = scale(c, 0.94f + 0.1f * n);
            if (lx == 0 || ly == 0) c = scale(base, 0.55f);
            else if (lx == 1 || ly == 1) c = mix(c, rgb(255, 255, 255), 0.18f);
            else if (lx == 15 || ly == 15) c = scale(c, 0.75f);
            if ((lx == 3 || lx == 12) && (ly == 3 || ly == 12)) c = scale(base, 0.6f);
            cell.set(x, y, c);
        }
}

// Diamond-plate grating: the strip and band code, which must tile in every
// direction and also read as a one-cell strip.
void paintGrating(const Cell& cell, int variant) {
    Rgb base = variant == 0 ? rgb(118, 122, 132) : mix(rgb(118, 122, 132), rgb(140, 120, 90), (variant % 4) / 4.0f);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int u = (x + y) % 8, v = (x - y + 32) % 8;
            Rgb c = base;
            if ((u == 0 || v == 0)) c = scale(base, 0.62f);
            else if (u == 1 || v == 1) c = mix(base, rgb(255, 255, 255), 0.22f);
            if (x == 0 || x == 31) c = scale(c, 0.85f);
            cell.set(x, y, c);
        }
}

// Land and wall shapes: the cell is solid but for bands along its open
// sides and the corner squares of its diagonal notches.
struct ShapeRule {
    uint8_t open, notches;
    float margin, round;
    bool isOpen(float x, float y) const {
        float m = margin, r = round;
        bool n = open & N, e = open & E, s = open & S, w = open & W;
        if ((n && y < m) || (s && y > 32 - m) || (w && x < m) || (e && x > 32 - m)) return true;
        auto outer = [&](bool a, bool b, float cx, float cy, float sx, float sy) {
            // Rounds the corner between two open sides.
            if (!a || !b) return false;
            float dx = (x - cx) * sx, dy = (y - cy) * sy;
            return dx < 0 && dy < 0 && dx * dx + dy * dy > r * r;
        };
        if (outer(n, w, m + r, m + r, 1, 1) || outer(n, e, 32 - m - r, m + r, -1, 1) ||
            outer(s, w, m + r, 32 - m - r, 1, -1) || outer(s, e, 32 - m - r, 32 - m - r, -1, -1))
            return true;
        auto notch = [&](bool on, float cx, float cy, float sx, float sy) {
            // The open square in a corner, its inner corner rounded.
            if (!on) return false;
            float dx = (x - cx) * sx, dy = (y - cy) * sy;  // > 0 toward the cell's middle
            if (dx >= 0 || dy >= 0) return false;
            float fx = dx + r, fy = dy + r;
            if (fx > 0 && fy > 0 && fx * fx + fy * fy > r * r) return false;
            return true;
        };
        return notch(notches & NW, m, m, 1, 1) || notch(notches & NE, 32 - m, m, -1, 1) ||
               notch(notches & SW, m, 32 - m, 1, -1) || notch(notches & SE, 32 - m, 32 - m, -1, -1);
    }
};

// Distance to the nearest open point (up to `reach`) and the direction
// toward it, for the shading of edges.
struct EdgeInfo {
    float distance;
    float nx, ny;
};

EdgeInfo edgeAt(const ShapeRule& rule, int x, int y, int reach) {
    EdgeInfo info{float(reach) + 1, 0, 0};
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            float d = std::sqrt(float(dx * dx + dy * dy));
            if (d >= info.distance) continue;
            if (rule.isOpen(x + 0.5f + dx, y + 0.5f + dy)) {
                info.distance = d;
                info.nx = d > 0 ? dx / d : 0;
                info.ny = d > 0 ? dy / d : 0;
            }
        }
    return info;
}

void paintLand(const Cell& cell, const Look& look, const Chip& chip, uint32_t seed) {
    ShapeRule rule{chip.open, chip.notches, 7.0f, 7.0f};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (rule.isOpen(x + 0.5f, y + 0.5f)) continue;
            EdgeInfo e = edgeAt(rule, x, y, 7);
            // The body is the grass of ground code 64, pixel for pixel, so a
            // rim joins the grass beside it without a seam.
            Rgb c = groundAt(look, 0, x, y, seed);
            if (e.distance <= 7) {
                // Toward the edge: grass gives way to a sandy shore and then a
                // cliff lit from the upper left.
                float facing = -(e.nx * -0.7f + e.ny * -0.7f);  // > 0 when the edge faces down-right
                if (e.distance <= 2.2f) {
                    Rgb cliff = facing > 0 ? mix(rgb(90, 70, 50), rgb(40, 30, 26), facing)
                                           : mix(rgb(150, 120, 80), rgb(220, 196, 140), -facing);
                    c = cliff;
                } else if (e.distance <= 4.2f) {
                    c = mix(look.shore, c, (e.distance - 2.2f) / 2.0f * 0.6f);
                }
            }
            cell.set(x, y, c);
        }
}

void paintWall(const Cell& cell, const Look& look, const Chip& chip, uint32_t seed) {
    ShapeRule rule{chip.open, chip.notches, 4.0f, 3.0f};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (rule.isOpen(x + 0.5f, y + 0.5f)) continue;
            EdgeInfo e = edgeAt(rule, x, y, 10);
            Rgb c;
            if (e.distance <= 9) {
                // A wall band with a ridge: lit where its slope faces up-left.
                float across = e.distance / 9.0f;  // 0 at the open edge, 1 at the floor
                float slope = across < 0.5f ? 1.0f : -1.0f;
                float facing = (e.nx * -0.7f + e.ny * -0.7f) * slope;
                c = mix(scale(look.wall, 0.45f), mix(look.wall, rgb(255, 255, 255), 0.3f),
                        std::clamp(0.5f + facing * 0.6f, 0.0f, 1.0f));
                if (e.distance <= 1.0f) c = rgb(20, 20, 30);
                if (std::abs(across - 0.5f) < 0.06f) c = scale(c, 0.7f);
                if (e.distance > 8) c = scale(look.floor, 0.6f);
            } else {
                // Floor plates inside the walls.
                int lx = x % 16, ly = y % 16;
                float tone = 0.92f + 0.12f * hashNoise(x / 16, y / 16, seed);
                c = scale(look.floor, tone);
                if (lx == 0 || ly == 0) c = scale(look.floor, 0.7f);
                if (lx == 1 || ly == 1) c = mix(c, rgb(255, 255, 255), 0.08f);
            }
            cell.set(x, y, c);
        }
}

// A raised bar from the cell's middle out to each connected side.
float barDistance(uint8_t connect, float x, float y) {
    float best = std::hypot(x - 16, y - 16);
    if (connect & N) best = std::min(best, y <= 16 ? std::abs(x - 16) : best);
    if (connect & S) best = std::min(best, y >= 16 ? std::abs(x - 16) : best);
    if (connect & W) best = std::min(best, x <= 16 ? std::abs(y - 16) : best);
    if (connect & E) best = std::min(best, x >= 16 ? std::abs(y - 16) : best);
    return best;
}

void paintRingBar(const Cell& cell, const Look& look, const Chip& chip, bool onYard, uint32_t seed) {
    Rgb colour = look.ring[chip.variant];
    // The side of the bar that faces the outline's inside.
    float ix = float(chip.insideX), iy = float(chip.insideY);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            Rgb c;
            if (onYard) {
                c = scale(look.ground[0][0], 0.9f + 0.1f * tileNoise(x / 4.0f, y / 4.0f, 8, seed));
            } else {
                float n = tileNoise(x / 4.0f, y / 4.0f, 8, seed);
                c = mix(rgb(56, 58, 62), rgb(72, 74, 78), n);
                if (x % 16 == 0 || y % 16 == 0) c = scale(c, 0.8f);
            }
            float d = barDistance(chip.connect, px, py);
            if (d < 7.5f) {
                // Across the bar: lit on its upper-left flank.
                float sx = 0, sy = 0;
                if (std::abs(px - 16) >= std::abs(py - 16) || !(chip.connect & (N | S))) sy = py - 16;
                if (std::abs(py - 16) > std::abs(px - 16) || !(chip.connect & (E | W))) sx = px - 16;
                float side = (sx + sy) / 7.5f;
                Rgb bar = mix(colour, rgb(255, 255, 255), std::clamp(-side * 0.5f, 0.0f, 0.5f));
                bar = scale(bar, 1.0f - std::clamp(side * 0.45f, 0.0f, 0.45f));
                if (d > 6.3f) bar = rgb(24, 22, 30);
                // A glowing line on the inner flank.
                float inner = sx * ix + sy * iy;
                if (inner > 2.2f && inner < 5.0f && d < 6.3f) bar = mix(bar, rgb(255, 255, 225), 0.75f);
                else if (inner < -2.2f && d < 6.3f) bar = scale(bar, 0.72f);
                c = bar;
            } else if (d < 9.0f) {
                c = scale(c, 0.6f);  // the bar's shadow on the ground
            }
            cell.set(x, y, c);
        }
}

// ---------------------------------------------------------------------------
// Targets. Every target class has its own silhouette on a base plate, so that
// targets read at a glance against the terrain; the code within a class only
// picks the accent colour.

void paintPad(const Cell& cell, const Look& look, uint8_t joined = 0) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int l = (joined & W) ? 99 : x, r = (joined & E) ? 99 : 31 - x;
            int t = y, b = 31 - y;
            int edge = std::min(std::min(l, r), std::min(t, b));
            Rgb c = scale(look.pad, 0.9f + 0.15f * hashNoise(x / 4, y / 4, 3));
            if (edge == 0) c = rgb(20, 20, 26);
            else if (edge == 1) c = (l == 1 || t == 1) ? look.padEdge : scale(look.pad, 0.55f);
            else if (edge == 2 && ((x + y) / 3) % 2 == 0) c = mix(c, rgb(230, 190, 60), 0.35f);
            cell.set(x, y, c);
        }
}

// How brightly a ball of radius r is lit, from the upper left and above, at
// the point (dx, dy) from its centre, d away: 0 in shadow, 1 full light.
float ballLight(float dx, float dy, float d, float r) {
    float nz = std::sqrt(std::max(0.0f, 1 - (d / r) * (d / r)));
    return std::clamp(-0.5f * dx / r - 0.55f * dy / r + 0.65f * nz, 0.0f, 1.0f);
}

void shadedDisc(const Cell& cell, float cx, float cy, float r, Rgb colour, float shine = 0.55f) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::hypot(dx, dy);
            if (d > r + 0.5f) continue;
            float light = ballLight(dx, dy, d, r);
            Rgb c = mix(scale(colour, 0.35f), mix(colour, rgb(255, 255, 255), shine * light), light);
            if (d > r - 0.8f) c = rgb(16, 14, 22);
            cell.blend(x, y, c, std::clamp(r + 0.5f - d, 0.0f, 1.0f));
        }
}

// Light target: a small round gun pod, coloured by its code.
void paintLight(const Cell& cell, const Look& look, Rgb accent) {
    paintPad(cell, look);
    for (int y = 17; y < 27; ++y) {
        cell.set(15, y, rgb(30, 30, 40));
        cell.set(16, y, rgb(140, 140, 150));
    }
    shadedDisc(cell, 16, 15, 7.5f, accent, 0.7f);
    shadedDisc(cell, 16, 15, 2.5f, rgb(40, 30, 40), 0.3f);
}

// Sturdy target: a square armoured bunker with two guns.
void paintSturdy(const Cell& cell, const Look& look, Rgb accent) {
    paintPad(cell, look);
    Rgb body = mix(look.metal, accent, 0.45f);
    for (int y = 5; y < 27; ++y)
        for (int x = 5; x < 27; ++x) {
            int edge = std::min(std::min(x - 5, 26 - x), std::min(y - 5, 26 - y));
            Rgb c = body;
            if (edge == 0) c = rgb(16, 14, 22);
            else if (edge <= 2) c = (x - 5 <= 2 || y - 5 <= 2) ? mix(body, rgb(255, 255, 255), 0.45f) : scale(body, 0.45f);
            else if (y > 18) c = scale(body, 0.8f);
            cell.set(x, y, c);
        }
    for (int y = 20; y < 31; ++y)
        for (int x : {11, 20}) {
            cell.set(x, y, rgb(30, 30, 40));
            cell.set(x + 1, y, rgb(150, 150, 160));
            cell.set(x + 2, y, rgb(30, 30, 40));
        }
    for (int i = 0; i < 4; ++i) cell.set(i % 2 ? 23 : 8, i / 2 ? 23 : 8, rgb(40, 40, 50));
    shadedDisc(cell, 16, 13, 4.5f, look.metal, 0.6f);
}

// A pair: one wide emplacement over two cells; the left half is open to the
// right and the right half to the left, so the two join.
void paintPairHalf(const Cell& cell, const Look& look, Rgb accent, bool right) {
    paintPad(cell, look, right ? W : E);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float gx = right ? x + 32.5f : x + 0.5f;  // position across the pair's 64 pixels
            float gy = y + 0.5f;
            float dx = std::max(0.0f, std::abs(gx - 32) - 18), dy = std::abs(gy - 16);
            float d = std::hypot(dx, dy);
            if (d > 11.5f) continue;
            Rgb c = mix(look.metal, look.metalDark, std::clamp((gy - 10) / 14.0f, 0.0f, 1.0f));
            if (gy < 10 && d < 10) c = mix(c, rgb(255, 255, 255), 0.3f);
            if (d > 10.5f) c = rgb(16, 14, 22);
            cell.set(x, y, c);
        }
    // A barrel and a lamp on each half, and the joint between them.
    float cx = right ? 10 : 22;
    shadedDisc(cell, cx, 16, 5, accent, 0.8f);
    for (int y = 20; y < 30; ++y) {
        cell.set(int(cx) - 1, y, rgb(30, 30, 40));
        cell.set(int(cx), y, rgb(120, 120, 130));
        cell.set(int(cx) + 1, y, rgb(30, 30, 40));
    }
    int jx = right ? 0 : 31;
    for (int y = 8; y < 24; y += 2) cell.set(jx, y, accent);
}

void paintArmoured(const Cell& cell, const Look& look, Rgb accent) {
    paintPad(cell, look);
    auto octagon = [&](float radius) {
        std::vector<Point> points;
        for (int i = 0; i < 8; ++i)
            points.push_back({cell.ox + 16 + radius * std::cos(PI / 8 + PI / 4 * i),
                              cell.oy + 16 + radius * std::sin(PI / 8 + PI / 4 * i)});
        return points;
    };
    fillPolygon(*cell.sheet, octagon(13.5f), look.metalDark);
    fillPolygon(*cell.sheet, octagon(10.5f), look.metal);
    for (int i = 0; i < 8; ++i) {
        float a = PI / 4 * i;
        cell.set(int(16 + 12 * std::cos(a)), int(16 + 12 * std::sin(a)), rgb(230, 230, 240));
    }
    // The gun, pointing down, over a domed mantlet.
    for (int y = 16; y < 31; ++y)
        for (int x = 14; x < 18; ++x) cell.set(x, y, x == 14 ? rgb(150, 150, 160) : rgb(50, 50, 60));
    shadedDisc(cell, 16, 15, 6.5f, accent, 0.7f);
    shadedDisc(cell, 16, 15, 2.5f, rgb(30, 20, 30), 0.2f);
}

void paintCarrier(const Cell& cell, const Look& look, Rgb accent) {
    paintPad(cell, look);
    for (int y = 5; y < 27; ++y)
        for (int x = 5; x < 27; ++x) {
            int edge = std::min(std::min(x - 5, 26 - x), std::min(y - 5, 26 - y));
            Rgb c = mix(rgb(200, 90, 40), rgb(150, 60, 30), (y - 5) / 22.0f);
            if (edge == 0) c = rgb(16, 14, 22);
            else if (edge == 1) c = rgb(240, 170, 90);
            if ((x == 16 || y == 16) && edge > 1) c = scale(c, 0.7f);
            cell.set(x, y, c);
        }
    shadedDisc(cell, 16, 16, 6, accent, 0.9f);
    TextStyle s;
    s.top = rgb(255, 255, 255);
    s.bottom = rgb(255, 255, 255);
    s.outline = rgb(60, 20, 10);
    s.outlineWidth = 0.6f;
    s.shadow = false;
    drawText(*cell.sheet, cell.ox + 13.3f, cell.oy + 12.5f, 7, "P", s);
}

// Panels lie flush in the ground: flat square tiles with an emblem. The
// turned panel shows its bright back.
void paintPanel(const Cell& cell, int variant, bool turned) {
    Rgb face = turned ? rgb(230, 70, 50) : mix(rgb(60, 90, 170), rgb(90, 60, 150), (variant % 5) / 4.0f);
    Rgb emblem = turned ? rgb(255, 240, 120) : (variant < 5 ? rgb(150, 220, 255) : rgb(255, 210, 120));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int edge = std::min(std::min(x, 31 - x), std::min(y, 31 - y));
            Rgb c = face;
            float sheen = (x + y) / 64.0f;
            c = mix(mix(face, rgb(255, 255, 255), 0.25f), scale(face, 0.7f), sheen);
            if (edge == 0) c = rgb(16, 16, 24);
            else if (edge == 1) c = rgb(200, 200, 210);
            else if (edge == 2) c = scale(face, 0.5f);
            cell.set(x, y, c);
        }
    // The emblem: a star, or on the turned panel a bright burst.
    int points = turned ? 8 : 4 + variant % 3;
    std::vector<Point> star;
    for (int i = 0; i < points * 2; ++i) {
        float a = -PI / 2 + PI * i / points;
        float r = i % 2 ? (turned ? 4.5f : 4.0f) : (turned ? 11.5f : 9.5f);
        star.push_back({cell.ox + 16 + r * std::cos(a), cell.oy + 16 + r * std::sin(a)});
    }
    fillPolygon(*cell.sheet, star, emblem);
    if (variant >= 5 && !turned) shadedDisc(cell, 16, 16, 3, rgb(255, 255, 255), 0.5f);
}

void paintHeavy(const Cell& cell, const Look& look) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int edge = std::min(std::min(x, 31 - x), std::min(y, 31 - y));
            Rgb c = look.metalDark;
            if (edge <= 3) c = ((x + y) / 4) % 2 ? rgb(230, 190, 40) : rgb(30, 26, 30);
            if (edge == 0) c = rgb(12, 10, 16);
            cell.set(x, y, c);
        }
    shadedDisc(cell, 16, 16, 11.5f, look.metal);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
            if (d < 8) cell.set(x, y, mix(rgb(255, 255, 230), rgb(255, 40, 90), d / 8));
            if (std::abs(d - 9.5f) < 0.8f) cell.set(x, y, rgb(30, 10, 20));
        }
    for (int i = 0; i < 4; ++i) {
        float a = PI / 4 + PI / 2 * i;
        shadedDisc(cell, 16 + 11 * std::cos(a), 16 + 11 * std::sin(a), 2.2f, rgb(90, 240, 255), 0.8f);
    }
}

void scorch(const Cell& cell, float cx, float cy, float r, uint32_t seed) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float n = fractalTileNoise(x / 5.0f, y / 5.0f, 8, 2, seed);
            float k = 1 - d / (r * (0.8f + 0.4f * n));
            if (k <= 0) continue;
            Rgb old = cell.get(x, y);
            cell.set(x, y, mix(old, rgb(22, 18, 20), std::min(1.0f, k * 1.6f)));
        }
}

void debris(const Cell& cell, uint32_t seed, int count) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        int x = 4 + random.upTo(24), y = 4 + random.upTo(24);
        Rgb c = random.unit() < 0.5f ? rgb(110, 110, 120) : rgb(70, 64, 60);
        cell.set(x, y, c);
        cell.set(x + 1, y, scale(c, 0.7f));
        if (random.unit() < 0.3f) cell.set(x, y + 1, rgb(255, 120, 40));
    }
}

void paintWreck(const Cell& cell, const Look& look, uint32_t seed) {
    paintPad(cell, look);
    scorch(cell, 16, 16, 14, seed);
    shadedDisc(cell, 16, 16, 5, rgb(50, 40, 40), 0.1f);
    debris(cell, seed, 14);
}

void paintWreckPair(const Cell& cell, const Look& look, bool right, uint32_t seed) {
    paintPad(cell, look, right ? W : E);
    scorch(cell, right ? 0 : 32, 16, 22, seed);
    debris(cell, seed + (right ? 1 : 0), 12);
}

void paintHeavyWreck(const Cell& cell, const Look& look, uint32_t seed) {
    paintHeavy(cell, look);
    scorch(cell, 16, 16, 17, seed);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (std::hypot(x + 0.5f - 16, y + 0.5f - 16) < 6) cell.set(x, y, rgb(14, 10, 12));
    debris(cell, seed, 20);
}

// Buildings: one 64 x 64 picture per variant, cut into its four cells.
Image buildingPicture(const Look& look, int variant, bool wreck) {
    Image b = makeImage(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
            Rgb c = scale(look.pad, 0.9f + 0.15f * hashNoise(x / 4, y / 4, 7));
            if (edge == 0) c = rgb(20, 20, 26);
            else if (edge == 1) c = look.padEdge;
            setPixel(b, x, y, c);
        }
    Rgb accent = look.targetAccent[variant];
    auto roofRect = [&](int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb p = c;
                if (x == x0 || y == y0) p = mix(c, rgb(255, 255, 255), 0.35f);
                if (x == x1 - 1 || y == y1 - 1) p = scale(c, 0.5f);
                setPixel(b, x, y, p);
            }
    };
    switch (variant) {
    case 0:  // domed hall
        roofRect(6, 6, 58, 58, look.metalDark);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float dx = x + 0.5f - 32, dy = y + 0.5f - 32, d = std::hypot(dx, dy);
                if (d > 23) continue;
                float light = ballLight(dx, dy, d, 23);
                Rgb c = mix(scale(look.metal, 0.35f), mix(look.metal, rgb(255, 255, 255), 0.4f), light);
                if (int(std::atan2(dy, dx) * 8 / PI + 16) % 2 == 0 && d > 8) c = scale(c, 0.85f);
                if (d > 22.2f) c = rgb(16, 14, 22);
                setPixel(b, x, y, c);
            }
        fillCircle(b, 32, 32, 5, accent);
        break;
    case 1:  // hangar with a ribbed roof
        roofRect(5, 8, 59, 56, look.metal);
        for (int x = 9; x < 56; x += 6)
            for (int y = 10; y < 54; ++y) setPixel(b, x, y, scale(look.metal, 0.6f));
        roofRect(22, 44, 42, 58, accent);
        break;
    case 2:  // radar station
        roofRect(8, 8, 56, 56, look.metalDark);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float d = std::hypot(x + 0.5f - 30, y + 0.5f - 30);
                if (d < 19 && d > 3) {
                    float light = std::clamp(0.5f + (x - 30 - (y - 30)) / 40.0f, 0.0f, 1.0f);
                    setPixel(b, x, y, mix(rgb(200, 205, 215), rgb(110, 115, 130), light));
                }
                if (std::abs(d - 19) < 0.8f) setPixel(b, x, y, rgb(16, 14, 22));
            }
        drawLine(b, 30, 30, 44, 16, 2, rgb(40, 40, 50));
        fillCircle(b, 30, 30, 3, accent);
        fillCircle(b, 50, 50, 3, accent);
        break;
    case 3:  // command tower with a landing pad
        roofRect(6, 6, 58, 58, scale(look.metal, 0.8f));
        roofRect(14, 14, 50, 50, look.metalDark);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (std::abs(std::hypot(x + 0.5f - 32, y + 0.5f - 32) - 13) < 1.2f) setPixel(b, x, y, accent);
        {
            TextStyle s;
            s.top = s.bottom = rgb(240, 240, 240);
            s.outline = rgb(20, 20, 30);
            s.shadow = false;
            drawText(b, 28, 27, 11, "H", s);
        }
        break;
    default:  // fuel tanks
        roofRect(4, 4, 60, 60, look.metalDark);
        for (int i = 0; i < 4; ++i) {
            float cx = i % 2 ? 44 : 20, cy = i / 2 ? 44 : 20;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
                    if (d > 12) continue;
                    float light = ballLight(dx, dy, d, 12);
                    Rgb c = mix(scale(look.metal, 0.35f), mix(look.metal, rgb(255, 255, 255), 0.45f), light);
                    if (d > 11.2f) c = rgb(16, 14, 22);
                    setPixel(b, x, y, c);
                }
            fillCircle(b, cx, cy, 2.5f, accent);
        }
        break;
    }
    if (wreck) {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float n = fractalTileNoise(x / 8.0f, y / 8.0f, 8, 3, 21 + variant);
                float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32) / 30;
                float k = std::clamp((1.1f - d) * 1.4f + (n - 0.5f), 0.0f, 1.0f);
                Rgb p = getPixel(b, x, y);
                Rgb burnt = mix(rgb(26, 22, 24), rgb(70, 60, 58), n);
                setPixel(b, x, y, mix(scale(p, 0.6f), burnt, k));
            }
        Random random(40 + variant);
        for (int i = 0; i < 60; ++i) {
            int x = 6 + random.upTo(52), y = 6 + random.upTo(52);
            setPixel(b, x, y, random.unit() < 0.2f ? rgb(255, 130, 40) : rgb(120, 116, 120));
        }
    }
    return b;
}

void paintBuildingQuarter(const Cell& cell, const Image& building, int quarter) {
    int sx = (quarter % 2) * 32, sy = (quarter / 2) * 32;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) cell.set(x, y, getPixel(building, sx + x, sy + y));
}

// ---------------------------------------------------------------------------
// The second sheet's terrain.

void paintCompound(const Cell& cell, const Look& look, int variant) {
    Rgb base = mix(rgb(44, 36, 58), rgb(52, 40, 66), variant / 2.0f);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int lx = x % 16, ly = y % 16;
            float tone = 0.9f + 0.15f * hashNoise(x / 16, y / 16, 61 + variant);
            Rgb c = scale(base, tone * (0.95f + 0.08f * tileNoise(x / 4.0f, y / 4.0f, 8, 3)));
            if (lx == 0 || ly == 0) c = scale(base, 0.6f);
            else if (lx == 1 || ly == 1) c = mix(c, rgb(255, 255, 255), 0.07f);
            else if (lx == 15 || ly == 15) c = scale(c, 0.8f);
            if ((lx == 4 || lx == 11) && (ly == 4 || ly == 11)) c = mix(base, look.metal, 0.3f);
            cell.set(x, y, c);
        }
}

void paintYard(const Cell& cell, bool line) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            Rgb c = mix(rgb(36, 34, 48), rgb(46, 42, 60), tileNoise(x / 4.0f, y / 4.0f, 8, 9));
            if (x % 8 == 0 || y % 8 == 0) c = scale(c, 0.8f);
            if (line) {
                c = mix(c, rgb(70, 60, 90), 0.6f);
                float d = std::min(std::abs(x + 0.5f - 16), std::abs(y + 0.5f - 16));
                if (d < 2.5f) c = mix(c, rgb(90, 230, 255), 0.75f - d * 0.2f);
            }
            cell.set(x, y, c);
        }
}

// Walls of the fortress: a heavy band with a lit top.
void wallBand(const Cell& cell, const Look& look, bool horizontal, float from, float to) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float a = horizontal ? y + 0.5f : x + 0.5f;
            if (a < from || a > to) continue;
            float t = (a - from) / (to - from);
            Rgb c = mix(mix(look.wall, rgb(255, 255, 255), 0.3f), scale(look.wall, 0.4f), t);
            if (a - from < 1 || to - a < 1) c = rgb(16, 12, 20);
            int along = horizontal ? x : y;
            if (along % 16 == 0) c = scale(c, 0.7f);
            cell.set(x, y, c);
        }
}

void paintWallH(const Cell& cell, const Look& look, int variant) {
    paintCompound(cell, look, 0);
    bool below = variant % 2 == 1;
    wallBand(cell, look, true, below ? 0 : 10, below ? 22 : 32);
    if (variant >= 2) shadedDisc(cell, 16, below ? 11 : 21, 5, rgb(255, 80, 140), 0.7f);
}

void paintWallV(const Cell& cell, const Look& look, int variant) {
    paintCompound(cell, look, 0);
    if (variant == 0) wallBand(cell, look, false, 10, 32);
    else if (variant == 1) wallBand(cell, look, false, 0, 22);
    else wallBand(cell, look, false, 0, 32);
    if (variant >= 3) shadedDisc(cell, 16, 16, 6, rgb(90, 230, 255), 0.7f);
}

void paintWallCorner(const Cell& cell, const Look& look, int variant) {
    paintCompound(cell, look, 0);
    wallBand(cell, look, true, 0, 32);
    shadedDisc(cell, 16, 16, 9, mix(look.wall, rgb(255, 255, 255), 0.2f));
    shadedDisc(cell, 16, 16, 3.5f, variant % 2 ? rgb(255, 80, 140) : rgb(90, 230, 255), 0.7f);
}

void paintStartWall(const Cell& cell, const Look& look, int variant) {
    wallBand(cell, look, true, 0, 32);
    for (int y = 10; y < 22; ++y)
        for (int x = 0; x < 32; ++x)
            cell.set(x, y, ((x + y) / 5) % 2 ? rgb(230, 190, 40) : rgb(30, 24, 30));
    if (variant == 1) {
        shadedDisc(cell, 16, 16, 10, look.metal);
        shadedDisc(cell, 16, 16, 4, rgb(255, 80, 140), 0.8f);
    }
}

// A target holder's plate: flush on its connected sides, bevelled elsewhere.
void paintHousing(const Cell& cell, const Look& look, const Chip& chip) {
    paintCompound(cell, look, 0);
    const Rgb tints[4] = {rgb(110, 96, 130), rgb(96, 110, 130), rgb(124, 96, 110), rgb(100, 100, 112)};
    Rgb body = tints[chip.variant % 4];
    int inset = 3;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int l = (chip.connect & W) ? 99 : x - inset, r = (chip.connect & E) ? 99 : 31 - inset - x;
            int t = (chip.connect & N) ? 99 : y - inset, b = (chip.connect & S) ? 99 : 31 - inset - y;
            if (l < 0 || r < 0 || t < 0 || b < 0) continue;
            Rgb c = scale(body, 0.92f + 0.1f * tileNoise(x / 4.0f, y / 4.0f, 8, 17));
            if (l == 0 || t == 0 || r == 0 || b == 0) c = rgb(16, 12, 20);
            else if (l <= 2 || t <= 2) c = mix(body, rgb(255, 255, 255), 0.3f);
            else if (r <= 2 || b <= 2) c = scale(body, 0.55f);
            cell.set(x, y, c);
        }
    // Conduits toward the connected sides, and a lamp in the middle.
    for (int d = 0; d < 4; ++d) {
        uint8_t side = uint8_t(1 << d);
        if (!(chip.connect & side)) continue;
        for (int k = 0; k < 16; ++k) {
            int x = side == E ? 16 + k : side == W ? 15 - k : 16;
            int y = side == S ? 16 + k : side == N ? 15 - k : 16;
            bool across = side == E || side == W;
            cell.set(across ? x : x - 1, across ? y - 1 : y, scale(body, 0.5f));
            cell.set(x, y, rgb(255, 90, 150));
            cell.set(across ? x : x + 1, across ? y + 1 : y, scale(body, 0.5f));
        }
    }
    shadedDisc(cell, 16, 16, 4, chip.variant == 3 ? rgb(255, 200, 80) : rgb(90, 230, 255), 0.8f);
}

void paintLinkStrip(const Cell& cell, const Look& look, const Chip& chip) {
    paintCompound(cell, look, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = barDistance(chip.connect, x + 0.5f, y + 0.5f);
            if (d > 8) continue;
            Rgb c = d > 7 ? rgb(16, 12, 20) : mix(rgb(170, 140, 190), rgb(70, 50, 90), d / 7);
            if (d < 2.2f) c = chip.variant ? rgb(255, 120, 180) : rgb(120, 240, 255);
            cell.set(x, y, c);
        }
}

void paintDecoration(const Cell& cell, const Look& look, int variant) {
    paintCompound(cell, look, variant % 3);
    switch (variant % 4) {
    case 0:  // vent grille
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x) cell.set(x, y, y % 3 == 0 ? rgb(20, 16, 26) : rgb(80, 70, 96));
        break;
    case 1:  // signal lamps
        for (int i = 0; i < 3; ++i)
            shadedDisc(cell, 8 + 8 * i, 16, 2.5f, i == variant % 3 ? rgb(255, 80, 140) : rgb(90, 230, 255), 0.8f);
        break;
    case 2:  // pipe
        for (int x = 0; x < 32; ++x)
            for (int y = 12; y < 20; ++y)
                cell.set(x, y, mix(rgb(170, 150, 190), rgb(60, 46, 76), (y - 12) / 8.0f));
        break;
    default:  // hatch
        shadedDisc(cell, 16, 16, 9, look.metal, 0.4f);
        for (int i = 0; i < 6; ++i) cell.set(16 + int(7 * std::cos(i * PI / 3)), 16 + int(7 * std::sin(i * PI / 3)), rgb(30, 24, 40));
        break;
    }
}

// ---------------------------------------------------------------------------

// Codes 0 to 63 by their class in the game's table; a code's place within
// its class picks the variant.
void paintTarget(const Cell& cell, const Look& look, int code, const std::vector<Image>& buildings) {
    const TileClassId id = tileClassOf(code);
    const TileClass& kind = TILE_CLASSES[id];
    const int place = code - kind.first;
    const TileClass& building = TILE_CLASSES[TILE_CLASS_BUILDING];
    const int blockPlace = code - building.first;  // a building and its block's quarter
    switch (id) {
    case TILE_CLASS_LIGHT: paintLight(cell, look, look.targetAccent[place]); break;
    case TILE_CLASS_STURDY: paintSturdy(cell, look, look.targetAccent[place]); break;
    case TILE_CLASS_PAIR_LEFT:
    case TILE_CLASS_PAIR_RIGHT:
        paintPairHalf(cell, look, look.targetAccent[place / kind.stride], id == TILE_CLASS_PAIR_RIGHT);
        break;
    case TILE_CLASS_ARMOURED: paintArmoured(cell, look, look.targetAccent[place]); break;
    case TILE_CLASS_BUILDING:
    case TILE_CLASS_BUILDING_CELL:
        paintBuildingQuarter(cell, buildings[blockPlace / building.stride], blockPlace % building.stride);
        break;
    case TILE_CLASS_ITEM_CARRIER:
        paintCarrier(cell, look, code == kind.last ? rgb(255, 255, 255) : look.targetAccent[place]);
        break;
    case TILE_CLASS_TURNED_PANEL: paintPanel(cell, 0, true); break;
    case TILE_CLASS_PANEL: paintPanel(cell, place, false); break;
    case TILE_CLASS_HEAVY: paintHeavy(cell, look); break;
    default: paintHeavyWreck(cell, look, TILE_HEAVY_WRECK); break;
    }
}

Image sheet(const Look& look, const std::array<Chip, 256>& roles, uint32_t seed) {
    Image image = makeImage(512, 512);
    std::vector<Image> buildings;
    for (int v = 0; v < 5; ++v) buildings.push_back(buildingPicture(look, v, false));
    // Every building leaves the same rubble, whatever it was.
    Image rubble = buildingPicture(look, 0, true);
    for (int code = 0; code < 256; ++code) {
        Cell cell{&image, (code % 16) * 32, (code / 16) * 32};
        if (code < TILE_TERRAIN_FIRST) {
            paintTarget(cell, look, code, buildings);
            continue;
        }
        const Chip& c = roles[code];
        uint32_t s = seed + code * 7;
        switch (c.role) {
        case Role::Open: break;
        case Role::Ground: paintGround(cell, look, c.variant, seed); break;
        case Role::Paving: paintPaving(cell, look, c.variant, seed); break;
        case Role::Grating: paintGrating(cell, c.variant); break;
        case Role::Land: paintLand(cell, look, c, seed); break;
        case Role::Wall: paintWall(cell, look, c, seed); break;
        case Role::RingBar: paintRingBar(cell, look, c, c.variant == 5, s); break;
        case Role::Wreck: paintWreck(cell, look, s); break;
        case Role::WreckPair: paintWreckPair(cell, look, c.variant == 1, s); break;
        case Role::WreckBuilding: paintBuildingQuarter(cell, rubble, c.variant); break;
        case Role::Compound: paintCompound(cell, look, c.variant); break;
        case Role::YardFloor: paintYard(cell, false); break;
        case Role::YardLine: paintYard(cell, true); break;
        case Role::WallH: paintWallH(cell, look, c.variant); break;
        case Role::WallV: paintWallV(cell, look, c.variant); break;
        case Role::WallCorner: paintWallCorner(cell, look, c.variant); break;
        case Role::StartWall: paintStartWall(cell, look, c.variant); break;
        case Role::Housing: paintHousing(cell, look, c); break;
        case Role::LinkStrip: paintLinkStrip(cell, look, c); break;
        case Role::Decoration: paintDecoration(cell, look, c.variant); break;
        }
    }
    return image;
}

}  // namespace

bool writeMapChips(const std::string& folder) {
    bool ok = writeBmp(folder + "/MapChip01.bmp", sheet(firstLook(), firstSheetRoles(), 1000));
    return writeBmp(folder + "/MapChip02.bmp", sheet(secondLook(), secondSheetRoles(), 2000)) && ok;
}
