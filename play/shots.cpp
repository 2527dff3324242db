/*
 * Manages the pool of the player's shots. Each frame, movePlayerShots advances every active shot
 * 16 pixels per axis along its direction and parks those that leave the 640 by 480 field.
 * drawPlayerShots draws each remaining one as a spinning blue ball. makeShot takes the first
 * inactive slot, so a parked shot can be reused at once.
 */
#include "play/shots.h"

#include "play/play_kit.h"

namespace {

constexpr float SHOT_SPEED = 16.0f;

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
            // A direction outside 1 to 5 leaves the shot where it is, and it stays active.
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
        drawSpinningBall(shot.x, shot.y, &shot.spinAngle, &shot.spinX, &shot.spinY,
                         ColorFromRgb(32, 64, 255));
    }
}
