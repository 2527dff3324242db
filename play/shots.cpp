#include "play/shots.h"

#include "platform/kit.h"
#include "play/play_math.h"

namespace {

constexpr float SHOT_SPEED = 16.0f;
constexpr float SHOT_SPIN_STEP = 0.8f;
constexpr float SHOT_SPIN_RADIUS = 2.0f;

}  // namespace

void clearPlayerShot(PlayerShot* shot) {
    *shot = PlayerShot{};
    shot->x = -128.0f;
    shot->y = -128.0f;
}

void clearPlayerShots(PlayerShots* shots) {
    for (PlayerShot& shot : shots->shots) {
        clearPlayerShot(&shot);
    }
}

void movePlayerShots(PlayerShots* shots) {
    for (PlayerShot& shot : shots->shots) {
        if (shot.active != 1) {
            continue;
        }
        // A diagonal moves the full speed along both axes.
        switch (shot.direction) {
            case SHOT_UP:
                shot.y -= SHOT_SPEED;
                break;
            case SHOT_DOWN_LEFT:
                shot.x -= SHOT_SPEED;
                shot.y += SHOT_SPEED;
                break;
            case SHOT_DOWN_RIGHT:
                shot.x += SHOT_SPEED;
                shot.y += SHOT_SPEED;
                break;
            case SHOT_UP_LEFT:
                shot.x -= SHOT_SPEED;
                shot.y -= SHOT_SPEED;
                break;
            case SHOT_UP_RIGHT:
                shot.x += SHOT_SPEED;
                shot.y -= SHOT_SPEED;
                break;
            default:
                break;
        }
        // A shot on the very edge still flies.
        if (shot.x < 0.0f || shot.x > 640.0f || shot.y < 0.0f || shot.y > 480.0f) {
            clearPlayerShot(&shot);
        }
    }
}

void drawPlayerShots(PlayerShots* shots) {
    for (PlayerShot& shot : shots->shots) {
        if (shot.active != 1) {
            continue;
        }
        // The ring wobbles around the white centre disc.
        shot.spinAngle -= SHOT_SPIN_STEP;
        shot.spinX = SHOT_SPIN_RADIUS * cosRounded(shot.spinAngle);
        shot.spinY = -SHOT_SPIN_RADIUS * sinRounded(shot.spinAngle);
        const int ringX = truncateToInt(shot.x + shot.spinX);
        const int ringY = truncateToInt(shot.y + shot.spinY);
        DrawCircleAt(ringX, ringY, 8, ColorFromRgb(64, 64, 64), 1);
        DrawCircleAt(ringX, ringY, 6, ColorFromRgb(32, 64, 255), 1);
        DrawCircleAt(truncateToInt(shot.x), truncateToInt(shot.y), 4, ColorFromRgb(255, 255, 255), 1);
    }
}
