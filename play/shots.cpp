#include "play/shots.h"

void clearPlayerShots(PlayerShots* shots) {
    for (PlayerShot& shot : shots->shots) {
        shot = PlayerShot{};
        shot.x = -128.0f;
        shot.y = -128.0f;
    }
}

void movePlayerShots(PlayerShots*) {}
void drawPlayerShots(PlayerShots*) {}
