// The player's shots.
#pragma once

constexpr int MAX_PLAYER_SHOTS = 128;

// Directions of flight.
constexpr int SHOT_UP = 1;
constexpr int SHOT_DOWN_LEFT = 2;
constexpr int SHOT_DOWN_RIGHT = 3;
constexpr int SHOT_UP_LEFT = 4;
constexpr int SHOT_UP_RIGHT = 5;

struct PlayerShot {
    float x;
    float y;
    int active;
    int direction;  // 1 up, 2 down-left, 3 down-right, 4 up-left, 5 up-right
    int radius;
    float spinAngle;
    float spinX;
    float spinY;
};

struct PlayerShots {
    PlayerShot shots[MAX_PLAYER_SHOTS];
};

// Parks one shot: inactive at (-128, -128), radius 0, no spin.
void clearPlayerShot(PlayerShot* shot);
void clearPlayerShots(PlayerShots* shots);
void movePlayerShots(PlayerShots* shots);
void drawPlayerShots(PlayerShots* shots);
