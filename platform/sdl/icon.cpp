// The game's window icon (resource 101): a small fighter seen from above,
// drawn here so the program carries it without any file.
#include "platform/sdl/sdl_platform.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t argb(int a, int r, int g, int b) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}

}  // namespace

void fillShipIcon(uint32_t pixels[ICON_SIZE * ICON_SIZE]) {
    const uint32_t hull = argb(255, 176, 196, 222);
    const uint32_t hullShade = argb(255, 96, 112, 148);
    const uint32_t wing = argb(255, 40, 96, 200);
    const uint32_t cockpit = argb(255, 250, 220, 60);
    const uint32_t flame = argb(255, 255, 120, 20);
    for (int y = 0; y < ICON_SIZE; ++y) {
        for (int x = 0; x < ICON_SIZE; ++x) {
            // Centre line between pixels 15 and 16.
            const double dx = std::fabs(x - 15.5);
            uint32_t c = 0;
            // Swept wings: a triangle from the middle of the hull out to the tips.
            if (y >= 12 && y <= 25 && dx <= (y - 10) * 1.1 && dx <= 15) c = wing;
            // Tail fins.
            if (y >= 24 && y <= 28 && dx >= 3.5 && dx <= 7.5) c = wing;
            // The hull: a long narrow body coming to a point at the top.
            if (y >= 2 && y <= 27 && dx <= std::min(3.5, (y - 1) * 0.45)) c = dx < 1.5 ? hull : hullShade;
            // Cockpit.
            if (y >= 9 && y <= 13 && dx <= 1.0) c = cockpit;
            // Engine flame.
            if (y >= 28 && y <= 31 && dx <= 2.0 - (y - 28) * 0.5) c = flame;
            pixels[y * ICON_SIZE + x] = c;
        }
    }
}
