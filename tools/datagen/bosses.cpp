// The seventeen boss part pictures and the picture over a destroyed large
// weak point. Each part picture is exactly its kind's box; its hull follows
// the kind's body circles (the ship is hurt by those, so the player must see
// them), its weak points glow where the hits count, and its guns sit at the
// muzzles.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen.h"
#include "image.h"
#include "play/boss_kinds.h"

namespace {

struct Circle {
    int x, y, r;
};

struct BossKind {
    int width, height;
    std::vector<Circle> body;         // body circles, radius 32 or 16
    std::vector<Circle> weakPoints;   // centres, radius 16 or 32
    std::vector<Point> muzzles;
    std::vector<Point> anchors;
    Rgb hull, trim;
};

std::vector<BossKind> bossKinds() {
    // A hull of its own for every kind, so that no two parts of the game
    // look alike; the three parts of the final boss share one family.
    const Rgb steel = rgb(120, 140, 170), slate = rgb(100, 115, 150), olive = rgb(120, 130, 80),
              moss = rgb(90, 135, 85), sand = rgb(160, 145, 95), bronze = rgb(170, 120, 70),
              copper = rgb(175, 95, 65), violet = rgb(120, 90, 160), indigo = rgb(85, 95, 170),
              plum = rgb(145, 80, 135), crimson = rgb(160, 60, 70), maroon = rgb(135, 70, 85),
              teal = rgb(80, 140, 140), sea = rgb(70, 150, 115), dusk = rgb(90, 70, 130),
              gunmetal = rgb(95, 90, 125), mauve = rgb(110, 75, 130);
    const Rgb gold = rgb(230, 190, 90), cyan = rgb(90, 200, 230), white = rgb(220, 220, 230);
    // Hull and trim of kinds 1 to 17.
    const Rgb colours[18][2] = {{},
                                {steel, cyan},   {slate, gold},    {olive, gold},    {moss, cyan},
                                {sand, white},   {bronze, cyan},   {copper, gold},   {violet, gold},
                                {indigo, cyan},  {plum, white},    {crimson, gold},  {maroon, cyan},
                                {teal, white},   {sea, gold},      {dusk, gold},     {gunmetal, cyan},
                                {mauve, white}};
    std::vector<BossKind> kinds(18);
    for (int k = 1; k <= 17; ++k) {
        // The game's own table of the kind: box, body, weak points, muzzles.
        const BossKindShape& shape = BOSS_KIND_SHAPES[k];
        BossKind& kind = kinds[k];
        kind.width = shape.width;
        kind.height = shape.height;
        for (int i = 0; i < shape.bodyCount; ++i)
            kind.body.push_back({shape.body[i].x, shape.body[i].y, shape.body[i].r});
        for (int i = 0; i < shape.targetCount; ++i)
            kind.weakPoints.push_back({shape.targets[i].x, shape.targets[i].y, shape.targets[i].r});
        for (int i = 0; i < shape.gunCount; ++i)
            kind.muzzles.push_back({float(shape.guns[i].x), float(shape.guns[i].y)});
        if (shape.chained == 1) {
            kind.anchors.push_back({float(shape.anchorA.x), float(shape.anchorA.y)});
            if (shape.anchorB.x != shape.anchorA.x || shape.anchorB.y != shape.anchorA.y)
                kind.anchors.push_back({float(shape.anchorB.x), float(shape.anchorB.y)});
        }
        kind.hull = colours[k][0];
        kind.trim = colours[k][1];
    }
    return kinds;
}

// How far inside the hull a point lies, and which body circle holds it most.
struct HullSample {
    float depth = -1e9f;
    float second = -1e9f;
    int best = -1;
};

HullSample sampleHull(const BossKind& kind, float x, float y) {
    HullSample s;
    for (size_t i = 0; i < kind.body.size(); ++i) {
        const Circle& c = kind.body[i];
        float d = c.r - std::hypot(x - c.x, y - c.y);
        if (d > s.depth) {
            s.second = s.depth;
            s.depth = d;
            s.best = int(i);
        } else if (d > s.second) {
            s.second = d;
        }
    }
    return s;
}

void paintWeakPoint(Image& image, float cx, float cy, int radius, Rgb trim) {
    float r = float(radius);
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::hypot(dx, dy);
            if (d > r - 0.5f) continue;
            Rgb c;
            if (d > r - 3.5f) {
                float light = std::clamp(0.6f - (dx + dy) / (2 * r), 0.15f, 1.0f);
                c = scale(mix(trim, rgb(200, 200, 210), 0.4f), light);
            } else if (d > r * 0.72f) {
                c = rgb(30, 18, 30);
            } else {
                float t = d / (r * 0.72f);
                c = mix(rgb(255, 250, 200), rgb(255, 130, 30), std::min(1.0f, t * 1.4f));
                c = mix(c, rgb(190, 20, 40), std::clamp((t - 0.55f) * 2.2f, 0.0f, 1.0f));
                if (radius >= 32) {
                    // An iris of eight vanes around the core.
                    float a = std::atan2(dy, dx);
                    float vane = std::fmod(a + 7 * 3.14159265f, 3.14159265f / 4);
                    if (t > 0.45f && vane < 0.06f) c = scale(c, 0.45f);
                }
            }
            setPixel(image, x, y, c);
        }
    fillCircle(image, cx - r * 0.28f, cy - r * 0.3f, r * 0.16f, rgb(255, 255, 255));
}

struct Strut {
    Point a, b;
};

// Beams that tie neighbouring pods, and pods to the weak points between
// them, into one machine. They are narrow, so the outline still follows the
// body circles that hurt the ship.
std::vector<Strut> struts(const BossKind& kind) {
    std::vector<Strut> out;
    const std::vector<Circle>& body = kind.body;
    for (size_t i = 0; i < body.size(); ++i)
        for (size_t j = i + 1; j < body.size(); ++j) {
            float d = std::hypot(float(body[i].x - body[j].x), float(body[i].y - body[j].y));
            if (d > body[i].r + body[j].r && d <= body[i].r + body[j].r + 44)
                out.push_back({{float(body[i].x), float(body[i].y)}, {float(body[j].x), float(body[j].y)}});
        }
    for (const Circle& w : kind.weakPoints) {
        if (sampleHull(kind, float(w.x), float(w.y)).depth > 0) continue;
        // Mount a free-standing weak point on its two nearest pods.
        std::vector<std::pair<float, size_t>> near;
        for (size_t i = 0; i < body.size(); ++i)
            near.push_back({std::hypot(float(body[i].x - w.x), float(body[i].y - w.y)), i});
        std::sort(near.begin(), near.end());
        for (size_t k = 0; k < std::min<size_t>(2, near.size()); ++k)
            out.push_back({{float(w.x), float(w.y)}, {float(body[near[k].second].x), float(body[near[k].second].y)}});
    }
    return out;
}

float strutDepth(const std::vector<Strut>& list, float x, float y, float halfWidth, float& along) {
    float best = -1e9f;
    for (const Strut& s : list) {
        float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
        float len2 = dx * dx + dy * dy;
        float t = std::clamp(((x - s.a.x) * dx + (y - s.a.y) * dy) / len2, 0.0f, 1.0f);
        float ex = x - s.a.x - t * dx, ey = y - s.a.y - t * dy;
        // Signed offset across the beam: negative on its upper-left side.
        float len = std::sqrt(len2);
        float across = (ex * -dy + ey * dx) / len;
        float depth = halfWidth - std::sqrt(ex * ex + ey * ey);
        if (depth > best) {
            best = depth;
            along = (-dy - dx) > 0 ? across : -across;
        }
    }
    return best;
}

Image bossImage(const BossKind& kind, int index) {
    Image image = makeImage(kind.width, kind.height);
    std::vector<Strut> beams = struts(kind);
    for (int y = 0; y < kind.height; ++y)
        for (int x = 0; x < kind.width; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            HullSample s = sampleHull(kind, px, py);
            if (s.depth < 0) {
                float across = 0;
                float d = strutDepth(beams, px, py, 6.0f, across);
                if (d < 0) continue;
                Rgb beam = mix(scale(kind.hull, 0.35f), scale(kind.hull, 0.8f), std::clamp(0.5f - across / 8, 0.0f, 1.0f));
                if (d < 1.2f) beam = rgb(12, 10, 24);
                else if (std::abs(across) < 0.7f) beam = mix(beam, kind.trim, 0.45f);
                setPixel(image, x, y, beam);
                continue;
            }
            const Circle& c = kind.body[s.best];
            float nx = (px - c.x) / c.r, ny = (py - c.y) / c.r;
            float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
            float light = std::clamp(-0.55f * nx - 0.6f * ny + 0.58f * nz, 0.0f, 1.0f);
            float plate = fractalTileNoise(px / 24.0f, py / 24.0f, 64, 3, 31 + index);
            Rgb base = mix(scale(kind.hull, 0.75f), kind.hull, plate);
            Rgb colour = mix(scale(base, 0.3f), mix(base, rgb(255, 255, 255), 0.25f), light);
            // Seams where two body pods meet, and the pods' inner rings.
            if (s.second > -1 && s.depth - s.second < 1.2f) colour = scale(colour, 0.35f);
            float ring = std::abs(s.depth - c.r * 0.3f);
            if (c.r == 32 && ring < 0.8f) colour = mix(colour, kind.trim, 0.5f);
            // Panel lines on a 16-pixel grid.
            if ((x % 16 == 0 || y % 16 == 0) && s.depth > 3) colour = scale(colour, 0.82f);
            if (s.depth < 1.3f) colour = rgb(12, 10, 24);
            setPixel(image, x, y, colour);
        }
    // Guns at the muzzles, pointing out of the box.
    for (const Point& m : kind.muzzles) {
        float dx = 0, dy = 0;
        if (m.x <= 0) dx = -1;
        else if (m.x >= kind.width) dx = 1;
        else if (m.y >= kind.height - 10) dy = 1;
        else if (m.y <= 0) dy = -1;
        else dy = 1;
        float len = 14;
        float sx = std::clamp(m.x, 1.0f, float(kind.width - 1)), sy = std::clamp(m.y, 1.0f, float(kind.height - 1));
        drawLine(image, sx - dx * len, sy - dy * len, sx - dx * 2, sy - dy * 2, 7, rgb(16, 14, 26));
        drawLine(image, sx - dx * len, sy - dy * len, sx - dx * 2, sy - dy * 2, 4.5f, scale(kind.trim, 0.7f));
        fillCircle(image, sx - dx * len, sy - dy * len, 4.5f, scale(kind.hull, 0.6f));
    }
    // Chain fittings at the anchors.
    for (const Point& a : kind.anchors) {
        float ax = std::clamp(a.x + 6, 6.0f, float(kind.width - 7)), ay = std::clamp(a.y + 6, 6.0f, float(kind.height - 7));
        fillCircle(image, ax, ay, 6, rgb(16, 14, 26));
        fillCircle(image, ax, ay, 5, kind.trim);
        fillCircle(image, ax, ay, 2.2f, rgb(30, 20, 30));
    }
    for (const Circle& w : kind.weakPoints) paintWeakPoint(image, float(w.x), float(w.y), w.r, kind.trim);
    return image;
}

// Drawn over a destroyed large weak point, centred on it (64 x 64).
Image tessvane() {
    Image image = makeImage(64, 64);
    Random random(5);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
            float d = std::hypot(dx, dy);
            float n = fractalTileNoise(x / 8.0f, y / 8.0f, 16, 3, 9);
            if (d > 29 + 3 * n) continue;
            Rgb c = mix(rgb(50, 44, 52), rgb(95, 85, 90), n);
            if (d < 23) c = mix(rgb(22, 16, 22), rgb(48, 34, 36), n);
            if (d < 10) c = mix(rgb(255, 200, 90), rgb(140, 30, 20), d / 10);
            setPixel(image, x, y, c);
        }
    for (int i = 0; i < 10; ++i) {
        float a = random.range(0, 6.2831853f);
        float r1 = random.range(18, 27);
        drawLine(image, 32 + 9 * std::cos(a), 32 + 9 * std::sin(a), 32 + r1 * std::cos(a), 32 + r1 * std::sin(a), 1.3f,
                 rgb(255, 120, 40));
    }
    for (int i = 0; i < 8; ++i) {
        float a = 0.4f + i * 0.785398f;
        drawLine(image, 32 + 23 * std::cos(a), 32 + 23 * std::sin(a), 32 + 28 * std::cos(a), 32 + 28 * std::sin(a),
                 3, rgb(130, 120, 140));
    }
    outlineSolid(image, 0, 0, 64, 64, rgb(10, 8, 20));
    return image;
}

}  // namespace

bool writeBossPictures(const std::string& folder) {
    std::vector<BossKind> kinds = bossKinds();
    bool ok = true;
    for (int k = 1; k <= 17; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "/Boss%02d.bmp", k);
        ok = writeBmp(folder + name, bossImage(kinds[k], k)) && ok;
    }
    return writeBmp(folder + "/Tessvane.bmp", tessvane()) && ok;
}
